// SPDX-License-Identifier: MIT
#include "mapfile/MapFileFormat.h"

#include "core/map/MapModel.h"

#include <algorithm>

namespace MapFile {

Contents decode(QByteArrayView bytes)
{
    // Any offset past the end reads as 0, so a 2-byte file gives width and height bytes of 0.
    const auto byteAt = [bytes](int offset) -> std::uint8_t {
        return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
    };
    Contents contents;
    contents.headerByte1 = byteAt(HeaderByte1Offset);
    contents.headerByte2 = byteAt(HeaderByte2Offset);
    contents.widthByte = byteAt(WidthByteOffset);
    contents.heightByte = byteAt(HeightByteOffset);
    // Copies min(size - 4, GridCells) cells; a 104-byte file fills the first 100 cells, and the
    // rest keep the zero-initialised grid.
    if (bytes.size() > GridOffset) {
        const QByteArrayView cells =
            bytes.sliced(GridOffset)
                .first(std::min<qsizetype>(bytes.size() - GridOffset, Tiles::GridCells));
        std::copy(cells.begin(), cells.end(), contents.grid.begin());
    }
    return contents;
}

QByteArray encode(const MapModel &map)
{
    // Leaving the bytes uninitialised works because all FileSize bytes are written below: four
    // leading bytes and then GridCells cells from offset 4.
    QByteArray bytes(FileSize, Qt::Uninitialized);
    const MapHeader &header = map.header();
    bytes[HeaderByte1Offset] = static_cast<char>(header.headerByte1);
    bytes[HeaderByte2Offset] = static_cast<char>(header.headerByte2);
    bytes[WidthByteOffset] = static_cast<char>(header.widthByte);
    bytes[HeightByteOffset] = static_cast<char>(header.heightByte);
    std::copy(map.cells().begin(), map.cells().end(), bytes.begin() + GridOffset);
    return bytes;
}

} // namespace MapFile

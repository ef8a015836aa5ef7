// SPDX-License-Identifier: MIT
#include "core/map/MapShape.h"

#include "core/render/TileGeometry.h"

#include <algorithm>

namespace MapShape {

namespace {
// The size a width byte of 255 stands for, whatever the height byte says.
constexpr MapSize WholeGrid{Tiles::GridColumns, Tiles::GridRows};
} // namespace

MapSize sizeFromBytes(std::uint8_t widthByte, std::uint8_t heightByte)
{
    if (widthByte == FullWidthByte)
        return WholeGrid;
    // Byte 0 is held to one column or row; a height byte above 128 is held to 128 rows.
    return {std::clamp<int>(widthByte, 1, Tiles::GridColumns),
            std::clamp<int>(heightByte, 1, Tiles::GridRows)};
}

MapHeader headerForSize(MapSize size, const MapHeader &kept)
{
    return {kept.headerByte1, kept.headerByte2, static_cast<std::uint8_t>(size.width),
            static_cast<std::uint8_t>(size.height)};
}

MapHeader headerReadingBackAs(MapSize size)
{
    const bool wholeWidth = size.width == Tiles::GridColumns;
    // Worked: 256 x 128 gives the bytes 255 and 127, which read back as the whole grid; 255 x 127
    // gives 255 and 127 as well, so readsBackAs is false for it.
    return {StartUpHeaderByte1, StartUpHeaderByte2,
            size.width >= FullWidthByte ? FullWidthByte : static_cast<std::uint8_t>(size.width),
            static_cast<std::uint8_t>(wholeWidth ? size.height - 1 : size.height)};
}

bool readsBackAs(MapSize size)
{
    const MapHeader header = headerReadingBackAs(size);
    return sizeFromBytes(header.widthByte, header.heightByte) == size;
}

QSize loadedPictureSize(const MapHeader &header, MapSize size)
{
    // Height byte 127 gives a canvas of 128 rows; only a map still at the whole grid's size keeps
    // this canvas.
    if (header.widthByte == FullWidthByte && size == WholeGrid)
        return QSize(Tiles::GridColumns * Tiles::TileSize,
                     (header.heightByte + 1) * Tiles::TileSize);
    return pictureSize(size);
}

QSize pictureSize(MapSize size)
{
    return QSize(size.width * Tiles::TileSize, size.height * Tiles::TileSize);
}

} // namespace MapShape

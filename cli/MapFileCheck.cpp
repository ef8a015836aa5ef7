// SPDX-License-Identifier: MIT
#include "cli/MapFileCheck.h"

#include "mapfile/MapFileFormat.h"

namespace MapFileCheck {

namespace {

// The first bytes of files most often named as a map by mistake.
QString lookalike(QByteArrayView start)
{
    // Only the first bytes are compared; a start shorter than a signature simply does not match
    // it.
    if (start.startsWith("\x89PNG"))
        return QStringLiteral("a PNG picture");
    if (start.startsWith("BM"))
        return QStringLiteral("a BMP picture");
    if (start.startsWith("<?xml") || start.startsWith("<map"))
        return QStringLiteral("an XML file, perhaps a Tiled map");
    if (start.startsWith("{"))
        return QStringLiteral("a JSON file, perhaps a Tiled map");
    return {};
}

} // namespace

Outcome<> exactSize(qint64 size, QByteArrayView start)
{
    // A file of exactly the map size passes with no message.
    if (size == MapFile::FileSize)
        return {};
    // A 3000-byte PNG gives "3000 bytes, where a map file has exactly …; it looks like a PNG
    // picture", and every message ends by pointing to --lenient.
    QString message = QStringLiteral("%1 bytes, where a map file has exactly %2")
                          .arg(size)
                          .arg(MapFile::FileSize);
    const QString looksLike = lookalike(start);
    if (!looksLike.isEmpty())
        message += QStringLiteral("; it looks like %1").arg(looksLike);
    message += QStringLiteral(" (--lenient reads it as the editor does)");
    return Failure::saying(message);
}

// Lists each header byte that MapShape::sizeFromBytes reads as a different size; the width and the
// height are reported separately, so there may be two lines.
QStringList sizeClamps(QByteArrayView bytes)
{
    const MapHeader header = MapFile::decode(bytes).header();
    QStringList clamps;
    // With a full width byte, no clamps are reported at all, not even for the height byte.
    if (header.widthByte == MapFile::FullWidthByte)
        return clamps;
    const MapSize read = MapShape::sizeFromBytes(header.widthByte, header.heightByte);
    if (read.width != header.widthByte)
        clamps.append(
            QStringLiteral("width byte %1 taken as %2").arg(header.widthByte).arg(read.width));
    if (read.height != header.heightByte)
        clamps.append(
            QStringLiteral("height byte %1 taken as %2").arg(header.heightByte).arg(read.height));
    return clamps;
}

// Lists what lenient loading changes, in this order: the file's length, then the size bytes, then
// a canvas taller than the grid.
QStringList loadChanges(QByteArrayView bytes, qint64 size)
{
    QStringList changes;
    // At most one of the short and long messages is added; a file of exact size adds neither.
    if (size < MapFile::FileSize)
        changes.append(QStringLiteral("short file read as if padded with zeros to %1 bytes")
                           .arg(MapFile::FileSize));
    else if (size > MapFile::FileSize)
        changes.append(
            QStringLiteral("long file read only to its first %1 bytes").arg(MapFile::FileSize));
    changes += sizeClamps(bytes);
    // Beyond the grid's last row a canvas shows no cells.
    const MapHeader header = MapFile::decode(bytes).header();
    // The canvas is in pixels, so it is compared with the grid's rows times the tile size.
    const QSize canvas = MapShape::loadedPictureSize(
        header, MapShape::sizeFromBytes(header.widthByte, header.heightByte));
    if (canvas.height() > Tiles::GridRows * Tiles::TileSize)
        changes.append(QStringLiteral("height byte %1 gives a canvas taller than the grid's %2 "
                                      "rows")
                           .arg(header.heightByte)
                           .arg(Tiles::GridRows));
    return changes;
}

} // namespace MapFileCheck

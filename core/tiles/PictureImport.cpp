// SPDX-License-Identifier: MIT
#include "core/tiles/PictureImport.h"

#include <algorithm>

#include "core/edit/TileSetFile.h"
#include "core/tiles/TileMerge.h"


#include <cstring>

using Tiles::TileSize;

namespace PictureImport {

namespace {

constexpr int PsnrDecimals = 1;

// Checks run in order: opening, then reading, then size. The first failure decides the status, and
// later checks are skipped.
Picture fromTileSet(TileSetFile::Result read)
{
    Picture picture;
    // The file result and size are set before any early return, so problem() can name them for
    // every status.
    picture.file = read.file;
    picture.size = read.size;
    // An unopened file is reported as CannotOpen whatever status the read gives.
    if (!read.file.succeeded()) {
        picture.status = Picture::Status::CannotOpen;
        return picture;
    }
    switch (read.status) {
    case TileSetFile::Result::Status::NotAPicture:
        picture.status = Picture::Status::Damaged;
        return picture;
    case TileSetFile::Result::Status::TooLarge:
        picture.status = Picture::Status::TooLarge;
        return picture;
    case TileSetFile::Result::Status::Loaded:
        break;
    }
    // Size rules apply only to a picture that loaded.
    switch (PictureTiles::checkSize(read.picture.size())) {
    case PictureTiles::SizeCheck::NotWholeTiles:
        picture.status = Picture::Status::NotWholeTiles;
        return picture;
    case PictureTiles::SizeCheck::TooLarge:
        picture.status = Picture::Status::TooLarge;
        return picture;
    case PictureTiles::SizeCheck::Width255:
        picture.status = Picture::Status::Width255;
        return picture;
    case PictureTiles::SizeCheck::Fits:
        break;
    }
    picture.status = Picture::Status::Loaded;
    // The image is moved in only on success; refused pictures keep a null image.
    picture.image = std::move(read.picture);
    return picture;
}

// The tile is TileSize x TileSize 32-bit pixels, row by row. It is copied a line at a time because
// the sheet's lines are not next to each other in memory.
void copyTile(const std::uint32_t *tile, QImage &sheet, int number)
{
    const QPoint origin = Tiles::sheetOrigin(number);
    for (int line = 0; line < TileSize; ++line)
        std::memcpy(sheet.scanLine(origin.y() + line) + origin.x() * sizeof(std::uint32_t),
                    tile + line * TileSize, TileSize * sizeof(std::uint32_t));
}

} // namespace

QString Picture::problem() const
{
    switch (status) {
    case Status::Loaded:
        return {};
    case Status::CannotOpen:
        return file.reason();
    case Status::Damaged:
        return DamagedMessage;
    case Status::NotWholeTiles:
        return NotWholeTilesMessage.arg(size.width()).arg(size.height());
    case Status::TooLarge:
        return TooLargeMessage.arg(size.width()).arg(size.height());
    case Status::Width255:
        return Width255Message;
    }
    // This is reached only for a status outside the enumeration.
    return {};
}

Picture read(const QString &path)
{
    return fromTileSet(TileSetFile::readWhole(path, LargestPicture));
}

Picture read(QIODevice &device)
{
    return fromTileSet(TileSetFile::readWhole(device, LargestPicture));
}

MapHeader Plan::header() const
{
    return MapShape::headerReadingBackAs({columns, rows});
}

std::array<std::uint8_t, Tiles::GridCells> Plan::grid() const
{
    // The zero-filled grid gives tile 0 in every cell outside the picture.
    std::array<std::uint8_t, Tiles::GridCells> grid{};
    // Picture rows are columns apart but grid rows are GridColumns apart. Row 2 of a 10-column
    // picture, cells 20..29, lands at grid 512..521.
    for (int row = 0; row < rows; ++row)
        std::copy_n(cells.begin() + std::ptrdiff_t(row) * columns, columns,
                    grid.begin() + std::ptrdiff_t(row) * Tiles::GridColumns);
    return grid;
}

QString Plan::mergedText() const
{
    return MergedMessage.arg(distinctCount)
        .arg(Tiles::TileCount)
        .arg(QString::number(psnr, 'f', PsnrDecimals));
}

std::optional<Plan> plan(const PictureTiles::Cut &cut, bool merge)
{
    // Without merge, more than 256 distinct tiles gives no plan.
    if (cut.distinctCount() > Tiles::TileCount && !merge)
        return std::nullopt;
    // TileMerge runs even when the tiles already fit. Its kept list sets the sheet order, and
    // keptFor gives each cut tile its sheet place.
    const TileMerge::Result merged = TileMerge::merge(cut, Tiles::TileCount);

    Plan plan;
    plan.columns = cut.columns;
    plan.rows = cut.rows;
    plan.distinctCount = cut.distinctCount();
    // merged is true only when tiles were over the 256 budget.
    plan.merged = cut.distinctCount() > Tiles::TileCount;
    plan.psnr = merged.psnr;
    plan.sheet = QImage(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    // The black fill shows in every sheet place no kept tile fills.
    plan.sheet.fill(Qt::black);
    for (std::size_t place = 0; place < merged.kept.size(); ++place)
        copyTile(cut.tile(merged.kept[place]), plan.sheet, int(place));
    plan.cells.reserve(cut.cells.size());
    for (const int tile : cut.cells)
        plan.cells.push_back(static_cast<std::uint8_t>(merged.keptFor[tile]));
    return plan;
}

} // namespace PictureImport

// SPDX-License-Identifier: MIT
#include "cli/MapLayout.h"

#include "core/render/TileGeometry.h"

namespace MapLayout {

namespace {

// Copies area row by row; a cell past map's width or height becomes tile 0, which is how edge
// screens get padded.
MapCells cutOut(const MapCells &map, const QRect &area)
{
    MapCells block;
    block.width = area.width();
    block.height = area.height();
    block.cells.reserve(static_cast<std::size_t>(area.width() * area.height()));
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int column = area.left(); column <= area.right(); ++column) {
            const bool inside = column < map.width && row < map.height;
            block.cells.push_back(inside ? map.at(column, row) : 0);
        }
    return block;
}

// Reads the block column by column into a block with width and height swapped: a 3 x 2 block "a b
// c / d e f" becomes 2 x 3 "a d / b e / c f".
MapCells turned(const MapCells &block)
{
    MapCells columns;
    columns.width = block.height;
    columns.height = block.width;
    columns.cells.reserve(block.cells.size());
    for (int column = 0; column < block.width; ++column)
        for (int row = 0; row < block.height; ++row)
            columns.cells.push_back(block.at(column, row));
    return columns;
}

// The first out-of-range cell stops with a failure, leaving the block partly shifted; lay then
// discards it.
Outcome<> shift(MapCells &block, const ExportOptions &options)
{
    if (options.offset == 0)
        return {};
    for (std::uint8_t &cell : block.cells) {
        const int sum = cell + options.offset;
        if (!options.wrap && (sum < 0 || sum >= Tiles::TileCount)) {
            return Failure::saying(QStringLiteral("tile %1 with --offset %2 gives %3, outside "
                                                  "0..255 (--wrap takes it modulo 256)")
                                       .arg(cell)
                                       .arg(options.offset)
                                       .arg(sum));
        }
        // The mask keeps the sum within the tile count: with 256 tiles, 250 + 10 = 260 gives 4,
        // and 2 - 5 = -3 gives 253.
        cell = static_cast<std::uint8_t>(sum & (Tiles::TileCount - 1));
    }
    return {};
}

} // namespace

Outcome<Areas> areas(QSize size, const ExportOptions &options)
{
    const QRect whole(QPoint(0, 0), size);
    // Without --region the whole map is the area, and any region must lie entirely inside it.
    const QRect area = options.region.value_or(whole);
    if (!whole.contains(area)) {
        return Failure::saying(QStringLiteral("--region %1,%2,%3,%4 reaches outside the map's "
                                              "%5 x %6 cells")
                                   .arg(area.x())
                                   .arg(area.y())
                                   .arg(area.width())
                                   .arg(area.height())
                                   .arg(size.width())
                                   .arg(size.height()));
    }
    // Without --screens one screen covers the whole region, giving a single block.
    const QSize screen = options.screens.value_or(area.size());
    // Ceiling division: a region 40 cells wide in screens of 16 gives (40 + 15) / 16 = 3 across,
    // the last reaching 8 cells past the region.
    const int across = (area.width() + screen.width() - 1) / screen.width();
    const int down = (area.height() + screen.height() - 1) / screen.height();
    Areas areas;
    areas.region = area;
    areas.screens = QSize(across, down);
    // Blocks are added in reading order, top row of screens first, left to right.
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            areas.blocks.emplace_back(area.topLeft() +
                                          QPoint(x * screen.width(), y * screen.height()),
                                      screen);
    return areas;
}

Outcome<Blocks> lay(const MapCells &map, const ExportOptions &options)
{
    const Outcome<Areas> found = areas(QSize(map.width, map.height), options);
    if (!found.succeeded())
        return found.failure();
    const Areas &where = found.value();
    const QRect whole(0, 0, map.width, map.height);
    const MapCells cut = where.region == whole ? map : cutOut(map, where.region);
    Blocks blocks;
    blocks.screens = where.screens;
    blocks.cut = where.region.size();
    // padded counts whole screens: 3 screens of 16 give 48 against a cut of 40.
    blocks.padded = QSize(where.screens.width() * where.blocks.front().width(),
                          where.screens.height() * where.blocks.front().height());
    for (const QRect &area : where.blocks) {
        // Each screen is moved into the cut's coordinates; cutOut then pads past the cut's edge
        // with tile 0, even where the map itself has cells beyond the region.
        const QRect part = area.translated(-where.region.topLeft());
        MapCells block = part == QRect(QPoint(0, 0), where.region.size()) ? cut : cutOut(cut, part);
        // The offset is added after padding, so padded cells hold tile 0 plus the offset.
        if (const Outcome<> shifted = shift(block, options); !shifted.succeeded())
            return shifted.failure();
        // Turning comes after the shift, so the offset check reports cells in their row order.
        blocks.blocks.push_back(
            options.order == ExportOptions::Order::Columns ? turned(block) : std::move(block));
    }
    return blocks;
}

} // namespace MapLayout

// SPDX-License-Identifier: MIT
#include "core/map/CanvasDrawing.h"

#include "core/map/MapModel.h"

using Tiles::TileSize;

namespace {
// From this many changed cells on, one redraw of the canvas from the grid
// (drawn band by band as views need it) costs less than a blit a cell.
constexpr std::size_t WholeGridCells = Tiles::GridCells / 8;

void drawCell(const MapModel &map, Surface &canvas, int index)
{
    const int column = index % Tiles::GridColumns;
    const int row = index / Tiles::GridColumns;
    const QPoint from = Tiles::sheetOrigin(map.cell(column, row));
    const QPoint to = Tiles::cellOrigin(column, row);
    canvas.blit(to.x(), to.y(), TileSize, TileSize, map.sheet(), from.x(), from.y());
}
} // namespace

void drawMap(const MapModel &map, Surface &canvas)
{
    drawMap(map, map.sheet(), canvas);
}

void drawMap(const MapModel &map, const Surface &sheet, Surface &canvas)
{
    // The redraw covers every pixel: the grid, and background where the
    // canvas reaches beyond it (below row 127 on the tallest canvas a
    // full-width file gives).
    canvas.resizeForRedraw(map.pictureSize());
    const QRect grid(0, 0, Tiles::GridColumns * TileSize, Tiles::GridRows * TileSize);
    const QRect whole(QPoint(0, 0), canvas.size());
    canvas.fillBackground(whole.adjusted(0, grid.height(), 0, 0));
    canvas.fillBackground(whole.adjusted(grid.width(), 0, 0, 0));
    canvas.drawTileGrid(sheet, Tiles::SheetColumns, map.cells().data(), Tiles::GridColumns,
                        Tiles::GridRows, TileSize);
}

CanvasDrawing::CanvasDrawing(const MapModel &map, Surface &canvas, QObject *parent)
    : QObject(parent), m_map(map), m_canvas(canvas)
{
    connect(&map, &MapModel::changed, this, &CanvasDrawing::follow);
    drawMap(map, canvas);
}

void CanvasDrawing::follow(const MapChange &change)
{
    const bool whole = change.has(MapChange::Sheet) || change.wholeGrid() ||
                       change.cells.size() >= WholeGridCells ||
                       m_map.pictureSize() != m_canvas.size();
    if (whole) {
        drawMap(m_map, m_canvas);
        return;
    }
    for (const std::uint16_t index : change.cells)
        drawCell(m_map, m_canvas, index);
}

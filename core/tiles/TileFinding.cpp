// SPDX-License-Identifier: MIT
#include "core/tiles/TileFinding.h"

#include "core/state/EditorState.h"
#include "core/state/Scrolling.h"
#include "core/tiles/TileBudget.h"

#include <algorithm>
#include <iterator>

namespace TileFinding {

// Scans row by row and, within a row, column by column over the shown rectangle's width and
// height, so the cells come out in reading order; the result is empty when no shown cell holds the
// tile.
std::vector<QPoint> cellsHolding(const EditorState &state, int tile)
{
    std::vector<QPoint> cells;
    const QRect map = state.map.shownCells();
    for (int row = 0; row < map.height(); ++row)
        for (int column = 0; column < map.width(); ++column)
            if (state.map.cell(column, row) == tile)
                cells.emplace_back(column, row);
    return cells;
}

// Keeps the given cells in their order, dropping any that now lie outside the shown size or hold
// another tile, so a list found earlier can be checked again after edits.
std::vector<QPoint> cellsStillHolding(const EditorState &state, int tile,
                                      const std::vector<QPoint> &cells)
{
    const QRect map = state.map.shownCells();
    std::vector<QPoint> kept;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(kept), [&](QPoint cell) {
        return map.contains(cell) && state.map.cell(cell.x(), cell.y()) == tile;
    });
    return kept;
}

// Integer division rounds down, so the view starts at or before the cell's pixel origin; a cell
// near the far edge gets the maximum scroll value instead of one past it.
QPoint scrollValuesShowing(QPoint cell)
{
    const QPoint pixel = Tiles::cellOrigin(cell.x(), cell.y());
    // The largest value whose view still starts at or before the cell.
    return {std::min(Scrolling::HorizontalMax, pixel.x() / Scrolling::HorizontalStep),
            std::min(Scrolling::VerticalMax, pixel.y() / Scrolling::VerticalStep)};
}

} // namespace TileFinding

// SPDX-License-Identifier: MIT
#include "core/edit/Painting.h"

#include "core/edit/PaintStroke.h"
#include "core/edit/StrokeLine.h"
#include "core/state/CellRect.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/state/StatusTexts.h"

#include <algorithm>
#include <cmath>

namespace Painting {

// Any negative position, and any beyond the grid, lands on the nearest edge cell through the
// clamp, so cellAt never returns a cell outside the grid.
Cell cellAt(QPointF canvasPosition)
{
    const auto toCell = [](qreal pixel, int last) {
        const qreal cell = std::trunc(pixel / Tiles::TileSize);
        return static_cast<int>(std::clamp(cell, 0.0, static_cast<qreal>(last)));
    };
    return {toCell(canvasPosition.x(), Tiles::GridColumns - 1),
            toCell(canvasPosition.y(), Tiles::GridRows - 1)};
}

Cell hover(EditorState &state, QPointF canvasPosition)
{
    const Cell cell = cellAt(canvasPosition);
    // Painting reads its position from pointerCell, so every later tick lands where the last hover
    // left it.
    state.pointerCell = cell;
    state.setStatusText(EditorState::CursorPanel, StatusTexts::cursorText(cell.column, cell.row));
    return cell;
}

Cell paintPosition(const EditorState &state)
{
    return {state.pointerCell.x(), state.pointerCell.y()};
}

bool paintTick(EditorState &state)
{
    return paintAt(state, paintPosition(state));
}

bool paintAt(EditorState &state, QPoint cell)
{
    return paintLine(state, cell, cell);
}

bool paintLine(EditorState &state, QPoint from, QPoint to)
{
    const Stamp brush = state.brush();
    const QRect map = CellRect::mapArea(state);
    std::vector<PaintStroke::Placement> placements;
    bool painted = false;
    // painted turns true once any top-left cell lies on the map, even when every tile there
    // already matches and PaintStroke::paint records nothing.
    for (const QPoint at : StrokeLine::cells(from, to)) {
        // The brush's top-left cell must lie on the map, as a one-tile brush
        // paints only there.
        if (!map.contains(at))
            continue;
        painted = true;
        // The brush is clipped to the map: a three-wide stamp at the map's last column keeps only
        // its column 0, taken as brush.at(0, row offset).
        const QRect block = QRect(at, brush.size()).intersected(map);
        // Each cell is indexed row * GridColumns + column, a row-major index over the whole grid.
        for (int row = block.top(); row <= block.bottom(); ++row)
            for (int column = block.left(); column <= block.right(); ++column)
                placements.push_back(
                    {row * Tiles::GridColumns + column, brush.at(column - at.x(), row - at.y())});
    }
    // All cells of the line go to one PaintStroke, so a tick that moved is a single step that
    // merges into the open stroke.
    PaintStroke::paint(state, placements);
    return painted;
}

} // namespace Painting

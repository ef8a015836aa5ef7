// SPDX-License-Identifier: MIT
#include "core/edit/CellEdits.h"

#include "core/edit/CellsStep.h"
#include "core/edit/FillRegion.h"
#include "core/history/EditHistory.h"
#include "core/state/CellRect.h"
#include "core/state/EditorState.h"

namespace CellEdits {

namespace {

using Placements = std::vector<CellsStep::Placement>;

// Cells are stored row by row, Tiles::GridColumns to a row: column 3 of row 2 is at 2 *
// GridColumns + 3.
int indexOf(int column, int row)
{
    return row * Tiles::GridColumns + column;
}

// The stamp repeated over the cells of area, its top-left tile on anchor.
Placements repeatedOver(const QRect &area, const Stamp &stamp, QPoint anchor)
{
    Placements placements;
    // With no stamp or no area there are no placements, so CellsStep::perform records nothing and
    // returns false.
    if (stamp.isEmpty() || area.isEmpty())
        return placements;
    placements.reserve(std::size_t(area.width()) * std::size_t(area.height()));
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int column = area.left(); column <= area.right(); ++column)
            placements.push_back(
                {indexOf(column, row), stamp.repeatedAt(QPoint(column, row), anchor)});
    return placements;
}

} // namespace

bool bucketFill(EditorState &state, QPoint cell, const Stamp &stamp, const QRect &selection)
{
    // An empty stamp gives up before the region search, since there would be nothing to place.
    if (stamp.isEmpty())
        return false;
    // The selection when there is one, else the whole map, bounds the region the search may spread
    // into.
    const QRect area = CellRect::editArea(state, selection);
    Placements placements;
    for (const int index : FillRegion::cells(state.map.cells(), area, cell)) {
        // The flat index is turned back into column and row. The anchor is the clicked cell, so
        // the stamp's top-left tile lands where the click was.
        const QPoint at(index % Tiles::GridColumns, index / Tiles::GridColumns);
        placements.push_back({index, stamp.repeatedAt(at, cell)});
    }
    return CellsStep::perform(state, StepNames::BucketFill, placements);
}

bool fillRectangle(EditorState &state, const QRect &cells, const Stamp &stamp)
{
    // The anchor is the top-left of the unclipped, normalized rectangle, not of the clipped area.
    // A rectangle dragged up, left or partly off the map therefore keeps its pattern aligned to
    // its own corner.
    const QRect area = CellRect::insideMap(state, cells.normalized());
    return CellsStep::perform(state, StepNames::RectangleFill,
                              repeatedOver(area, stamp, cells.normalized().topLeft()));
}

bool place(EditorState &state, const QString &stepName, const Shapes::Placements &placements)
{
    const QRect map = CellRect::mapArea(state);
    Placements cells;
    cells.reserve(placements.size());
    // Cells outside the map are dropped. The rest keep their order, so a later placement of the
    // same cell still wins in perform.
    for (const Shapes::Placement &placement : placements)
        if (map.contains(placement.cell))
            cells.push_back({indexOf(placement.cell.x(), placement.cell.y()), placement.tile});
    return CellsStep::perform(state, stepName, cells);
}

bool pasteStamp(EditorState &state, QPoint topLeft, const Stamp &stamp)
{
    // The stamp is anchored at topLeft even when that lies outside the map. With topLeft at (-2,
    // 0), map column 0 takes stamp column 2, so only the part that overlaps the map is stored.
    const QRect area = CellRect::insideMap(state, QRect(topLeft, stamp.size()));
    return CellsStep::perform(state, StepNames::Paste, repeatedOver(area, stamp, topLeft));
}

bool deleteCells(EditorState &state, const QRect &cells)
{
    const QRect area = CellRect::insideMap(state, cells.normalized());
    // A one-tile stamp of tile 0, repeated, puts tile 0 in every cell of the area.
    return CellsStep::perform(state, StepNames::Delete,
                              repeatedOver(area, Stamp::single(0), area.topLeft()));
}

Stamp copyCells(const EditorState &state, const QRect &cells)
{
    const QRect area = CellRect::insideMap(state, cells.normalized());
    if (area.isEmpty())
        return Stamp();
    std::vector<std::uint8_t> tiles;
    tiles.reserve(std::size_t(area.width()) * std::size_t(area.height()));
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int column = area.left(); column <= area.right(); ++column)
            tiles.push_back(state.map.cell(column, row));
    // Tiles were gathered row by row across the clipped area, matching the stamp's width and
    // height.
    return Stamp(area.width(), area.height(), std::move(tiles));
}

Stamp cutCells(EditorState &state, const QRect &cells)
{
    // The copy is taken first, so it holds the tiles before they are cleared.
    Stamp copy = copyCells(state, cells);
    const QRect area = CellRect::insideMap(state, cells.normalized());
    // The result is ignored: the copy is returned even when every cell was already tile 0 and no
    // step was recorded.
    CellsStep::perform(state, StepNames::Cut, repeatedOver(area, Stamp::single(0), area.topLeft()));
    return copy;
}

} // namespace CellEdits

// SPDX-License-Identifier: MIT
#include "core/edit/ReplaceTile.h"

#include "core/edit/CellsStep.h"
#include "core/history/EditHistory.h"
#include "core/state/CellRect.h"
#include "core/state/EditorState.h"

namespace ReplaceTile {

// One tile is a one-cell stamp anchored at 0, 0, so every matching cell gets `to`.
bool replaceAll(EditorState &state, std::uint8_t from, std::uint8_t to, const QRect &selection)
{
    return replaceAll(state, from, Stamp::single(to), QPoint(0, 0), selection);
}

bool replaceAll(EditorState &state, std::uint8_t from, const Stamp &with, QPoint anchor,
                const QRect &selection)
{
    if (with.isEmpty())
        return false;
    const QRect area = CellRect::editArea(state, selection);
    std::vector<CellsStep::Placement> placements;
    // Cells are scanned row by row; each match takes the stamp's tile repeatedAt its position
    // relative to anchor, so a stamp repeats across the matches as it would over a fill.
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int column = area.left(); column <= area.right(); ++column)
            if (state.map.cell(column, row) == from)
                placements.push_back({row * Tiles::GridColumns + column,
                                      with.repeatedAt(QPoint(column, row), anchor)});
    // The result is CellsStep::perform's, with every match in one step.
    return CellsStep::perform(state, StepNames::ReplaceTile, placements);
}

} // namespace ReplaceTile

// SPDX-License-Identifier: MIT
#include "core/edit/PaintStroke.h"

#include "core/history/EditHistory.h"
#include "core/state/EditorState.h"

namespace {

// Merging steps with the same id makes one stroke of many ticks.
constexpr int PaintStrokeId = 1;

} // namespace

bool PaintStroke::paint(EditorState &state, const std::vector<Placement> &placements)
{
    std::vector<Cell> cells = state.map.place(placements);
    if (cells.empty())
        return false;
    // The map already holds the new tiles; the step's first redo has
    // nothing to do.
    if (state.history.recording())
        state.history.push(new PaintStroke(state, std::move(cells)));
    return true;
}

PaintStroke::PaintStroke(EditorState &state, std::vector<Cell> cells)
    : m_state(&state), m_first(cells.front())
{
    setText(StepNames::Paint);
    if (cells.size() > 1)
        m_more = std::make_unique<std::vector<Cell>>(cells.begin() + 1, cells.end());
}

template <typename Visit> void PaintStroke::forEachCell(Visit visit) const
{
    visit(m_first);
    if (m_more)
        for (const Cell &cell : *m_more)
            visit(cell);
}

int PaintStroke::id() const
{
    return PaintStrokeId;
}

bool PaintStroke::mergeWith(const QUndoCommand *other)
{
    const auto *tick = static_cast<const PaintStroke *>(other);
    if (!m_state->history.strokeTakes(this))
        return false;
    if (!m_more)
        m_more = std::make_unique<std::vector<Cell>>();
    tick->forEachCell([this](const Cell &cell) { m_more->push_back(cell); });
    return true;
}

std::vector<PaintStroke::Cell> PaintStroke::cells() const
{
    std::vector<Cell> cells;
    forEachCell([&cells](const Cell &cell) { cells.push_back(cell); });
    return cells;
}

void PaintStroke::undo()
{
    m_state->map.revert(cells());
}

void PaintStroke::redo()
{
    // The first redo finds the map already painted by paint().
    if (!m_redone) {
        m_redone = true;
        return;
    }
    m_state->map.reapply(cells());
}

// SPDX-License-Identifier: MIT
#include "core/edit/CellsStep.h"

#include "core/history/EditHistory.h"
#include "core/history/PackedState.h"
#include "core/state/EditorState.h"

#include <cstring>

namespace {

// Kept raw up to this many changes: compressing a handful of cells would
// cost more than it saves.
constexpr std::size_t RawChanges = 64;

// From this many changed cells on, the step keeps the whole grid before and
// after, packed, which is smaller and quicker than a list of the cells.
constexpr std::size_t WholeGridCells = Tiles::GridCells / 8;

} // namespace

bool CellsStep::perform(EditorState &state, const QString &name,
                        const std::vector<Placement> &placements)
{
    const std::vector<Change> changes = state.map.place(placements);
    if (changes.empty())
        return false;
    // The map already holds the new tiles; the step's first redo has
    // nothing to do.
    if (state.history.recording())
        state.history.push(new CellsStep(state, name, changes));
    return true;
}

CellsStep::CellsStep(EditorState &state, const QString &name, const std::vector<Change> &changes)
    : m_state(&state)
{
    setText(name);
    if (changes.size() >= WholeGridCells) {
        m_after = PackedState::packGrid(state.map.cells());
        PackedState::Grid before = state.map.cells();
        for (auto change = changes.rbegin(); change != changes.rend(); ++change)
            before[change->index] = change->before;
        m_before = PackedState::packGrid(before);
        return;
    }
    const auto bytes = qsizetype(changes.size() * sizeof(Change));
    m_compressed = changes.size() > RawChanges;
    m_changes = m_compressed ? PackedState::compress(changes.data(), bytes)
                             : QByteArray(reinterpret_cast<const char *>(changes.data()), bytes);
}

std::vector<CellsStep::Change> CellsStep::changes() const
{
    const QByteArray bytes = m_compressed ? qUncompress(m_changes) : m_changes;
    std::vector<Change> changes(std::size_t(bytes.size()) / sizeof(Change));
    std::memcpy(changes.data(), bytes.constData(), changes.size() * sizeof(Change));
    return changes;
}

void CellsStep::undo()
{
    EditorState &state = *m_state;
    if (!m_before.isNull()) {
        PackedState::Grid before;
        PackedState::unpackGrid(m_before, before);
        state.map.setCells(before);
        return;
    }
    state.map.revert(changes());
}

void CellsStep::redo()
{
    EditorState &state = *m_state;
    // The first redo finds the map already changed by perform().
    if (!m_redone) {
        m_redone = true;
        return;
    }
    if (!m_after.isNull()) {
        PackedState::Grid after;
        PackedState::unpackGrid(m_after, after);
        state.map.setCells(after);
        return;
    }
    state.map.reapply(changes());
}

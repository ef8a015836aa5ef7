// SPDX-License-Identifier: MIT
#include "core/edit/WholeMapStep.h"

#include "core/history/EditHistory.h"
#include "core/history/PackedState.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"

void WholeMapStep::perform(EditorState &state, const QString &name, Replaces replaces, Apply apply)
{
    // Outside recording, apply runs at once and no snapshots are taken.
    if (!state.history.recording())
        apply(state);
    else
        state.history.push(new WholeMapStep(state, name, replaces, std::move(apply)));
}

WholeMapStep::WholeMapStep(EditorState &state, const QString &name, Replaces replaces, Apply apply)
    : m_state(&state), m_replaces(replaces), m_apply(std::move(apply))
{
    setText(name);
    // The before snapshot is taken here, ahead of apply, which runs only in the first redo, so the
    // map must not have changed yet when the step is built.
    m_before = take();
}

WholeMapStep::Snapshot WholeMapStep::take() const
{
    const EditorState &state = *m_state;
    Snapshot snapshot{state.map.header(),
                      state.map.size(),
                      state.map.pictureSize(),
                      state.statusText(EditorState::MapPanel),
                      state.statusText(EditorState::SizePanel),
                      {},
                      {},
                      {},
                      {}};
    // Only the parts named in m_replaces are saved; the others stay empty and restore does not put
    // them back.
    if (m_replaces.grid)
        snapshot.grid = PackedState::packGrid(state.map.cells());
    if (m_replaces.sheet) {
        snapshot.sheet = m_state->history.sheets().pack(state.map.sheet().image());
        snapshot.pickerCaption = state.pickerCaption();
    }
    if (m_replaces.gameData)
        snapshot.gameData = state.gameData.data();
    return snapshot;
}

void WholeMapStep::restore(const Snapshot &snapshot)
{
    EditorState &state = *m_state;
    MapModel::Whole whole{snapshot.header, snapshot.size, snapshot.pictureSize};
    MapModel::Grid grid;
    // Grid and sheet are handed over only when the step replaces them, through pointers to locals
    // that last until replace returns.
    if (m_replaces.grid) {
        PackedState::unpackGrid(snapshot.grid, grid);
        whole.cells = &grid;
    }
    QImage sheet;
    if (m_replaces.sheet) {
        sheet = SheetStore::unpack(snapshot.sheet);
        whole.sheet = &sheet;
    }
    state.map.replace(whole);
    if (m_replaces.gameData)
        state.gameData.replace(snapshot.gameData);
    if (m_replaces.sheet) {
        // The brush is drawn again from the restored sheet, as useTileSheet's apply does after
        // setting a sheet.
        drawBrushFromSheet(state);
        state.setPickerCaption(snapshot.pickerCaption);
    }
    state.setStatusText(EditorState::MapPanel, snapshot.mapPanel);
    state.setStatusText(EditorState::SizePanel, snapshot.sizePanel);
}

void WholeMapStep::undo()
{
    restore(m_before);
    if (m_replaces.homesView)
        Q_EMIT m_state->history.viewHomeRequested();
}

void WholeMapStep::redo()
{
    // The first redo runs apply once and drops it, freeing what it captured, then takes the after
    // snapshot; later redos restore that snapshot instead.
    if (m_apply) {
        m_apply(*m_state);
        m_apply = nullptr;
        m_after = take();
    } else {
        restore(m_after);
    }
    // Undo always homes the view; redo homes it only while the history replays.
    if (m_replaces.homesView && m_state->history.replaying())
        Q_EMIT m_state->history.viewHomeRequested();
}

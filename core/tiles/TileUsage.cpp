// SPDX-License-Identifier: MIT
#include "core/tiles/TileUsage.h"

#include "core/state/EditorState.h"

#include <algorithm>


// m_drawn holds one false flag per grid cell, and the counts are built at once so that counts() is
// right before any change arrives.
TileUsage::TileUsage(EditorState &state, QObject *parent)
    : QObject(parent), m_state(state), m_drawn(Tiles::GridCells, false)
{
    connect(&state.map, &MapModel::changed, this, &TileUsage::onMapChanged);
    // A recorded step has changed the grid and drawn the canvas once the
    // history's index moves: counting then needs no event of its own.
    connect(&state.history.stack(), &QUndoStack::indexChanged, this, &TileUsage::update);
    recount();
}

const TileBudget::Counts &TileUsage::counts()
{
    update();
    return m_counts;
}

int TileUsage::usedTiles()
{
    int used = 0;
    // counts() brings everything up to date first, so cells painted but not yet counted are
    // included.
    for (const int count : counts())
        used += count > 0 ? 1 : 0;
    return used;
}

// The flag m_drawn keeps each touched cell in m_drawnCells once, however many strokes touch it.
void TileUsage::onMapChanged(const MapChange &change)
{
    // A pending recount reads the whole grid, so cell lists that arrive meanwhile add nothing.
    if (m_recount)
        return;
    if (change.has(MapChange::Size) || change.has(MapChange::Sheet) || change.wholeGrid()) {
        onRecountNeeded();
        return;
    }
    for (const std::uint16_t index : change.cells)
        if (!m_drawn[index]) {
            m_drawn[index] = true;
            m_drawnCells.push_back(index);
        }
    // While the history records a step, the indexChanged connection triggers the update, so no
    // queued one is needed.
    if (!change.cells.empty() && !m_state.history.recording())
        schedule();
}

// The flags are cleared along with the list so that no cell stays marked as queued after its entry
// is gone.
void TileUsage::onRecountNeeded()
{
    m_recount = true;
    for (const std::uint16_t index : m_drawnCells)
        m_drawn[index] = false;
    m_drawnCells.clear();
    schedule();
}

void TileUsage::schedule()
{
    // At most one queued update is pending; repeated changes before it runs share it.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &TileUsage::update, Qt::QueuedConnection);
}

void TileUsage::update()
{
    m_scheduled = false;
    if (!m_recount && m_drawnCells.empty() && m_state.map.shownCells() == m_countedCells)
        return;
    // A different shown area also means a full recount, since cells entering or leaving it change
    // which cells count at all.
    if (m_recount || m_state.map.shownCells() != m_countedCells) {
        recount();
        QList<int> all;
        all.reserve(Tiles::TileCount);
        for (int tile = 0; tile < Tiles::TileCount; ++tile)
            all.append(tile);
        Q_EMIT changed(all);
        return;
    }
    QList<int> moved;
    for (const std::uint16_t index : m_drawnCells) {
        m_drawn[index] = false;
        const std::uint8_t before = m_counted[index];
        const std::uint8_t now = m_state.map.cells()[index];
        // A cell painted and then painted back (3 to 7 to 3) is skipped. A cell outside the
        // counted area was never in the counts and is skipped as well.
        if (before == now || !m_countedCells.contains(index % Tiles::GridColumns,
                                                      index / Tiles::GridColumns))
            continue;
        // For a cell that went from tile 3 to 7: counts[3] drops by one, counts[7] rises by one,
        // and moved gets 3 and 7. A tile can appear in moved more than once.
        --m_counts[before];
        ++m_counts[now];
        m_counted[index] = now;
        moved.append(before);
        moved.append(now);
    }
    m_drawnCells.clear();
    if (!moved.isEmpty())
        Q_EMIT changed(moved);
}

void TileUsage::recount()
{
    for (const std::uint16_t index : m_drawnCells)
        m_drawn[index] = false;
    m_drawnCells.clear();
    // The snapshot of the cells and the shown area is what later updates compare against.
    m_counted = m_state.map.cells();
    m_countedCells = m_state.map.shownCells();
    m_counts = TileBudget::countUses(m_state.map);
    m_recount = false;
}

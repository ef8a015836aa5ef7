// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"
#include "core/map/MapShape.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QUndoCommand>

#include <functional>

class EditorState;

// A step that changes the whole map at once (Fill Map, Clear Map, New Map,
// Resize Map, Load Map, Load Tiles, picture import). It holds the map as it
// was before and after: the four file bytes, the sizes, status panels 1 and
// 2, and, where the step changes them, the grid (packed), the tile sheet
// with the picker's caption and the game data. Undo and redo put one or the
// other back in the map and game data models, which the views follow.
class WholeMapStep : public QUndoCommand
{
public:
    using Apply = std::function<void(EditorState &)>;

    struct Replaces
    {
        bool grid = false;
        bool sheet = false;
        bool gameData = false;
        // The command takes the view to the map's top-left corner.
        bool homesView = false;
    };

    // Performs the command through apply and records it as a step.
    static void perform(EditorState &state, const QString &name, Replaces replaces, Apply apply);

    void undo() override;
    void redo() override;

private:
    struct Snapshot
    {
        MapHeader header;
        MapSize size;
        QSize pictureSize;
        QString mapPanel;
        QString sizePanel;
        QByteArray grid;
        QByteArray sheet;
        QString pickerCaption;
        GameData gameData;
    };

    WholeMapStep(EditorState &state, const QString &name, Replaces replaces, Apply apply);
    Snapshot take() const;
    void restore(const Snapshot &snapshot);

    EditorState *m_state;
    Replaces m_replaces;
    // The command itself, until its first redo has run it.
    Apply m_apply;
    Snapshot m_before;
    Snapshot m_after;
};

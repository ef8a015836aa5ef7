// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"
#include "core/gamedata/GameDataModel.h"

#include <QString>
#include <QUndoCommand>

#include <vector>

class EditorState;

// A step that gives some tiles new flags: it keeps each changed tile's flags
// before and after and puts one or the other back through the game data
// model.
class AttributesStep : public QUndoCommand
{
public:
    // The model already holds the changes; the first redo has nothing to do.
    AttributesStep(EditorState &state, const QString &name, std::vector<AttributeChange> changes);

    void undo() override;
    void redo() override;

private:
    EditorState *m_state;
    std::vector<AttributeChange> m_changes;
    bool m_redone = false;
};

// A step that gives the flags other names, keeping the names before and
// after.
class FlagNamesStep : public QUndoCommand
{
public:
    FlagNamesStep(EditorState &state, const QString &name, const GameRules::FlagNames &before,
                  const GameRules::FlagNames &after);

    void undo() override;
    void redo() override;

private:
    EditorState *m_state;
    GameRules::FlagNames m_before;
    GameRules::FlagNames m_after;
};

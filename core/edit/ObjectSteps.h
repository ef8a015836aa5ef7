// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"

#include <QString>
#include <QUndoCommand>

#include <optional>
#include <vector>

class EditorState;

// A step that changes one object at its index of the placing order: placed
// (nothing before), deleted (nothing after), or moved or edited (both).
// Undoing a delete puts the object back at its index, so undo never
// changes the order the objects were placed in.
class ObjectStep : public QUndoCommand
{
public:
    // Makes the change and records it under name.
    static void perform(EditorState &state, const QString &name, int index,
                        std::optional<MapObject> before, std::optional<MapObject> after);

    void undo() override;
    void redo() override;

private:
    ObjectStep(EditorState &state, const QString &name, int index, std::optional<MapObject> before,
               std::optional<MapObject> after);
    void show(const std::optional<MapObject> &from, const std::optional<MapObject> &to);

    EditorState *m_state;
    int m_index;
    std::optional<MapObject> m_before;
    std::optional<MapObject> m_after;
};

// A step that gives the map other kinds, with every object as the new kinds
// leave it: the kinds and the objects before and after, whole.
class KindsStep : public QUndoCommand
{
public:
    static void perform(EditorState &state, const QString &name, std::vector<ObjectKind> kinds,
                        std::vector<MapObject> objects);

    void undo() override;
    void redo() override;

private:
    KindsStep(EditorState &state, const QString &name, std::vector<ObjectKind> kinds,
              std::vector<MapObject> objects);

    EditorState *m_state;
    std::vector<ObjectKind> m_kindsBefore;
    std::vector<MapObject> m_objectsBefore;
    std::vector<ObjectKind> m_kindsAfter;
    std::vector<MapObject> m_objectsAfter;
};

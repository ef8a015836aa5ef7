// SPDX-License-Identifier: MIT
#include "core/edit/ObjectSteps.h"

#include "core/history/EditHistory.h"
#include "core/state/EditorState.h"

namespace {

// Runs a step once, through the history when it records, else on its own
// (a state that only converts maps keeps no steps).
void run(EditorState &state, QUndoCommand *step)
{
    // The step is not deleted here; it stays with the history for later undo and redo.
    if (state.history.recording()) {
        state.history.push(step);
        return;
    }
    // Without a history, redo applies the change once and the step is freed at once. Unlike
    // CellsStep, ObjectStep has no first-redo skip, so this call is what makes the change.
    step->redo();
    delete step;
}

} // namespace

void ObjectStep::perform(EditorState &state, const QString &name, int index,
                         std::optional<MapObject> before, std::optional<MapObject> after)
{
    run(state, new ObjectStep(state, name, index, std::move(before), std::move(after)));
}

ObjectStep::ObjectStep(EditorState &state, const QString &name, int index,
                       std::optional<MapObject> before, std::optional<MapObject> after)
    : m_state(&state), m_index(index), m_before(std::move(before)), m_after(std::move(after))
{
    setText(name);
}

void ObjectStep::undo()
{
    // From and to are swapped, so undoing a placement removes the object and undoing a delete
    // inserts it again at its index.
    show(m_after, m_before);
}

void ObjectStep::redo()
{
    show(m_before, m_after);
}

// Both states set the object in place, only an after state inserts it, and no after state removes
// it.
void ObjectStep::show(const std::optional<MapObject> &from, const std::optional<MapObject> &to)
{
    GameDataModel &model = m_state->gameData;
    if (from && to)
        model.setObject(m_index, *to);
    else if (to)
        model.insertObject(m_index, *to);
    else
        model.removeObject(m_index);
}

void KindsStep::perform(EditorState &state, const QString &name, std::vector<ObjectKind> kinds,
                        std::vector<MapObject> objects)
{
    run(state, new KindsStep(state, name, std::move(kinds), std::move(objects)));
}

KindsStep::KindsStep(EditorState &state, const QString &name, std::vector<ObjectKind> kinds,
                     std::vector<MapObject> objects)
    : m_state(&state), m_kindsBefore(state.gameData.data().kinds),
      m_objectsBefore(state.gameData.objects()), m_kindsAfter(std::move(kinds)),
      m_objectsAfter(std::move(objects))
{
    setText(name);
}

void KindsStep::undo()
{
    // Kinds and objects are set together in one call, so no object is ever left with a kind from
    // the other set.
    m_state->gameData.setKinds(m_kindsBefore, m_objectsBefore);
}

void KindsStep::redo()
{
    m_state->gameData.setKinds(m_kindsAfter, m_objectsAfter);
}

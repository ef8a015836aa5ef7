// SPDX-License-Identifier: MIT
#include "core/edit/ObjectEdits.h"

#include "core/edit/ObjectSteps.h"
#include "core/history/StepNames.h"
#include "core/state/EditorState.h"

#include <algorithm>

namespace ObjectEdits {

namespace {

// Valid indexes run from 0 to the object count minus one; anything else is refused by the callers.
bool isObject(const EditorState &state, int index)
{
    return index >= 0 && index < int(state.gameData.objects().size());
}

// Records the object at index becoming changed, unless it already is.
bool change(EditorState &state, const QString &name, int index, const MapObject &changed)
{
    const MapObject &object = state.gameData.objects()[std::size_t(index)];
    // An unchanged object records no step, so a move to the same place or the same values adds
    // nothing to the history.
    if (object == changed)
        return false;
    ObjectStep::perform(state, name, index, object, changed);
    return true;
}

} // namespace

std::optional<int> placeObject(EditorState &state, std::uint8_t kind, QPoint position)
{
    const GameData &data = state.gameData.data();
    const ObjectKind *objectKind = data.kind(kind);
    // An unknown kind id or a place outside the grid creates nothing.
    if (!objectKind || !GameRules::isInsideGrid(position))
        return std::nullopt;
    // The new object goes last: with 3 objects it gets index 3.
    const int index = int(data.objects.size());
    // An empty before marks the step as a placement, so its undo removes the object at that index.
    ObjectStep::perform(state, StepNames::PlaceObject, index, std::nullopt,
                        data.newObject(*objectKind, position));
    return index;
}

bool moveObject(EditorState &state, int index, QPoint position)
{
    if (!isObject(state, index) || !GameRules::isInsideGrid(position))
        return false;
    // Only the position differs in the copy; change() compares it with the current object to skip
    // a no-op move.
    MapObject moved = state.gameData.objects()[std::size_t(index)];
    moved.position = position;
    return change(state, StepNames::MoveObject, index, moved);
}

bool editObject(EditorState &state, int index, const std::vector<std::uint8_t> &values)
{
    if (!isObject(state, index))
        return false;
    MapObject edited = state.gameData.objects()[std::size_t(index)];
    // The value count must equal the object's current count; a vector of another length is
    // refused, not resized.
    if (edited.values.size() != values.size())
        return false;
    edited.values = values;
    return change(state, StepNames::EditObject, index, edited);
}

bool deleteObject(EditorState &state, int index)
{
    if (!isObject(state, index))
        return false;
    // A delete always records a step, keeping the whole object as the before state so undo can put
    // it back.
    ObjectStep::perform(state, StepNames::DeleteObject, index,
                        state.gameData.objects()[std::size_t(index)], std::nullopt);
    return true;
}

std::optional<QString> setKinds(EditorState &state, const std::vector<ObjectKind> &kinds)
{
    // Each kind whose id exists now is taken to come from itself, and each other kind counts as
    // new. Ids are thus treated as unchanged.
    std::vector<std::optional<std::uint8_t>> origins;
    for (const ObjectKind &kind : kinds)
        origins.push_back(state.gameData.data().kind(kind.id) ? std::optional(kind.id)
                                                              : std::nullopt);
    return setKinds(state, kinds, origins);
}

std::optional<QString> setKinds(EditorState &state, const std::vector<ObjectKind> &kinds,
                                const std::vector<std::optional<std::uint8_t>> &origins)
{
    // The check runs before anything is read or changed, so refused kinds leave the map as it was.
    if (auto problem = GameRules::kindsProblem(kinds))
        return problem;
    const GameData &data = state.gameData.data();
    // The kinds before and their objects under the ids they take now.
    std::vector<ObjectKind> before;
    std::vector<MapObject> followed;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // New kinds, and origins that no current kind has, contribute no before kind.
        if (!origins[i] || !data.kind(*origins[i]))
            continue;
        ObjectKind kind = *data.kind(*origins[i]);
        // The old kind is renamed to its new id, so objectsForKinds can compare the old and new
        // definitions under the same id.
        kind.id = kinds[i].id;
        before.push_back(std::move(kind));
    }
    for (const MapObject &object : data.objects) {
        // The first origin equal to the object's kind decides its new id. With origins {5, none,
        // 2}, an object of kind 2 takes kinds[2].id. An object whose kind no origin names is left
        // out.
        const auto origin = std::find(origins.begin(), origins.end(), object.kind);
        if (origin == origins.end())
            continue;
        MapObject moved = object;
        moved.kind = kinds[std::size_t(origin - origins.begin())].id;
        followed.push_back(std::move(moved));
    }
    std::vector<MapObject> objects = GameRules::objectsForKinds(followed, before, kinds);
    // Identical kinds and objects record no step.
    if (kinds == data.kinds && objects == data.objects)
        return std::nullopt;
    // Success returns nothing as well, so only a returned reason means the kinds were refused.
    KindsStep::perform(state, StepNames::EditKinds, kinds, std::move(objects));
    return std::nullopt;
}

int objectsOfKind(const EditorState &state, std::uint8_t kind)
{
    const auto &objects = state.gameData.objects();
    // The count is over the current objects, matching their kind id exactly.
    return int(std::count_if(objects.begin(), objects.end(),
                             [kind](const MapObject &object) { return object.kind == kind; }));
}

} // namespace ObjectEdits

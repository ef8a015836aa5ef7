// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class EditorState;

// The edit functions of the objects and their kinds (the Objects tool and
// the Object Kinds window). Each changes the game data model and records
// one step of the undo history (core/edit/ObjectSteps.h); one that would
// change nothing records nothing and returns false. Objects are named by
// their index in the placing order, which no edit but a delete changes.
//   ObjectEdits::placeObject   a new object of a kind, last in the order
//   ObjectEdits::moveObject    an object to another place
//   ObjectEdits::editObject    an object's property values
//   ObjectEdits::deleteObject  an object gone
//   ObjectEdits::setKinds      other kinds, the objects following them
namespace ObjectEdits {

// Places a new object of the kind with that id at a place inside the grid,
// its properties at the kind's defaults. Returns its index, or nothing when
// no kind has the id or the place is outside the grid.
std::optional<int> placeObject(EditorState &state, std::uint8_t kind, QPoint position);

// Moves an object to a place inside the grid; its index stays.
bool moveObject(EditorState &state, int index, QPoint position);

// Gives an object new property values, one per property of its kind.
bool editObject(EditorState &state, int index, const std::vector<std::uint8_t> &values);

bool deleteObject(EditorState &state, int index);

// Gives the map these kinds, with the objects as GameRules::objectsForKinds
// leaves them (the objects of a removed kind go). Returns why the kinds
// cannot be kept (GameRules::kindsProblem) and changes nothing then.
std::optional<QString> setKinds(EditorState &state, const std::vector<ObjectKind> &kinds);

// The same for kinds whose ids may have changed: origins[i] is the id
// kinds[i] had before, or nothing for a new kind. The objects of a kind go
// with its new id; those of a kind that no origin names are left out.
std::optional<QString> setKinds(EditorState &state, const std::vector<ObjectKind> &kinds,
                                const std::vector<std::optional<std::uint8_t>> &origins);

// How many objects are of a kind.
int objectsOfKind(const EditorState &state, std::uint8_t kind);

} // namespace ObjectEdits

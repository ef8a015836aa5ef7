// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class EditorState;

// The edit functions of the tiles' flags and their names, each one step of
// the undo history.
namespace AttributeEdits {

// Whether a flag is set on none, all or some of a set of tiles.
enum class FlagState { Clear, Set, Mixed };

// The tile numbers in a rectangle of the sheet's 32 x 8 tiles, row by row;
// the part outside the sheet is left out.
std::vector<std::uint8_t> tilesIn(const QRect &sheetCells);

FlagState flagState(const GameData::Attributes &attributes, std::span<const std::uint8_t> tiles,
                    int flag);

// Sets (on) or clears one flag, 0 to 7, of each listed tile: one "Tile
// Attributes" step. Returns false and records nothing when every tile had
// the flag so already.
bool setTileFlags(EditorState &state, std::span<const std::uint8_t> tiles, int flag, bool on);

// What a checkbox or a key does to a selection: clears the flag when every
// tile has it, sets it on all of them otherwise. One step, as setTileFlags.
bool toggleTileFlag(EditorState &state, std::span<const std::uint8_t> tiles, int flag);

// Gives one flag another name: one "Rename Flag" step. A name that is not a
// symbol or that another flag has is refused: the reason comes back and
// nothing changes. Nothing comes back when the name was taken, or was the
// flag's name already.
std::optional<QString> renameFlag(EditorState &state, int flag, const QString &name);

} // namespace AttributeEdits

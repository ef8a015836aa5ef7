// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

class EditorState;

// The edit functions of the tiles' flags and their names, each one step of
// the undo history.
namespace AttributeEdits {

// Sets (on) or clears one flag, 0 to 7, of each listed tile: one "Tile
// Attributes" step. Returns false and records nothing when every tile had
// the flag so already.
bool setTileFlags(EditorState &state, std::span<const std::uint8_t> tiles, int flag, bool on);

// Gives one flag another name: one "Rename Flag" step. A name that is not a
// symbol or that another flag has is refused: the reason comes back and
// nothing changes. Nothing comes back when the name was taken, or was the
// flag's name already.
std::optional<QString> renameFlag(EditorState &state, int flag, const QString &name);

} // namespace AttributeEdits

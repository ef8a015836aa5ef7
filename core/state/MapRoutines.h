// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class EditorState;

// The shared routines over the editor state. None of them draws the map:
// the canvas follows the map model.

// Makes a blank map of tile 0 at the current size: every one of the 32,768
// cells becomes 0 and the size panel shows the size.
void resetMap(EditorState &state);

// Turns a cell (column, row) into the pixel position selectedTileX/Y.
void selectTile(EditorState &state, std::int16_t column, std::int16_t row);

// Copies tile (selectedTileX, selectedTileY) of the sheet into the preview.
void copySelectionToPreview(EditorState &state);

// Copies the selected tile (selectedTile) of the sheet in use into the
// preview, so the brush shows what painting stores after the sheet changed.
void drawBrushFromSheet(EditorState &state);

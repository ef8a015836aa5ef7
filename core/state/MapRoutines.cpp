// SPDX-License-Identifier: MIT
#include "core/state/MapRoutines.h"

#include "core/state/EditorState.h"
#include "core/state/StatusTexts.h"

using Tiles::TileSize;

void resetMap(EditorState &state)
{
    // Blanking keeps the size, so the size panel is set from the map as it now stands.
    state.map.blank();
    state.setStatusText(EditorState::SizePanel,
                        StatusTexts::sizeText(state.map.width(), state.map.height()));
}

void selectTile(EditorState &state, std::int16_t column, std::int16_t row)
{
    // With 16-pixel tiles, cell (3, 2) becomes pixel (48, 32).
    state.selectedTileX = static_cast<std::int16_t>(column * TileSize);
    state.selectedTileY = static_cast<std::int16_t>(row * TileSize);
}

void copySelectionToPreview(EditorState &state)
{
    // The copy uses selectedTileX/Y, not selectedTile, so it shows whatever cell selectTile last
    // set.
    state.brushPreview.blit(0, 0, TileSize, TileSize, state.map.sheet(), state.selectedTileX,
                            state.selectedTileY);
}

void drawBrushFromSheet(EditorState &state)
{
    // The position comes from the tile number through sheetOrigin, so it follows selectedTile even
    // when selectedTileX/Y were not updated.
    const QPoint from = Tiles::sheetOrigin(state.selectedTile);
    state.brushPreview.blit(0, 0, TileSize, TileSize, state.map.sheet(), from.x(), from.y());
}

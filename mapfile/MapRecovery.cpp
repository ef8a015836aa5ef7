// SPDX-License-Identifier: MIT
#include "mapfile/MapRecovery.h"

#include "core/edit/TilePicking.h"
#include "core/edit/TileSetFile.h"
#include "core/gamedata/GameDataFile.h"
#include "core/state/EditorState.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapLoading.h"

namespace MapRecovery {

// The map is kept as the bytes a save would write, and its size is kept apart because the width
// byte alone cannot tell a 255-column map from the full grid.
RecoveryCopy::Contents capture(const EditorState &state, const QImage &startSheet)
{
    RecoveryCopy::Contents contents;
    contents.mapFile = MapFile::encode(state.map);
    // When the sheet equals startSheet, tileSheet stays null; restore reads a null sheet as "keep
    // the current one".
    if (state.map.sheet().image() != startSheet)
        contents.tileSheet = state.map.sheet().image();
    contents.mapText = state.statusText(EditorState::MapPanel);
    contents.pickerCaption = state.pickerCaption();
    contents.mapSize = QSize(state.map.width(), state.map.height());
    contents.cursorText = state.statusText(EditorState::CursorPanel);
    contents.selectedTile = state.selectedTile;
    // The game data is kept encoded as its file text and is decoded again on restore.
    contents.gameData = GameDataFile::encode(state.gameData.data());
    return contents;
}

void restore(EditorState &state, const RecoveryCopy::Contents &contents)
{
    // The sheet is put in use before the map, so the full redraw of the map load draws from the
    // restored sheet.
    if (!contents.tileSheet.isNull())
        TileSetFile::useTileSheet(state, contents.tileSheet, QString());
    const MapFile::Contents map = MapFile::decode(contents.mapFile);
    // A copy from before game data was kept holds none.
    GameData gameData;
    if (contents.gameData)
        gameData = GameDataFile::decode(*contents.gameData).value_or(GameData());
    // A copy from before the size was kept: the bytes as Load Map reads them.
    if (contents.mapSize)
        MapFile::applyRecoveredMap(state, map, *contents.mapSize, gameData);
    else
        MapFile::applyLoadedMap(state, map, gameData);
    // Set after the load, which leaves the map panel unchanged, so the copy's text is what
    // remains.
    state.setStatusText(EditorState::MapPanel, contents.mapText);
    if (contents.cursorText)
        state.setStatusText(EditorState::CursorPanel, *contents.cursorText);
    state.setPickerCaption(contents.pickerCaption);
    // The stored index is split into column and row, where index = row × SheetColumns + column.
    if (contents.selectedTile)
        TilePicking::pickTile(state, {*contents.selectedTile % Tiles::SheetColumns,
                                      *contents.selectedTile / Tiles::SheetColumns});
}

} // namespace MapRecovery

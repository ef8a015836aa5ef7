// SPDX-License-Identifier: MIT
#include "mapfile/MapLoading.h"

#include "core/history/EditHistory.h"
#include "core/state/EditorState.h"
#include "core/history/PackedState.h"
#include "core/state/StatusTexts.h"
#include "core/edit/WholeMapStep.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapFileIO.h"
#include "mapfile/GameDataBeside.h"

#include <QFileInfo>

#include <QSize>

#include <cstdint>
#include <optional>

namespace MapFile {

namespace {

// With a size, the map is replaced at that size and with the canvas size derived from the header
// and that size. Without one, load works the size out from the bytes. Either way the size panel
// follows.
void putInUse(EditorState &state, const Contents &contents, std::optional<QSize> size)
{
    if (size) {
        const MapSize kept{size->width(), size->height()};
        state.map.replace({contents.header(), kept,
                           MapShape::loadedPictureSize(contents.header(), kept), &contents.grid});
    } else {
        state.map.load(contents.header(), contents.grid);
    }
    state.setStatusText(EditorState::SizePanel,
                        StatusTexts::sizeText(state.map.width(), state.map.height()));
}

// One Load Map step: the contents and the game data put in use (at size,
// when given) and, when mapText is given, the map panel naming the file. The
// step keeps the grid packed.
void recordLoad(EditorState &state, const Contents &contents, const GameData &gameData,
                const QString &mapText, std::optional<QSize> size = std::nullopt)
{
    // The grid is packed once here, and the closure captures it along with copies of everything
    // else, so the step does not depend on contents outliving this call; each run unpacks a fresh
    // Contents.
    const QByteArray grid = PackedState::packGrid(contents.grid);
    const std::array<std::uint8_t, 4> bytes{contents.headerByte1, contents.headerByte2,
                                            contents.widthByte, contents.heightByte};
    WholeMapStep::perform(state, StepNames::LoadMap,
                          {.grid = true, .gameData = true, .homesView = true},
                          [grid, bytes, gameData, mapText, size](EditorState &s) {
                              Contents loaded;
                              loaded.headerByte1 = bytes[0];
                              loaded.headerByte2 = bytes[1];
                              loaded.widthByte = bytes[2];
                              loaded.heightByte = bytes[3];
                              PackedState::unpackGrid(grid, loaded.grid);
                              putInUse(s, loaded, size);
                              s.gameData.replace(gameData);
                              // A null text leaves the map panel as it stands, which is what
                              // applyLoadedMap and applyRecoveredMap ask for.
                              if (!mapText.isNull())
                                  s.setStatusText(EditorState::MapPanel, mapText);
                          });
}

} // namespace

void applyLoadedMap(EditorState &state, const Contents &contents, const GameData &gameData)
{
    // A null map text: the map panel keeps whatever it shows.
    recordLoad(state, contents, gameData, QString());
}

void applyRecoveredMap(EditorState &state, const Contents &contents, QSize size,
                       const GameData &gameData)
{
    // The size overrides what the width and height bytes would give; the map panel is left alone
    // here too.
    recordLoad(state, contents, gameData, QString(), size);
}

FileResult load(EditorState &state, const QString &path, FileResult *gameDataProblem)
{
    QByteArray bytes;
    // The whole file is read before anything changes, so a failed read returns with the editor
    // untouched.
    const FileResult result = read(path, &bytes);
    if (!result.succeeded())
        return result;
    const GameDataBeside::Found found = GameDataBeside::read(path);
    // The problem is handed back even though the map loads; for a missing file it is whatever a
    // default Found carries.
    if (gameDataProblem)
        *gameDataProblem = found.problem;
    // found.data is empty unless the file was Read, so a map with missing or damaged game data
    // starts with none.
    recordLoad(state, decode(bytes), found.data, StatusTexts::mapText(QFileInfo(path).fileName()));
    return result;
}

} // namespace MapFile

// SPDX-License-Identifier: MIT
#include "ui/main/MapFileCommands.h"

#include "core/state/EditorState.h"
#include "host/FileDialog.h"
#include "host/MessageBox.h"
#include "mapfile/GameDataBeside.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapLoading.h"
#include "ui/main/MainWindowConstants.h"

namespace {

using namespace MainWindowTexts;

// Presets the shared dialog as both commands want it; the flags and the
// filter index stay as an earlier command left them.
void prepareDialog(FileDialog &dialog, const QString &title)
{
    dialog.fileName.clear();
    dialog.title = title;
    dialog.filter = MapFilter;
}

// Whether Save Map to path writes the game data too: when there is any, or
// when a file beside the target would otherwise contradict the map. A file
// there that cannot be read is replaced only when the user says so.
bool savesGameData(const GameData &data, const QString &path, MessageBox &messageBox)
{
    using State = GameDataBeside::Found::State;
    const GameDataBeside::Found beside = GameDataBeside::read(path);
    if (beside.state == State::Damaged)
        return messageBox.show(beside.problem.message(ReplaceDamagedGameData),
                               MessageBox::Buttons::YesNo)
            == MessageBox::Answer::Yes;
    return !data.isEmpty() || beside.state == State::Read;
}

} // namespace

bool loadMapFile(EditorState &state, Host host)
{
    FileDialog &fileDialog = host.fileDialog;
    prepareDialog(fileDialog, LoadMapDialogTitle);
    fileDialog.showOpen();
    if (fileDialog.fileName.isEmpty())
        return false;
    return loadMapFileAt(state, host, fileDialog.fileName);
}

bool loadMapFileAt(EditorState &state, Host host, const QString &path)
{
    FileResult gameDataProblem;
    const FileResult loaded = MapFile::load(state, path, &gameDataProblem);
    if (!loaded.succeeded()) {
        host.messageBox.show(loaded.message(LoadMapFailed), MessageBox::Buttons::Ok);
        return false;
    }
    state.history.markSaved();
    if (!gameDataProblem.succeeded())
        host.messageBox.show(gameDataProblem.message(GameDataLoadFailed), MessageBox::Buttons::Ok);
    return true;
}

bool saveMapFile(EditorState &state, Host host)
{
    FileDialog &fileDialog = host.fileDialog;
    prepareDialog(fileDialog, SaveMapDialogTitle);
    fileDialog.showSave();
    if (fileDialog.fileName.isEmpty())
        return false;

    const QString &path = fileDialog.fileName;
    const GameData &gameData = state.gameData.data();
    const bool withGameData = savesGameData(gameData, path, host.messageBox);
    const FileResult saved = GameDataBeside::save(path, MapFile::encode(state.map),
                                                  withGameData ? &gameData : nullptr);
    if (!saved.succeeded()) {
        host.messageBox.show(saved.message(SaveMapFailed), MessageBox::Buttons::Ok);
        return false;
    }
    state.history.markSaved();
    return true;
}

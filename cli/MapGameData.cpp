// SPDX-License-Identifier: MIT
#include "cli/MapGameData.h"

#include "cli/InputFile.h"
#include "core/gamedata/GameDataFile.h"
#include "mapfile/GameDataBeside.h"

#include <QFileInfo>
#include <QIODevice>

namespace MapGameData {

Outcome<GameData> read(const QString &mapPath)
{
    // A map from standard input gets empty game data without looking for a file beside it.
    if (mapPath == InputFile::StandardInput)
        return GameData();
    GameDataBeside::Found found = GameDataBeside::read(mapPath);
    // Only a damaged file is a failure; any other state returns whatever found.data holds.
    if (found.state == GameDataBeside::Found::State::Damaged)
        return Failure::of(GameDataFile::pathBeside(mapPath), found.problem.reason());
    return std::move(found.data);
}

std::vector<AtomicFile::Content> contents(const QString &mapPath, const GameData &data)
{
    const QString path = GameDataFile::pathBeside(mapPath);
    // Nothing is written only when the data is empty and no file exists; empty data over an
    // existing file still replaces that file.
    if (data.isEmpty() && !QFileInfo::exists(path))
        return {};
    // The content keeps its own bytes: it is written after this returns.
    AtomicFile::Fill fill = [bytes = GameDataFile::encode(data)](QIODevice &file) {
        file.write(bytes);
        return FileResult();
    };
    std::vector<AtomicFile::Content> written;
    written.emplace_back(path, std::move(fill));
    return written;
}

} // namespace MapGameData

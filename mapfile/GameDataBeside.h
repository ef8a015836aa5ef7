// SPDX-License-Identifier: MIT
#pragma once

#include "core/files/FileResult.h"
#include "core/gamedata/GameData.h"

#include <QByteArrayView>
#include <QString>

// The game-data file beside a map file (GameDataFile::pathBeside), read and
// written with the map. Neither call touches the editor's state.
namespace GameDataBeside {

struct Found
{
    enum class State { Missing, Read, Damaged };

    State state = State::Missing;
    // With Read: what the file holds; empty otherwise.
    GameData data;
    // With Damaged: the file's name and why it could not be read.
    FileResult problem;
};

// What lies beside the map at mapPath: no file, a sound one, or one that
// cannot be opened, read or understood.
Found read(const QString &mapPath);

// Writes the map's bytes to mapPath and, when gameData is given, the game
// data beside it, both or neither (AtomicFile::writeAll).
FileResult save(const QString &mapPath, QByteArrayView mapBytes, const GameData *gameData);

} // namespace GameDataBeside

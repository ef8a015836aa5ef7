// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "core/files/AtomicFile.h"
#include "core/gamedata/GameData.h"

#include <QString>

#include <vector>

// The game data kept in its own file beside a map file
// (GameDataFile::pathBeside), as the commands read and write it.
namespace MapGameData {

// The game data beside the map at mapPath: none (empty game data) when
// there is no such file or the map comes from standard input, which
// carries cells only. A file that cannot be read or is damaged is a failure
// that names it and the problem.
Outcome<GameData> read(const QString &mapPath);

// What writing a map to mapPath writes beside it, to go into the same
// AtomicFile::writeAll as the map: the game data, unless it is empty and no
// file is there already (which is then written too, so that it never
// contradicts the map).
std::vector<AtomicFile::Content> contents(const QString &mapPath, const GameData &data);

} // namespace MapGameData

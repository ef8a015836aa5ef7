// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "core/gamedata/GameData.h"

#include <QString>

#include <optional>

// The game data file beside a map file (GameDataFile::pathBeside), as the
// commands that carry game data read it.
namespace GameDataBeside {

// The game data beside the map at mapPath; nothing when there is no such
// file or the map comes from standard input, which carries cells only. A
// file that cannot be read or is damaged is a failure that names it.
Outcome<std::optional<GameData>> read(const QString &mapPath);

} // namespace GameDataBeside

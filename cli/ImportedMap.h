// SPDX-License-Identifier: MIT
#pragma once

#include "cli/MapCells.h"
#include "core/gamedata/GameData.h"

#include <QString>
#include <QStringList>

#include <optional>

// What import takes from a file in another format: which tile layer and
// which object layer to read, where the format has several.
struct ImportChoice
{
    // By name or number from 1; empty: the only one.
    QString layer;
    // By name; empty: the first.
    QString objects;
};

// What import reads from a file: the map's cells, its game data where the
// format carries any, and what was left behind on the way.
struct ImportedMap
{
    MapCells cells;
    std::optional<GameData> gameData;
    QStringList warnings;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/TiledMap.h"
#include "core/gamedata/GameData.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// A map's game data as Tiled keeps it: each tile's flags as boolean
// properties of the tileset's tiles, the objects as point objects of an
// object layer, typed by their kind's name and carrying its properties as
// integers. Tiled sorts properties by name and keeps nothing of flag bits,
// kind ids, colours or defaults, so those go into one map property in the
// text of the game data file, and read back from it when it is there.
namespace TiledGameData {

inline const QString ObjectLayerName = QStringLiteral("objects");
inline const QString DataProperty = QStringLiteral("tesselwick_gamedata");
inline const QString BoolType = QStringLiteral("bool");
inline const QString IntType = QStringLiteral("int");
inline const QString StringType = QStringLiteral("string");
inline const QString True = QStringLiteral("true");

// What a map file written for Tiled holds of the game data.
struct Layers
{
    TiledMap::Properties mapProperties;
    // Only tiles with a flag set, in the order of their numbers.
    std::vector<TiledMap::TileProperties> tiles;
    // Point objects with ids from 1.
    std::vector<TiledMap::Object> objects;
};

// The game data for a file of the cells in area (of the map's own
// width x height cells): the objects inside it, placed from its corner and,
// for a block turned to column order, with x and y swapped. Objects outside
// the map's own cells (hidden by a smaller map) are left out.
Layers forTiled(const GameData &data, QSize mapCells, QRect area, bool turned);

// What an export says when it leaves such objects out; empty when none.
QString hiddenWarning(const GameData &data, QSize mapCells);

struct Read
{
    GameData data;
    QStringList warnings;
};

// The game data of a Tiled map of width x height cells: the tile properties
// of tileset (none: no flags), the objects of the object layer named
// objectLayer (empty: the first). Our map property, when present, gives the
// flags' bits and the kinds; otherwise they come from the names found.
Outcome<Read> fromTiled(const TiledMap &map, const TiledMap::Tileset *tileset,
                        const QString &objectLayer);

} // namespace TiledGameData

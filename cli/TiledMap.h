// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/ImportedMap.h"
#include "cli/MapCells.h"

#include <QString>

#include <cstdint>
#include <vector>

// A Tiled map as its TMX or JSON file holds it, before one of its tile
// layers becomes a map's cells: the tilesets with the first global tile id
// (gid) of each, the gids of every tile layer, and the custom properties and
// objects that game data is read from.
struct TiledMap
{
    // A custom property: its type as Tiled names it ("bool", "int",
    // "string"...) and its value as text ("true", "12").
    struct Property
    {
        QString name;
        QString type;
        QString value;

        bool operator==(const Property &) const = default;
    };
    using Properties = std::vector<Property>;

    // The properties of one tile of a tileset, by its number there.
    struct TileProperties
    {
        int tile = 0;
        Properties properties;
    };

    struct Tileset
    {
        quint32 firstGid = 1;
        QString name;
        // 0 where the file does not say (a tileset kept in a file of its own).
        int tileWidth = 0;
        int tileHeight = 0;
        int tileCount = 0;
        std::vector<TileProperties> tiles = {};
    };

    struct Layer
    {
        QString name;
        // width x height gids, row by row; 0 is an empty cell.
        std::vector<quint32> gids;
        // Where the layer's data starts, for messages about its cells.
        int line = 0;
        int column = 0;
    };

    struct Object
    {
        enum class Shape { Point, Rectangle, Ellipse, Polygon, Polyline, Text, Tile };

        int id = 0;
        QString name;
        // Its type, or its class where a file names it so.
        QString type;
        Shape shape = Shape::Rectangle;
        // Where Tiled places it: the top-left corner, the bottom-left for a
        // tile object, the origin of a polygon's points.
        double x = 0;
        double y = 0;
        double height = 0;
        // The top-left corner of a polygon's or polyline's points, relative
        // to x, y.
        double left = 0;
        double top = 0;
        Properties properties;
    };

    struct ObjectLayer
    {
        QString name;
        std::vector<Object> objects;
    };

    int width = 0;
    int height = 0;
    Properties properties;
    std::vector<Tileset> tilesets;
    std::vector<Layer> layers;
    std::vector<ObjectLayer> objectLayers;
};

namespace TiledLayers {

inline constexpr int TileSize = 16;

// The cells of one tile layer: the only one, or the one chosen by name or
// by its number among the tile layers (from 1, in the file's order). All its
// tiles must come from one tileset of 16 x 16 tiles, and tile n of it
// becomes tile n of the map; an empty cell becomes tile 0. A map of several
// tile layers without a choice is refused with the names of its layers.
// used, when given, is set to the tileset the layer's tiles come from, or
// to the map's only tileset when the layer has no tiles.
Outcome<MapCells> cells(const TiledMap &map, const QString &layerChoice,
                        const TiledMap::Tileset **used = nullptr);

// The cells of the chosen tile layer and the game data of the map
// (TiledGameData::fromTiled), with the tile properties of the layer's
// tileset and the objects of the chosen object layer.
Outcome<ImportedMap> imported(const TiledMap &map, const ImportChoice &choice);

} // namespace TiledLayers

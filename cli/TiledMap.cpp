// SPDX-License-Identifier: MIT
#include "cli/TiledMap.h"

#include "cli/TiledGameData.h"
#include "core/render/TileGeometry.h"

#include <QStringList>

#include <algorithm>

namespace TiledLayers {

namespace {

// Numbers go into messages in one arg() call with the names, so a "%" in a
// name is never taken for a marker.
QString number(qint64 value)
{
    return QString::number(value);
}

// The high bits of a gid that flip or rotate the tile.
constexpr quint32 TransformBits = 0xF0000000u;

// Each tile layer's name in double quotes, in file order and joined by ", ", for the messages that
// list the choices; a layer with no name shows as a bare pair of quotes.
QString quotedNames(const TiledMap &map)
{
    QStringList names;
    for (const TiledMap::Layer &layer : map.layers)
        names.append(QLatin1Char('"') + layer.name + QLatin1Char('"'));
    return names.join(QStringLiteral(", "));
}

// A name is tried before a number, so a layer named "2" is taken over the second layer. A number
// counts from 1 in the order of map.layers; with two layers, "3", "0" or "x" fail and list the
// names.
Outcome<const TiledMap::Layer *> chosenLayer(const TiledMap &map, const QString &choice)
{
    if (map.layers.empty())
        return Failure::saying(QStringLiteral("the map has no tile layer"));
    if (choice.isEmpty()) {
        // With no choice, only a map of exactly one tile layer is accepted; two or more are
        // refused rather than one being picked.
        if (map.layers.size() == 1)
            return &map.layers.front();
        return Failure::saying(QStringLiteral("the map has %1 tile layers (%2); choose one with "
                                              "--layer NAME or --layer NUMBER (from 1)")
                                   .arg(map.layers.size())
                                   .arg(quotedNames(map)));
    }
    for (const TiledMap::Layer &layer : map.layers)
        if (layer.name == choice)
            return &layer;
    bool isNumber = false;
    const int position = choice.toInt(&isNumber);
    if (isNumber && position >= 1 && position <= int(map.layers.size()))
        return &map.layers[position - 1];
    return Failure::saying(QStringLiteral("no tile layer \"%1\"; the map's tile layers are %2 "
                                          "(or give their number from 1 to %3)")
                               .arg(choice, quotedNames(map), number(map.layers.size())));
}

// The tileset a gid belongs to: the one with the highest first gid at or
// below it.
const TiledMap::Tileset *tilesetOf(const TiledMap &map, quint32 gid)
{
    // The greatest firstGid not above gid wins, whatever the order of map.tilesets: with first
    // gids 1 and 257, gid 300 falls in the second. A gid below every firstGid gives null.
    const TiledMap::Tileset *found = nullptr;
    for (const TiledMap::Tileset &tileset : map.tilesets)
        if (tileset.firstGid <= gid && (!found || tileset.firstGid > found->firstGid))
            found = &tileset;
    return found;
}

QString nameOf(const TiledMap::Tileset &tileset)
{
    return QStringLiteral("tileset \"%1\" (firstgid %2)")
        .arg(tileset.name, number(tileset.firstGid));
}

} // namespace

Outcome<MapCells> cells(const TiledMap &map, const QString &layerChoice,
                        const TiledMap::Tileset **usedTileset)
{
    const Outcome<const TiledMap::Layer *> chosen = chosenLayer(map, layerChoice);
    if (!chosen.succeeded())
        return chosen.failure();
    const TiledMap::Layer &layer = *chosen.value();
    // The cell index is turned into column and row by the map width for the message: with width
    // 40, cell 85 is column 5, row 2.
    const auto fail = [&](qsizetype cell, const QString &what) {
        return Failure::at(
            layer.line, layer.column,
            QStringLiteral("layer \"%1\", column %2, row %3: %4")
                .arg(layer.name, number(cell % map.width), number(cell / map.width), what));
    };

    MapCells result;
    result.width = map.width;
    result.height = map.height;
    result.cells.reserve(layer.gids.size());
    const TiledMap::Tileset *used = nullptr;
    for (qsizetype cell = 0; cell < qsizetype(layer.gids.size()); ++cell) {
        const quint32 gid = layer.gids[cell];
        if (gid == 0) {
            result.cells.push_back(0);
            continue;
        }
        // Checked before the tileset lookup, since the lookup and the tile number below treat the
        // gid as a plain id.
        if (gid & TransformBits)
            return fail(cell, QStringLiteral("tile id %1 is flipped or rotated, which a map "
                                             "cannot show")
                                  .arg(gid));
        const TiledMap::Tileset *tileset = tilesetOf(map, gid);
        if (!tileset)
            return fail(cell, QStringLiteral("tile id %1 belongs to no tileset").arg(gid));
        // The first nonempty cell fixes the tileset; any later tile from another one stops the
        // read.
        if (used && tileset != used)
            return fail(cell, QStringLiteral("tile id %1 is from %2, but the layer already uses "
                                             "%3; a map takes its tiles from one tileset")
                                  .arg(gid)
                                  .arg(nameOf(*tileset), nameOf(*used)));
        if (!used) {
            // The size check runs once, on the first tileset met. A width or height of 0 means the
            // file did not say, and passes; only a stated size other than TileSize in either
            // direction fails.
            const bool known = tileset->tileWidth > 0 && tileset->tileHeight > 0;
            if (known && (tileset->tileWidth != TileSize || tileset->tileHeight != TileSize))
                return fail(cell,
                            QStringLiteral("tile id %1 is from %2 of %3 x %4 tiles; the "
                                           "tiles must be %5 x %5 pixels")
                                .arg(number(gid), nameOf(*tileset), number(tileset->tileWidth),
                                     number(tileset->tileHeight), number(TileSize)));
            used = tileset;
        }
        // The tile's number within its tileset: gid 300 with firstGid 257 is tile 43. A tileCount
        // of 0 is unknown and skips the first bound, but the map's own Tiles::TileCount bound
        // always applies.
        const quint32 tile = gid - tileset->firstGid;
        if (tileset->tileCount > 0 && tile >= quint32(tileset->tileCount))
            return fail(cell, QStringLiteral("tile id %1 is beyond the %2 tiles of %3")
                                  .arg(gid)
                                  .arg(tileset->tileCount)
                                  .arg(nameOf(*tileset)));
        if (tile >= quint32(Tiles::TileCount))
            return fail(cell, QStringLiteral("tile id %1 is tile %2 of %3; a map has tiles "
                                             "0..%4")
                                  .arg(number(gid), number(tile), nameOf(*tileset),
                                       number(Tiles::TileCount - 1)));
        result.cells.push_back(static_cast<std::uint8_t>(tile));
    }
    // A layer of only empty cells leaves used null; then the map's sole tileset is reported, and
    // with none or several, null.
    if (usedTileset)
        *usedTileset = used || map.tilesets.size() != 1 ? used : &map.tilesets.front();
    return result;
}

Outcome<ImportedMap> imported(const TiledMap &map, const ImportChoice &choice)
{
    // The tileset comes out of cells and goes to fromTiled for the tile flags; a bad layer stops
    // the import before any game data is read.
    const TiledMap::Tileset *tileset = nullptr;
    Outcome<MapCells> read = cells(map, choice.layer, &tileset);
    if (!read.succeeded())
        return read.failure();
    Outcome<TiledGameData::Read> data = TiledGameData::fromTiled(map, tileset, choice.objects);
    if (!data.succeeded())
        return data.failure();
    return ImportedMap{std::move(read.value()), std::move(data.value().data),
                       std::move(data.value().warnings)};
}

} // namespace TiledLayers

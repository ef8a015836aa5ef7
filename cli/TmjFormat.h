// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/ImportedMap.h"
#include "cli/MapCells.h"
#include "cli/TiledGameData.h"

#include <QByteArray>
#include <QString>

// Maps as Tiled's JSON map files (.tmj, .json): the same map as TMX holds,
// in JSON. The files written here have one tileset from id 1 and one tile
// layer whose data is an array of ids, tile n of the map being id n + 1.
namespace TmjFormat {

// With game data as TmxFormat::write() writes it: the tile properties in
// the tileset's "tiles", an object layer after the tiles and the map's
// "properties".
QByteArray write(const MapCells &map, const QString &name, const QString &sheetImage,
                 const TiledGameData::Layers *gameData = nullptr);

// Reads a finite orthogonal map of 16 x 16 tiles, at most 256 x 128, and
// takes one of its tile layers by the rules of TiledLayers::cells(). Layer
// data is an array of ids or base64, plain or zlib or gzip compressed. A
// failure names the JSON member at fault, as "layers[1].data".
Outcome<MapCells> read(const QByteArray &text, const QString &layer = QString());
// The same cells and the game data of the file (TiledLayers::imported).
Outcome<ImportedMap> readMap(const QByteArray &text, const ImportChoice &choice);

} // namespace TmjFormat

// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The file that keeps a map's game data beside the map file: UTF-8 text, a
// line for each thing, so it reads well, merges well and a game's build
// script can take it apart with a few lines of its own.
//
//   Tesselwick game data 1
//   # a line that starts with # is a comment; empty lines are skipped
//   flags solid platform ladder hazard water door flag6 flag7
//   tile 12 0x05
//   kind 1 coin #e0c020 value=10 sound=2
//   object 1 32 48 10 2
//
// The first line names the format and its version. "flags" names the eight
// flags, bit 0 first (the defaults when the line is missing). "tile" gives a
// tile number's flags as a byte, for each tile that has any. "kind" gives a
// kind's id, name, colour and its properties in record order, each with its
// default value. "object" gives an object's kind id, its x and y in pixels
// and its property values in the kind's order; objects stand in the order
// they were placed. A later version adds lines of new words; a file of a
// version this editor does not know is refused rather than read in part.
namespace GameDataFile {

inline constexpr int Version = 1;

// The game data of the map at mapPath: the map's name with ".gamedata" in
// place of ".map" (or after it, for a map named otherwise).
QString pathBeside(const QString &mapPath);

QByteArray encode(const GameData &data);

// The game data, or nothing when the text is not a whole, sound file of a
// known version; then problem says what is wrong and, for a line, which.
std::optional<GameData> decode(QByteArrayView text, QString *problem = nullptr);

} // namespace GameDataFile

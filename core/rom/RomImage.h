// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>

// A cartridge that shows a map on a machine: the machine's player program,
// as built from its source under resources/machines, followed by the map
// and its converted tiles in the layout the player's source describes.
namespace RomImage {

inline constexpr int GridColumns = 256;
inline constexpr int GridRows = 128;
inline constexpr int GridBytes = GridColumns * GridRows;

// The map as a player shows it.
struct Shown
{
    // The map's size in cells, 1..256 by 1..128.
    int width = 1;
    int height = 1;
    // The top-left cell of the screen shown first, inside the map.
    int originColumn = 0;
    int originRow = 0;
    // The whole 256 x 128 grid, row by row, tile 0 outside the map.
    QByteArray cells;
};

// Whether a screen reached from origin, a screen of screenTiles at a time
// while its top-left cell stays inside the map, reaches past the map, so
// that tile 0 shows there.
bool showsPadding(QSize map, QPoint origin, QSize screenTiles);

// The cartridge of the player for conversion's machine with shown's data.
QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const Shown &shown);

} // namespace RomImage

// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "core/machine/Conversion.h"
#include "core/map/MapModel.h"

#include <QByteArray>
#include <QPoint>
#include <array>

// The cartridge rom writes: the machine's built-in player followed by the
// map and its converted tiles.
namespace Cartridge {

// The tiles a cartridge shows: those of the map's own cells, and tile 0
// when a screen reached from origin reaches past the map.
std::array<bool, 256> shownTiles(const MapModel &map, QPoint origin, Machine::Model model);

// Refuses an origin outside the map, which no screen of it could start at.
Outcome<> checkOrigin(const MapModel &map, QPoint origin);

QByteArray build(const MapModel &map, QPoint origin, const Machine::Conversion &conversion);

} // namespace Cartridge

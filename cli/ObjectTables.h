// SPDX-License-Identifier: MIT
#pragma once

#include "cli/ExportOptions.h"
#include "cli/Failure.h"
#include "core/gamedata/GameData.h"

#include <QByteArray>
#include <QSize>

#include <vector>

// The objects of a map as tables a game reads: a 16-bit little-endian
// count, then one record per object: x and y in pixels (16-bit
// little-endian each), the kind's id, then the object's property bytes in
// the kind's order.
namespace ObjectTables {

// The bytes of the count, and of a record before the properties.
inline constexpr int CountBytes = 2;
inline constexpr int RecordHead = 5;

struct Tables
{
    std::vector<QByteArray> tables;
    // Each table's lines: its count, then each record.
    std::vector<std::vector<qsizetype>> lines;
    // Screens across and down (1 x 1 without screens).
    QSize screens{1, 1};
    // Objects left out because they stand outside the map's own size
    // (hidden after the map was made smaller).
    int outside = 0;
};

int recordLength(const ObjectKind &kind);

// One table for the region of options (the whole map without one), or one
// per screen in reading order: the objects inside it, at positions from
// its top-left corner, in order of x, then y, then the order they were
// placed in. A region outside the map of mapCells, or more objects in one
// table than its count holds, is a failure that names no file.
Outcome<Tables> lay(const GameData &data, QSize mapCells, const ExportOptions &options);

} // namespace ObjectTables

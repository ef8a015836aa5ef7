// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"
#include "core/rom/RomImage.h"

#include <QByteArray>

// The bank every player reads its map's settings from, laid out alike on
// the three machines: the map's last column and last row and the first
// screen's origin column and row in its first four bytes, each tile's four
// pattern numbers from 0x0100 (a table of 256 for each part: top-left,
// top-right, bottom-left, bottom-right) and the patterns from patternsAt,
// at most patternBytes of them. A machine adds its own tables in the room
// left.
namespace SettingsBank {

inline constexpr int Size = 0x4000;

QByteArray make(const Machine::Conversion &conversion, const RomImage::Shown &shown,
                int patternsAt, int patternBytes);

} // namespace SettingsBank

// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/MachineModel.h"
#include "core/machine/PatternSet.h"

#include <QByteArray>

#include <array>
#include <vector>

// Patterns in the bytes a machine's video memory holds (Conversion.h gives
// the layouts), and back.
namespace Machine::PatternBytes {

struct Tables
{
    QByteArray patterns;
    // MSX: the colour table, 8 bytes a pattern.
    QByteArray colours;
};

// For an MSX pattern the codes are colour numbers, at most two in a row:
// the higher one is the foreground (bit 1) and a row of one colour has it
// as both colours and no bit set, so equal-looking patterns have equal
// bytes.
Tables encode(Model model, const std::vector<PatternSet::Block> &patterns);

// The codes of row y of pattern n, left to right: the palette entries
// (NES), shade numbers before the palette register (Game Boy) or colour
// numbers (MSX).
std::array<std::uint8_t, PatternSize> row(Model model, const Tables &tables, int pattern, int y);

} // namespace Machine::PatternBytes

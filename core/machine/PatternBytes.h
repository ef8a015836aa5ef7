// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/MachineModel.h"
#include "core/machine/PatternSet.h"

#include <QByteArray>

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

// The code of pixel (x, y) of pattern n: the palette entry (NES), shade
// number before the palette register (Game Boy) or colour number (MSX).
std::uint8_t pixel(Model model, const Tables &tables, int pattern, int x, int y);

} // namespace Machine::PatternBytes

// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/MachineModel.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// A tile sheet as one machine's patterns and palettes.
namespace Machine {

struct Metatile
{
    // Pattern numbers of the 8 x 8 parts: top-left, top-right, bottom-left,
    // bottom-right.
    std::array<std::uint8_t, 4> patterns{};
    // NES: background palette 0..3; others 0.
    std::uint8_t palette = 0;
};

struct Conversion
{
    Model model = Model::Nes;
    // Patterns as the machine's video memory holds them, pattern n at
    // n * bytes per pattern: NES and Game Boy 16 bytes, MSX 8.
    QByteArray patterns;
    int patternCount = 0;
    // MSX only: 8 bytes a pattern, a row a byte: foreground << 4 | background.
    QByteArray colours;
    // NES: the 32 bytes for $3F00; Game Boy: the BGP register value; MSX: empty.
    QByteArray palette;
    // For every tile number 0..255 (a tile the map does not use: all zero).
    std::array<Metatile, 256> metatiles{};
    double psnr = 0;
};

} // namespace Machine

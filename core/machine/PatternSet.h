// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The 8 x 8 patterns of the tiles, each one kept once: the parts of the
// tiles, in tile order and each tile's parts top-left, top-right,
// bottom-left, bottom-right, are numbered by their first use.
namespace Machine::PatternSet {

// A pattern's 64 pixels, row by row, as the codes of one machine: a
// palette entry (NES), a shade (Game Boy) or a colour (MSX).
using Block = std::array<std::uint8_t, 64>;
using Parts = std::array<Block, 4>;
// How far apart two codes look, code by code.
using CodeDistances = std::array<std::array<float, 16>, 16>;

struct Numbered
{
    std::vector<Block> patterns;
    // For each tile given: its four pattern numbers.
    std::vector<std::array<int, 4>> numbers;
    // The first tile (index into those given) whose parts needed each pattern.
    std::vector<int> firstTile;
};

Numbered number(const std::vector<Parts> &tiles);

// Patterns merged, the one used less into the nearest one, until at most
// limit remain; each merge is the one of least cost (pixels' distance
// times the uses of the pattern that goes). Numbered again by first use.
Numbered merge(const Numbered &numbered, int limit, const CodeDistances &distances);

} // namespace Machine::PatternSet

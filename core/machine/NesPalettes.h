// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/ColourMatch.h"

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

// Choosing the NES backdrop and background palettes for the tiles: each
// tile is one attribute area, so it shows the backdrop and the three
// colours of one palette.
namespace Machine::NesPalettes {

// A tile's colours: how many of its pixels are nearest each master colour,
// and how many hold each of its own colours.
struct TileColours
{
    int tile = 0;
    std::array<int, 64> nearest{};
    std::vector<std::pair<QRgb, int>> pixels;
};

struct Palette
{
    // Colours 1 to 3; entries past count repeat the backdrop.
    std::array<std::uint8_t, 3> colours{};
    int count = 0;

    bool holds(int colour) const;
};

struct Plan
{
    std::uint8_t backdrop = 0;
    // Four or fewer when the tiles fit; more lists what they need.
    std::vector<Palette> palettes;
    // For each tile, in the order given: its palette.
    std::vector<int> paletteOf;
    // The tiles with more colours besides the backdrop than one palette
    // shows, with their number of such colours.
    std::vector<std::pair<int, int>> crowdedTiles;

    bool fits() const;
    // The tiles whose palette is past the fourth.
    std::vector<int> tilesPastLastPalette(const std::vector<TileColours> &tiles) const;
};

// Palettes that show every tile's colours exactly when they can, with the
// backdrop the colour most tiles share.
Plan plan(const std::vector<TileColours> &tiles);

// Four palettes with the summed error over the tiles' true colours kept
// small: the closest palettes of an exact plan merged until four remain,
// then each tile given the palette that shows it best and each palette the
// colours that show its tiles best, until nothing improves.
Plan fit(const std::vector<TileColours> &tiles, ColourMatch &match);

// The palette entry (0 the backdrop) that shows rgb, nearest to colour.
std::uint8_t entryFor(const Plan &plan, int palette, std::uint8_t nearest, QRgb rgb,
                      ColourMatch &match);

} // namespace Machine::NesPalettes

// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/ColourMatch.h"
#include "core/machine/NesPalettes.h"
#include "core/machine/PatternSet.h"

#include <QImage>

#include <utility>
#include <vector>

// The used tiles' pixels as the codes of one machine's patterns (a palette
// entry, a shade or a colour), with the limits the tiles break on the way.
namespace Machine::TileCodes {

// A tile and how many colours it has where the machine shows fewer: in
// the whole tile besides the backdrop (NES) or in its most crowded 8-pixel
// row (MSX).
using Crowded = std::pair<int, int>;

struct Coded
{
    // For each tile given, in order: its four parts.
    std::vector<PatternSet::Parts> parts;
    // NES: the backdrop and palettes; paletteOf follows the tiles given.
    NesPalettes::Plan nes;
    std::vector<Crowded> crowdedTiles;
    std::vector<Crowded> crowdedRows;
    std::vector<int> tilesPastPalettes;
    int palettesNeeded = 0;
};

// tiles: the tile numbers, sheet: the 32-bit sheet. With fit, each tile
// takes the palette or the row's two colours that show it best.
Coded code(Model model, const QImage &sheet, const std::vector<int> &tiles, bool fit,
           ColourMatch &match);

} // namespace Machine::TileCodes

// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/MachineModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class MapModel;

// The tiles of the sheet in use that the map shows, converted to one
// machine's patterns, palettes and a table of metatiles (each of our tiles
// a block of 2 x 2 patterns). Colours go to the nearest of the machine's
// colours by CIE76 delta E in CIELAB; NES palettes keep the summed squared
// delta E over the tiles small; equal patterns are stored once. Tiles drawn
// in the machine's colours and within its limits keep every pixel's
// colour. The same sheet and tiles always give the same bytes.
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
    // n * bytesPerPattern: NES 16 bytes (8 of bit plane 0, then 8 of plane
    // 1; bit 7 the leftmost pixel); Game Boy 16 bytes (8 rows of 2 bytes:
    // low plane, high plane); MSX 8 bytes (a row a byte, bit 7 leftmost,
    // 1 foreground).
    QByteArray patterns;
    int patternCount = 0;
    // MSX only: 8 bytes a pattern, a row a byte: foreground << 4 | background.
    QByteArray colours;
    // NES: the 32 bytes for $3F00 (4 background palettes, then the same 4
    // as sprite palettes); Game Boy: 1 byte, the palette register; MSX:
    // empty.
    QByteArray palette;
    // NES: how many of the four background palettes the tiles use.
    int paletteCount = 0;
    // For every tile number 0..255 (a tile the map does not use: all zero).
    std::array<Metatile, 256> metatiles{};
    // Against the true-colour picture of the used tiles, in dB (infinite
    // when every pixel keeps its colour).
    double psnr = 0;
};

struct Options
{
    // Merges the closest patterns and palettes until the tiles fit.
    bool fit = false;
};

// The converted tiles, or a message that lists the tiles breaking each
// limit and by how much.
struct Result
{
    std::optional<Conversion> conversion;
    QString failure;
    // What the tiles need as they are, within the limits or not: patterns
    // and (NES) palettes; and the tiles that break a limit.
    int patternsNeeded = 0;
    int palettesNeeded = 0;
    std::array<bool, 256> overLimit{};
};

Result convert(const QImage &sheet, const std::array<bool, 256> &usedTiles, Model model,
               Options options = {});

// The tiles the map uses: the tiles of its own cells (MapModel::shownCells()).
std::array<bool, 256> usedTiles(const MapModel &map);

// The picture the machine shows for tile n (16 x 16, row by row), as colour
// numbers: indexes into colours(model), read back from the converted bytes.
using TilePicture = std::array<std::uint8_t, 256>;
TilePicture shownTile(const Conversion &conversion, int tile);

// The whole sheet as the machine shows it: an 8-bit picture whose colour
// table is colours(model), each pixel its colour number.
QImage shownSheet(const Conversion &conversion);

} // namespace Machine

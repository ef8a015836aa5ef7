// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

#include <functional>

// What a machine's screen should show of a map, drawn from the converted
// tiles by the test itself, and the colours each emulator shows.
namespace MachineScreens {

inline constexpr int TilePixels = 16;
inline constexpr int GridColumns = 256;

// The colours the Game Boy harness gives the four shades (tests/machines/gb_frames.c).
inline constexpr QRgb GameBoyShades[4] = {0xFFFFFFFF, 0xFFA5A5A5, 0xFF525252, 0xFF000000};

// The colours openMSX 18 shows for the TMS9918's colour numbers with its
// default settings, read from its screenshots of a test cartridge. Colour 0
// (transparent) is never drawn by the player.
inline constexpr QRgb OpenMsxColours[16] = {
    0xFF000000, 0xFF000500, 0xFF3CC548, 0xFF73D97C, 0xFF5B60DF, 0xFF8282EE,
    0xFFBD6950, 0xFF62E4EB, 0xFFDD7059, 0xFFFE927C, 0xFFCCCC5C, 0xFFDDD886,
    0xFF37AF40, 0xFFB970B5, 0xFFCAD3C9, 0xFFF9FFF8,
};

// Colour of pixel (x, y) of an 8 x 8 pattern part of a tile, as the
// emulator shows it.
using PartPixel = std::function<QRgb(const Machine::Metatile &tile, int part, int x, int y)>;

inline QRgb gameBoyPixel(const Machine::Conversion &conversion, const Machine::Metatile &tile,
                         int part, int x, int y)
{
    const int pattern = tile.patterns[std::size_t(part)];
    const auto low = std::uint8_t(conversion.patterns[pattern * 16 + y * 2]);
    const auto high = std::uint8_t(conversion.patterns[pattern * 16 + y * 2 + 1]);
    const int bit = 7 - x;
    const int colour = ((low >> bit) & 1) | (((high >> bit) & 1) << 1);
    const int shade = (std::uint8_t(conversion.palette[0]) >> (colour * 2)) & 3;
    return GameBoyShades[shade];
}

inline QRgb nesPixel(const Machine::Conversion &conversion, const QRgb *colours,
                    const Machine::Metatile &tile, int part, int x, int y)
{
    const int pattern = tile.patterns[std::size_t(part)];
    const auto low = std::uint8_t(conversion.patterns[pattern * 16 + y]);
    const auto high = std::uint8_t(conversion.patterns[pattern * 16 + 8 + y]);
    const int bit = 7 - x;
    const int colour = ((low >> bit) & 1) | (((high >> bit) & 1) << 1);
    // Colour 0 of every palette is the backdrop, the first byte.
    const int entry = colour == 0 ? 0 : tile.palette * 4 + colour;
    return colours[std::uint8_t(conversion.palette[entry]) & 0x3F];
}

inline QRgb msxPixel(const Machine::Conversion &conversion, const Machine::Metatile &tile,
                    int part, int x, int y)
{
    const int pattern = tile.patterns[std::size_t(part)];
    const auto bits = std::uint8_t(conversion.patterns[pattern * 8 + y]);
    const auto colours = std::uint8_t(conversion.colours[pattern * 8 + y]);
    const bool foreground = (bits >> (7 - x)) & 1;
    return OpenMsxColours[foreground ? colours >> 4 : colours & 0x0F];
}

// The screen of columns x rows tiles whose top-left cell is origin, of a
// map of size cells (grid as the map file holds it), tile 0 past the map.
inline QImage screen(const QByteArray &grid, QSize mapSize, QPoint origin, QSize screenTiles,
                     const Machine::Conversion &conversion, const PartPixel &pixel)
{
    QImage picture(screenTiles * TilePixels, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int column = origin.x() + x / TilePixels;
            const int row = origin.y() + y / TilePixels;
            const bool inside = column < mapSize.width() && row < mapSize.height();
            const int tile = inside ? std::uint8_t(grid[row * GridColumns + column]) : 0;
            const int part = (y % TilePixels) / 8 * 2 + (x % TilePixels) / 8;
            picture.setPixel(x, y, pixel(conversion.metatiles[std::size_t(tile)], part, x % 8,
                                         y % 8));
        }
    return picture;
}

} // namespace MachineScreens

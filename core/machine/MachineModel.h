// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <QString>

#include <optional>
#include <span>

// The rules of the three machines the map's tiles convert to: their colours,
// their limits and the size of one screen. Each 16 x 16 tile of ours is a
// block of 2 x 2 of the machine's 8 x 8 patterns.
namespace Machine {

enum class Model { Nes, GameBoy, Msx };

inline constexpr Model AllModels[] = {Model::Nes, Model::GameBoy, Model::Msx};

// The name on the command line ("nes", "gb", "msx") and the one a person
// reads ("NES", "Game Boy", "MSX").
QString name(Model model);
QString title(Model model);
std::optional<Model> fromName(const QString &name);

// One screen, in our 16 x 16 tiles: 16 x 15, 10 x 9, 16 x 12.
struct ScreenSize
{
    int columns;
    int rows;
};
ScreenSize screenTiles(Model model);

// The machine's colours as our RGB table, colour number n at index n:
// NES the 64 master colours, Game Boy the 4 shades (lightest first), MSX
// the 16 colours (0 transparent).
std::span<const QRgb> colours(Model model);
// Whether the conversion picks colour number n: every colour but a few that
// would upset a television or repeat another (the NES blacker-than-black
// $0D, the NES blacks and white that repeat $0F and $30) and MSX
// transparent colour 0.
bool picks(Model model, int colour);

inline constexpr int PatternSize = 8;
inline constexpr int PartsPerTile = 4;
inline constexpr int MaxPatterns = 256;
// NES: four background palettes of three colours, plus the backdrop all
// four share; a palette's colour 0 is the backdrop.
inline constexpr int NesPaletteCount = 4;
inline constexpr int NesPaletteColours = 3;
inline constexpr int NesPaletteBytes = 32;
// MSX screen 2: two colours in each 8-pixel row of a pattern.
inline constexpr int MsxRowColours = 2;
// Game Boy: the palette register that shows colour n as shade n.
inline constexpr std::uint8_t GameBoyIdentityPalette = 0xE4;

// Bytes a pattern takes in the machine's video memory: 16 on the NES and
// the Game Boy (2 bits a pixel), 8 on the MSX (1 bit, the colours apart).
int bytesPerPattern(Model model);

} // namespace Machine

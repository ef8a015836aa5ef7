// SPDX-License-Identifier: MIT
#include "core/rom/NesRom.h"

namespace NesRom {

namespace {

// Places in the settings bank (bank 2), as the player reads them.
constexpr int Palette = 0x0020;
constexpr int PaletteBytes = 32;
constexpr int MetatilePalettes = 0x0500;
constexpr int Patterns = 0x1000;
constexpr int PatternBytes = 0x1000;

QByteArray settingsBank(const Machine::Conversion &conversion, const RomImage::Shown &shown)
{
    QByteArray bank = SettingsBank::make(conversion, shown, Patterns, PatternBytes);
    const QByteArray palette = conversion.palette.left(PaletteBytes);
    bank.replace(Palette, palette.size(), palette);
    for (std::size_t tile = 0; tile < conversion.metatiles.size(); ++tile)
        bank[MetatilePalettes + int(tile)] = static_cast<char>(conversion.metatiles[tile].palette);
    return bank;
}

} // namespace

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown)
{
    // The player is the header and the last bank; the data banks go
    // between them.
    QByteArray rom = player.left(HeaderSize);
    rom.append(shown.cells);
    rom.append(settingsBank(conversion, shown));
    rom.append(player.mid(HeaderSize, BankSize));
    return rom;
}

} // namespace NesRom

// SPDX-License-Identifier: MIT
#include "core/rom/NesRom.h"

namespace NesRom {

namespace {

// Places in bank 2, as the player reads them.
constexpr int LastColumn = 0x0000;
constexpr int LastRow = 0x0001;
constexpr int OriginColumn = 0x0002;
constexpr int OriginRow = 0x0003;
constexpr int Palette = 0x0020;
constexpr int PaletteBytes = 32;
constexpr int Metatiles = 0x0100;
constexpr int MetatilePart = 0x0100;
constexpr int MetatilePalettes = 0x0500;
constexpr int Patterns = 0x1000;
constexpr int PatternBytes = 0x1000;

char byte(int value)
{
    return static_cast<char>(value);
}

QByteArray settingsBank(const Machine::Conversion &conversion, const RomImage::Shown &shown)
{
    QByteArray bank(BankSize, 0);
    bank[LastColumn] = byte(shown.width - 1);
    bank[LastRow] = byte(shown.height - 1);
    bank[OriginColumn] = byte(shown.originColumn);
    bank[OriginRow] = byte(shown.originRow);
    const QByteArray palette = conversion.palette.left(PaletteBytes);
    bank.replace(Palette, palette.size(), palette);
    for (int tile = 0; tile < int(conversion.metatiles.size()); ++tile) {
        const Machine::Metatile &metatile = conversion.metatiles[std::size_t(tile)];
        for (int part = 0; part < 4; ++part)
            bank[Metatiles + part * MetatilePart + tile] =
                byte(metatile.patterns[std::size_t(part)]);
        bank[MetatilePalettes + tile] = byte(metatile.palette);
    }
    const QByteArray patterns = conversion.patterns.left(PatternBytes);
    bank.replace(Patterns, patterns.size(), patterns);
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

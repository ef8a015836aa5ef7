// SPDX-License-Identifier: MIT
#include "core/rom/MsxRom.h"

namespace MsxRom {

namespace {

// Places in bank 1, as the player reads them.
constexpr int LastColumn = 0x0000;
constexpr int LastRow = 0x0001;
constexpr int OriginColumn = 0x0002;
constexpr int OriginRow = 0x0003;
constexpr int Metatiles = 0x0100;
constexpr int MetatilePart = 0x0100;
constexpr int Patterns = 0x0800;
constexpr int Colours = 0x1000;
constexpr int TableBytes = 0x0800;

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
    for (int tile = 0; tile < int(conversion.metatiles.size()); ++tile)
        for (int part = 0; part < 4; ++part)
            bank[Metatiles + part * MetatilePart + tile] =
                byte(conversion.metatiles[std::size_t(tile)].patterns[std::size_t(part)]);
    const QByteArray patterns = conversion.patterns.left(TableBytes);
    bank.replace(Patterns, patterns.size(), patterns);
    const QByteArray colours = conversion.colours.left(TableBytes);
    bank.replace(Colours, colours.size(), colours);
    return bank;
}

} // namespace

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown)
{
    QByteArray rom = player.left(BankSize);
    rom.append(settingsBank(conversion, shown));
    rom.append(shown.cells);
    return rom;
}

} // namespace MsxRom

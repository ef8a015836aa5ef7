// SPDX-License-Identifier: MIT
#include "core/rom/GameBoyRom.h"

namespace GameBoyRom {

namespace {

// Places in bank 1, as the player reads them.
constexpr int LastColumn = 0x0000;
constexpr int LastRow = 0x0001;
constexpr int OriginColumn = 0x0002;
constexpr int OriginRow = 0x0003;
constexpr int BackgroundPalette = 0x0004;
constexpr int Metatiles = 0x0100;
constexpr int MetatilePart = 0x0100;
constexpr int Patterns = 0x0800;
constexpr int PatternBytes = 0x1000;

constexpr int GlobalChecksum = 0x014E;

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
    bank[BackgroundPalette] = conversion.palette.isEmpty() ? 0 : conversion.palette[0];
    for (int tile = 0; tile < int(conversion.metatiles.size()); ++tile)
        for (int part = 0; part < 4; ++part)
            bank[Metatiles + part * MetatilePart + tile] =
                byte(conversion.metatiles[std::size_t(tile)].patterns[std::size_t(part)]);
    const QByteArray patterns = conversion.patterns.left(PatternBytes);
    bank.replace(Patterns, patterns.size(), patterns);
    return bank;
}

} // namespace

void setGlobalChecksum(QByteArray &rom)
{
    unsigned sum = 0;
    for (qsizetype i = 0; i < rom.size(); ++i)
        if (i != GlobalChecksum && i != GlobalChecksum + 1)
            sum += static_cast<std::uint8_t>(rom[i]);
    rom[GlobalChecksum] = byte((sum >> 8) & 0xFF);
    rom[GlobalChecksum + 1] = byte(sum & 0xFF);
}

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown)
{
    QByteArray rom = player.left(BankSize);
    rom.append(settingsBank(conversion, shown));
    rom.append(shown.cells);
    setGlobalChecksum(rom);
    return rom;
}

} // namespace GameBoyRom

// SPDX-License-Identifier: MIT
#include "core/rom/GameBoyRom.h"

namespace GameBoyRom {

namespace {

// Places in the settings bank (bank 1), as the player reads them.
constexpr int BackgroundPalette = 0x0004;
// The pattern table takes 0x0800..0x17FF of the bank, well inside its 0x4000 bytes.
constexpr int Patterns = 0x0800;
constexpr int PatternBytes = 0x1000;

// This is the header's two-byte global checksum, which setGlobalChecksum writes high byte first.
constexpr int GlobalChecksum = 0x014E;

char byte(int value)
{
    return static_cast<char>(value);
}

QByteArray settingsBank(const Machine::Conversion &conversion, const RomImage::Shown &shown)
{
    QByteArray bank = SettingsBank::make(conversion, shown, Patterns, PatternBytes);
    // An empty palette gives background palette byte 0; otherwise only the palette's first byte is
    // stored.
    bank[BackgroundPalette] = conversion.palette.isEmpty() ? 0 : conversion.palette[0];
    return bank;
}

} // namespace

void setGlobalChecksum(QByteArray &rom)
{
    unsigned sum = 0;
    // The sum skips the checksum's own two bytes, so it does not depend on what they held before.
    // Only its low 16 bits are kept: a sum of 0x12345 stores 0x23 then 0x45.
    for (qsizetype i = 0; i < rom.size(); ++i)
        if (i != GlobalChecksum && i != GlobalChecksum + 1)
            sum += static_cast<std::uint8_t>(rom[i]);
    rom[GlobalChecksum] = byte((sum >> 8) & 0xFF);
    rom[GlobalChecksum + 1] = byte(sum & 0xFF);
}

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown)
{
    // Bank 0 is the player, bank 1 the settings, and the 256 x 128 cells (32 KB) fill banks 2 and
    // 3, making the four banks.
    QByteArray rom = player.left(BankSize);
    rom.append(settingsBank(conversion, shown));
    rom.append(shown.cells);
    // The checksum goes in last, once every other byte is in place.
    setGlobalChecksum(rom);
    return rom;
}

} // namespace GameBoyRom

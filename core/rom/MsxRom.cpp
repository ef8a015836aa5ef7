// SPDX-License-Identifier: MIT
#include "core/rom/MsxRom.h"

namespace MsxRom {

namespace {

// Places in the settings bank (bank 1), as the player reads them.
constexpr int Patterns = 0x0800;
constexpr int Colours = 0x1000;
constexpr int TableBytes = 0x0800;

QByteArray settingsBank(const Machine::Conversion &conversion, const RomImage::Shown &shown)
{
    QByteArray bank = SettingsBank::make(conversion, shown, Patterns, TableBytes);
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

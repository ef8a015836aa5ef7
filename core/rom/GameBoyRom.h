// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"
#include "core/rom/RomImage.h"
#include "core/rom/SettingsBank.h"

// The Game Boy cartridge: MBC5, four banks of 16 KB (resources/machines/gb/player.s).
namespace GameBoyRom {

inline constexpr int BankSize = SettingsBank::Size;
inline constexpr int Banks = 4;

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown);

// The header's sum of every byte of the cartridge but its own two.
void setGlobalChecksum(QByteArray &rom);

} // namespace GameBoyRom

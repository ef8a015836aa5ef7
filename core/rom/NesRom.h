// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"
#include "core/rom/RomImage.h"
#include "core/rom/SettingsBank.h"

// The NES cartridge: UxROM, four banks of 16 KB, pattern memory as RAM
// (resources/machines/nes/player.s).
namespace NesRom {

inline constexpr int HeaderSize = 16;
inline constexpr int BankSize = SettingsBank::Size;

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown);

} // namespace NesRom

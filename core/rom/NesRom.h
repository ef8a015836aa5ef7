// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"
#include "core/rom/RomImage.h"

// The NES cartridge: UxROM, four banks of 16 KB, pattern memory as RAM
// (resources/machines/nes/player.s).
namespace NesRom {

inline constexpr int HeaderSize = 16;
inline constexpr int BankSize = 0x4000;

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown);

} // namespace NesRom

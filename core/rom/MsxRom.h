// SPDX-License-Identifier: MIT
#pragma once

#include "core/machine/Conversion.h"
#include "core/rom/RomImage.h"
#include "core/rom/SettingsBank.h"

// The MSX cartridge: ASCII16, four banks of 16 KB (resources/machines/msx/player.asm).
namespace MsxRom {

inline constexpr int BankSize = SettingsBank::Size;

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const RomImage::Shown &shown);

} // namespace MsxRom

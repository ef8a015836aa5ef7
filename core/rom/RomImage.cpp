// SPDX-License-Identifier: MIT
#include "core/rom/RomImage.h"

#include "core/rom/GameBoyRom.h"
#include "core/rom/NesRom.h"

namespace RomImage {

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const Shown &shown)
{
    switch (conversion.model) {
    case Machine::Model::GameBoy:
        return GameBoyRom::build(player, conversion, shown);
    case Machine::Model::Nes:
        return NesRom::build(player, conversion, shown);
    case Machine::Model::Msx:
        break;
    }
    return {};
}

} // namespace RomImage

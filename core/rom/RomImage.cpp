// SPDX-License-Identifier: MIT
#include "core/rom/RomImage.h"

#include "core/rom/GameBoyRom.h"

namespace RomImage {

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const Shown &shown)
{
    switch (conversion.model) {
    case Machine::Model::GameBoy:
        return GameBoyRom::build(player, conversion, shown);
    case Machine::Model::Nes:
    case Machine::Model::Msx:
        break;
    }
    return {};
}

} // namespace RomImage

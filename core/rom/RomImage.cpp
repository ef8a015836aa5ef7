// SPDX-License-Identifier: MIT
#include "core/rom/RomImage.h"

#include "core/rom/GameBoyRom.h"
#include "core/rom/MsxRom.h"
#include "core/rom/NesRom.h"

namespace RomImage {

namespace {

// The last screen along one axis ends past the map's size.
bool padsAlong(int size, int origin, int screen)
{
    // This is the last screen start reached from origin in whole steps of screen. For example,
    // size 20, origin 3 and screen 8 give 3 + 16 / 8 * 8 = 19, and 19 + 8 > 20 pads. Size 16,
    // origin 0 and screen 8 give 8, and 8 + 8 does not pass 16.
    const int lastStart = origin + (size - 1 - origin) / screen * screen;
    return lastStart + screen > size;
}

} // namespace

bool showsPadding(QSize map, QPoint origin, QSize screenTiles)
{
    return padsAlong(map.width(), origin.x(), screenTiles.width()) ||
           padsAlong(map.height(), origin.y(), screenTiles.height());
}

QByteArray build(const QByteArray &player, const Machine::Conversion &conversion,
                 const Shown &shown)
{
    // Each machine builds its own bank order; NES puts the data banks between its header and its
    // last bank.
    switch (conversion.model) {
    case Machine::Model::GameBoy:
        return GameBoyRom::build(player, conversion, shown);
    case Machine::Model::Nes:
        return NesRom::build(player, conversion, shown);
    case Machine::Model::Msx:
        return MsxRom::build(player, conversion, shown);
    }
    // A model outside the cases gives an empty cartridge.
    return {};
}

} // namespace RomImage

// SPDX-License-Identifier: MIT
#include "cli/Cartridge.h"

#include "cli/Formats.h"
#include "core/machine/MachineModel.h"
#include "core/rom/RomImage.h"

#include <QFile>

namespace Cartridge {

namespace {

// A player file that cannot be opened yields an empty array, which build passes on to
// RomImage::build as it is.
QByteArray player(Machine::Model model)
{
    QFile file(Formats::cartridge(model).player);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Columns become the width and rows the height, the form RomImage::showsPadding takes.
QSize screenOf(Machine::Model model)
{
    const Machine::ScreenSize screen = Machine::screenTiles(model);
    return {screen.columns, screen.rows};
}

} // namespace

std::array<bool, 256> shownTiles(const MapModel &map, QPoint origin, Machine::Model model)
{
    // Entries start false; only the map's width x height cells mark their tiles, never the grid's
    // cells outside the map.
    std::array<bool, 256> used{};
    for (int row = 0; row < map.height(); ++row)
        for (int column = 0; column < map.width(); ++column)
            used[map.cell(column, row)] = true;
    // Tile 0 is marked only when a screen reached from origin goes past the map's size, where it
    // shows as padding.
    if (RomImage::showsPadding(QSize(map.width(), map.height()), origin, screenOf(model)))
        used[0] = true;
    return used;
}

Outcome<> checkOrigin(const MapModel &map, QPoint origin)
{
    if (origin.x() < map.width() && origin.y() < map.height())
        return {};
    return Failure::saying(QStringLiteral("--origin %1,%2 lies outside the map of %3 x %4 cells")
                               .arg(origin.x())
                               .arg(origin.y())
                               .arg(map.width())
                               .arg(map.height()));
}

QByteArray build(const MapModel &map, QPoint origin, const Machine::Conversion &conversion)
{
    const MapModel::Grid &grid = map.cells();
    // The whole grid's bytes are copied, cells outside the map included, with the map's size and
    // the origin beside them.
    RomImage::Shown shown{map.width(), map.height(), origin.x(), origin.y(),
                          QByteArray(reinterpret_cast<const char *>(grid.data()),
                                     qsizetype(grid.size()))};
    return RomImage::build(player(conversion.model), conversion, shown);
}

} // namespace Cartridge

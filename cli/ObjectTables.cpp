// SPDX-License-Identifier: MIT
#include "cli/ObjectTables.h"

#include "cli/MapLayout.h"
#include "core/render/TileGeometry.h"

#include <QRect>

#include <algorithm>

namespace ObjectTables {

namespace {

// Low byte first: 300 gives 0x2C, then 0x01; only the low 16 bits are kept.
void appendWord(QByteArray &bytes, int value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

// Positions inside the map are not negative, so integer division gives the cell a pixel lies in.
QPoint cellOf(QPoint pixel)
{
    return QPoint(pixel.x() / Tiles::TileSize, pixel.y() / Tiles::TileSize);
}

// The table's number is shown only when the tables are split by screens.
Failure tooMany(std::size_t count, std::size_t table, bool split)
{
    return Failure::saying(
        QStringLiteral("%1 objects%2 are more than the 16-bit count of a table holds (%3): "
                       "split them with --screens or --region")
            .arg(count)
            .arg(split ? QStringLiteral(" in screen %1").arg(table) : QString())
            .arg(GameRules::MaxObjects));
}

} // namespace

// The record head is x and y (two bytes each) and the kind's id (one byte), before one byte per
// property.
int recordLength(const ObjectKind &kind)
{
    return RecordHead + static_cast<int>(kind.properties.size());
}

Outcome<Tables> lay(const GameData &data, QSize mapCells, const ExportOptions &options)
{
    const Outcome<MapLayout::Areas> found = MapLayout::areas(mapCells, options);
    if (!found.succeeded())
        return found.failure();
    const MapLayout::Areas &areas = found.value();
    // The map's own size in pixels, against which positions are tested.
    const QRect map(QPoint(0, 0), mapCells * Tiles::TileSize);
    // Every screen has the size of the first block.
    const QSize screen = areas.blocks.front().size();

    Tables tables;
    tables.screens = areas.screens;
    std::vector<std::size_t> shown;
    // Objects outside the map are counted in outside and never written.
    for (std::size_t i = 0; i < data.objects.size(); ++i) {
        if (map.contains(data.objects[i].position))
            shown.push_back(i);
        else
            ++tables.outside;
    }
    // A stable sort keeps the placing order of objects at one place.
    std::stable_sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
        const QPoint &p = data.objects[a].position;
        const QPoint &q = data.objects[b].position;
        // Orders by x, then by y for equal x.
        return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();
    });
    // Each object goes to the one screen it stands in, in the sorted order.
    std::vector<std::vector<std::size_t>> inBlock(areas.blocks.size());
    for (const std::size_t i : shown) {
        const QPoint cell = cellOf(data.objects[i].position);
        // An object inside the map but outside the region is dropped without being counted.
        if (!areas.region.contains(cell))
            continue;
        const QPoint at = cell - areas.region.topLeft();
        // Row of screens times screens across, plus the column: with 16 x 15 screens, 3 across,
        // the cell (20, 17) from the region's corner goes to block 1 * 3 + 1 = 4.
        inBlock[std::size_t(at.y() / screen.height() * areas.screens.width() +
                            at.x() / screen.width())]
            .push_back(i);
    }
    // Every screen gets a table, and one with no objects holds only a zero count.
    for (std::size_t block = 0; block < inBlock.size(); ++block) {
        const std::vector<std::size_t> &objects = inBlock[block];
        // The limit applies to each table separately.
        if (objects.size() > std::size_t(GameRules::MaxObjects))
            return tooMany(objects.size(), block, options.screens.has_value());
        // Positions become pixels from the block's own corner, which lies in map cells and
        // includes the region's offset.
        const QPoint corner = areas.blocks[block].topLeft() * Tiles::TileSize;
        QByteArray table;
        // The first line is the count's two bytes; each record then adds its own length.
        std::vector<qsizetype> lines{CountBytes};
        appendWord(table, int(objects.size()));
        for (const std::size_t i : objects) {
            const MapObject &object = data.objects[i];
            const QPoint position = object.position - corner;
            appendWord(table, position.x());
            appendWord(table, position.y());
            // The kind goes in as one byte, followed by the object's values in their stored order.
            table += static_cast<char>(object.kind);
            for (const std::uint8_t value : object.values)
                table += static_cast<char>(value);
            lines.push_back(RecordHead + qsizetype(object.values.size()));
        }
        tables.tables.push_back(std::move(table));
        tables.lines.push_back(std::move(lines));
    }
    return tables;
}

} // namespace ObjectTables

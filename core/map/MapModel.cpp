// SPDX-License-Identifier: MIT
#include "core/map/MapModel.h"

#include <algorithm>

namespace {
// The sheet's box shows the system window colour where a small picture leaves room.
const QColor SheetBackground(Qt::white);

// Keeps a size within the grid and at least one cell each way. For example, width 0 becomes 1, and
// a width past GridColumns becomes GridColumns.
MapSize heldToGrid(MapSize size)
{
    return {std::clamp(size.width, 1, int(Tiles::GridColumns)),
            std::clamp(size.height, 1, int(Tiles::GridRows))};
}
} // namespace

// The sheet starts at full sheet size, filled with SheetBackground.
MapModel::MapModel(QObject *parent)
    : QObject(parent), m_sheet(QSize(Tiles::SheetWidth, Tiles::SheetHeight), SheetBackground)
{
}

// Only whole tiles count, because of integer division. A canvas 100 pixels wide with 16-pixel
// tiles shows 6 columns even if the map has more.
QRect MapModel::shownCells() const
{
    const QSize canvas = pictureSize();
    return QRect(0, 0, std::min(m_size.width, canvas.width() / Tiles::TileSize),
                 std::min(m_size.height, canvas.height() / Tiles::TileSize));
}

// Skips placements that change nothing. With a repeated index, the second change's before is the
// first change's after, so undoing in reverse restores the original.
std::vector<CellChange> MapModel::place(std::span<const CellPlacement> placements)
{
    std::vector<CellChange> changes;
    std::vector<std::uint16_t> indices;
    for (const CellPlacement &placement : placements) {
        std::uint8_t &cell = m_cells[placement.index];
        if (cell == placement.tile)
            continue;
        const auto index = static_cast<std::uint16_t>(placement.index);
        changes.push_back({index, cell, placement.tile});
        indices.push_back(index);
        cell = placement.tile;
    }
    if (!indices.empty())
        report(MapChange::Cells, indices);
    return changes;
}

// Undoes in reverse order so a cell changed twice ends at its earliest before.
void MapModel::revert(std::span<const CellChange> changes)
{
    std::vector<std::uint16_t> indices;
    indices.reserve(changes.size());
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        m_cells[change->index] = change->before;
        indices.push_back(change->index);
    }
    if (!indices.empty())
        report(MapChange::Cells, indices);
}

// Redoes in forward order so a cell changed twice ends at its last after.
void MapModel::reapply(std::span<const CellChange> changes)
{
    std::vector<std::uint16_t> indices;
    indices.reserve(changes.size());
    for (const CellChange &change : changes) {
        m_cells[change.index] = change.after;
        indices.push_back(change.index);
    }
    if (!indices.empty())
        report(MapChange::Cells, indices);
}

void MapModel::fill(std::uint8_t tile)
{
    m_cells.fill(tile);
    // No index list goes with this report, since any cell may have changed.
    report(MapChange::Cells);
}

void MapModel::setCells(const Grid &cells)
{
    m_cells = cells;
    report(MapChange::Cells);
}

// Keeps the header and size, resets the picture size to the one the size gives, and clears every
// cell to tile 0.
void MapModel::blank()
{
    unsigned parts = MapChange::Cells;
    setShape(m_header, m_size, MapShape::pictureSize(m_size), parts);
    m_cells.fill(0);
    report(parts);
}

void MapModel::makeBlank(MapSize size)
{
    size = heldToGrid(size);
    unsigned parts = MapChange::Cells;
    setShape(MapShape::headerForSize(size, m_header), size, MapShape::pictureSize(size), parts);
    m_cells.fill(0);
    report(parts);
}

// Cells stay as they are. Only header and size parts are reported, and nothing is reported if
// neither changes.
void MapModel::resize(MapSize size)
{
    size = heldToGrid(size);
    unsigned parts = 0;
    setShape(MapShape::headerForSize(size, m_header), size, MapShape::pictureSize(size), parts);
    report(parts);
}

void MapModel::load(const MapHeader &header, const Grid &cells, const QImage *sheet)
{
    // The size comes from the header's width and height bytes. replace then holds it within the
    // grid.
    const MapSize size = MapShape::sizeFromBytes(header.widthByte, header.heightByte);
    replace({header, size, MapShape::loadedPictureSize(header, size), &cells, sheet});
}

void MapModel::setSheet(const QImage &picture)
{
    m_sheet.setPicture(picture);
    report(MapChange::Sheet);
}

// A null cells or sheet pointer leaves that part as it is and unreported.
void MapModel::replace(const Whole &whole)
{
    unsigned parts = 0;
    setShape(whole.header, heldToGrid(whole.size), whole.pictureSize, parts);
    if (whole.cells) {
        m_cells = *whole.cells;
        parts |= MapChange::Cells;
    }
    if (whole.sheet) {
        m_sheet.setPicture(*whole.sheet);
        parts |= MapChange::Sheet;
    }
    report(parts);
}

// Flags only the parts that differ, then stores all three values. Callers pass in parts already
// holding their own flags.
void MapModel::setShape(const MapHeader &header, MapSize size, QSize pictureSize,
                        unsigned &parts)
{
    if (header != m_header)
        parts |= MapChange::Header;
    if (size != m_size || pictureSize != m_pictureSize)
        parts |= MapChange::Size;
    m_header = header;
    m_size = size;
    m_pictureSize = pictureSize;
}

void MapModel::report(unsigned parts, std::span<const std::uint16_t> cells)
{
    // A change with no parts sends no signal.
    if (parts != 0)
        Q_EMIT changed(MapChange{parts, cells});
}

// SPDX-License-Identifier: MIT
#include "core/gamedata/ObjectIndex.h"

#include "core/render/TileGeometry.h"

#include <algorithm>

namespace {

// Integer division, so a partial block at the right or bottom edge is not counted; blockAt clamps
// positions there into the last block.
constexpr int BlockColumns = Tiles::GridColumns * Tiles::TileSize / ObjectIndex::BlockPixels;
constexpr int BlockRows = Tiles::GridRows * Tiles::TileSize / ObjectIndex::BlockPixels;

// Rounds toward negative infinity, where C++ division truncates toward zero. For example,
// floorDiv(-1, 64) gives -1 and floorDiv(-65, 64) gives -((65 + 63) / 64) = -2, whereas -1 / 64
// would give 0.
int floorDiv(int value, int by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

// The marker is the side-by-side square whose top-left corner is the object's position.
bool covers(QPoint position, int side, const QRect &pixels)
{
    return QRect(position, QSize(side, side)).intersects(pixels);
}

} // namespace

// The blocks are sized before rebuild() fills them, and the model is followed only after the index
// matches it.
ObjectIndex::ObjectIndex(const GameDataModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_blocks(std::size_t(BlockColumns * BlockRows))
{
    rebuild();
    connect(&model, &GameDataModel::changed, this, &ObjectIndex::follow);
}

// Three cases keep the index in step. If the count is unchanged and an object is named, it was
// moved or edited, so it is taken out of the block it was in and put back where it now stands. If
// the named object is one past the known ones and the count grew by one, it was appended. Anything
// else is rebuilt, including removals, even of the last object.
void ObjectIndex::follow(const GameDataChange &change)
{
    if (!change.has(GameDataChange::Objects))
        return;
    const int count = int(m_model.objects().size());
    const int known = int(m_positions.size());
    const int index = change.object;
    if (index >= 0 && count == known) {
        // remove() must run before add(), because add() overwrites the stored position that
        // remove() uses to find the old block.
        remove(index);
        add(index);
    } else if (index >= 0 && index == known && count == known + 1) {
        // Grows m_positions so that add() can write the slot at this index.
        m_positions.push_back(m_model.objects().back().position);
        add(index);
    } else {
        // An insertion or removal before the end renumbers the objects after it.
        rebuild();
    }
}

void ObjectIndex::rebuild()
{
    for (std::vector<int> &block : m_blocks)
        block.clear();
    m_positions.clear();
    for (const MapObject &object : m_model.objects())
        m_positions.push_back(object.position);
    for (int index = 0; index < int(m_positions.size()); ++index)
        add(index);
}

// Positions left of or above the grid, or past its far edge, are clamped into the edge blocks.
std::vector<int> &ObjectIndex::blockAt(QPoint position)
{
    const int column = std::clamp(position.x() / BlockPixels, 0, BlockColumns - 1);
    const int row = std::clamp(position.y() / BlockPixels, 0, BlockRows - 1);
    return m_blocks[std::size_t(row * BlockColumns + column)];
}

void ObjectIndex::add(int index)
{
    const QPoint position = m_model.objects()[std::size_t(index)].position;
    m_positions[std::size_t(index)] = position;
    std::vector<int> &block = blockAt(position);
    // Each block stays sorted by ascending index, that is, by placing order. objectAt relies on
    // this when it scans from the back.
    block.insert(std::lower_bound(block.begin(), block.end(), index), index);
}

void ObjectIndex::remove(int index)
{
    std::vector<int> &block = blockAt(m_positions[std::size_t(index)]);
    block.erase(std::lower_bound(block.begin(), block.end(), index));
}

// A marker whose corner lies up to markerSide - 1 pixels left of or above the rectangle still
// reaches into it. For example, with pixels.left() = 100 and a side of 16, columns from
// floorDiv(85, 64) = 1 to floorDiv(100, 64) = 1 are searched. The result is cut to the grid, so a
// negative start becomes block 0.
QRect ObjectIndex::blocksFor(const QRect &pixels, int markerSide) const
{
    const QRect blocks(
        QPoint(floorDiv(pixels.left() - markerSide + 1, BlockPixels),
               floorDiv(pixels.top() - markerSide + 1, BlockPixels)),
        QPoint(floorDiv(pixels.right(), BlockPixels), floorDiv(pixels.bottom(), BlockPixels)));
    return blocks.intersected(QRect(0, 0, BlockColumns, BlockRows));
}

// Each block is scanned from its highest index down. A block stops at its first covering marker,
// or as soon as its indexes fall below the best already found, since a lower index is drawn
// beneath. The result is the highest covering index over all blocks.
std::optional<int> ObjectIndex::objectAt(QPoint point, int markerSide) const
{
    std::optional<int> found;
    const QRect blocks = blocksFor(QRect(point, QSize(1, 1)), markerSide);
    for (int row = blocks.top(); row <= blocks.bottom(); ++row) {
        for (int column = blocks.left(); column <= blocks.right(); ++column) {
            const std::vector<int> &block = m_blocks[std::size_t(row * BlockColumns + column)];
            for (auto index = block.rbegin(); index != block.rend(); ++index) {
                if (found && *index < *found)
                    break;
                if (covers(m_positions[std::size_t(*index)], markerSide,
                           QRect(point, QSize(1, 1)))) {
                    found = *index;
                    break;
                }
            }
        }
    }
    return found;
}

std::vector<int> ObjectIndex::objectsIn(const QRect &pixels, int markerSide) const
{
    std::vector<int> found;
    const QRect blocks = blocksFor(pixels, markerSide);
    for (int row = blocks.top(); row <= blocks.bottom(); ++row) {
        for (int column = blocks.left(); column <= blocks.right(); ++column) {
            for (int index : m_blocks[std::size_t(row * BlockColumns + column)])
                if (covers(m_positions[std::size_t(index)], markerSide, pixels))
                    found.push_back(index);
        }
    }
    // Blocks are visited row by row, so indexes from different blocks interleave and must be
    // sorted. Each object stands in exactly one block, so none appears twice.
    std::sort(found.begin(), found.end());
    return found;
}

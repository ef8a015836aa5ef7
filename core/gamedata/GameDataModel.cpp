// SPDX-License-Identifier: MIT
#include "core/gamedata/GameDataModel.h"

GameDataModel::GameDataModel(QObject *parent) : QObject(parent) {}

// Each wanted entry's after is compared with the tile's current flags. Only tiles that differ are
// recorded, with their current flags as before, so the caller's before is never read. For example,
// tile 12 holding 0x05 and wanted at 0x05 is skipped, while tile 3 holding 0 and wanted at 0x01
// yields {3, 0, 0x01}. A tile listed twice is compared the second time against the value the first
// entry gave it.
std::vector<AttributeChange> GameDataModel::setAttributes(std::span<const AttributeChange> wanted)
{
    std::vector<AttributeChange> changes;
    std::vector<std::uint8_t> tiles;
    for (const AttributeChange &change : wanted) {
        // A reference, so the old flags are read into the change before the same slot is
        // overwritten below.
        std::uint8_t &flags = m_data.attributes[change.tile];
        if (flags == change.after)
            continue;
        changes.push_back({change.tile, flags, change.after});
        tiles.push_back(change.tile);
        flags = change.after;
    }
    // One signal covers every changed tile. The tiles vector lives until the emit returns, as
    // GameDataChange::tiles requires.
    if (!changes.empty())
        Q_EMIT changed({GameDataChange::Attributes, tiles, -1});
    return changes;
}

void GameDataModel::revert(std::span<const AttributeChange> changes)
{
    applyEach(changes, false);
}

void GameDataModel::reapply(std::span<const AttributeChange> changes)
{
    applyEach(changes, true);
}

// No comparison is made here: every listed tile is written and reported, even if it already held
// the value.
void GameDataModel::applyEach(std::span<const AttributeChange> changes, bool after)
{
    std::vector<std::uint8_t> tiles;
    tiles.reserve(changes.size());
    for (const AttributeChange &change : changes) {
        m_data.attributes[change.tile] = after ? change.after : change.before;
        tiles.push_back(change.tile);
    }
    if (!tiles.empty())
        Q_EMIT changed({GameDataChange::Attributes, tiles, -1});
}

void GameDataModel::setFlagNames(const GameRules::FlagNames &names)
{
    if (m_data.flagNames == names)
        return;
    m_data.flagNames = names;
    Q_EMIT changed({GameDataChange::FlagNames, {}, -1});
}

// Kinds and objects are compared separately, but a change of either or both is reported in one
// signal.
void GameDataModel::setKinds(const std::vector<ObjectKind> &kinds,
                             const std::vector<MapObject> &objects)
{
    unsigned parts = 0;
    if (m_data.kinds != kinds) {
        m_data.kinds = kinds;
        parts |= GameDataChange::Kinds;
    }
    if (m_data.objects != objects) {
        m_data.objects = objects;
        parts |= GameDataChange::Objects;
    }
    if (parts != 0)
        Q_EMIT changed({parts, {}, -1});
}

// The index is not checked; it must lie from 0 to the object count.
void GameDataModel::insertObject(int index, const MapObject &object)
{
    m_data.objects.insert(m_data.objects.begin() + index, object);
    Q_EMIT changed({GameDataChange::Objects, {}, index});
}

void GameDataModel::removeObject(int index)
{
    // The reported index is the removed object's index before the removal.
    m_data.objects.erase(m_data.objects.begin() + index);
    Q_EMIT changed({GameDataChange::Objects, {}, index});
}

void GameDataModel::setObject(int index, const MapObject &object)
{
    // Setting an object to what it already is sends no signal.
    if (m_data.objects[std::size_t(index)] == object)
        return;
    m_data.objects[std::size_t(index)] = object;
    Q_EMIT changed({GameDataChange::Objects, {}, index});
}

// The parts are worked out against the old data before the assignment, and the signal comes after
// it, so listeners read the new data. Empty tiles with Attributes means every tile's flags may
// have changed.
void GameDataModel::replace(const GameData &data)
{
    unsigned parts = 0;
    if (m_data.attributes != data.attributes)
        parts |= GameDataChange::Attributes;
    if (m_data.flagNames != data.flagNames)
        parts |= GameDataChange::FlagNames;
    if (m_data.kinds != data.kinds)
        parts |= GameDataChange::Kinds;
    if (m_data.objects != data.objects)
        parts |= GameDataChange::Objects;
    m_data = data;
    if (parts != 0)
        Q_EMIT changed({parts, {}, -1});
}

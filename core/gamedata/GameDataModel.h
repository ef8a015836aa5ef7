// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"

#include <QObject>

#include <cstdint>
#include <span>
#include <vector>

// What one change of the game data touched.
struct GameDataChange
{
    enum Part : unsigned { Attributes = 1, FlagNames = 2, Kinds = 4, Objects = 8 };

    unsigned parts = 0;
    // With Attributes: the tile numbers whose flags changed, valid while the
    // change is reported; empty when every tile's may have.
    std::span<const std::uint8_t> tiles;
    // With Objects: the one object placed, moved, edited or removed (its
    // index before a removal), or -1 when the objects were replaced.
    int object = -1;

    bool has(Part part) const { return (parts & part) != 0; }
};

// A tile's flags before and after a change.
struct AttributeChange
{
    std::uint8_t tile = 0;
    std::uint8_t before = 0;
    std::uint8_t after = 0;
};

// The game data of the map being edited, and the only way to change it: the
// windows that show flags and objects follow its changed() signal, and the
// undo steps hold the data they put back through it.
class GameDataModel : public QObject
{
    Q_OBJECT

public:
    explicit GameDataModel(QObject *parent = nullptr);

    const GameData &data() const { return m_data; }
    std::uint8_t attributes(int tile) const { return m_data.attributes[tile]; }
    const std::vector<MapObject> &objects() const { return m_data.objects; }

    // Gives each listed tile its flags; returns the changes, which are none
    // when every tile had them already.
    std::vector<AttributeChange> setAttributes(std::span<const AttributeChange> wanted);
    // Puts each tile's flags before the changes back (undo), or after (redo).
    void revert(std::span<const AttributeChange> changes);
    void reapply(std::span<const AttributeChange> changes);

    void setFlagNames(const GameRules::FlagNames &names);
    // The kinds, with the objects as objectsForKinds leaves them.
    void setKinds(const std::vector<ObjectKind> &kinds, const std::vector<MapObject> &objects);

    // An object at an index of the placing order (index == count: last).
    void insertObject(int index, const MapObject &object);
    void removeObject(int index);
    void setObject(int index, const MapObject &object);

    // Everything at once (a map loaded, a new map, an undo of either).
    void replace(const GameData &data);

Q_SIGNALS:
    void changed(const GameDataChange &change);

private:
    void applyEach(std::span<const AttributeChange> changes, bool after);

    GameData m_data;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What a level means to its game, beyond the picture its cells draw: a byte
// of eight flags for each tile number (solid, a ladder, water...), the names
// of those flags, the kinds of things placed on the map (the player's start,
// enemies, coins) and the things themselves. It belongs to the map as its
// cells do and is kept in a file of its own beside the map file, whose bytes
// other programs read and which therefore never changes.
namespace GameRules {

inline constexpr int TileCount = 256;
inline constexpr int FlagCount = 8;
// A kind carries at most this many byte properties.
inline constexpr int MaxKindProperties = 8;
// An exported object table counts its objects in 16 bits.
inline constexpr int MaxObjects = 65535;
// Names of flags, kinds and properties become symbols in exported source
// files: letters, digits and underscores, and at most this long.
inline constexpr int MaxNameLength = 32;

using FlagNames = std::array<QString, FlagCount>;
const FlagNames &defaultFlagNames();

bool isValidName(const QString &name);

} // namespace GameRules

// A named byte that every object of a kind carries, and the value a new
// object starts with.
struct KindProperty
{
    QString name;
    std::uint8_t defaultValue = 0;

    bool operator==(const KindProperty &) const = default;
};

// A kind of object: its name, the id a game knows it by, the colour its
// markers are drawn in and its properties, in their order in an exported
// record.
struct ObjectKind
{
    QString name;
    std::uint8_t id = 0;
    QColor colour;
    std::vector<KindProperty> properties;

    bool operator==(const ObjectKind &) const = default;
};

// A thing placed on the map: where (in pixels of the map, from its top-left
// corner), of which kind (by id) and its property values in the kind's
// order.
struct MapObject
{
    QPoint position;
    std::uint8_t kind = 0;
    std::vector<std::uint8_t> values;

    bool operator==(const MapObject &) const = default;
};

struct GameData
{
    using Attributes = std::array<std::uint8_t, GameRules::TileCount>;

    // Each tile number's flags, bit n the flag named flagNames[n].
    Attributes attributes{};
    GameRules::FlagNames flagNames = GameRules::defaultFlagNames();
    std::vector<ObjectKind> kinds;
    // In the order they were placed, which moving, undoing and saving keep.
    std::vector<MapObject> objects;

    // Nothing to keep: no flag set, the default flag names, no kinds and no
    // objects. Such a map needs no file beside it.
    bool isEmpty() const;

    const ObjectKind *kind(std::uint8_t id) const;
    // A new object of a kind at a place, its properties at their defaults.
    MapObject newObject(const ObjectKind &kind, QPoint position) const;

    // How many tiles have at least one flag set.
    int flaggedTileCount() const;

    bool operator==(const GameData &) const = default;
};

namespace GameRules {

// Where objects may stand: inside the whole grid of 256 x 128 cells, in
// pixels. Objects outside the map's own size are kept and hidden, as its
// cells are, until the map grows again.
bool isInsideGrid(QPoint position);

// Why a set of kinds cannot be kept (a name or id used twice, a name that
// is not a symbol, too many properties), or nothing when it can.
std::optional<QString> kindsProblem(const std::vector<ObjectKind> &kinds);
// Why flag names cannot be kept (empty, not a symbol, used twice).
std::optional<QString> flagNamesProblem(const FlagNames &names);
// Why an object does not fit the kinds (unknown kind, wrong number of
// values, outside the grid).
std::optional<QString> objectProblem(const MapObject &object, const std::vector<ObjectKind> &kinds);

// The objects again for changed kinds: a property keeps its value where
// the new kind has a property of that name, a new one takes its default.
// Objects of a kind that is gone are left out.
std::vector<MapObject> objectsForKinds(const std::vector<MapObject> &objects,
                                       const std::vector<ObjectKind> &before,
                                       const std::vector<ObjectKind> &after);

// Compact Tiles gives tile t the number to[t] (every tile a new number,
// none twice): each tile's flags go with it.
GameData::Attributes renumbered(const GameData::Attributes &attributes,
                                const std::array<std::uint8_t, TileCount> &to);

} // namespace GameRules

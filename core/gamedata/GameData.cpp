// SPDX-License-Identifier: MIT
#include "core/gamedata/GameData.h"

#include "core/render/TileGeometry.h"

#include <QSet>

#include <algorithm>

namespace GameRules {

// Built once on the first call and returned by reference, so callers can compare against it
// without copying. The last two names are placeholders that still pass isValidName.
const FlagNames &defaultFlagNames()
{
    static const FlagNames names = {
        QStringLiteral("solid"), QStringLiteral("platform"), QStringLiteral("ladder"),
        QStringLiteral("hazard"), QStringLiteral("water"),   QStringLiteral("door"),
        QStringLiteral("flag6"), QStringLiteral("flag7"),
    };
    return names;
}

// Only ASCII letters, digits and underscores pass, so a name with an accented letter or a space
// fails. The length limit counts UTF-16 code units, since QString::size does.
bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > MaxNameLength)
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'_';
    });
}

// The bounds are in pixels and exclusive: x equal to GridColumns * TileSize is already outside,
// one less is inside. Negative coordinates are outside.
bool isInsideGrid(QPoint position)
{
    return position.x() >= 0 && position.y() >= 0
        && position.x() < Tiles::GridColumns * Tiles::TileSize
        && position.y() < Tiles::GridRows * Tiles::TileSize;
}

namespace {

QString nameProblem(const QString &what, const QString &name)
{
    return QStringLiteral("%1 \"%2\" is not a name: use 1 to %3 letters, digits and underscores")
        .arg(what, name)
        .arg(MaxNameLength);
}

} // namespace

// Stops at the first problem in array order. A bad name is reported before a duplicate, so
// {"solid", "solid", ...} gives "Two flags are named "solid"", but {"", "", ...} gives the name
// message.
std::optional<QString> flagNamesProblem(const FlagNames &names)
{
    QSet<QString> seen;
    for (const QString &name : names) {
        if (!isValidName(name))
            return nameProblem(QStringLiteral("The flag name"), name);
        if (seen.contains(name))
            return QStringLiteral("Two flags are named \"%1\"").arg(name);
        seen.insert(name);
    }
    return std::nullopt;
}

// Each kind's name is checked before its id, and duplicates are found in list order, so the second
// of two clashing kinds is the one named. Property names only need to differ within one kind; two
// kinds may share a property name.
std::optional<QString> kindsProblem(const std::vector<ObjectKind> &kinds)
{
    QSet<QString> names;
    QSet<int> ids;
    for (const ObjectKind &kind : kinds) {
        if (!isValidName(kind.name))
            return nameProblem(QStringLiteral("The kind name"), kind.name);
        if (names.contains(kind.name))
            return QStringLiteral("Two kinds are named \"%1\"").arg(kind.name);
        if (ids.contains(kind.id))
            return QStringLiteral("Two kinds have the id %1").arg(kind.id);
        names.insert(kind.name);
        ids.insert(kind.id);
        // This is checked before the property names, so an over-long list is refused without its
        // names being looked at.
        if (kind.properties.size() > MaxKindProperties)
            return QStringLiteral("The kind \"%1\" has more than %2 properties")
                .arg(kind.name)
                .arg(MaxKindProperties);
        QSet<QString> properties;
        for (const KindProperty &property : kind.properties) {
            if (!isValidName(property.name))
                return nameProblem(QStringLiteral("The property name"), property.name);
            if (properties.contains(property.name))
                return QStringLiteral("The kind \"%1\" has two properties named \"%2\"")
                    .arg(kind.name, property.name);
            properties.insert(property.name);
        }
    }
    return std::nullopt;
}

// Takes the first kind with the object's id; kindsProblem is what keeps ids unique. The kind and
// the value count are checked before the position, so an object with several faults reports the
// first of these.
std::optional<QString> objectProblem(const MapObject &object, const std::vector<ObjectKind> &kinds)
{
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const ObjectKind &k) { return k.id == object.kind; });
    if (kind == kinds.end())
        return QStringLiteral("no kind has the id %1").arg(object.kind);
    if (object.values.size() != kind->properties.size())
        return QStringLiteral("a %1 has %2 properties, not %3")
            .arg(kind->name)
            .arg(kind->properties.size())
            .arg(object.values.size());
    if (!isInsideGrid(object.position))
        return QStringLiteral("the position %1, %2 is outside the map's grid")
            .arg(object.position.x())
            .arg(object.position.y());
    return std::nullopt;
}

// Kinds are matched by id, so renaming a kind keeps its objects. Property values are matched by
// name. Example: old properties [hp, speed], values [5, 2]; new properties [speed, armour=1] give
// values [2, 1].
std::vector<MapObject> objectsForKinds(const std::vector<MapObject> &objects,
                                       const std::vector<ObjectKind> &before,
                                       const std::vector<ObjectKind> &after)
{
    auto find = [](const std::vector<ObjectKind> &kinds, std::uint8_t id) -> const ObjectKind * {
        const auto it = std::find_if(kinds.begin(), kinds.end(),
                                     [&](const ObjectKind &k) { return k.id == id; });
        return it == kinds.end() ? nullptr : &*it;
    };
    std::vector<MapObject> kept;
    kept.reserve(objects.size());
    for (const MapObject &object : objects) {
        const ObjectKind *was = find(before, object.kind);
        const ObjectKind *is = find(after, object.kind);
        if (!is)
            continue;
        MapObject changed = object;
        changed.values.clear();
        for (const KindProperty &property : is->properties) {
            std::uint8_t value = property.defaultValue;
            if (was) {
                // Bounded by the object's own value count too, so an object with fewer values than
                // its old kind takes defaults for the missing ones. If the old kind names a
                // property twice, the later one's value wins.
                for (std::size_t i = 0; i < was->properties.size() && i < object.values.size(); ++i)
                    if (was->properties[i].name == property.name)
                        value = object.values[i];
            }
            changed.values.push_back(value);
        }
        kept.push_back(std::move(changed));
    }
    return kept;
}

// Writes each tile's flags at its new number into a zeroed array. This relies on to being a
// permutation: a number nothing maps to stays 0, and two tiles mapped to one number keep only the
// later tile's flags.
GameData::Attributes renumbered(const GameData::Attributes &attributes,
                                const std::array<std::uint8_t, TileCount> &to)
{
    GameData::Attributes moved{};
    for (int tile = 0; tile < TileCount; ++tile)
        moved[to[tile]] = attributes[tile];
    return moved;
}

} // namespace GameRules

// Objects count even when kinds is empty, so a map whose objects refer to no kind is still not
// empty.
bool GameData::isEmpty() const
{
    return flaggedTileCount() == 0 && flagNames == GameRules::defaultFlagNames() && kinds.empty()
        && objects.empty();
}

// The pointer is into kinds, so it is valid only until kinds is changed or reallocated. It is null
// when no kind has the id.
const ObjectKind *GameData::kind(std::uint8_t id) const
{
    const auto it =
        std::find_if(kinds.begin(), kinds.end(), [&](const ObjectKind &k) { return k.id == id; });
    return it == kinds.end() ? nullptr : &*it;
}

// The position is not checked here; objectProblem does that.
MapObject GameData::newObject(const ObjectKind &kind, QPoint position) const
{
    MapObject object{position, kind.id, {}};
    for (const KindProperty &property : kind.properties)
        object.values.push_back(property.defaultValue);
    return object;
}

int GameData::flaggedTileCount() const
{
    return static_cast<int>(
        std::count_if(attributes.begin(), attributes.end(), [](std::uint8_t a) { return a != 0; }));
}

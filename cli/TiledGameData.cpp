// SPDX-License-Identifier: MIT
#include "cli/TiledGameData.h"

#include "core/gamedata/GameDataFile.h"
#include "core/render/TileGeometry.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace TiledGameData {

namespace {

// The colours of kinds read from a file that does not give them, one after
// another by id.
const std::array<QColor, 8> KindColours = {
    QColor(0xe0, 0x40, 0x40), QColor(0x40, 0xa0, 0xe0), QColor(0xe0, 0xc0, 0x20),
    QColor(0x40, 0xc0, 0x60), QColor(0xc0, 0x60, 0xe0), QColor(0xe0, 0x80, 0x30),
    QColor(0x30, 0xc0, 0xc0), QColor(0xe0, 0x60, 0xa0),
};

// Kinds take their ids from their index as one byte, so at most 256 kinds can exist.
constexpr int KindIds = 256;
// Object values are stored as bytes.
constexpr int LargestValue = 255;

// Numbers go into messages in one arg() call with the names, so a "%" in a
// name is never taken for a marker.
QString number(qint64 value)
{
    return QString::number(value);
}

bool insideMap(QPoint position, QSize mapCells)
{
    // Positions are in pixels and map sizes in cells. For a map 10 cells wide, x must lie in 0 ..
    // 10 * TileSize - 1.
    return position.x() >= 0 && position.y() >= 0 &&
           position.x() < mapCells.width() * Tiles::TileSize &&
           position.y() < mapCells.height() * Tiles::TileSize;
}

// The kinds and flag names alone, as the game data file writes them.
QString describedKinds(const GameData &data)
{
    // Only the flag names and kinds go into the map property; attributes travel as tile properties
    // and objects as Tiled objects.
    GameData described;
    described.flagNames = data.flagNames;
    described.kinds = data.kinds;
    return QString::fromUtf8(GameDataFile::encode(described));
}

bool isFlag(const GameRules::FlagNames &flags, const QString &name)
{
    return std::find(flags.begin(), flags.end(), name) != flags.end();
}

const TiledMap::Property *findProperty(const TiledMap::Properties &properties, const QString &name)
{
    // Returns the first property with the name, or nullptr when there is none.
    for (const TiledMap::Property &property : properties)
        if (property.name == name)
            return &property;
    return nullptr;
}

// How messages name an object: by its id, and its name when it has one.
QString objectName(const TiledMap::Object &object, const QString &layer)
{
    QString text = QStringLiteral("object %1").arg(object.id);
    if (!object.name.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(object.name);
    return text + QStringLiteral(" of layer \"%1\"").arg(layer);
}

// The top-left corner of an object, which is where it comes in.
QPoint topLeft(const TiledMap::Object &object)
{
    double x = object.x;
    double y = object.y;
    using Shape = TiledMap::Object::Shape;
    // A tile object's y is taken as its bottom edge, so its height is subtracted. Polygons and
    // polylines add the left and top offsets of their points.
    if (object.shape == Shape::Tile) {
        y -= object.height;
    } else if (object.shape == Shape::Polygon || object.shape == Shape::Polyline) {
        x += object.left;
        y += object.top;
    }
    // floor rounds toward minus infinity. A corner at x = -0.5 becomes -1, which insideMap
    // rejects, rather than 0.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// Reads a Tiled map's description, tile flags and objects into game data. When the map carries a
// description, m_described is set: flags and kinds must then match it. Otherwise they are made
// from what the tiles and objects carry. read moves its result out, so each Reader is used once.
class Reader
{
public:
    Reader(const TiledMap &map, const TiledMap::Tileset *tileset) : m_map(map), m_tileset(tileset)
    {
    }

    Outcome<Read> read(const QString &objectLayer);

private:
    Outcome<> readDescription();
    Outcome<> readFlags();
    Outcome<> nameFlags(const QStringList &names);
    Outcome<> readObjects(const QString &choice);
    Outcome<> readObject(const TiledMap::Object &object, const QString &layer);
    Outcome<std::size_t> kindOf(const TiledMap::Object &object, const QString &label);

    const TiledMap &m_map;
    const TiledMap::Tileset *m_tileset;
    bool m_described = false;
    Read m_read;
    // The values each object was given by name, until the kinds are known.
    std::vector<QHash<QString, int>> m_given;
};

Outcome<Read> Reader::read(const QString &objectLayer)
{
    // The description comes first because readFlags and kindOf depend on m_described. Kinds are
    // checked last, after the objects may have added to them.
    if (const Outcome<> described = readDescription(); !described.succeeded())
        return described.failure();
    if (const Outcome<> flags = readFlags(); !flags.succeeded())
        return flags.failure();
    if (const Outcome<> objects = readObjects(objectLayer); !objects.succeeded())
        return objects.failure();
    if (const auto problem = GameRules::kindsProblem(m_read.data.kinds))
        return Failure::saying(*problem);
    return std::move(m_read);
}

Outcome<> Reader::readDescription()
{
    const TiledMap::Property *described = findProperty(m_map.properties, DataProperty);
    // Without the property, nothing is described, and flags and kinds are made from the map.
    if (!described)
        return {};
    QString problem;
    const std::optional<GameData> data = GameDataFile::decode(described->value.toUtf8(), &problem);
    if (!data)
        return Failure::saying(
            QStringLiteral("map property \"%1\": %2").arg(DataProperty, problem));
    m_read.data.flagNames = data->flagNames;
    m_read.data.kinds = data->kinds;
    m_described = true;
    return {};
}

Outcome<> Reader::readFlags()
{
    // Without a tileset no flags are read.
    if (!m_tileset)
        return {};
    QStringList names;
    QString ignored;
    for (const TiledMap::TileProperties &tile : m_tileset->tiles) {
        for (const TiledMap::Property &property : tile.properties) {
            // With a description, only boolean properties it names as flags count. Without one,
            // every boolean property counts. Other properties are only reported once, naming the
            // first found.
            const bool flag = property.type == BoolType &&
                              (!m_described || isFlag(m_read.data.flagNames, property.name));
            if (!flag && ignored.isEmpty())
                ignored = QStringLiteral("tile %1's \"%2\"").arg(tile.tile).arg(property.name);
            if (flag && !names.contains(property.name))
                names.append(property.name);
        }
    }
    if (!ignored.isEmpty())
        m_read.warnings.append(QStringLiteral("tile properties that are not flags are ignored "
                                              "(the first: %1)")
                                   .arg(ignored));
    // Names are given to bits only when the map does not describe them.
    if (!m_described)
        if (const Outcome<> named = nameFlags(names); !named.succeeded())
            return named;
    const GameRules::FlagNames &flags = m_read.data.flagNames;
    for (const TiledMap::TileProperties &tile : m_tileset->tiles) {
        // Tiles outside 0 .. TileCount - 1 are skipped.
        if (tile.tile < 0 || tile.tile >= GameRules::TileCount)
            continue;
        for (const TiledMap::Property &property : tile.properties) {
            const auto bit = std::find(flags.begin(), flags.end(), property.name);
            // Only a true boolean sets a bit: the name's index in flagNames. For example, the name
            // at index 3 sets 0x08.
            if (property.type == BoolType && property.value == True && bit != flags.end())
                m_read.data.attributes[tile.tile] |= std::uint8_t(1u << (bit - flags.begin()));
        }
    }
    return {};
}

// A name that is a default flag's keeps its bit; the others take the bits
// left free, in the order they first appear.
Outcome<> Reader::nameFlags(const QStringList &names)
{
    // More distinct boolean names than bits cannot be placed.
    if (names.size() > GameRules::FlagCount)
        return Failure::saying(QStringLiteral("the tiles have %1 boolean properties (%2); a tile "
                                              "has %3 flags")
                                   .arg(number(names.size()), names.join(QStringLiteral(", ")),
                                        number(GameRules::FlagCount)));
    GameRules::FlagNames &flags = m_read.data.flagNames;
    std::array<bool, GameRules::FlagCount> taken{};
    // A default bit is kept only when its name is among the tiles' names. The other default bits
    // are free for new names. For example, with names {b, x}, where b is the default name of bit
    // 1, b keeps bit 1 and x takes bit 0.
    for (int bit = 0; bit < GameRules::FlagCount; ++bit)
        taken[bit] = names.contains(flags[bit]);
    int free = 0;
    for (const QString &name : names) {
        if (isFlag(flags, name))
            continue;
        while (taken[free])
            ++free;
        flags[free] = name;
        taken[free] = true;
    }
    // The resulting set of names is checked as a whole.
    if (const auto problem = GameRules::flagNamesProblem(flags))
        return Failure::saying(QStringLiteral("tile properties: %1").arg(*problem));
    return {};
}

Outcome<> Reader::readObjects(const QString &choice)
{
    const TiledMap::ObjectLayer *layer = nullptr;
    // With no choice, the first object layer is used; otherwise the first layer with that name.
    for (const TiledMap::ObjectLayer &candidate : m_map.objectLayers)
        if (!layer && (choice.isEmpty() || candidate.name == choice))
            layer = &candidate;
    if (!layer) {
        // Without a choice and without any object layer, there are simply no objects.
        if (choice.isEmpty())
            return {};
        QStringList names;
        for (const TiledMap::ObjectLayer &candidate : m_map.objectLayers)
            names.append(QStringLiteral("\"%1\"").arg(candidate.name));
        return Failure::saying(QStringLiteral("no object layer \"%1\"; the map's object layers: %2")
                                   .arg(choice, names.isEmpty()
                                                    ? QStringLiteral("none")
                                                    : names.join(QStringLiteral(", "))));
    }
    int shapes = 0;
    for (const TiledMap::Object &object : layer->objects) {
        // Non-point objects are counted for one warning rather than one per object.
        if (object.shape != TiledMap::Object::Shape::Point)
            ++shapes;
        if (const Outcome<> read = readObject(object, layer->name); !read.succeeded())
            return read;
    }
    // Each object's values in its kind's order, now that every property of
    // every kind is known.
    GameData &data = m_read.data;
    // Values are filled only after every object is read. Without a description, a later object can
    // add a property to its kind. An earlier object of that kind then gets the property's default,
    // 0, as added in readObject.
    for (std::size_t i = 0; i < data.objects.size(); ++i) {
        MapObject &placed = data.objects[i];
        for (const KindProperty &property : data.kind(placed.kind)->properties)
            placed.values.push_back(
                std::uint8_t(m_given[i].value(property.name, property.defaultValue)));
    }
    if (shapes > 0)
        m_read.warnings.append(QStringLiteral("%1 of the objects of layer \"%2\" are shapes, text "
                                              "or tiles: each comes in as a point at its "
                                              "top-left corner, its shape dropped")
                                   .arg(shapes)
                                   .arg(layer->name));
    return {};
}

Outcome<> Reader::readObject(const TiledMap::Object &object, const QString &layer)
{
    const QString label = objectName(object, layer);
    const QPoint position = topLeft(object);
    // The map's size in cells, as insideMap expects.
    const QSize mapCells(m_map.width, m_map.height);
    if (!insideMap(position, mapCells))
        return Failure::saying(
            QStringLiteral("%1 at %2, %3 is outside the %4 x %5 pixels of the map")
                .arg(label, number(position.x()), number(position.y()),
                     number(mapCells.width() * Tiles::TileSize),
                     number(mapCells.height() * Tiles::TileSize)));
    QHash<QString, int> given;
    // Every property must be an integer in 0..LargestValue, and this is checked before the
    // object's kind is looked up.
    for (const TiledMap::Property &property : object.properties) {
        bool isNumber = false;
        const int value = property.value.toInt(&isNumber);
        if (property.type != IntType || !isNumber)
            return Failure::saying(
                QStringLiteral("%1: property \"%2\" is not an integer").arg(label, property.name));
        if (value < 0 || value > LargestValue)
            return Failure::saying(
                QStringLiteral("%1: property \"%2\" is %3, outside 0..%4")
                    .arg(label, property.name, number(value), number(LargestValue)));
        given.insert(property.name, value);
    }
    const Outcome<std::size_t> kind = kindOf(object, label);
    if (!kind.succeeded())
        return kind.failure();
    // kindOf has already added any new kind, and nothing is added to kinds below, so this
    // reference stays valid.
    ObjectKind &changing = m_read.data.kinds[kind.value()];
    for (const TiledMap::Property &property : object.properties) {
        const bool known =
            std::any_of(changing.properties.begin(), changing.properties.end(),
                        [&](const KindProperty &p) { return p.name == property.name; });
        if (known)
            continue;
        // A described kind takes no new properties. An undescribed one grows by each new name,
        // with default 0, up to MaxKindProperties.
        if (m_described)
            return Failure::saying(QStringLiteral("%1: a %2 has no property \"%3\"")
                                       .arg(label, changing.name, property.name));
        if (changing.properties.size() == GameRules::MaxKindProperties)
            return Failure::saying(
                QStringLiteral("%1: the objects of type \"%2\" carry more "
                               "than %3 properties")
                    .arg(label, changing.name, number(GameRules::MaxKindProperties)));
        changing.properties.push_back({property.name, 0});
    }
    // Values stay empty until readObjects fills them in the kind's order.
    m_read.data.objects.push_back({position, changing.id, {}});
    m_given.push_back(std::move(given));
    return {};
}

// The kind an object's type names: one of ours when the map describes them,
// else a kind made at its type's first appearance.
Outcome<std::size_t> Reader::kindOf(const TiledMap::Object &object, const QString &label)
{
    if (object.type.isEmpty())
        return Failure::saying(
            QStringLiteral("%1 has no type (or class) to name its kind").arg(label));
    std::vector<ObjectKind> &kinds = m_read.data.kinds;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].name == object.type)
            return i;
    // A described map admits only the kinds it lists.
    if (m_described)
        return Failure::saying(QStringLiteral("%1 is of type \"%2\", which is no kind of the map's")
                                   .arg(label, object.type));
    if (!GameRules::isValidName(object.type))
        return Failure::saying(QStringLiteral("%1: the type \"%2\" is not a name: use 1 to %3 "
                                              "letters, digits and underscores")
                                   .arg(label, object.type, number(GameRules::MaxNameLength)));
    // All 256 ids are taken.
    if (kinds.size() == KindIds)
        return Failure::saying(
            QStringLiteral("%1: more than %2 types of objects").arg(label, number(KindIds)));
    // The new kind's id is its index. Colours repeat after eight: id 9 gets KindColours[1].
    const std::size_t id = kinds.size();
    kinds.push_back({object.type, std::uint8_t(id), KindColours[id % KindColours.size()], {}});
    return id;
}

} // namespace

// Writes the description as a map property, and one tile entry for each tile with any flag set,
// holding a true boolean for each set bit. Objects inside both the map and area are written as
// points relative to the area's top-left pixel. For example, with the area at cell (2, 1), an
// object at (2 * TileSize + 5, TileSize + 3) is written at (5, 3), or at (3, 5) when turned.
Layers forTiled(const GameData &data, QSize mapCells, QRect area, bool turned)
{
    Layers layers;
    layers.mapProperties.push_back({DataProperty, StringType, describedKinds(data)});
    for (int tile = 0; tile < GameRules::TileCount; ++tile) {
        // Tiles with no flags get no entry.
        if (data.attributes[tile] == 0)
            continue;
        TiledMap::TileProperties flags{tile, {}};
        for (int bit = 0; bit < GameRules::FlagCount; ++bit)
            if (data.attributes[tile] & (1u << bit))
                flags.properties.push_back({data.flagNames[bit], BoolType, True});
        layers.tiles.push_back(std::move(flags));
    }
    const QRect pixels(area.topLeft() * Tiles::TileSize, area.size() * Tiles::TileSize);
    for (const MapObject &object : data.objects) {
        const ObjectKind *kind = data.kind(object.kind);
        // Objects of an unknown kind, outside the map, or outside the area are left out.
        if (!kind || !insideMap(object.position, mapCells) || !pixels.contains(object.position))
            continue;
        QPoint at = object.position - pixels.topLeft();
        if (turned)
            at = at.transposed();
        TiledMap::Object written;
        // Ids count from 1 in writing order.
        written.id = int(layers.objects.size()) + 1;
        written.type = kind->name;
        written.shape = TiledMap::Object::Shape::Point;
        written.x = at.x();
        written.y = at.y();
        // Values are written under their kind's property names, in the kind's order.
        for (std::size_t i = 0; i < kind->properties.size(); ++i)
            written.properties.push_back(
                {kind->properties[i].name, IntType, QString::number(object.values[i])});
        layers.objects.push_back(std::move(written));
    }
    return layers;
}

QString hiddenWarning(const GameData &data, QSize mapCells)
{
    // Counts the objects that forTiled leaves out for lying outside the map; returns an empty
    // string when there are none.
    const auto hidden =
        std::count_if(data.objects.begin(), data.objects.end(),
                      [&](const MapObject &o) { return !insideMap(o.position, mapCells); });
    if (hidden == 0)
        return {};
    const QString text = hidden == 1
                             ? QStringLiteral("%1 object stands outside the %2 x %3 map and is "
                                              "left out")
                             : QStringLiteral("%1 objects stand outside the %2 x %3 map and are "
                                              "left out");
    return text.arg(hidden).arg(mapCells.width()).arg(mapCells.height());
}

Outcome<Read> fromTiled(const TiledMap &map, const TiledMap::Tileset *tileset,
                        const QString &objectLayer)
{
    // A new Reader for each call, since read moves its result out.
    return Reader(map, tileset).read(objectLayer);
}

} // namespace TiledGameData

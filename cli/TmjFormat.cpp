// SPDX-License-Identifier: MIT
#include "cli/TmjFormat.h"

#include "cli/TiledData.h"
#include "cli/TiledGameData.h"
#include "cli/TiledMap.h"
#include "core/files/ValueTexts.h"
#include "core/render/TileGeometry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TmjFormat {

namespace {

// Written as the map's "version" member by write.
const QString TiledVersion = QStringLiteral("1.8");
// The ids write gives its tile layer and, when there is game data, its object layer.
constexpr int TileLayerId = 1;
constexpr int ObjectLayerId = 2;
// The layer's data as written before its ids are put in.
constexpr QByteArrayView EmptyDataMember = "\"data\":[]";

// Puts the JSON path of the member at fault before the message, as in "layers[0].data: ...".
Failure failure(const QString &member, const QString &what)
{
    return Failure::saying(QStringLiteral("%1: %2").arg(member, what));
}

// A whole number from lowest to highest, or nothing when the member is
// missing or something else.
std::optional<qint64> integer(const QJsonObject &object, const QString &key, qint64 lowest,
                              qint64 highest)
{
    // Only a JSON number counts: a missing key, null or a string such as "16" gives nothing. A
    // fraction or a value out of range gives nothing too, so with bounds 1..100, both 16.5 and 101
    // fail.
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < double(lowest) || number > double(highest))
        return std::nullopt;
    return static_cast<qint64>(number);
}

// A property's value as text, as TMX holds it.
QString valueText(const QJsonValue &value)
{
    // Booleans become "true" or "false". A whole number under 1e15 in size prints with no decimal
    // point (12.0 gives "12"); other numbers print with 17 significant digits. Strings stay as
    // they are, and null, arrays or objects give empty text.
    if (value.isBool())
        return value.toBool() ? TiledGameData::True : QStringLiteral("false");
    if (value.isDouble()) {
        const double number = value.toDouble();
        return number == std::floor(number) && std::abs(number) < 1e15
                   ? QString::number(static_cast<qint64>(number))
                   : QString::number(number, 'g', 17);
    }
    return value.toString();
}

// Reads the owner's "properties" array in order; a missing array gives no properties, and a
// property without a type is taken as a string.
TiledMap::Properties propertiesOf(const QJsonObject &owner)
{
    TiledMap::Properties properties;
    for (const QJsonValue &value : owner.value(QStringLiteral("properties")).toArray()) {
        const QJsonObject property = value.toObject();
        QString type = property.value(QStringLiteral("type")).toString();
        if (type.isEmpty())
            type = TiledGameData::StringType;
        properties.push_back({property.value(QStringLiteral("name")).toString(), type,
                              valueText(property.value(QStringLiteral("value")))});
    }
    return properties;
}

// The reverse of propertiesOf for writing: a bool property is true only when its text is exactly
// "true", an int goes through toInt (so text that is no integer writes 0), and any other type is
// written as text.
QJsonArray propertiesArray(const TiledMap::Properties &properties)
{
    QJsonArray array;
    for (const TiledMap::Property &property : properties) {
        QJsonValue value = property.value;
        if (property.type == TiledGameData::BoolType)
            value = property.value == TiledGameData::True;
        else if (property.type == TiledGameData::IntType)
            value = property.value.toInt();
        array.append(QJsonObject{{QStringLiteral("name"), property.name},
                                 {QStringLiteral("type"), property.type},
                                 {QStringLiteral("value"), value}});
    }
    return array;
}

// The shape starts as Rectangle and takes the first of point, ellipse, text and gid that the
// object has; a polygon or polyline key then overrides that, and when both are present the
// polyline, read last, wins. height is read but width is not.
TiledMap::Object objectOf(const QJsonObject &object)
{
    using Shape = TiledMap::Object::Shape;
    TiledMap::Object result;
    result.id = object.value(QStringLiteral("id")).toInt();
    result.name = object.value(QStringLiteral("name")).toString();
    result.type = object.value(QStringLiteral("type")).toString();
    if (result.type.isEmpty())
        result.type = object.value(QStringLiteral("class")).toString();
    result.x = object.value(QStringLiteral("x")).toDouble();
    result.y = object.value(QStringLiteral("y")).toDouble();
    result.height = object.value(QStringLiteral("height")).toDouble();
    result.properties = propertiesOf(object);
    if (object.value(QStringLiteral("point")).toBool())
        result.shape = Shape::Point;
    else if (object.value(QStringLiteral("ellipse")).toBool())
        result.shape = Shape::Ellipse;
    else if (object.contains(QStringLiteral("text")))
        result.shape = Shape::Text;
    else if (object.contains(QStringLiteral("gid")))
        result.shape = Shape::Tile;
    for (const QString &key : {QStringLiteral("polygon"), QStringLiteral("polyline")}) {
        if (!object.contains(key))
            continue;
        result.shape = key == QStringLiteral("polygon") ? Shape::Polygon : Shape::Polyline;
        const QJsonArray points = object.value(key).toArray();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const double x = points.at(i).toObject().value(QStringLiteral("x")).toDouble();
            const double y = points.at(i).toObject().value(QStringLiteral("y")).toDouble();
            // left and top are the smallest x and y among the points, restarted by the first point
            // of each key: for (0,0), (-8,4) and (16,-2), left is -8 and top is -2.
            result.left = i == 0 ? x : std::min(result.left, x);
            result.top = i == 0 ? y : std::min(result.top, y);
        }
    }
    return result;
}

// Reads one JSON map into m_map in order: type, size members, map properties, tilesets, then
// layers; the first failure returns at once, and on success m_map is moved out. parsed makes a
// fresh Reader for each text.
class Reader
{
public:
    Outcome<TiledMap> read(const QJsonObject &root);

private:
    Outcome<> readMapMembers(const QJsonObject &root);
    Outcome<> readLayers(const QJsonArray &layers, const QString &path);
    Outcome<> readTileLayer(const QJsonObject &layer, const QString &path);
    void readObjectLayer(const QJsonObject &layer);

    TiledMap m_map;
};

// Object layers never fail: the name and every object are kept, whatever their shapes.
void Reader::readObjectLayer(const QJsonObject &layer)
{
    TiledMap::ObjectLayer objects{layer.value(QStringLiteral("name")).toString(), {}};
    for (const QJsonValue &object : layer.value(QStringLiteral("objects")).toArray())
        objects.objects.push_back(objectOf(object.toObject()));
    m_map.objectLayers.push_back(std::move(objects));
}

// An absent orientation passes. tilewidth and tileheight are checked only when present, and then
// anything but a whole number equal to TileSize, a string included, fails. width and height must
// be present and within the grid's columns and rows.
Outcome<> Reader::readMapMembers(const QJsonObject &root)
{
    const QString orientation = root.value(QStringLiteral("orientation")).toString();
    if (!orientation.isEmpty() && orientation != QStringLiteral("orthogonal"))
        return failure(
            QStringLiteral("orientation"),
            QStringLiteral("\"%1\": only orthogonal maps are supported").arg(orientation));
    if (root.value(QStringLiteral("infinite")).toBool())
        return failure(QStringLiteral("infinite"),
                       QStringLiteral("infinite maps are not supported; give the map a fixed "
                                      "size"));
    for (const QString &key : {QStringLiteral("tilewidth"), QStringLiteral("tileheight")})
        if (root.contains(key) && integer(root, key, 0, 1 << 20) != TiledLayers::TileSize)
            return failure(
                key, QStringLiteral("tiles must be %1 x %1 pixels").arg(TiledLayers::TileSize));
    const std::optional<qint64> width =
        integer(root, QStringLiteral("width"), 1, Tiles::GridColumns);
    if (!width)
        return failure(QStringLiteral("width"),
                       QStringLiteral("must be a number 1..%1").arg(Tiles::GridColumns));
    const std::optional<qint64> height =
        integer(root, QStringLiteral("height"), 1, Tiles::GridRows);
    if (!height)
        return failure(QStringLiteral("height"),
                       QStringLiteral("must be a number 1..%1").arg(Tiles::GridRows));
    m_map.width = int(*width);
    m_map.height = int(*height);
    return {};
}

// The layer's own width and height, when given, must match the map's. The gids then come either as
// a JSON array of exactly width x height whole numbers in 0..0xffffffff, or as base64 text with
// no, zlib or gzip compression; any other data fails.
Outcome<> Reader::readTileLayer(const QJsonObject &layer, const QString &path)
{
    TiledMap::Layer result;
    result.name = layer.value(QStringLiteral("name")).toString();
    // Chunks belong to infinite maps; a layer holding them is refused even when the map's
    // "infinite" member is false or missing.
    if (layer.contains(QStringLiteral("chunks")))
        return failure(path, QStringLiteral("chunks of an infinite map; give the map a fixed "
                                            "size"));
    for (const auto &[key, expected] : {std::pair{QStringLiteral("width"), m_map.width},
                                        std::pair{QStringLiteral("height"), m_map.height}})
        if (layer.contains(key) && integer(layer, key, 0, 1 << 20) != expected)
            return failure(path + QLatin1Char('.') + key,
                           QStringLiteral("differs from the map's %1").arg(expected));
    const QString dataPath = path + QStringLiteral(".data");
    const QJsonValue data = layer.value(QStringLiteral("data"));
    // Computed in qsizetype; width and height are already bounded by the grid checks in
    // readMapMembers.
    const qsizetype wanted = qsizetype(m_map.width) * m_map.height;
    if (data.isArray()) {
        const QJsonArray ids = data.toArray();
        if (ids.size() != wanted)
            return failure(dataPath, QStringLiteral("%1 tile ids where the %2 x %3 map needs %4")
                                         .arg(ids.size())
                                         .arg(m_map.width)
                                         .arg(m_map.height)
                                         .arg(wanted));
        result.gids.reserve(wanted);
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const double id = ids.at(i).toDouble(-1);
            if (!ids.at(i).isDouble() || id != std::floor(id) || id < 0 || id > 0xffffffffu)
                return failure(QStringLiteral("%1[%2]").arg(dataPath).arg(i),
                               QStringLiteral("not a tile id"));
            result.gids.push_back(static_cast<quint32>(id));
        }
    } else if (data.isString()) {
        const QString encoding = layer.value(QStringLiteral("encoding")).toString();
        const QString compression = layer.value(QStringLiteral("compression")).toString();
        // Text data must name base64; an empty or other encoding is refused, as the array form is
        // the only other one read.
        if (encoding != QStringLiteral("base64"))
            return failure(path + QStringLiteral(".encoding"),
                           QStringLiteral("\"%1\": text data must be base64").arg(encoding));
        if (!compression.isEmpty() && compression != QStringLiteral("zlib") &&
            compression != QStringLiteral("gzip"))
            return failure(
                path + QStringLiteral(".compression"),
                QStringLiteral("\"%1\": must be zlib or gzip, or none").arg(compression));
        // The base64 text goes through toLatin1; the decoder also gets the compression name and
        // the map's width and height, and its message is kept under the data path.
        Outcome<std::vector<quint32>> gids = TiledData::fromBase64(
            data.toString().toLatin1(), compression, m_map.width, m_map.height);
        if (!gids.succeeded())
            return failure(dataPath, gids.failure().message);
        result.gids = std::move(gids.value());
    } else {
        return failure(dataPath, QStringLiteral("missing; expected an array of tile ids or "
                                                "base64 text"));
    }
    m_map.layers.push_back(std::move(result));
    return {};
}

// Tile layers are read and checked, object layers gathered, and group layers walked into with the
// path extended, as in "layers[1].layers[0]". Layers of any other type are skipped. Nested tile
// layers land in m_map.layers in file order, the order that layer numbers count in.
Outcome<> Reader::readLayers(const QJsonArray &layers, const QString &path)
{
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const QJsonObject layer = layers.at(i).toObject();
        const QString layerPath = QStringLiteral("%1[%2]").arg(path).arg(i);
        const QString type = layer.value(QStringLiteral("type")).toString();
        // A default Outcome<> is a success, so an object layer or a skipped one passes the check
        // below.
        Outcome<> read;
        if (type == QStringLiteral("tilelayer"))
            read = readTileLayer(layer, layerPath);
        else if (type == QStringLiteral("objectgroup"))
            readObjectLayer(layer);
        else if (type == QStringLiteral("group"))
            read = readLayers(layer.value(QStringLiteral("layers")).toArray(),
                              layerPath + QStringLiteral(".layers"));
        if (!read.succeeded())
            return read;
    }
    return {};
}

Outcome<TiledMap> Reader::read(const QJsonObject &root)
{
    const QString type = root.value(QStringLiteral("type")).toString();
    if (!type.isEmpty() && type != QStringLiteral("map"))
        return failure(QStringLiteral("type"),
                       QStringLiteral("\"%1\": the file is not a Tiled map").arg(type));
    // Map members come first, so width and height are set before any tile layer is checked against
    // them.
    if (const Outcome<> members = readMapMembers(root); !members.succeeded())
        return members.failure();
    m_map.properties = propertiesOf(root);
    const QJsonArray tilesets = root.value(QStringLiteral("tilesets")).toArray();
    // A missing or out-of-range firstgid becomes 0. When a tileset has no name, its source path
    // names it in messages; sizes and count that are missing stay 0, which cells treats as
    // unknown.
    for (const QJsonValue &value : tilesets) {
        const QJsonObject object = value.toObject();
        TiledMap::Tileset tileset;
        // The upper bound 0x0fffffff keeps firstgid below the flip and rotate bits.
        tileset.firstGid =
            quint32(integer(object, QStringLiteral("firstgid"), 0, 0x0fffffff).value_or(0));
        tileset.name = object.value(QStringLiteral("name")).toString();
        if (tileset.name.isEmpty())
            tileset.name = object.value(QStringLiteral("source")).toString();
        tileset.tileWidth =
            int(integer(object, QStringLiteral("tilewidth"), 0, 1 << 20).value_or(0));
        tileset.tileHeight =
            int(integer(object, QStringLiteral("tileheight"), 0, 1 << 20).value_or(0));
        tileset.tileCount =
            int(integer(object, QStringLiteral("tilecount"), 0, 0x0fffffff).value_or(0));
        // Each tile entry keeps its id and properties; entries with no properties are kept too.
        for (const QJsonValue &tile : object.value(QStringLiteral("tiles")).toArray())
            tileset.tiles.push_back({tile.toObject().value(QStringLiteral("id")).toInt(),
                                     propertiesOf(tile.toObject())});
        m_map.tilesets.push_back(tileset);
    }
    if (const Outcome<> layers =
            readLayers(root.value(QStringLiteral("layers")).toArray(), QStringLiteral("layers"));
        !layers.succeeded())
        return layers.failure();
    return std::move(m_map);
}

// The layer's ids as compact JSON writes an array of numbers, written
// straight: a QJsonArray of tens of thousands of values would be most of
// the time an export takes.
QByteArray idArray(const MapCells &map)
{
    // The cells go to ValueTexts as a byte view, with "," between them, inside the brackets
    // written here.
    QByteArray text = "[";
    ValueTexts::decimal(1).appendJoined(
        text, QByteArrayView(map.cells.data(), qsizetype(map.cells.size())), ",");
    text += ']';
    return text;
}

// A syntax error reports QJsonParseError's byte offset and text; valid JSON whose top level is not
// an object, such as an array, is refused before any Reader runs.
Outcome<TiledMap> parsed(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure::saying(QStringLiteral("not valid JSON at byte %1: %2")
                                   .arg(error.offset)
                                   .arg(error.errorString()));
    if (!document.isObject())
        return Failure::saying(QStringLiteral("the file holds no JSON object, not a Tiled map"));
    return Reader().read(document.object());
}

// Each tile that has properties becomes an entry with its number as "id", in the order given.
QJsonArray tilesArray(const std::vector<TiledMap::TileProperties> &tiles)
{
    QJsonArray array;
    for (const TiledMap::TileProperties &tile : tiles)
        array.append(QJsonObject{{QStringLiteral("id"), tile.tile},
                                 {QStringLiteral("properties"), propertiesArray(tile.properties)}});
    return array;
}

// Every object is written as a nameless point with zero size and rotation, keeping only its id,
// type, x and y, with its properties when it has any. The layer has the fixed id ObjectLayerId and
// the name TiledGameData::ObjectLayerName.
QJsonObject objectLayer(const std::vector<TiledMap::Object> &objects)
{
    QJsonArray array;
    for (const TiledMap::Object &object : objects) {
        QJsonObject written{
            {QStringLiteral("id"), object.id},     {QStringLiteral("name"), QString()},
            {QStringLiteral("type"), object.type}, {QStringLiteral("point"), true},
            {QStringLiteral("x"), object.x},       {QStringLiteral("y"), object.y},
            {QStringLiteral("width"), 0},          {QStringLiteral("height"), 0},
            {QStringLiteral("rotation"), 0},       {QStringLiteral("visible"), true},
        };
        if (!object.properties.empty())
            written.insert(QStringLiteral("properties"), propertiesArray(object.properties));
        array.append(written);
    }
    return {
        {QStringLiteral("id"), ObjectLayerId},
        {QStringLiteral("name"), TiledGameData::ObjectLayerName},
        {QStringLiteral("type"), QStringLiteral("objectgroup")},
        {QStringLiteral("draworder"), QStringLiteral("index")},
        {QStringLiteral("x"), 0},
        {QStringLiteral("y"), 0},
        {QStringLiteral("opacity"), 1},
        {QStringLiteral("visible"), true},
        {QStringLiteral("objects"), array},
    };
}

} // namespace

// Builds the whole map as JSON with an empty "data" array as a placeholder, writes it compactly,
// then splices in the id text. The tileset is one sheet image with first gid 1 and the grid's tile
// size; game data, when given, adds tile properties, the object layer and map properties.
QByteArray write(const MapCells &map, const QString &name, const QString &sheetImage,
                 const TiledGameData::Layers *gameData)
{
    QJsonObject tileset{
        {QStringLiteral("firstgid"), 1},
        {QStringLiteral("name"), name},
        {QStringLiteral("image"), sheetImage},
        {QStringLiteral("imagewidth"), Tiles::SheetWidth},
        {QStringLiteral("imageheight"), Tiles::SheetHeight},
        {QStringLiteral("tilewidth"), Tiles::TileSize},
        {QStringLiteral("tileheight"), Tiles::TileSize},
        {QStringLiteral("tilecount"), Tiles::TileCount},
        {QStringLiteral("columns"), Tiles::SheetColumns},
        {QStringLiteral("margin"), 0},
        {QStringLiteral("spacing"), 0},
    };
    // Tiles with flags only, and no "tiles" member when there are none.
    if (gameData && !gameData->tiles.empty())
        tileset.insert(QStringLiteral("tiles"), tilesArray(gameData->tiles));
    const QJsonObject layer{
        {QStringLiteral("id"), TileLayerId},
        {QStringLiteral("name"), name},
        {QStringLiteral("type"), QStringLiteral("tilelayer")},
        {QStringLiteral("width"), map.width},
        {QStringLiteral("height"), map.height},
        {QStringLiteral("x"), 0},
        {QStringLiteral("y"), 0},
        {QStringLiteral("opacity"), 1},
        {QStringLiteral("visible"), true},
        {QStringLiteral("data"), QJsonArray()},
    };
    QJsonArray layers{layer};
    // With game data the object layer is written even when empty, so nextlayerid below is 3;
    // without it, 2.
    if (gameData)
        layers.append(objectLayer(gameData->objects));
    QJsonObject root{
        {QStringLiteral("type"), QStringLiteral("map")},
        {QStringLiteral("version"), TiledVersion},
        {QStringLiteral("orientation"), QStringLiteral("orthogonal")},
        {QStringLiteral("renderorder"), QStringLiteral("right-down")},
        {QStringLiteral("width"), map.width},
        {QStringLiteral("height"), map.height},
        {QStringLiteral("tilewidth"), Tiles::TileSize},
        {QStringLiteral("tileheight"), Tiles::TileSize},
        {QStringLiteral("infinite"), false},
        {QStringLiteral("nextlayerid"), int(layers.size()) + 1},
        {QStringLiteral("nextobjectid"), gameData ? int(gameData->objects.size()) + 1 : 1},
        {QStringLiteral("tilesets"), QJsonArray{tileset}},
        {QStringLiteral("layers"), layers},
    };
    // The map properties are written whenever there is game data, even as an empty array.
    if (gameData)
        root.insert(QStringLiteral("properties"), propertiesArray(gameData->mapProperties));
    // The layer's ids go where its empty array stands. Compact JSON sorts
    // members: none before "layers" holds a name, and "data" is the layer's
    // first, so the first match is that array whatever the names hold.
    QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // The member's last two bytes are its "[]", which the id text, brackets included, replaces, so
    // the data member ends up holding the bracketed ids.
    const qsizetype data = text.indexOf(EmptyDataMember);
    text.replace(data + EmptyDataMember.size() - 2, 2, idArray(map));
    return text + '\n';
}

// Parses the whole file, game data included, but returns only the chosen layer's cells; the used
// tileset is not asked for.
Outcome<MapCells> read(const QByteArray &text, const QString &layer)
{
    const Outcome<TiledMap> map = parsed(text);
    if (!map.succeeded())
        return map.failure();
    return TiledLayers::cells(map.value(), layer);
}

Outcome<ImportedMap> readMap(const QByteArray &text, const ImportChoice &choice)
{
    // The same parse as read, then the cells and game data together through TiledLayers::imported.
    const Outcome<TiledMap> map = parsed(text);
    if (!map.succeeded())
        return map.failure();
    return TiledLayers::imported(map.value(), choice);
}

} // namespace TmjFormat

// SPDX-License-Identifier: MIT
#include "cli/TmxFormat.h"

#include "cli/TileNumbers.h"
#include "cli/TiledData.h"
#include "cli/TiledGameData.h"
#include "cli/TiledMap.h"
#include "core/files/ValueTexts.h"
#include "core/render/TileGeometry.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace TmxFormat {

namespace {

// Written as the map's version attribute; the reader never reads it back.
const QString TmxVersion = QStringLiteral("1.8");
// The ids of the layers written: the tiles, then the objects.
constexpr int TileLayerId = 1;
// write() derives nextlayerid from these ids: 2 for a map alone, 3 when the object layer follows.
constexpr int ObjectLayerId = 2;
// The layer's data element as written, up to its text.
constexpr QByteArrayView DataStart = "<data encoding=\"csv\">";

QString number(int value)
{
    return QString::number(value);
}

// Properties as Tiled writes them: a value of several lines as the
// element's text, and no type for a string.
void writeProperties(QXmlStreamWriter &xml, const TiledMap::Properties &properties)
{
    // An empty list writes nothing, not even an empty <properties> element, so a map, tile or
    // object without properties stays bare.
    if (properties.empty())
        return;
    xml.writeStartElement(QStringLiteral("properties"));
    for (const TiledMap::Property &property : properties) {
        // A value with a line break goes out as element text rather than a value attribute, so
        // readProperty, finding no value attribute, reads it back with readElementText.
        const bool lines = property.value.contains(QLatin1Char('\n'));
        if (lines)
            xml.writeStartElement(QStringLiteral("property"));
        else
            xml.writeEmptyElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), property.name);
        // The type attribute is left out for StringType; readProperty takes a missing type as
        // "string".
        if (property.type != TiledGameData::StringType)
            xml.writeAttribute(QStringLiteral("type"), property.type);
        // Name and type were written first because the writer accepts attributes only before any
        // content of the element.
        if (lines) {
            xml.writeCharacters(property.value);
            xml.writeEndElement();
        } else {
            xml.writeAttribute(QStringLiteral("value"), property.value);
        }
    }
    xml.writeEndElement();
}

void writeTiles(QXmlStreamWriter &xml, const std::vector<TiledMap::TileProperties> &tiles)
{
    // Each tile element carries its id within the tileset and its properties, in the order given;
    // readTile and readProperty read them back the same way.
    for (const TiledMap::TileProperties &tile : tiles) {
        xml.writeStartElement(QStringLiteral("tile"));
        xml.writeAttribute(QStringLiteral("id"), number(tile.tile));
        writeProperties(xml, tile.properties);
        xml.writeEndElement();
    }
}

void writeObjectLayer(QXmlStreamWriter &xml, const std::vector<TiledMap::Object> &objects)
{
    xml.writeStartElement(QStringLiteral("objectgroup"));
    xml.writeAttribute(QStringLiteral("id"), number(ObjectLayerId));
    // The object layer takes ObjectLayerId, the id that nextlayerid in write() counts past.
    xml.writeAttribute(QStringLiteral("name"), TiledGameData::ObjectLayerName);
    for (const TiledMap::Object &object : objects) {
        xml.writeStartElement(QStringLiteral("object"));
        xml.writeAttribute(QStringLiteral("id"), number(object.id));
        xml.writeAttribute(QStringLiteral("type"), object.type);
        // x and y use QString::number's default 'g' format with six significant digits, e.g.
        // 4095.5 is written as "4095.5".
        xml.writeAttribute(QStringLiteral("x"), QString::number(object.x));
        xml.writeAttribute(QStringLiteral("y"), QString::number(object.y));
        writeProperties(xml, object.properties);
        // An empty <point/> child marks each object as a point object; readShape maps it back to
        // Shape::Point.
        xml.writeEmptyElement(QStringLiteral("point"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

QByteArray layerCsv(const MapCells &map)
{
    // Laid out as Tiled writes it: a line per row, each but the last ending
    // in a comma.
    const ValueTexts ids = ValueTexts::decimal(1);
    // The text opens with a line break so the first row starts on a line of its own after the
    // <data> tag.
    QByteArray text = "\n";
    // Up to three digits and a comma a cell, and a line end a row.
    text.reserve(qsizetype(map.width) * map.height * 4 + map.height + 1);
    for (int row = 0; row < map.height; ++row) {
        // Cells are row-major, so row r starts at r * width; for a width of 10, row 2 is cells 20
        // to 29.
        ids.appendJoined(text, QByteArrayView(map.cells.data() + row * map.width, map.width), ",");
        // Every row but the last ends in ",\n" so all rows join into one comma-separated list; a 2
        // x 2 map gives "\na,b,\nc,d\n".
        text += row + 1 < map.height ? ",\n" : "\n";
    }
    return text;
}

// Reads the tilesets and tile layers of a TMX file; every check on the way
// reports the place of the element at fault.
class Reader
{
public:
    // The reader parses straight from the given bytes; read() moves the map out, so each Reader
    // serves one read.
    explicit Reader(const QByteArray &text) : m_xml(text) {}

    Outcome<TiledMap> read();

private:
    // What a layer's <data> element holds, and where its text starts.
    struct Data
    {
        QString encoding;
        QString compression;
        // Every Characters token up to the end of <data>, joined in order.
        QString text;
        // Line and 1-based column just after the start tag; CSV counting starts here, and base64
        // failures are reported here.
        int line = 0;
        int column = 0;
    };

    // Both return false so a check can end as return fail(...); only the latest failure is kept in
    // m_failure.
    bool fail(const QString &what);
    bool failAt(int line, int column, const QString &what);
    std::optional<int> size(const QString &element, const QString &attribute, int largest);
    bool checkTileSize(const QString &element);
    bool readMapElement();
    void readTileset();
    bool readLayer();
    bool readData();
    void readTile();
    void readObjectLayer();
    void readObject();
    void readShape(QStringView name);
    void readProperty(const QString &owner);
    bool decodeCsv(const Data &data, std::vector<quint32> *gids);
    bool decodeBase64(const Data &data, std::vector<quint32> *gids);

    QXmlStreamReader m_xml;
    // Set by failAt; read() returns it whenever a step reports false.
    Failure m_failure;
    // Filled in document order: tilesets, layers and object layers are pushed as their elements
    // open, and later children attach to the back of each list.
    TiledMap m_map;
    // Whether the last layer read has its <data> yet.
    bool m_layerHasData = true;
    // The elements open around the one being read, the map first.
    QStringList m_open;
};

// Stands for an element of a known name in a place where it means
// something else (a tile's collision shapes are no object layer), so its
// children are not read as those of the known one.
const QString Other = QStringLiteral("?");

double decimal(const QXmlStreamAttributes &attributes, const QString &name)
{
    // An absent or non-numeric attribute gives 0.
    return attributes.value(name).toDouble();
}

bool Reader::fail(const QString &what)
{
    // QXmlStreamReader counts columns from 0, so 1 is added to report them from 1 like the lines.
    return failAt(static_cast<int>(m_xml.lineNumber()), static_cast<int>(m_xml.columnNumber()) + 1,
                  what);
}

bool Reader::failAt(int line, int column, const QString &what)
{
    m_failure = Failure::at(line, column, what);
    return false;
}

std::optional<int> Reader::size(const QString &element, const QString &attribute, int largest)
{
    const QStringView text = m_xml.attributes().value(attribute);
    bool ok = false;
    const int value = text.toInt(&ok);
    // An absent attribute gets its own message; one that is not a whole number in 1..largest, as
    // width="0" or width="abc", gets the range message with its text quoted.
    if (text.isEmpty()) {
        fail(QStringLiteral("<%1> has no %2 attribute").arg(element, attribute));
        return std::nullopt;
    }
    if (!ok || value < 1 || value > largest) {
        fail(QStringLiteral("<%1> attribute %2=\"%3\": must be 1..%4")
                 .arg(element, attribute, text.toString())
                 .arg(largest));
        return std::nullopt;
    }
    return value;
}

bool Reader::checkTileSize(const QString &element)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // Either attribute may be missing; a present one must equal the text of TileSize exactly, so
    // "16" passes but "016" or "16.0" is refused, since texts are compared.
    for (const QString &attribute : {QStringLiteral("tilewidth"), QStringLiteral("tileheight")}) {
        if (!attributes.hasAttribute(attribute))
            continue;
        const QString value = attributes.value(attribute).toString();
        if (value != number(TileSize))
            return fail(QStringLiteral("<%1> attribute %2=\"%3\": tiles must be %4 x %4 pixels")
                            .arg(element, attribute, value)
                            .arg(TileSize));
    }
    return true;
}

bool Reader::readMapElement()
{
    const QString map = QStringLiteral("map");
    // readNextStartElement skips the prolog and comments; finding no element means an empty file
    // or an XML error.
    if (!m_xml.readNextStartElement())
        return fail(m_xml.hasError() ? m_xml.errorString()
                                     : QStringLiteral("the file holds no XML element"));
    if (m_xml.name() != map)
        return fail(QStringLiteral("the file starts with <%1>, not with a TMX <map>")
                        .arg(m_xml.name().toString()));
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QString orientation = attributes.value(QStringLiteral("orientation")).toString();
    // A missing orientation is taken as orthogonal.
    if (!orientation.isEmpty() && orientation != QStringLiteral("orthogonal"))
        return fail(QStringLiteral("<map> attribute orientation=\"%1\": only orthogonal maps "
                                   "are supported")
                        .arg(orientation));
    const QString infinite = attributes.value(QStringLiteral("infinite")).toString();
    // Only an absent infinite attribute or "0" passes.
    if (!infinite.isEmpty() && infinite != QStringLiteral("0"))
        return fail(QStringLiteral("<map> attribute infinite=\"%1\": infinite maps are not "
                                   "supported; give the map a fixed size")
                        .arg(infinite));
    // Tile size is checked before width and height, so a file wrong in both reports the tile size.
    if (!checkTileSize(map))
        return false;
    // Width is checked before height, each against its own bound.
    const std::optional<int> width = size(map, QStringLiteral("width"), TileNumbers::MaxColumns);
    if (!width)
        return false;
    const std::optional<int> height = size(map, QStringLiteral("height"), TileNumbers::MaxRows);
    if (!height)
        return false;
    m_map.width = *width;
    m_map.height = *height;
    return true;
}

void Reader::readTileset()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    TiledMap::Tileset tileset;
    // Absent attributes give 0 or an empty name; none of these values is checked here.
    tileset.firstGid = attributes.value(QStringLiteral("firstgid")).toUInt();
    tileset.name = attributes.value(QStringLiteral("name")).toString();
    // A tileset with no name, such as one given only by a source path, is named by that path.
    if (tileset.name.isEmpty())
        tileset.name = attributes.value(QStringLiteral("source")).toString();
    tileset.tileWidth = attributes.value(QStringLiteral("tilewidth")).toInt();
    tileset.tileHeight = attributes.value(QStringLiteral("tileheight")).toInt();
    tileset.tileCount = attributes.value(QStringLiteral("tilecount")).toInt();
    m_map.tilesets.push_back(tileset);
}

bool Reader::readLayer()
{
    // A new <layer> while the previous one still lacks <data> is refused here; read() makes the
    // same check after the last layer.
    if (!m_layerHasData)
        return fail(QStringLiteral("layer \"%1\" has no <data>").arg(m_map.layers.back().name));
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // width and height may be absent; a present one must equal the map's, compared as text, so
    // "08" for a map 8 wide fails.
    for (const auto &[attribute, expected] : {std::pair{QStringLiteral("width"), m_map.width},
                                              std::pair{QStringLiteral("height"), m_map.height}}) {
        const QString value = attributes.value(attribute).toString();
        if (!value.isEmpty() && value != number(expected))
            return fail(QStringLiteral("<layer> attribute %1=\"%2\": differs from the map's %3")
                            .arg(attribute, value)
                            .arg(expected));
    }
    TiledMap::Layer layer;
    layer.name = attributes.value(QStringLiteral("name")).toString();
    m_map.layers.push_back(std::move(layer));
    // Stays false until readData takes this layer's data; readData also uses it to refuse a second
    // <data>.
    m_layerHasData = false;
    return true;
}

bool Reader::readData()
{
    // Refused both before any layer and once the current layer has its data, which stops a second
    // <data> in one layer.
    if (m_map.layers.empty() || m_layerHasData)
        return fail(QStringLiteral("<data> outside a tile layer <layer>"));
    Data data;
    const QXmlStreamAttributes attributes = m_xml.attributes();
    data.encoding = attributes.value(QStringLiteral("encoding")).toString();
    data.compression = attributes.value(QStringLiteral("compression")).toString();
    // The checks run in order: no encoding, unknown encoding, compressed CSV, unknown compression;
    // the first fault found is reported.
    if (data.encoding.isEmpty())
        return fail(QStringLiteral("<data> has no encoding attribute: tiles as XML elements are "
                                   "not supported; use csv or base64"));
    if (data.encoding != QStringLiteral("csv") && data.encoding != QStringLiteral("base64"))
        return fail(QStringLiteral("<data> attribute encoding=\"%1\": must be csv or base64")
                        .arg(data.encoding));
    if (data.encoding == QStringLiteral("csv") && !data.compression.isEmpty())
        return fail(QStringLiteral("<data> attribute compression=\"%1\": csv data cannot be "
                                   "compressed")
                        .arg(data.compression));
    if (!data.compression.isEmpty() && data.compression != QStringLiteral("zlib") &&
        data.compression != QStringLiteral("gzip"))
        return fail(QStringLiteral("<data> attribute compression=\"%1\": must be zlib or gzip, "
                                   "or none")
                        .arg(data.compression));
    // The text starts right after the start tag, where the reader stands now.
    data.line = static_cast<int>(m_xml.lineNumber());
    data.column = static_cast<int>(m_xml.columnNumber()) + 1;
    // Text is gathered up to the end of <data>; this consumes that end tag, which is why read()
    // never pushes "data" onto m_open.
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            data.text += m_xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const QString child = m_xml.name().toString();
            // Any child element ends the read; <chunk> gets its own message because infinite maps
            // use it.
            return fail(child == QStringLiteral("chunk")
                            ? QStringLiteral("<data> holds <chunk> elements of an infinite map; "
                                             "give the map a fixed size")
                            : QStringLiteral("<data> holds a <%1> element; only csv or base64 "
                                             "text is supported")
                                  .arg(child));
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    // The start of the text is kept on the layer as well as used for decoding failures here.
    TiledMap::Layer &layer = m_map.layers.back();
    layer.line = data.line;
    layer.column = data.column;
    m_layerHasData = true;
    // Only csv and base64 get past the checks above, so anything but csv is base64.
    return data.encoding == QStringLiteral("csv") ? decodeCsv(data, &layer.gids)
                                                  : decodeBase64(data, &layer.gids);
}

Outcome<TiledMap> Reader::read()
{
    if (!readMapElement())
        return m_failure;
    // Every element below the map, layers inside groups included.
    m_open = {QStringLiteral("map")};
    // atEnd also turns true on an XML error, which is checked after the loop.
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        // Each end tag the loop sees pops the element it closes; elements read to their end by
        // readData or readElementText are never pushed, so the stack stays in step.
        if (token == QXmlStreamReader::EndElement && !m_open.isEmpty())
            m_open.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = m_xml.name();
        const QString parent = m_open.isEmpty() ? QString() : m_open.last();
        QString opened = name.toString();
        bool ok = true;
        if (name == QStringLiteral("tileset")) {
            readTileset();
        } else if (name == QStringLiteral("layer")) {
            ok = readLayer();
        } else if (name == QStringLiteral("data")) {
            // It reads up to its own end.
            if (!readData())
                return m_failure;
            continue;
        } else if (name == QStringLiteral("tile")) {
            // A <tile> outside a tileset is pushed as Other so its children are not taken for a
            // tileset tile's.
            if (parent == QStringLiteral("tileset"))
                readTile();
            else
                opened = Other;
        } else if (name == QStringLiteral("objectgroup")) {
            // An objectgroup inside a tile holds collision shapes; only one directly under the map
            // or a group is read as an object layer.
            if (parent == QStringLiteral("map") || parent == QStringLiteral("group"))
                readObjectLayer();
            else
                opened = Other;
        } else if (name == QStringLiteral("object")) {
            // Objects of a tile's collision group have parent Other and are skipped, and their
            // properties are dropped too, since the owner two levels up is then Other.
            if (parent == QStringLiteral("objectgroup"))
                readObject();
            else
                opened = Other;
        } else if (parent == QStringLiteral("object")) {
            // Any other child of an object may set its shape; names readShape does not know, such
            // as properties, leave the object unchanged.
            readShape(name);
        } else if (name == QStringLiteral("property") && parent == QStringLiteral("properties")) {
            // The owner sits two levels up, just above properties: map > properties > property
            // gives "map", tileset > tile > properties > property gives "tile".
            const QString owner = m_open.size() > 1 ? m_open[m_open.size() - 2] : QString();
            // Decided before readProperty, which, for a value held as text, moves the reader past
            // the element. A class property has neither; its nested properties are read by the
            // loop, and their owner is "property", so they are dropped.
            const bool hasText =
                !m_xml.attributes().hasAttribute(QStringLiteral("value")) &&
                m_xml.attributes().value(QStringLiteral("type")) != QStringLiteral("class");
            readProperty(owner);
            // Reading a multi-line value reads up to the property's end.
            if (hasText)
                continue;
        }
        // Only readLayer can clear ok here; the other readers report nothing.
        if (!ok)
            return m_failure;
        // Pushed even as Other, so the matching end tag pops it.
        m_open.append(opened);
    }
    if (m_xml.hasError()) {
        fail(QStringLiteral("not well-formed XML: %1").arg(m_xml.errorString()));
        return m_failure;
    }
    // The last layer may still lack its <data> if the document ended right after it.
    if (!m_layerHasData) {
        fail(QStringLiteral("layer \"%1\" has no <data>").arg(m_map.layers.back().name));
        return m_failure;
    }
    // Moved out, so the Reader is spent after one read().
    return std::move(m_map);
}

void Reader::readTile()
{
    // The id counts within the tileset and is 0 if absent; properties that follow are appended to
    // this last tile by readProperty.
    m_map.tilesets.back().tiles.push_back(
        {m_xml.attributes().value(QStringLiteral("id")).toInt(), {}});
}

void Reader::readObjectLayer()
{
    // Objects read next attach to this, the last object layer.
    m_map.objectLayers.push_back({m_xml.attributes().value(QStringLiteral("name")).toString(), {}});
}

void Reader::readObject()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    TiledMap::Object object;
    object.id = attributes.value(QStringLiteral("id")).toInt();
    object.name = attributes.value(QStringLiteral("name")).toString();
    object.type = attributes.value(QStringLiteral("type")).toString();
    // A missing type falls back to the class attribute.
    if (object.type.isEmpty())
        object.type = attributes.value(QStringLiteral("class")).toString();
    // Absent or unreadable coordinates become 0.
    object.x = decimal(attributes, QStringLiteral("x"));
    object.y = decimal(attributes, QStringLiteral("y"));
    object.height = decimal(attributes, QStringLiteral("height"));
    // A gid marks a tile object; a child element read by readShape can still change the shape.
    if (attributes.hasAttribute(QStringLiteral("gid")))
        object.shape = TiledMap::Object::Shape::Tile;
    m_map.objectLayers.back().objects.push_back(std::move(object));
}

void Reader::readShape(QStringView name)
{
    using Shape = TiledMap::Object::Shape;
    // Applies to the last object read, which is the one open around this child.
    TiledMap::Object &object = m_map.objectLayers.back().objects.back();
    if (name == QStringLiteral("point")) {
        object.shape = Shape::Point;
    } else if (name == QStringLiteral("ellipse")) {
        object.shape = Shape::Ellipse;
    } else if (name == QStringLiteral("text")) {
        object.shape = Shape::Text;
    } else if (name == QStringLiteral("polygon") || name == QStringLiteral("polyline")) {
        // Only the smallest x and y of the points are kept, as left and top; points="0,0 -8,4
        // 6,-2" gives left -8 and top -2. With no points, left and top keep their defaults.
        object.shape = name == QStringLiteral("polygon") ? Shape::Polygon : Shape::Polyline;
        const QString points = m_xml.attributes().value(QStringLiteral("points")).toString();
        bool first = true;
        for (const QString &point : points.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A point missing its y, as "5", reads y as 0, since value(1) of a one-item list is
            // empty.
            const QStringList xy = point.split(QLatin1Char(','));
            const double x = xy.value(0).toDouble();
            const double y = xy.value(1).toDouble();
            object.left = first ? x : std::min(object.left, x);
            object.top = first ? y : std::min(object.top, y);
            first = false;
        }
    }
}

void Reader::readProperty(const QString &owner)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    TiledMap::Property property;
    property.name = attributes.value(QStringLiteral("name")).toString();
    property.type = attributes.value(QStringLiteral("type")).toString();
    // A property with no type is taken as "string".
    if (property.type.isEmpty())
        property.type = QStringLiteral("string");
    // A value attribute wins; otherwise, unless the type is class, the value is the element's
    // text, and reading it moves past the property's end tag.
    if (attributes.hasAttribute(QStringLiteral("value")))
        property.value = attributes.value(QStringLiteral("value")).toString();
    else if (property.type != QStringLiteral("class"))
        property.value = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
    // Properties of any other owner, such as a tileset, a layer or a nested class member, are read
    // and then dropped.
    TiledMap::Properties *properties = nullptr;
    if (owner == QStringLiteral("map"))
        properties = &m_map.properties;
    else if (owner == QStringLiteral("tile"))
        properties = &m_map.tilesets.back().tiles.back().properties;
    else if (owner == QStringLiteral("object"))
        properties = &m_map.objectLayers.back().objects.back().properties;
    if (properties)
        properties->push_back(std::move(property));
}

bool Reader::decodeCsv(const Data &data, std::vector<quint32> *gids)
{
    // The layer must hold exactly width x height ids.
    const qsizetype wanted = qsizetype(m_map.width) * m_map.height;
    const QByteArray text = data.text.toUtf8();
    // Line and column follow the bytes of the UTF-8 text so a bad token is reported where it
    // stands; a newline resets the column to 1.
    int line = data.line;
    int column = data.column;
    qsizetype i = 0;
    gids->reserve(wanted);
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < text.size()) {
        const char c = text[i];
        // Separators and whitespace are skipped one byte at a time; empty fields such as ",," and
        // a trailing comma add no id.
        if (isSpace(c) || c == ',') {
            if (c == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
            ++i;
            continue;
        }
        qsizetype end = i;
        // A token runs to the next separator; in "1,x2,3" the second token is "x2" and fails with
        // its own line and column.
        while (end < text.size() && !isSpace(text[end]) && text[end] != ',')
            ++end;
        const QByteArrayView value(text.constData() + i, end - i);
        const std::optional<quint32> id = TileNumbers::parse(value);
        if (!id)
            return failAt(
                line, column,
                QStringLiteral("<data>: %1 is not a tile id").arg(TileNumbers::quoted(value)));
        // The check comes before the push, so with 4 ids wanted the fifth token is reported where
        // it stands.
        if (qsizetype(gids->size()) == wanted)
            return failAt(line, column,
                          QStringLiteral("<data>: more than the %1 x %2 = %3 tile ids the map "
                                         "needs")
                              .arg(m_map.width)
                              .arg(m_map.height)
                              .arg(wanted));
        gids->push_back(*id);
        // The column moves past the token's bytes so the next token's column is right.
        column += static_cast<int>(end - i);
        i = end;
    }
    // Too few ids are reported at the start of the data text, e.g. "3 tile ids where the 2 x 2 map
    // needs 4".
    if (qsizetype(gids->size()) != wanted)
        return failAt(data.line, data.column,
                      QStringLiteral("<data>: %1 tile ids where the %2 x %3 map needs %4")
                          .arg(gids->size())
                          .arg(m_map.width)
                          .arg(m_map.height)
                          .arg(wanted));
    return true;
}

bool Reader::decodeBase64(const Data &data, std::vector<quint32> *gids)
{
    // Decoding and decompression are left to TiledData::fromBase64, given the map's size; its
    // message is placed at the start of the data text, since it reports no position of its own.
    const Outcome<std::vector<quint32>> decoded =
        TiledData::fromBase64(data.text.toLatin1(), data.compression, m_map.width, m_map.height);
    if (!decoded.succeeded())
        return failAt(data.line, data.column, decoded.failure().message);
    *gids = decoded.value();
    return true;
}

} // namespace

QByteArray write(const MapCells &map, const QString &name, const QString &sheetImage,
                 const TiledGameData::Layers *gameData)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    // Indents one space per level.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();

    xml.writeStartElement(QStringLiteral("map"));
    xml.writeAttribute(QStringLiteral("version"), TmxVersion);
    xml.writeAttribute(QStringLiteral("orientation"), QStringLiteral("orthogonal"));
    xml.writeAttribute(QStringLiteral("renderorder"), QStringLiteral("right-down"));
    xml.writeAttribute(QStringLiteral("width"), number(map.width));
    xml.writeAttribute(QStringLiteral("height"), number(map.height));
    xml.writeAttribute(QStringLiteral("tilewidth"), number(TileSize));
    xml.writeAttribute(QStringLiteral("tileheight"), number(TileSize));
    xml.writeAttribute(QStringLiteral("infinite"), QStringLiteral("0"));
    // One past the last layer id written: 2 without game data, 3 with its object layer.
    xml.writeAttribute(QStringLiteral("nextlayerid"),
                       number((gameData ? ObjectLayerId : TileLayerId) + 1));
    // One past the object count, e.g. 4 for 3 objects.
    xml.writeAttribute(QStringLiteral("nextobjectid"),
                       number(gameData ? int(gameData->objects.size()) + 1 : 1));
    // Map properties go right after the map's start tag, before the tileset.
    if (gameData)
        writeProperties(xml, gameData->mapProperties);

    xml.writeStartElement(QStringLiteral("tileset"));
    xml.writeAttribute(QStringLiteral("firstgid"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("tilewidth"), number(TileSize));
    xml.writeAttribute(QStringLiteral("tileheight"), number(TileSize));
    xml.writeAttribute(QStringLiteral("tilecount"), number(Tiles::TileCount));
    xml.writeAttribute(QStringLiteral("columns"), number(Tiles::SheetColumns));
    xml.writeEmptyElement(QStringLiteral("image"));
    xml.writeAttribute(QStringLiteral("source"), sheetImage);
    xml.writeAttribute(QStringLiteral("width"), number(Tiles::SheetWidth));
    xml.writeAttribute(QStringLiteral("height"), number(Tiles::SheetHeight));
    // Tile properties sit inside the tileset, after its image.
    if (gameData)
        writeTiles(xml, gameData->tiles);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("layer"));
    xml.writeAttribute(QStringLiteral("id"), number(TileLayerId));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("width"), number(map.width));
    xml.writeAttribute(QStringLiteral("height"), number(map.height));
    xml.writeStartElement(QStringLiteral("data"));
    xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("csv"));
    // A stand-in the layer's ids replace once the document is written: they
    // need no escaping, and the writer's escaping of every character of them
    // was most of the time an export took.
    xml.writeCharacters(QStringLiteral("\n"));
    // The data element closes right after the one newline, so that newline directly follows
    // DataStart.
    xml.writeEndElement();
    xml.writeEndElement();
    // The object layer follows the tile layer, so it comes after the data element in the output.
    if (gameData)
        writeObjectLayer(xml, gameData->objects);

    xml.writeEndElement();
    xml.writeEndDocument();
    // The data element comes after every name, and a name's "<" is escaped:
    // the last match is the stand-in.
    const qsizetype data = out.lastIndexOf(DataStart);
    // One byte, the newline written above, is swapped for the whole CSV text. DataStart has to
    // match the writer's start tag byte for byte, quotes included, for the search to find it.
    out.replace(data + DataStart.size(), 1, layerCsv(map));
    return out;
}

Outcome<MapCells> read(const QByteArray &text, const QString &layer)
{
    // Each call parses the whole file with a fresh Reader; a failure is passed on unchanged.
    const Outcome<TiledMap> map = Reader(text).read();
    if (!map.succeeded())
        return map.failure();
    // Which layer is taken, and how its ids become cells, is left to TiledLayers::cells.
    return TiledLayers::cells(map.value(), layer);
}

Outcome<ImportedMap> readMap(const QByteArray &text, const ImportChoice &choice)
{
    const Outcome<TiledMap> map = Reader(text).read();
    if (!map.succeeded())
        return map.failure();
    // The game data and cells are taken from the parsed map by TiledLayers::imported as the choice
    // directs.
    return TiledLayers::imported(map.value(), choice);
}

} // namespace TmxFormat

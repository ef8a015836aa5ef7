// SPDX-License-Identifier: MIT
// A map's game data in Tiled maps: what export writes reads back whole, and
// the flags and objects of maps made in Tiled itself come in by the names
// and shapes found there, or are refused with the object at fault.
#include "cli/TiledGameData.h"
#include "cli/TmjFormat.h"
#include "cli/TmxFormat.h"
#include "core/gamedata/GameDataFile.h"
#include "tests/cli/CliSupport.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using CliSupport::cli;

namespace {

// The map is 10 x 6 cells; with the 16-pixel tiles of madeInTiled that is 160 x 96 pixels, so
// pixel 159, 95 is the last one inside and 160 or 96 is the first one outside, as the refusal rows
// below check.
constexpr int Width = 10;
constexpr int Height = 6;

// A level with flags renamed and set, kinds with and without properties,
// one kind without objects, ids out of order and objects in an order that
// is not their positions'.
GameData level()
{
    // Tile 0's 0x01 is one flag, tile 3's 0x81 is two (bit 0, solid by default, and bit 7, renamed
    // secret) and tile 255's 0xff is all eight. writtenAsTiledKeepsIt counts exactly these.
    GameData data;
    data.flagNames[7] = QStringLiteral("secret");
    data.flagNames[1] = QStringLiteral("oneway");
    data.attributes[0] = 0x01;
    data.attributes[3] = 0x81;
    data.attributes[255] = 0xff;
    data.kinds = {
        {QStringLiteral("coin"),
         7,
         QColor(0xe0, 0xc0, 0x20),
         {{QStringLiteral("value"), 10}, {QStringLiteral("sound"), 2}}},
        {QStringLiteral("player"), 2, QColor(0x20, 0x40, 0xe0), {}},
        {QStringLiteral("unused"), 9, QColor(0xff, 0xff, 0xff), {{QStringLiteral("speed"), 3}}},
    };
    // Each object is position, kind id, then one value per property of its kind. Coin (7) has
    // value and sound, so {255, 0} sets value to 255, the top of the byte range. 159, 95 is the
    // bottom-right pixel. The list order is neither by position nor by id, so exported object ids
    // must follow this order.
    data.objects = {
        {{144, 80}, 7, {255, 0}},
        {{0, 0}, 2, {}},
        {{32, 48}, 7, {10, 2}},
        {{159, 95}, 2, {}},
    };
    return data;
}

// The same cells on every call, so a read-back map can be compared against a fresh call.
MapCells cells()
{
    return CliSupport::cellsOf(Width, Height, 71);
}

using Writer = QByteArray (*)(const MapCells &, const QString &, const QString &,
                              const TiledGameData::Layers *);
using Reader = Outcome<ImportedMap> (*)(const QByteArray &, const ImportChoice &);

// A foreign TMX map of Width x Height cells of tile 1 from one tileset
// whose tiles hold tiles, then the layers given.
QByteArray madeInTiled(const QByteArray &tiles, const QByteArray &layers)
{
    // Every cell holds gid 2. With the tileset's firstgid of 1, that is tile 1, which foreignTmx
    // expects in all 60 cells. The width and height in the header text are written out as 10 and 6
    // and must agree with Width and Height.
    QByteArray csv;
    for (int cell = 0; cell < Width * Height; ++cell)
        csv += cell + 1 < Width * Height ? "2," : "2";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" orientation=\"orthogonal\" width=\"10\" height=\"6\" "
           "tilewidth=\"16\" tileheight=\"16\" infinite=\"0\">\n"
           " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" "
           "tilecount=\"256\" columns=\"32\">\n"
           "  <image source=\"t.png\" width=\"512\" height=\"128\"/>\n" +
           tiles +
           " </tileset>\n <layer id=\"1\" name=\"ground\" width=\"10\" height=\"6\">\n"
           "  <data encoding=\"csv\">" +
           csv + "</data>\n </layer>\n" + layers + "</map>\n";
}

// One tileset tile with the given property elements, to be passed as madeInTiled's tiles.
QByteArray tile(int id, const QByteArray &properties)
{
    return "  <tile id=\"" + QByteArray::number(id) + "\"><properties>" + properties +
           "</properties></tile>\n";
}

// A bool property, which foreign tiles use for flags. Passing false writes the property with the
// flag not set.
QByteArray boolean(const char *name, bool value = true)
{
    return QByteArray("<property name=\"") + name + "\" type=\"bool\" value=\"" +
           (value ? "true" : "false") + "\"/>";
}

// The value is raw text, so rows can write numbers outside a byte ("300", "-1").
QByteArray integer(const char *name, const QByteArray &value)
{
    return QByteArray("<property name=\"") + name + "\" type=\"int\" value=\"" + value + "\"/>";
}

// Each group gets id 5; the tests tell layers apart only by name.
QByteArray group(const char *name, const QByteArray &objects)
{
    return QByteArray(" <objectgroup id=\"5\" name=\"") + name + "\">\n" + objects +
           " </objectgroup>\n";
}

// An object: its attributes, then its inner elements (properties, shape).
QByteArray object(const QByteArray &attributes, const QByteArray &inner = "<point/>")
{
    // The default inner makes a point object. An empty inner leaves a rectangle, or a tile object
    // when the attributes carry a gid.
    return "  <object " + attributes + ">" + inner + "</object>\n";
}

// Starts from the default eight flag names and replaces only the bits given, matching how an
// import renames bits for new flag names.
GameRules::FlagNames namesWith(std::initializer_list<std::pair<int, const char *>> changed)
{
    GameRules::FlagNames names = GameRules::defaultFlagNames();
    for (const auto &[bit, name] : changed)
        names[bit] = QString::fromLatin1(name);
    return names;
}

// Kinds read from a foreign map take colours of their own: compared without
// them.
GameData withoutColours(GameData data)
{
    // Resets each colour to an invalid QColor, the same colour kind() gives, so expected kinds
    // built with kind() compare equal.
    for (ObjectKind &kind : data.kinds)
        kind.colour = QColor();
    return data;
}

// Each property is paired with 0, the value the foreign-map rows expect for the properties of
// kinds read from Tiled.
ObjectKind kind(const char *name, int id, QStringList properties = {})
{
    ObjectKind made{QString::fromLatin1(name), std::uint8_t(id), QColor(), {}};
    for (const QString &property : properties)
        made.properties.push_back({property, 0});
    return made;
}

} // namespace

// QTest::addColumn and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(GameData)
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Reader)

class TestTiledGameData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Round trips through the format writers and readers in memory, without the command line.
    void oursReadBack_data();
    void oursReadBack();
    void writtenAsTiledKeepsIt_data();
    void writtenAsTiledKeepsIt();
    void foreignTmx_data();
    void foreignTmx();
    void foreignJson_data();
    void foreignJson();
    void blocksTakeTheirObjects();

    // The same paths through the command line, with files in the temporary directory.
    void exportAndImport_data();
    void exportAndImport();
    void screensCarryTheirObjects();
    void withoutGameDataExportsAsBefore();
    void importWritesBothOrNeither();
    void importFromStandardInputCarriesCells();

private:
    // All files go into one directory that every test shares. Tests that check whether a file is
    // absent remove it first.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Created with the test object and deleted with it, which removes the directory and its files.
    std::unique_ptr<QTemporaryDir> m_dir = std::make_unique<QTemporaryDir>();
};

// Each of the three game-data sets is run through both formats. kindsOnly gives its kind id 255
// and its own colour, so our own round trip must keep ids at the top of the range and keep
// colours. Foreign maps do not keep colours.
void TestTiledGameData::oursReadBack_data()
{
    QTest::addColumn<Writer>("write");
    QTest::addColumn<Reader>("read");
    QTest::addColumn<GameData>("data");

    GameData visible = level();
    GameData flagsOnly;
    flagsOnly.attributes[17] = 0x40;
    GameData kindsOnly;
    kindsOnly.kinds = {kind("door", 255, {QStringLiteral("to")})};
    kindsOnly.kinds[0].colour = QColor(1, 2, 3);
    for (const auto &[name, write, read] :
         {std::tuple{"tmx", Writer(TmxFormat::write), Reader(TmxFormat::readMap)},
          std::tuple{"tmj", Writer(TmjFormat::write), Reader(TmjFormat::readMap)}}) {
        QTest::addRow("%s, a level", name) << write << read << visible;
        QTest::addRow("%s, flags only", name) << write << read << flagsOnly;
        QTest::addRow("%s, a kind without objects", name) << write << read << kindsOnly;
    }
}

void TestTiledGameData::oursReadBack()
{
    QFETCH(Writer, write);
    QFETCH(Reader, read);
    QFETCH(GameData, data);
    // The area is the whole map in cells and nothing is turned, so objects keep their pixel
    // positions.
    const TiledGameData::Layers layers =
        TiledGameData::forTiled(data, {Width, Height}, {0, 0, Width, Height}, false);
    const QByteArray text =
        write(cells(), QStringLiteral("level"), QStringLiteral("s.png"), &layers);
    // A default ImportChoice selects no object layer by name.
    const Outcome<ImportedMap> back = read(text, {});
    QVERIFY2(back.succeeded(), qPrintable(back.succeeded() ? QString() : back.failure().message));
    QCOMPARE(back.value().cells, cells());
    QVERIFY(back.value().gameData.has_value());
    // Compares everything, flag names and kind colours included, since our own export has to read
    // back whole.
    QCOMPARE(*back.value().gameData, data);
    // Our own files must come back without any warning.
    QVERIFY(back.value().warnings.isEmpty());
}

void TestTiledGameData::writtenAsTiledKeepsIt_data()
{
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QList<QByteArray>>("parts");
    // Ids 1 and 2 go to the ground and objects layers, and object ids 1 to 4 go in list order, so
    // the next ids are 3 and 5. Object 1 is the coin at 144, 80, the first in level(), not the
    // first by position.
    QTest::newRow("tmx") << Writer(TmxFormat::write)
                         << QList<QByteArray>{
                                "nextlayerid=\"3\" nextobjectid=\"5\"",
                                "<tile id=\"3\">\n   <properties>\n    <property name=\"solid\" "
                                "type=\"bool\" value=\"true\"/>\n    <property name=\"secret\" "
                                "type=\"bool\" value=\"true\"/>",
                                "<objectgroup id=\"2\" name=\"objects\">",
                                "<object id=\"1\" type=\"coin\" x=\"144\" y=\"80\">",
                                "<property name=\"value\" type=\"int\" value=\"255\"/>",
                                "<object id=\"4\" type=\"player\" x=\"159\" y=\"95\">\n   "
                                "<point/>",
                                "<property name=\"tesselwick_gamedata\">Tesselwick game data"};
    // In the JSON, tile 0 carries only solid, from its 0x01.
    QTest::newRow("tmj") << Writer(TmjFormat::write)
                         << QList<QByteArray>{
                                "\"nextlayerid\":3,\"nextobjectid\":5",
                                "\"tiles\":[{\"id\":0,\"properties\":[{\"name\":\"solid\","
                                "\"type\":\"bool\",\"value\":true}]}",
                                "\"name\":\"objects\",\"objects\":[{\"height\":0,\"id\":1,"
                                "\"name\":\"\",\"point\":true,\"properties\":[{\"name\":"
                                "\"value\",\"type\":\"int\",\"value\":255}",
                                "\"type\":\"objectgroup\"",
                                "\"id\":4,\"name\":\"\",\"point\":true,\"rotation\":0,"
                                "\"type\":\"player\"",
                                "{\"name\":\"tesselwick_gamedata\",\"type\":\"string\","
                                "\"value\":\"Tesselwick game data"};
}

void TestTiledGameData::writtenAsTiledKeepsIt()
{
    // The parts Tiled reads: typed properties, point objects with ids from 1
    // and the next ids past them, the object layer after the tile layer.
    QFETCH(Writer, write);
    // Each part is checked on its own, and a failing part is printed as the message.
    QFETCH(QList<QByteArray>, parts);
    // Built the same way oursReadBack builds it, over the whole map.
    const TiledGameData::Layers layers =
        TiledGameData::forTiled(level(), {Width, Height}, {0, 0, Width, Height}, false);
    const QByteArray text =
        write(cells(), QStringLiteral("level"), QStringLiteral("s.png"), &layers);
    for (const QByteArray &part : parts)
        QVERIFY2(text.contains(part), part.constData());
    // Only the tiles with flags are written.
    QCOMPARE(text.count("\"bool\""), 1 + 2 + 8);
}

// Each row is a foreign TMX map, the object layer to pick (empty means the default), the game data
// expected, the warnings expected, and the start of the refusal message when the map must be
// refused.
void TestTiledGameData::foreignTmx_data()
{
    QTest::addColumn<QByteArray>("tmx");
    QTest::addColumn<QString>("objects");
    // What comes in, unless refused says why it is refused.
    QTest::addColumn<GameData>("expected");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("refused");

    // A placeholder for rows that are refused. foreignTmx returns before it compares this.
    const GameData none;
    {
        GameData flags;
        // 0x05 is bit 0 (solid) plus bit 2, so ladder's default bit is 2. 0x10 means water is bit
        // 4. Solid set to false on tile 7 sets nothing.
        flags.attributes[2] = 0x05;
        flags.attributes[7] = 0x10;
        QTest::newRow("flags of default names keep their bits")
            << madeInTiled(tile(2, boolean("ladder") + boolean("solid")) +
                               tile(7, boolean("water") + boolean("solid", false)),
                           {})
            << QString() << flags << QStringList() << QString();
    }
    {
        GameData flags;
        // Solid and door keep their default bits 0 and 5. Bits 1 and 2, whose default names this
        // map does not use, go to slippery and ice in order of appearance. That gives 0x03 for
        // tile 1 and 0x04 | 0x20 = 0x24 for tile 4.
        flags.flagNames = namesWith({{1, "slippery"}, {2, "ice"}});
        flags.attributes[1] = 0x03;
        flags.attributes[4] = 0x24;
        QTest::newRow("new names take the free bits in order")
            << madeInTiled(tile(1, boolean("solid") + boolean("slippery")) +
                               tile(4, boolean("ice") + boolean("door")),
                           {})
            << QString() << flags << QStringList() << QString();
    }
    // Nine different names do not fit the eight bits of a tile's attribute byte. The message lists
    // them all.
    QTest::newRow("nine names are refused")
        << madeInTiled(tile(0, boolean("a") + boolean("b") + boolean("c") + boolean("d")) +
                           tile(1, boolean("e") + boolean("f") + boolean("g") + boolean("h") +
                                       boolean("i")),
                       {})
        << QString() << none << QStringList()
        << QStringLiteral("the tiles have 9 boolean properties (a, b, c, d, e, f, g, h, i)");
    {
        GameData flags;
        flags.attributes[2] = 0x01;
        // The string label and the int hp are both ignored, but only one warning is given, naming
        // the first (tile 1's label). Tile 2 keeps its solid bit.
        QTest::newRow("other tile properties, one warning")
            << madeInTiled(tile(1, "<property name=\"label\" value=\"rock\"/>") +
                               tile(2, integer("hp", "3") + boolean("solid")),
                           {})
            << QString() << flags
            << QStringList{QStringLiteral("tile properties that are not flags are ignored (the "
                                          "first: tile 1's \"label\")")}
            << QString();
    }
    {
        // Kind ids and property lists grow as objects are read: coin is 0 and player is 1, the
        // class attribute also names a kind, and sound joins coin after value. Properties an
        // object lacks come in as 0. Positions 159.9, 95.5 truncate to 159, 95, still inside.
        GameData things;
        things.kinds = {kind("coin", 0, {QStringLiteral("value"), QStringLiteral("sound")}),
                        kind("player", 1)};
        things.objects = {{{16, 32}, 0, {5, 0}}, {{0, 0}, 1, {}}, {{159, 95}, 0, {0, 2}}};
        QTest::newRow("kinds and properties in order of first appearance")
            << madeInTiled(
                   {}, group("things", object("id=\"1\" type=\"coin\" x=\"16\" y=\"32\"",
                                              "<properties>" + integer("value", "5") +
                                                  "</properties><point/>") +
                                           object("id=\"2\" class=\"player\" x=\"0\" y=\"0\"") +
                                           object("id=\"3\" type=\"coin\" x=\"159.9\" y=\"95.5\"",
                                                  "<properties>" + integer("sound", "2") +
                                                      "</properties><point/>")))
            << QString() << things << QStringList() << QString();
    }
    {
        // Rectangle 10.7, 20.2 becomes 10, 20. The polygon at 40, 40 with smallest point offsets
        // -8 and -3 becomes 32, 37. The polyline's smallest offsets are 0, so it stays at 40, 30.
        // The tile object at y 48 with height 16 has its top at 32. All six are counted in a
        // single warning.
        GameData shapes;
        shapes.kinds = {kind("thing", 0)};
        for (const QPoint at : {QPoint(10, 20), QPoint(5, 6), QPoint(32, 37), QPoint(40, 30),
                                QPoint(1, 2), QPoint(16, 32)})
            shapes.objects.push_back({at, 0, {}});
        QTest::newRow("shapes come in at their top-left corner, one warning")
            << madeInTiled({},
                           group("shapes",
                                 object("id=\"1\" type=\"thing\" x=\"10.7\" y=\"20.2\" width=\"9\" "
                                        "height=\"9\"",
                                        {}) +
                                     object("id=\"2\" type=\"thing\" x=\"5\" y=\"6\" width=\"9\" "
                                            "height=\"9\"",
                                            "<ellipse/>") +
                                     object("id=\"3\" type=\"thing\" x=\"40\" y=\"40\"",
                                            "<polygon points=\"0,0 -8,4 6,-3\"/>") +
                                     object("id=\"4\" type=\"thing\" x=\"40\" y=\"30\"",
                                            "<polyline points=\"0,0 4,4\"/>") +
                                     object("id=\"5\" type=\"thing\" x=\"1\" y=\"2\" width=\"30\" "
                                            "height=\"10\"",
                                            "<text>hello</text>") +
                                     object("id=\"6\" type=\"thing\" gid=\"3\" x=\"16\" y=\"48\" "
                                            "width=\"16\" height=\"16\"",
                                            {})))
            << QString() << shapes
            << QStringList{QStringLiteral(
                   "6 of the objects of layer \"shapes\" are shapes, text or "
                   "tiles: each comes in as a point at its top-left "
                   "corner, its shape dropped")}
            << QString();
    }
    {
        // Both groups sit after the ground layer, but the collision group inside tile 5 comes
        // earlier in the file. The default row still picks "first", which shows tile collision
        // groups are not counted as object layers.
        GameData second;
        second.kinds = {kind("exit", 0)};
        second.objects = {{{8, 8}, 0, {}}};
        const QByteArray two = group("first", object("id=\"1\" type=\"coin\" x=\"0\" y=\"0\"")) +
                               group("second", object("id=\"2\" type=\"exit\" x=\"8\" y=\"8\""));
        // A tile's collision shapes are no object layer.
        const QByteArray collision =
            "  <tile id=\"5\"><objectgroup draworder=\"index\"><object id=\"1\" x=\"0\" y=\"0\" "
            "width=\"16\" height=\"16\"><ellipse/></object></objectgroup></tile>\n";
        QTest::newRow("--objects names the layer")
            << madeInTiled(collision, two) << "second" << second << QStringList() << QString();
        GameData first;
        first.kinds = {kind("coin", 0)};
        first.objects = {{{0, 0}, 0, {}}};
        QTest::newRow("the first object layer by default")
            << madeInTiled(collision, two) << QString() << first << QStringList() << QString();
        // This map has no collision tile, and the message lists the object layers that are there.
        QTest::newRow("an object layer that is not there")
            << madeInTiled({}, two) << "third" << none << QStringList()
            << QStringLiteral("no object layer \"third\"; the map's object layers: \"first\", "
                              "\"second\"");
    }
    // Each refusal row puts its objects in a layer named "things" and expects no warnings.
    const auto refusal = [&](const char *row, const QByteArray &objects, const QString &says) {
        QTest::newRow(row) << madeInTiled({}, group("things", objects)) << QString() << none
                           << QStringList() << says;
    };
    // Object property values must fit a byte, 0..255. When the object has a name, the message
    // gives it after the id.
    refusal("a value above 255",
            object("id=\"3\" name=\"gem\" type=\"coin\" x=\"0\" y=\"0\"",
                   "<properties>" + integer("value", "300") + "</properties><point/>"),
            QStringLiteral("object 3 \"gem\" of layer \"things\": property \"value\" is 300, "
                           "outside 0..255"));
    refusal("a negative value",
            object("id=\"4\" type=\"coin\" x=\"0\" y=\"0\"",
                   "<properties>" + integer("value", "-1") + "</properties><point/>"),
            QStringLiteral("object 4 of layer \"things\": property \"value\" is -1"));
    refusal("a float property",
            object("id=\"5\" type=\"coin\" x=\"0\" y=\"0\"",
                   "<properties><property name=\"speed\" type=\"float\" value=\"1.5\"/>"
                   "</properties><point/>"),
            QStringLiteral("object 5 of layer \"things\": property \"speed\" is not an integer"));
    refusal("a string property",
            object("id=\"6\" type=\"coin\" x=\"0\" y=\"0\"",
                   "<properties><property name=\"to\" value=\"level2\"/></properties><point/>"),
            QStringLiteral("object 6 of layer \"things\": property \"to\" is not an integer"));
    // x 160 is one past the last pixel column, 159.
    refusal("right of the map", object("id=\"7\" type=\"coin\" x=\"160\" y=\"0\""),
            QStringLiteral("object 7 of layer \"things\" at 160, 0 is outside the 160 x 96 "
                           "pixels of the map"));
    // A tile object is placed by its bottom-left corner, so y 8 with height 16 puts its top at -8.
    // The message reports that top-left point.
    refusal("above the map, by its bottom-left corner",
            object("id=\"8\" name=\"tree\" type=\"coin\" gid=\"2\" x=\"0\" y=\"8\" width=\"16\" "
                   "height=\"16\"",
                   {}),
            QStringLiteral("object 8 \"tree\" of layer \"things\" at 0, -8 is outside"));
    // Without type or class there is no kind to put the object in.
    refusal("no type", object("id=\"9\" x=\"0\" y=\"0\""),
            QStringLiteral("object 9 of layer \"things\" has no type (or class) to name its "
                           "kind"));
    // A space makes the type unusable as a kind name, and the object is refused rather than
    // renamed.
    refusal("a type that is no name", object("id=\"10\" type=\"big coin\" x=\"0\" y=\"0\""),
            QStringLiteral("object 10 of layer \"things\": the type \"big coin\" is not a name"));
}

void TestTiledGameData::foreignTmx()
{
    QFETCH(QByteArray, tmx);
    QFETCH(QString, objects);
    QFETCH(GameData, expected);
    QFETCH(QStringList, warnings);
    QFETCH(QString, refused);
    // The second field of ImportChoice carries the object layer named by the row, or an empty
    // string for the default layer.
    const Outcome<ImportedMap> read = TmxFormat::readMap(tmx, {QString(), objects});
    // Refusals are matched by prefix, so rows give only the start of the message.
    if (!refused.isEmpty()) {
        QVERIFY(!read.succeeded());
        QVERIFY2(read.failure().message.startsWith(refused), qPrintable(read.failure().message));
        return;
    }
    QVERIFY2(read.succeeded(), qPrintable(read.succeeded() ? QString() : read.failure().message));
    // gid 2 with firstgid 1 gives tile 1 in each of the 60 cells.
    QCOMPARE(read.value().cells.cells, std::vector<std::uint8_t>(Width * Height, 1));
    QVERIFY(read.value().gameData.has_value());
    QCOMPARE(withoutColours(*read.value().gameData), expected);
    QCOMPARE(read.value().warnings, warnings);
}

void TestTiledGameData::foreignJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<GameData>("expected");
    QTest::addColumn<QString>("refused");

    // The JSON map's tile 4 has hazard and deep. Its object layer is nested inside a group layer,
    // so the reader has to look inside groups to find it.
    const QByteArray head = R"({"type":"map","orientation":"orthogonal","width":10,"height":6,
        "tilewidth":16,"tileheight":16,"infinite":false,
        "tilesets":[{"firstgid":1,"name":"t","tilewidth":16,"tileheight":16,"tilecount":256,
          "tiles":[{"id":4,"properties":[{"name":"hazard","type":"bool","value":true},
                                         {"name":"deep","type":"bool","value":true}]}]}],
        "layers":[{"type":"tilelayer","name":"ground","width":10,"height":6,
          "data":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
                  1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]},
          {"type":"group","name":"g","layers":[{"type":"objectgroup","name":"things",
            "objects":)";
    // Solid does not appear in this map, so deep, the one new name, takes the free bit 0. Hazard
    // keeps its default bit 3, so tile 4 gets 0x08 | 0x01 = 0x09.
    GameData expected;
    expected.flagNames = namesWith({{0, "deep"}});
    expected.attributes[4] = 0x09;
    expected.kinds = {kind("bat", 0, {QStringLiteral("hp")}), kind("key", 1)};
    // The polygon at 40.5, 20 with smallest offsets -7, -6 comes in at 33, 14 after truncation.
    // The key tile at y 16 with height 16 has its top at 0. The ellipse at 2.9, 3.1 comes in at 2,
    // 3 with hp 0.
    expected.objects = {{{33, 14}, 0, {4}}, {{16, 0}, 1, {}}, {{2, 3}, 0, {0}}};
    QTest::newRow("flags, shapes, tile objects and classes in a group") << head + R"([
              {"id":1,"type":"bat","x":40.5,"y":20,"polygon":[{"x":-7,"y":-6},{"x":3,"y":0}],
               "properties":[{"name":"hp","type":"int","value":4}]},
              {"id":2,"class":"key","x":16,"y":16,"gid":9,"width":16,"height":16},
              {"id":3,"type":"bat","x":2.9,"y":3.1,"ellipse":true,"width":4,"height":4}]}]}]})"
                                                                        << expected << QString();
    // Bools count as flags only on tiles. On an object, a bool is refused like any other
    // non-integer.
    QTest::newRow("a bool on an object")
        << head + R"([{"id":12,"name":"b","type":"bat","x":0,"y":0,"point":true,
              "properties":[{"name":"awake","type":"bool","value":true}]}]}]}]})"
        << GameData()
        << QStringLiteral("object 12 \"b\" of layer \"things\": property \"awake\" "
                          "is not an integer");
    // y 96 is one past the last pixel row, 95.
    QTest::newRow("below the map")
        << head + R"([{"id":13,"type":"bat","x":0,"y":96,"point":true}]}]}]})" << GameData()
        << QStringLiteral("object 13 of layer \"things\" at 0, 96 is outside");
}

// Refused rows are matched by prefix, as in foreignTmx.
void TestTiledGameData::foreignJson()
{
    QFETCH(QByteArray, json);
    QFETCH(GameData, expected);
    QFETCH(QString, refused);
    const Outcome<ImportedMap> read = TmjFormat::readMap(json, {});
    if (!refused.isEmpty()) {
        QVERIFY(!read.succeeded());
        QVERIFY2(read.failure().message.startsWith(refused), qPrintable(read.failure().message));
        return;
    }
    QVERIFY2(read.succeeded(), qPrintable(read.succeeded() ? QString() : read.failure().message));
    QCOMPARE(withoutColours(*read.value().gameData), expected);
    // Only the count is checked: the accepted row, with its shapes and tile object, gives exactly
    // one warning.
    QCOMPARE(read.value().warnings.size(), 1);
}

void TestTiledGameData::blocksTakeTheirObjects()
{
    // A region or a screen holds the objects inside it, placed from its
    // corner; a block turned to columns turns them too; hidden ones never.
    GameData data = level();
    // x 200 lies past the map's 160 pixels, so this object is hidden from every area.
    data.objects.push_back({{200, 10}, 2, {}});
    // Lists the positions forTiled gives for an area in cells, truncated to whole pixels, in the
    // order of data.objects.
    const auto positions = [&](QRect area, bool turned) {
        QList<QPoint> found;
        for (const TiledMap::Object &object :
             TiledGameData::forTiled(data, {Width, Height}, area, turned).objects)
            found.append(QPoint(int(object.x), int(object.y)));
        return found;
    };
    QCOMPARE(positions({0, 0, Width, Height}, false),
             (QList<QPoint>{{144, 80}, {0, 0}, {32, 48}, {159, 95}}));
    // Cells 2, 3 to 9, 5 are pixels 32..159 by 48..95. Positions are relative to that corner, so
    // 144, 80 becomes 112, 32, 32, 48 becomes 0, 0 and 159, 95 becomes 127, 47. The object at 0, 0
    // is left out.
    QCOMPARE(positions({2, 3, 8, 3}, false), (QList<QPoint>{{112, 32}, {0, 0}, {127, 47}}));
    // Turned, x and y swap: 112, 32 becomes 32, 112.
    QCOMPARE(positions({2, 3, 8, 3}, true), (QList<QPoint>{{32, 112}, {0, 0}, {47, 127}}));
    // The area covers pixels 0..31 by 0..47, so the object at 32, 48 falls just outside it.
    QCOMPARE(positions({0, 0, 2, 3}, false), (QList<QPoint>{{0, 0}}));
    // Only the object at 200, 10 is counted. level() on its own has nothing hidden, so it gives no
    // warning.
    QCOMPARE(TiledGameData::hiddenWarning(data, {Width, Height}),
             QStringLiteral("1 object stands outside the 10 x 6 map and is left out"));
    QVERIFY(TiledGameData::hiddenWarning(level(), {Width, Height}).isEmpty());
}

void TestTiledGameData::exportAndImport_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("tmx") << QStringLiteral("tmx");
    QTest::newRow("tmj") << QStringLiteral("tmj");
}

void TestTiledGameData::exportAndImport()
{
    QFETCH(QString, format);
    // The game data is written beside the map under the same base name, which is where export
    // looks for it and where import writes it (back.map gives back.gamedata).
    const QByteArray map = CliSupport::plainMap(Width, Height, 72);
    const QByteArray data = GameDataFile::encode(level());
    TestFiles::write(path(QStringLiteral("level.map")), map);
    TestFiles::write(path(QStringLiteral("level.gamedata")), data);
    const QString exported = path(QStringLiteral("out.") + format);
    CliSupport::Run run = cli({QStringLiteral("export"), path(QStringLiteral("level.map")),
                               QStringLiteral("-f"), format, QStringLiteral("-o"), exported});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The level has no hidden objects, so the export must give no warning.
    QVERIFY(run.err.isEmpty());
    run = cli({QStringLiteral("import"), exported, QStringLiteral("-o"),
               path(QStringLiteral("back.map"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(run.err.isEmpty());
    QCOMPARE(TestFiles::readAll(path(QStringLiteral("back.map"))), map);
    // The game data must come back as exactly the same encoded bytes.
    QCOMPARE(TestFiles::readAll(path(QStringLiteral("back.gamedata"))), data);
}

void TestTiledGameData::screensCarryTheirObjects()
{
    // Each screen's file holds the objects on it, placed from its corner;
    // an object hidden outside the map is left out with a warning.
    GameData data = level();
    // x 400 is outside the 160-pixel map, which gives the one warning.
    data.objects.push_back({{400, 20}, 2, {}});
    TestFiles::write(path(QStringLiteral("cut.map")), CliSupport::plainMap(Width, Height, 74));
    TestFiles::write(path(QStringLiteral("cut.gamedata")), GameDataFile::encode(data));
    CliSupport::Run run =
        cli({QStringLiteral("export"), path(QStringLiteral("cut.map")), QStringLiteral("-f"),
             QStringLiteral("tmj"), QStringLiteral("--screens"), QStringLiteral("5x3")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.endsWith("warning: 1 object stands outside the 10 x 6 map and is left out\n"),
             run.err.constData());
    // 5 x 3 cells make 80 x 48-pixel screens: 0 is top-left and 1 is top-right (empty), then 2 and
    // 3 below them. 32, 48 lands at 32, 0 on screen 2. 144, 80 and 159, 95 land at 64, 32 and 79,
    // 47 on screen 3.
    const QList<QList<QPoint>> expected = {{{0, 0}}, {}, {{32, 0}}, {{64, 32}, {79, 47}}};
    for (int screen = 0; screen < expected.size(); ++screen) {
        const Outcome<ImportedMap> read = TmjFormat::readMap(
            TestFiles::readAll(path(QStringLiteral("cut_%1.tmj").arg(screen))), {});
        QVERIFY(read.succeeded());
        QList<QPoint> found;
        for (const MapObject &object : read.value().gameData->objects)
            found.append(object.position);
        QCOMPARE(found, expected[screen]);
    }
}

void TestTiledGameData::withoutGameDataExportsAsBefore()
{
    // No file beside the map, or one with nothing in it: the same bytes.
    TestFiles::write(path(QStringLiteral("plain.map")), CliSupport::plainMap(Width, Height, 73));
    for (const QString &format : {QStringLiteral("tmx"), QStringLiteral("tmj")}) {
        // With no -o, the output goes beside the map with the format as its extension.
        const QString output = path(QStringLiteral("plain.") + format);
        CliSupport::Run run = cli({QStringLiteral("export"), path(QStringLiteral("plain.map")),
                                   QStringLiteral("-f"), format});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QByteArray before = TestFiles::readAll(output);
        // With no game-data file, no object layer is written.
        QVERIFY(!before.contains("objects"));
        TestFiles::write(path(QStringLiteral("plain.gamedata")), GameDataFile::encode(GameData()));
        run = cli({QStringLiteral("export"), path(QStringLiteral("plain.map")),
                   QStringLiteral("-f"), format});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(TestFiles::readAll(output), before);
        // Removed so that the next format starts again with no game-data file.
        QFile::remove(path(QStringLiteral("plain.gamedata")));
    }
    // A damaged one is named, and nothing is written.
    TestFiles::write(path(QStringLiteral("plain.gamedata")),
                     "Tesselwick game data 1\ntile 300 1\n");
    // Removed first, so that its absence afterwards shows the failed export wrote nothing.
    QFile::remove(path(QStringLiteral("plain.tmx")));
    const CliSupport::Run run = cli({QStringLiteral("export"), path(QStringLiteral("plain.map")),
                                     QStringLiteral("-f"), QStringLiteral("tmx")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("plain.gamedata: line 2: "), run.err.constData());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("plain.tmx"))));
}

void TestTiledGameData::importWritesBothOrNeither()
{
    const QString target = path(QStringLiteral("made.map"));
    const QString beside = path(QStringLiteral("made.gamedata"));
    // Writes the TMX to in.tmx and imports it to made.map, whose game-data file is made.gamedata.
    const auto import = [&](const QByteArray &tmx) {
        TestFiles::write(path(QStringLiteral("in.tmx")), tmx);
        return cli({QStringLiteral("import"), path(QStringLiteral("in.tmx")), QStringLiteral("-o"),
                    target});
    };
    // Nothing to keep: no file beside.
    CliSupport::Run run = import(madeInTiled({}, {}));
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(beside));
    // A refusal writes neither.
    QFile::remove(target);
    // Removing target first makes the check below meaningful. The object at x 999 is refused, so
    // neither made.map nor made.gamedata is written, even though the tile has a flag.
    run = import(madeInTiled(tile(1, boolean("solid")),
                             group("o", object("id=\"1\" type=\"x\" x=\"999\" y=\"0\""))));
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(beside));
    // Flags: both.
    run = import(madeInTiled(tile(1, boolean("solid")), {}));
    QVERIFY2(run.exitCode == 0, run.err.constData());
    GameData flagged;
    flagged.attributes[1] = 1;
    // Tile 1's solid is bit 0, so the file written beside the map holds attributes[1] = 1.
    QCOMPARE(TestFiles::readAll(beside), GameDataFile::encode(flagged));
    // Nothing to keep again: the file already there follows the map.
    run = import(madeInTiled({}, {}));
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Importing a map with no game data still rewrites the existing file, now as empty game data,
    // so stale flags do not stay beside the new map.
    QCOMPARE(TestFiles::readAll(beside), GameDataFile::encode(GameData()));
}

void TestTiledGameData::importFromStandardInputCarriesCells()
{
    const QByteArray tmx = madeInTiled(tile(1, boolean("solid")), {});
    // "-" reads the map from standard input. -f names the format, since there is no file extension
    // to go by.
    const CliSupport::Run run =
        cli({QStringLiteral("import"), QStringLiteral("-"), QStringLiteral("-f"),
             QStringLiteral("tmx"), QStringLiteral("-o"), path(QStringLiteral("piped.map"))},
            QString(), tmx);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(QFileInfo::exists(path(QStringLiteral("piped.map"))));
    // Only the map is written, and no game-data file beside it, even though tile 1 has a flag.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("piped.gamedata"))));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTiledGameData)
#include "tst_tiledgamedata.moc"

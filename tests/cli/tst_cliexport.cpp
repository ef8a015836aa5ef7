// SPDX-License-Identifier: MIT
// The layouts and packing of export called directly: which cells each block
// holds, the run-length packing against its C decoder, and the dialects no
// Debian assembler can check against files reviewed by hand.
#include "cli/AssemblerDialects.h"
#include "cli/Formats.h"
#include "cli/MapExport.h"
#include "cli/MapLayout.h"
#include "cli/RunLength.h"
#include "cli/decoders/tesselwick_unrle.h"
#include "tests/cli/CliSupport.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Folder of hand-reviewed assembly files that the golden tests compare whole outputs against. Its
// path comes from the TESSELWICK_DIALECT_DATA macro at build time.
const QString DialectFolder = QStringLiteral(TESSELWICK_DIALECT_DATA);

// A w x h map whose cell (c, r) is r * 16 + c, so each cell says where it was.
MapCells numberedMap(int width, int height)
{
    MapCells map;
    map.width = width;
    map.height = height;
    // The tile is row * 16 + column, cast to a byte, so it is unique only while the width stays at
    // most 16. On the 20 x 3 maps, cell (19, 0) and cell (3, 1) both hold 19. On the 256 x 128 map
    // the values wrap.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            map.cells.push_back(static_cast<std::uint8_t>(row * 16 + column));
    return map;
}

// Casts each int to a byte, so the expected blocks can be written as short int lists. A value
// outside 0..255 wraps, for example 256 becomes 0.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> result;
    for (const int value : values)
        result.push_back(static_cast<std::uint8_t>(value));
    return result;
}

// Copies a byte vector into a QByteArray so that QCOMPARE prints both sides as bytes when blocks
// differ.
QByteArray byteArray(const std::vector<std::uint8_t> &values)
{
    return QByteArray(reinterpret_cast<const char *>(values.data()),
                      static_cast<qsizetype>(values.size()));
}

// A run of count equal bytes, to reach the run-length limits exactly.
QByteArray repeated(int count, char value)
{
    return QByteArray(count, value);
}

// Bytes 1, 2, 3 and so on, where no two neighbours are equal, so the packer can only copy them and
// never finds a run. The tests ask for at most 128, so the cast never wraps.
QByteArray distinct(int count)
{
    QByteArray result;
    for (int i = 0; i < count; ++i)
        result += static_cast<char>(i + 1);
    return result;
}

// The decoder gets no output length, so out is sized to the raw length beforehand. It returns
// where it stopped reading. The difference from begin is the number of packed bytes it used,
// terminator included. The tests compare that with the packed size to show the decoder stops at
// the block's end.
QByteArray unpacked(const QByteArray &packed, qsizetype size, qsizetype *consumed)
{
    QByteArray out(size, '\0');
    const auto *begin = reinterpret_cast<const unsigned char *>(packed.constData());
    const unsigned char *end =
        tesselwick_unrle(begin, reinterpret_cast<unsigned char *>(out.data()));
    *consumed = end - begin;
    return out;
}

// Each tile's flags 255 minus its number, so each flag byte says its tile.
GameData flagged()
{
    // Tile 0 gets 0xFF, tile 1 gets 0xFE and tile 16 gets 0xEF. Any cell's flag byte can then be
    // traced back to its tile.
    GameData data;
    for (int tile = 0; tile < 256; ++tile)
        data.attributes[std::size_t(tile)] = static_cast<std::uint8_t>(255 - tile);
    return data;
}

// A negative entry stands for a padding cell, which has no tile and so gets flag 0. flagsOf({0,
// -1, 16}) gives ff 00 ef.
QByteArray flagsOf(std::initializer_list<int> tiles)
{
    QByteArray result;
    for (const int tile : tiles)
        result += static_cast<char>(tile < 0 ? 0 : 255 - tile);
    return result;
}

// A table: the count, then records of x, y (16-bit little-endian), kind id
// and property bytes.
struct Record
{
    // Pixel position of the object, written as a 16-bit little-endian word. Only the low 16 bits
    // reach the table.
    int x;
    int y;
    int kind;
    // Property bytes, written after the kind id in the order given. A kind without properties has
    // none, which makes the record 5 bytes.
    std::vector<int> values;
};

// Builds the bytes an object table is expected to contain. It writes a 2-byte count, then for each
// record x, y and the kind byte. table({}) is just 00 00. A record at x 300 starts 2c 01.
QByteArray table(const std::vector<Record> &records)
{
    QByteArray bytes;
    const auto word = [&bytes](int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    };
    word(int(records.size()));
    for (const Record &record : records) {
        word(record.x);
        word(record.y);
        bytes += static_cast<char>(record.kind);
        for (const int value : record.values)
            bytes += static_cast<char>(value);
    }
    return bytes;
}

// Game data with the coin kind (id 7, two property bytes) and the start kind (id 0, none). An
// object of kind 7 therefore carries two values and one of kind 0 carries none.
GameData withObjects(const std::vector<MapObject> &objects)
{
    GameData data;
    data.kinds = {CliSupport::coinKind(), CliSupport::startKind()};
    data.objects = objects;
    return data;
}

// Options that differ from the defaults only in which game data export writes.
ExportOptions dataOptions(const QString &data)
{
    ExportOptions options;
    options.data = data;
    return options;
}

// Exports a numbered map under the name level1 to out.<format>, so the C labels begin level1_. By
// default the map is 20 x 3 tiles.
Outcome<MapExport::Files> exported(const QString &format, const ExportOptions &options,
                                   const GameData &data, int width = 20, int height = 3)
{
    return MapExport::build(numberedMap(width, height), format, options, QStringLiteral("level1"),
                            QStringLiteral("out.") + format, data);
}

} // namespace

// Lets QTest data columns hold these types so the test functions can QFETCH them.
Q_DECLARE_METATYPE(ExportOptions)
Q_DECLARE_METATYPE(GameData)
Q_DECLARE_METATYPE(QList<std::vector<std::uint8_t>>)

class TestCliExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Where the cells go: regions, screens, column order and offsets, plus the options the layout
    // refuses.
    void layouts_data();
    void layouts();
    void layoutRefuses_data();
    void layoutRefuses();
    void paddingIsReported();

    // The run-length packer checked against the C decoder, row by row and on random maps.
    void packing_data();
    void packing();
    void packedRoundTrip();

    // Whole assembly outputs in the dialects compared byte for byte with reviewed files, plus the
    // per-block size limit of rgbds.
    void goldenDialects_data();
    void goldenDialects();
    void goldenGameDataDialects_data();
    void goldenGameDataDialects();
    void romBankHoldsEachRgbdsBlock_data();
    void romBankHoldsEachRgbdsBlock();

    // The three kinds of game data: tile flags, each cell's flags, and object tables with their
    // constants and label clashes.
    void attributeTable();
    void cellAttributes_data();
    void cellAttributes();
    void objectTables_data();
    void objectTables();
    void objectsOutsideTheMapAreLeftOut();
    void countHoldsAtMost65535Objects_data();
    void countHoldsAtMost65535Objects();
    void constantsComeWithTheData_data();
    void constantsComeWithTheData();
    void namesMeetingAreRefused_data();
    void namesMeetingAreRefused();
};

void TestCliExport::layouts_data()
{
    QTest::addColumn<ExportOptions>("options");
    QTest::addColumn<QSize>("screens");
    QTest::addColumn<QList<std::vector<std::uint8_t>>>("blocks");
    // The map is 3 x 2: 0 1 2 / 16 17 18.
    ExportOptions plain;
    // Without options the whole map is one block read row by row.
    QTest::newRow("whole map") << plain << QSize(1, 1)
                               << QList<std::vector<std::uint8_t>>{bytes({0, 1, 2, 16, 17, 18})};
    ExportOptions columns;
    // Column order reads down each column before moving right.
    columns.order = ExportOptions::Order::Columns;
    QTest::newRow("columns") << columns << QSize(1, 1)
                             << QList<std::vector<std::uint8_t>>{bytes({0, 16, 1, 17, 2, 18})};
    ExportOptions region;
    // Columns 1 and 2 of both rows.
    region.region = QRect(1, 0, 2, 2);
    QTest::newRow("region") << region << QSize(1, 1)
                            << QList<std::vector<std::uint8_t>>{bytes({1, 2, 17, 18})};
    ExportOptions screens;
    // Screens 2 wide split 3 columns into 2 across with one column of padding, giving 2 x 2
    // screens. The blocks come left to right, then down, and each padding cell is tile 0.
    screens.screens = QSize(2, 1);
    QTest::newRow("screens in reading order, padded")
        << screens << QSize(2, 2)
        << QList<std::vector<std::uint8_t>>{bytes({0, 1}), bytes({2, 0}), bytes({16, 17}),
                                            bytes({18, 0})};
    ExportOptions everything;
    // The region leaves tiles 1 2 / 17 18. Screens 1 x 2 give two screens across, each read down
    // its column. With the offset 240 and wrap, 1 becomes 241 and 17 becomes 257, which wraps to
    // 1. Likewise 2 becomes 242 and 18 becomes 258, which wraps to 2.
    everything.region = QRect(1, 0, 2, 2);
    everything.screens = QSize(1, 2);
    everything.order = ExportOptions::Order::Columns;
    everything.offset = 240;
    everything.wrap = true;
    QTest::newRow("region, screens, columns, offset wrapped")
        << everything << QSize(2, 1)
        << QList<std::vector<std::uint8_t>>{bytes({241, 1}), bytes({242, 2})};
    ExportOptions padOffset;
    // Screens 2 x 2 on the 3 x 2 map give 2 x 1 screens. Padding gets the offset like any tile: 2
    // + 5 = 7, each pad 0 + 5 = 5, and 18 + 5 = 23.
    padOffset.screens = QSize(2, 2);
    padOffset.offset = 5;
    QTest::newRow("padding takes the offset")
        << padOffset << QSize(2, 1)
        << QList<std::vector<std::uint8_t>>{bytes({5, 6, 21, 22}), bytes({7, 5, 23, 5})};
    ExportOptions down;
    // A negative offset is allowed while every sum stays at 0 or above. Row 1 alone gives 16 - 16
    // = 0, 17 - 16 = 1 and 18 - 16 = 2.
    down.offset = -16;
    down.region = QRect(0, 1, 3, 1);
    QTest::newRow("negative offset")
        << down << QSize(1, 1) << QList<std::vector<std::uint8_t>>{bytes({0, 1, 2})};
}

void TestCliExport::layouts()
{
    QFETCH(ExportOptions, options);
    QFETCH(QSize, screens);
    QFETCH(QList<std::vector<std::uint8_t>>, blocks);
    // Calls the layout directly, with no export around it, so a failure message can be reported as
    // the test's own.
    const Outcome<MapLayout::Blocks> layout = MapLayout::lay(numberedMap(3, 2), options);
    if (!layout.succeeded())
        QFAIL(qPrintable(layout.failure().message));
    const MapLayout::Blocks &laid = layout.value();
    QCOMPARE(laid.screens, screens);
    // The block count is checked first so that the indexed comparisons below stay inside both
    // lists.
    QCOMPARE(laid.blocks.size(), static_cast<std::size_t>(blocks.size()));
    for (qsizetype i = 0; i < blocks.size(); ++i)
        QCOMPARE(byteArray(laid.blocks[static_cast<std::size_t>(i)].cells), byteArray(blocks[i]));
}

void TestCliExport::layoutRefuses_data()
{
    QTest::addColumn<ExportOptions>("options");
    QTest::addColumn<QString>("says");
    // Columns 2 and 3, but the map has only columns 0 to 2.
    ExportOptions outside;
    outside.region = QRect(2, 0, 2, 1);
    QTest::newRow("region outside")
        << outside << "--region 2,0,2,1 reaches outside the map's 3 x 2 cells";
    ExportOptions over;
    // The largest tile, 18, plus 238 gives 256. Without --wrap that is refused, and the message
    // names the first tile that overflows.
    over.offset = 238;
    QTest::newRow("sum over 255") << over
                                  << "tile 18 with --offset 238 gives 256, outside 0..255 (--wrap";
    ExportOptions under;
    under.offset = -1;
    QTest::newRow("sum under 0") << under << "tile 0 with --offset -1 gives -1";
    ExportOptions padUnder;
    // Here the region holds tiles 1 and 2, so -1 gives 0 and 1, both allowed. Only the padding
    // tile 0 from screens 3 wide goes below 0, which shows padding is checked as well.
    padUnder.region = QRect(1, 0, 2, 1);
    padUnder.screens = QSize(3, 1);
    padUnder.offset = -1;
    QTest::newRow("padding under 0") << padUnder << "tile 0 with --offset -1";
}

void TestCliExport::layoutRefuses()
{
    QFETCH(ExportOptions, options);
    QFETCH(QString, says);
    const Outcome<MapLayout::Blocks> layout = MapLayout::lay(numberedMap(3, 2), options);
    QVERIFY(!layout.succeeded());
    // Matched by prefix, so the message may go on past the quoted part.
    QVERIFY2(layout.failure().message.startsWith(says), qPrintable(layout.failure().message));
    // A layout refusal is about the options, not about a file, so no file is named.
    QVERIFY(layout.failure().file.isEmpty());
}

void TestCliExport::paddingIsReported()
{
    ExportOptions options;
    // 39 x 19 cells fill one 40 x 25 screen only with padding. The warning says so, and the binary
    // is the whole screen, 40 * 25 = 1000 bytes.
    options.screens = QSize(40, 25);
    const Outcome<MapExport::Files> packed =
        MapExport::build(numberedMap(39, 19), QStringLiteral("bin"), options, QStringLiteral("m"),
                         QStringLiteral("m.bin"));
    QVERIFY(packed.succeeded());
    QCOMPARE(packed.value().warning,
             QStringLiteral("39 x 19 cells do not divide into screens of 40 x 25: "
                            "padded with tile 0 to 40 x 25"));
    QCOMPARE(packed.value().files.size(), 1u);
    QCOMPARE(packed.value().files[0].bytes.size(), 1000);

    // 39 x 19 divides evenly into three 13 x 19 screens, so there is no warning. CSV writes one
    // file per screen, numbered from 0 after the stem and kept in the output's folder.
    options.screens = QSize(13, 19);
    const Outcome<MapExport::Files> even =
        MapExport::build(numberedMap(39, 19), QStringLiteral("csv"), options, QStringLiteral("m"),
                         QStringLiteral("out/m.csv"));
    QVERIFY(even.succeeded());
    QVERIFY(even.value().warning.isEmpty());
    QCOMPARE(even.value().files.size(), 3u);
    QCOMPARE(even.value().files[2].path, QStringLiteral("out/m_2.csv"));
}

void TestCliExport::packing_data()
{
    // The rows imply the format. A control byte of 1 to 127 copies that many bytes. A control byte
    // of 0x80 + n repeats the next byte n + 2 times, so 0xff repeats it 129 times. A 0 ends the
    // block.
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("packed");
    QTest::newRow("one byte") << QByteArray("\x05", 1) << QByteArray("\x01\x05\x00", 3);
    QTest::newRow("a pair alone is a run")
        << QByteArray("\x07\x07", 2) << QByteArray("\x80\x07\x00", 3);
    // A pair in the middle of bytes that differ costs no less as a run, so all four bytes go out
    // in one copy.
    QTest::newRow("a pair inside copied bytes stays copied")
        << QByteArray("\x01\x02\x02\x03", 4) << QByteArray("\x04\x01\x02\x02\x03\x00", 6);
    QTest::newRow("the longest run") << repeated(129, 'z')
                                     << QByteArray("\xff"
                                                   "z"
                                                   "\x00",
                                                   3);
    // A run of 130 is split into the longest run of 129 and a single byte, which is copied because
    // a run needs at least two.
    QTest::newRow("one more than the longest run") << repeated(130, 'z')
                                                   << QByteArray("\xff"
                                                                 "z"
                                                                 "\x01"
                                                                 "z"
                                                                 "\x00",
                                                                 5);
    QTest::newRow("the longest copy")
        << distinct(127) << QByteArray("\x7f") + distinct(127) + QByteArray(1, '\0');
    // The 128th byte, 0x80, spills into a second copy of one byte.
    QTest::newRow("one more than the longest copy")
        << distinct(128) << QByteArray("\x7f") + distinct(127) + QByteArray("\x01\x80\x00", 3);
    QTest::newRow("zeros") << repeated(3, '\0') << QByteArray("\x81\x00\x00", 3);
    QTest::newRow("copy, run, copy")
        << QByteArray("\x01\x09\x09\x09\x02", 5) << QByteArray("\x01\x01\x81\x09\x01\x02\x00", 7);
}

void TestCliExport::packing()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, packed);
    // Checks the packer's bytes, then that the C decoder restores the raw bytes and reads exactly
    // to the end of the packed block.
    QCOMPARE(RunLength::pack(raw), packed);
    qsizetype consumed = 0;
    QCOMPARE(unpacked(packed, raw.size(), &consumed), raw);
    QCOMPARE(consumed, packed.size());
}

void TestCliExport::packedRoundTrip()
{
    // Random maps of random sizes, with runs of every length mixed with
    // scattered tiles; TESSELWICK_SEED repeats a run.
    const quint32 seed = qEnvironmentVariableIsSet("TESSELWICK_SEED")
                             ? qEnvironmentVariable("TESSELWICK_SEED").toUInt()
                             : QRandomGenerator::global()->generate();
    // The seed is printed so that a failing run can be repeated through the environment variable.
    qInfo("seed %u (TESSELWICK_SEED=%u repeats this run)", seed, seed);
    QRandomGenerator random(seed);
    for (int map = 0; map < 1000; ++map) {
        // 1000 maps from 1 x 1 up to 256 x 128 cells.
        const int width = 1 + random.bounded(256);
        const int height = 1 + random.bounded(128);
        // A percentage, 0 to 100. Each chunk is a run of 1 to 300 equal tiles with this chance,
        // and otherwise a single tile. This mixes long runs, runs over the 129 limit and scattered
        // bytes.
        const int runChance = random.bounded(101);
        QByteArray raw;
        raw.reserve(width * height);
        while (raw.size() < width * height) {
            const char tile = static_cast<char>(random.bounded(256));
            const int length = random.bounded(100) < runChance ? 1 + random.bounded(300) : 1;
            // The last chunk is cut short so that raw ends at exactly width * height bytes.
            raw += QByteArray(std::min<qsizetype>(length, width * height - raw.size()), tile);
        }
        // Two blocks one after the other, as screens are written: the
        // decoder must stop at the first block's end.
        const QByteArray first = RunLength::pack(raw);
        const QByteArray both = first + RunLength::pack(raw.sliced(raw.size() / 2));
        // An upper bound on growth, if nothing packs: one control byte per 127 copied bytes, plus
        // rounding and the terminator. For 254 distinct bytes the packed size is 2 + 254 + 1 =
        // 257, within the bound of 254 + 2 + 2 = 258.
        QVERIFY(first.size() <= raw.size() + raw.size() / RunLength::LongestCopy + 2);
        qsizetype consumed = 0;
        const QByteArray back = unpacked(both, raw.size(), &consumed);
        QVERIFY2(back == raw, qPrintable(QStringLiteral("map %1 of seed %2").arg(map).arg(seed)));
        // The decoder stopped at the first block's terminator, not in the second block.
        QCOMPARE(consumed, first.size());
        // The second block holds the upper half. For 5 bytes that means 5 - 5 / 2 = 3 bytes,
        // starting at index 2.
        const QByteArray second =
            unpacked(both.sliced(consumed), raw.size() - raw.size() / 2, &consumed);
        QVERIFY(second == raw.sliced(raw.size() / 2));
    }
}

void TestCliExport::goldenDialects_data()
{
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<bool>("screensPacked");
    // Four rows: each dialect, written whole or cut into packed screens.
    for (const QString &dialect : {AssemblerDialects::KickAss, AssemblerDialects::Rgbds})
        for (const bool packed : {false, true})
            QTest::addRow("%s%s", qPrintable(dialect), packed ? " screens packed" : "")
                << dialect << packed;
}

void TestCliExport::goldenDialects()
{
    // Reviewed against each assembler's manual: Debian packages neither, so
    // no test can run them as tst_clitoolchains runs the others.
    QFETCH(QString, dialect);
    QFETCH(bool, screensPacked);
    ExportOptions options;
    options.dialect = dialect;
    if (screensPacked) {
        options.screens = QSize(3, 2);
        options.rle = true;
    }
    MapCells map = numberedMap(5, 3);
    // Cells 6 to 8 are row 1, columns 1 to 3, set to one tile. This gives the packed output a run
    // of three to encode.
    map.cells[6] = map.cells[7] = map.cells[8] = 200;
    const Outcome<MapExport::Files> built = MapExport::build(
        map, QStringLiteral("asm"), options, QStringLiteral("cave: 1"), QStringLiteral("cave.asm"));
    QVERIFY(built.succeeded());
    const MapExport::Files &files = built.value();
    // cave.<dialect>.asm for the whole map, or cave-screens-rle.<dialect>.asm for the packed
    // screens.
    const QString golden =
        QDir(DialectFolder)
            .filePath(
                QStringLiteral("cave%1.%2.asm")
                    .arg(screensPacked ? QStringLiteral("-screens-rle") : QString(), dialect));
    const QByteArray expected = TestFiles::readAll(golden);
    // An empty read means the golden file is missing or empty, and its path is shown.
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QCOMPARE(files.files.at(0).bytes, expected);
}

void TestCliExport::goldenGameDataDialects_data()
{
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<QString>("data");
    // Four rows: each dialect with the cell attributes or the objects.
    for (const QString &dialect : {AssemblerDialects::KickAss, AssemblerDialects::Rgbds})
        for (const QString &data : {Formats::CellAttributesData, Formats::ObjectsData})
            QTest::addRow("%s, %s", qPrintable(dialect), qPrintable(data)) << dialect << data;
}

void TestCliExport::goldenGameDataDialects()
{
    // The constants and tables of the game data in the dialects no Debian
    // assembler checks, reviewed against their manuals.
    QFETCH(QString, dialect);
    QFETCH(QString, data);
    ExportOptions options = dataOptions(data);
    options.dialect = dialect;
    options.screens = QSize(3, 2);
    GameData gameData = flagged();
    gameData.kinds = {CliSupport::coinKind(), CliSupport::startKind()};
    // A coin at (40, 20) with properties 1 and 2, then a start at (3, 4) with none. Both lie in
    // the first 3 x 2 screen, which covers 48 x 32 pixels.
    gameData.objects = {{QPoint(40, 20), 7, {1, 2}}, {QPoint(3, 4), 0, {}}};
    const Outcome<MapExport::Files> built =
        MapExport::build(numberedMap(5, 3), QStringLiteral("asm"), options, QStringLiteral("cave"),
                         QStringLiteral("cave.asm"), gameData);
    QVERIFY(built.succeeded());
    const QString golden =
        QDir(DialectFolder).filePath(QStringLiteral("cave-%1.%2.asm").arg(data, dialect));
    const QByteArray expected = TestFiles::readAll(golden);
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QCOMPARE(built.value().files.at(0).bytes, expected);
}

void TestCliExport::romBankHoldsEachRgbdsBlock_data()
{
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<QSize>("screens");
    QTest::addColumn<bool>("accepted");
    // A default QSize is invalid, so no screens are set and the whole map is one block.
    const QSize whole;
    // 256 x 128 cells are 32768 bytes in one block, twice a 16 KiB bank.
    QTest::newRow("whole map, rgbds") << AssemblerDialects::Rgbds << whole << false;
    // 128 x 128 = 16384 bytes fill one bank exactly.
    QTest::newRow("one bank a screen") << AssemblerDialects::Rgbds << QSize(128, 128) << true;
    // 129 x 128 = 16512 bytes, which is 128 over.
    QTest::newRow("one byte over a bank") << AssemblerDialects::Rgbds << QSize(129, 128) << false;
    // The bank limit applies only to rgbds, so ca65 accepts the same whole map.
    QTest::newRow("whole map, ca65") << AssemblerDialects::Ca65 << whole << true;
}

void TestCliExport::romBankHoldsEachRgbdsBlock()
{
    // A ROMX section larger than a 16 KiB bank fails in rgbasm, so it is
    // refused before a file is written.
    QFETCH(QString, dialect);
    QFETCH(QSize, screens);
    QFETCH(bool, accepted);
    ExportOptions options;
    options.dialect = dialect;
    if (screens.isValid())
        options.screens = screens;
    const Outcome<MapExport::Files> built =
        MapExport::build(numberedMap(256, 128), QStringLiteral("asm"), options,
                         QStringLiteral("level"), QStringLiteral("level.asm"));
    QCOMPARE(built.succeeded(), accepted);
    if (!accepted) {
        // A usage failure that tells which options can split the map into smaller blocks.
        QCOMPARE(built.failure().kind, Failure::Kind::Usage);
        QVERIFY2(built.failure().message.contains(QStringLiteral("--screens or --region")),
                 qPrintable(built.failure().message));
    }
}

void TestCliExport::attributeTable()
{
    GameData data = flagged();
    // An object on the map does not change the attribute table.
    data.objects = {{QPoint(0, 0), 0, {}}};
    const Outcome<MapExport::Files> built =
        exported(QStringLiteral("bin"), dataOptions(Formats::AttributesData), data);
    QVERIFY(built.succeeded());
    QCOMPARE(built.value().files.size(), 1u);
    // The table is the 256 flag bytes in tile order, whatever the map holds.
    QCOMPARE(built.value().files[0].bytes,
             QByteArray(reinterpret_cast<const char *>(data.attributes.data()), 256));
}

void TestCliExport::cellAttributes_data()
{
    QTest::addColumn<ExportOptions>("options");
    QTest::addColumn<QByteArray>("bytes");
    // The map is 3 x 2: tiles 0 1 2 / 16 17 18, each tile's flags 255 - tile.
    ExportOptions plain = dataOptions(Formats::CellAttributesData);
    QTest::newRow("whole map") << plain << flagsOf({0, 1, 2, 16, 17, 18});
    ExportOptions region = plain;
    region.region = QRect(1, 0, 2, 2);
    QTest::newRow("region") << region << flagsOf({1, 2, 17, 18});
    ExportOptions screens = plain;
    screens.screens = QSize(2, 1);
    // The padding is no cell: no flags.
    QTest::newRow("screens in reading order, padded")
        << screens << flagsOf({0, 1, 2, -1, 16, 17, 18, -1});
    ExportOptions columns = screens;
    columns.region = QRect(1, 0, 2, 2);
    columns.screens = QSize(1, 2);
    columns.order = ExportOptions::Order::Columns;
    // The region leaves tiles 1 2 / 17 18, cut into two screens across, each read down: 1 17, then
    // 2 18.
    QTest::newRow("region, screens, columns") << columns << flagsOf({1, 17, 2, 18});
    ExportOptions packed = plain;
    packed.region = QRect(0, 0, 1, 2);
    packed.rle = true;
    // Column 0 holds tiles 0 and 16, whose flags are ff and ef. Two different bytes go out as one
    // copy of 2, then the terminator.
    QTest::newRow("packed") << packed << QByteArray("\x02\xff\xef\x00", 4);
}

void TestCliExport::cellAttributes()
{
    QFETCH(ExportOptions, options);
    QFETCH(QByteArray, bytes);
    const Outcome<MapExport::Files> built = MapExport::build(
        numberedMap(3, 2), QStringLiteral("bin"), options, QStringLiteral("m"),
        QStringLiteral("m.bin"), flagged());
    QVERIFY(built.succeeded());
    // Compared as spaced hex so that a failure shows readable bytes.
    QCOMPARE(built.value().files[0].bytes.toHex(' '), bytes.toHex(' '));
}

void TestCliExport::objectTables_data()
{
    QTest::addColumn<GameData>("data");
    QTest::addColumn<ExportOptions>("options");
    QTest::addColumn<QList<QByteArray>>("tables");
    const ExportOptions plain = dataOptions(Formats::ObjectsData);
    // No objects still gives a table: just the count 00 00.
    QTest::newRow("no objects") << withObjects({}) << plain << QList<QByteArray>{table({})};
    QTest::newRow("one object of a kind without properties: 5 bytes")
        << withObjects({{QPoint(4, 20), 0, {}}}) << plain
        << QList<QByteArray>{table({{4, 20, 0, {}}})};
    QTest::newRow("one object of a kind with properties")
        << withObjects({{QPoint(300, 1), 7, {10, 255}}}) << plain
        << QList<QByteArray>{table({{300, 1, 7, {10, 255}}})};
    // Placed as a, b, c, d, e: c and d at one place keep their order.
    const GameData many = withObjects({{QPoint(32, 40), 7, {1, 1}},
                                       {QPoint(4, 4), 0, {}},
                                       {QPoint(32, 8), 7, {2, 2}},
                                       {QPoint(32, 8), 0, {}},
                                       {QPoint(300, 1), 7, {3, 3}}});
    // Sorted by x, then y. The two objects at (32, 8) stay in the order they were placed.
    QTest::newRow("many, by x, then y, then placing order")
        << many << plain
        << QList<QByteArray>{table({{4, 4, 0, {}},
                                    {32, 8, 7, {2, 2}},
                                    {32, 8, 0, {}},
                                    {32, 40, 7, {1, 1}},
                                    {300, 1, 7, {3, 3}}})};
    ExportOptions region = plain;
    // Tiles 2 to 3 across and 0 to 1 down cover pixels x 32 to 63 and y 0 to 31. Only the pair at
    // (32, 8) is inside, and both are written at 32 - 32 = 0.
    region.region = QRect(2, 0, 2, 2);
    QTest::newRow("region: the objects inside, from its corner")
        << many << region
        << QList<QByteArray>{table({{0, 8, 7, {2, 2}}, {0, 8, 0, {}}})};
    ExportOptions screens = plain;
    // Screens 10 x 2 cut the 20 x 3 map into 2 x 2 screens of 160 x 32 pixels. (300, 1) lands in
    // screen 1 at 300 - 160 = 140. (32, 40) lands in screen 2 at y 40 - 32 = 8. Screen 3 is empty
    // but still gets its table.
    screens.screens = QSize(10, 2);
    QTest::newRow("screens: a table each, from its corner")
        << many << screens
        << QList<QByteArray>{table({{4, 4, 0, {}}, {32, 8, 7, {2, 2}}, {32, 8, 0, {}}}),
                             table({{140, 1, 7, {3, 3}}}), table({{32, 8, 7, {1, 1}}}),
                             table({})};
    ExportOptions both = screens;
    // The region starts at pixel x 16, so (4, 4) falls outside. Screen 1 starts at 16 + 160 = 176,
    // so (300, 1) is written at 124. The others move left by 16.
    both.region = QRect(1, 0, 19, 3);
    QTest::newRow("region cut into screens")
        << many << both
        << QList<QByteArray>{table({{16, 8, 7, {2, 2}}, {16, 8, 0, {}}}),
                             table({{124, 1, 7, {3, 3}}}), table({{16, 8, 7, {1, 1}}}),
                             table({})};
}

void TestCliExport::objectTables()
{
    QFETCH(GameData, data);
    QFETCH(ExportOptions, options);
    QFETCH(QList<QByteArray>, tables);
    // The map is 20 x 3 tiles, 320 x 48 pixels; bin writes the tables one
    // after another, C one array each.
    const Outcome<MapExport::Files> bin = exported(QStringLiteral("bin"), options, data);
    QVERIFY(bin.succeeded());
    // Binary output writes the tables one after another with no gap, so joining the expected
    // tables must match it exactly.
    QCOMPARE(bin.value().files[0].bytes.toHex(' '), tables.join().toHex(' '));
    QVERIFY(bin.value().warning.isEmpty());
    const Outcome<MapExport::Files> c = exported(QStringLiteral("c"), options, data);
    QVERIFY(c.succeeded());
    // The second C file is the header with the size macros and the declarations.
    const QByteArray header = c.value().files[1].bytes;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        // One table takes the plain label. Several tables take a suffix of their screen index from
        // 0.
        const QByteArray label = tables.size() == 1 ? QByteArray("level1_objects")
                                                    : "level1_objects_" + QByteArray::number(i);
        QVERIFY2(header.contains("#define " + label.toUpper() + "_SIZE " +
                                 QByteArray::number(tables[i].size()) + "u\n"),
                 header.constData());
        QVERIFY(header.contains("extern const unsigned char " + label + '[' + label.toUpper() +
                                "_SIZE];"));
    }
}

void TestCliExport::objectsOutsideTheMapAreLeftOut()
{
    // Hidden after Resize Map made the map 5 x 3: right of it and below it.
    const GameData data = withObjects({{QPoint(80, 0), 0, {}},
                                       {QPoint(79, 47), 0, {}},
                                       {QPoint(0, 48), 7, {1, 2}},
                                       {QPoint(4095, 2047), 0, {}}});
    const Outcome<MapExport::Files> built =
        exported(QStringLiteral("bin"), dataOptions(Formats::ObjectsData), data, 5, 3);
    QVERIFY(built.succeeded());
    QCOMPARE(built.value().files[0].bytes, table({{79, 47, 0, {}}}));
    // The warning counts the objects left out, here 3.
    QCOMPARE(built.value().warning,
             QStringLiteral("3 objects outside the map's 5 x 3 tiles are left out"));
}

void TestCliExport::countHoldsAtMost65535Objects_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<bool>("screens");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("65535") << 65535 << false << false << QString();
    // One past the largest count a 16-bit word can hold.
    QTest::newRow("65536") << 65536 << false << false
                           << "65536 objects are more than the 16-bit count of a table holds "
                              "(65535): split them with --screens or --region";
    // Alternating between the two cells puts 32768 objects in each 1 x 1 screen, so each count
    // fits.
    QTest::newRow("65536 in two screens") << 65536 << true << true << QString();
    // Every object sits at x 16, so all 65536 land in screen 1, and the message names that screen.
    QTest::newRow("65536 in one of two screens")
        << 65536 << false << true << "65536 objects in screen 1 are more than the 16-bit count";
}

void TestCliExport::countHoldsAtMost65535Objects()
{
    QFETCH(int, count);
    QFETCH(bool, alternate);
    QFETCH(bool, screens);
    QFETCH(QString, refusal);
    // On a 2 x 1 map: in each cell by turns, or all in the second.
    GameData data = withObjects({});
    data.objects.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        data.objects.push_back({QPoint(alternate && i % 2 == 0 ? 0 : 16, 0), 0, {}});
    ExportOptions options = dataOptions(Formats::ObjectsData);
    if (screens)
        options.screens = QSize(1, 1);
    const Outcome<MapExport::Files> built = exported(QStringLiteral("bin"), options, data, 2, 1);
    QCOMPARE(built.succeeded(), refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QVERIFY2(built.failure().message.startsWith(refusal),
                 qPrintable(built.failure().message));
        return;
    }
    const QByteArray bytes = built.value().files[0].bytes;
    // Each start object is 5 bytes. There is one 2-byte count per table, and with screens there
    // are two tables.
    QCOMPARE(bytes.size(), (screens ? 4 : 2) + count * 5);
    // Little-endian counts: 32768 is 00 80 and 65535 is ff ff.
    QCOMPARE(bytes.left(2), screens ? QByteArray("\x00\x80", 2) : QByteArray("\xff\xff", 2));
}

void TestCliExport::constantsComeWithTheData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("attributes, ca65")
        << Formats::AttributesData << "asm" << QString()
        << QByteArrayList{"level1_solid = $01\n    .export level1_solid\n",
                          "level1_slippery = $40\n", "level1_flag7 = $80\n",
                          "    .export level1_attributes\nlevel1_attributes:\n"};
    QTest::newRow("cell attributes, C, --symbol")
        << Formats::CellAttributesData << "c" << "cave"
        << QByteArrayList{"#define CAVE_SOLID 0x01u\n", "#define CAVE_SLIPPERY 0x40u\n",
                          "#define CAVE_CELL_ATTRIBUTES_WIDTH 20u\n",
                          "#define CAVE_CELL_ATTRIBUTES_SIZE 60u\n",
                          "extern const unsigned char cave_cell_attributes"
                          "[CAVE_CELL_ATTRIBUTES_SIZE];"};
    QTest::newRow("attributes, C")
        << Formats::AttributesData << "c" << QString()
        << QByteArrayList{"#ifndef LEVEL1_ATTRIBUTES_H_INCLUDED\n", "#define LEVEL1_WATER 0x10u\n",
                          "#define LEVEL1_ATTRIBUTES_SIZE 256u\n"};
    QTest::newRow("objects, C")
        << Formats::ObjectsData << "c" << QString()
        << QByteArrayList{"#define LEVEL1_COIN_ID 7u\n#define LEVEL1_COIN_SIZE 7u\n"
                          "#define LEVEL1_START_ID 0u\n#define LEVEL1_START_SIZE 5u\n"};
    QTest::newRow("objects, z80")
        << Formats::ObjectsData << "asm" << QString()
        << QByteArrayList{"level1_coin_id: equ 007h\nlevel1_coin_size: equ 007h\n"};
}

void TestCliExport::constantsComeWithTheData()
{
    QFETCH(QString, data);
    QFETCH(QString, format);
    QFETCH(QString, symbol);
    QFETCH(QByteArrayList, lines);
    GameData gameData = flagged();
    gameData.flagNames[6] = QStringLiteral("slippery");
    gameData.kinds = {CliSupport::coinKind(), CliSupport::startKind()};
    ExportOptions options = dataOptions(data);
    options.symbol = symbol;
    // Only this row needs a dialect other than the default, so it is picked by its tag.
    if (QTest::currentDataTag() == QByteArray("objects, z80"))
        options.dialect = AssemblerDialects::Z80;
    const Outcome<MapExport::Files> built = exported(format, options, gameData);
    QVERIFY(built.succeeded());
    // The last file holds the constants: the header for C, and the only file for assembly.
    const QByteArray text = built.value().files.back().bytes;
    for (const QByteArray &line : lines)
        QVERIFY2(text.contains(line), text.constData());
}

void TestCliExport::namesMeetingAreRefused_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("twice");
    QTest::newRow("a flag named like the table")
        << Formats::AttributesData << "asm" << "attributes" << "coin" << "level1_attributes";
    QTest::newRow("flags that differ in case") << Formats::CellAttributesData << "c" << "SOLID"
                                               << "coin" << "level1_SOLID";
    QTest::newRow("a kind's record size and the table's size")
        << Formats::ObjectsData << "c" << "solid_x" << "objects" << "LEVEL1_OBJECTS_SIZE";
}

void TestCliExport::namesMeetingAreRefused()
{
    QFETCH(QString, data);
    QFETCH(QString, format);
    QFETCH(QString, flag);
    QFETCH(QString, kind);
    QFETCH(QString, twice);
    GameData gameData;
    // Only flag 1 and a single kind are set. Every other name keeps GameData's default.
    gameData.flagNames[1] = flag;
    ObjectKind named = CliSupport::coinKind();
    named.name = kind;
    gameData.kinds = {named};
    const Outcome<MapExport::Files> built = exported(format, dataOptions(data), gameData);
    QVERIFY(!built.succeeded());
    // The whole message is compared, and it names the clashing label as quoted in the row.
    QCOMPARE(built.failure().message,
             QStringLiteral("the export would name two things %1: rename a flag or a kind, or "
                            "give another --symbol")
                 .arg(twice));
}

// Runs the tests without a GUI application. The moc output for the Q_OBJECT class is included
// below.
QTEST_GUILESS_MAIN(TestCliExport)
#include "tst_cliexport.moc"

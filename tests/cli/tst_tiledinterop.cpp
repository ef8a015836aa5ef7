// SPDX-License-Identifier: MIT
// Tiled as the peer. Its tmxrasterizer draws the TMX files tesselwick-cli
// exports, and must draw exactly the picture tesselwick-cli renders. Tiled's
// own command-line converter (run headless on the offscreen platform) writes
// TMX files in each layer encoding it offers; tesselwick-cli must import each
// to the map it came from.
#include "core/gamedata/GameDataFile.h"
#include "tests/cli/CliSupport.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

using CliSupport::cli;

namespace {

// Paths of Tiled's editor and of its tmxrasterizer, fixed when the test is built; initTestCase
// fails the whole run unless both files are executable.
const QString Tiled = QStringLiteral(TILED_PROGRAM);
const QString TmxRasterizer = QStringLiteral(TMXRASTERIZER_PROGRAM);

// The layer of a TMX file that tesselwick-cli exported (CSV), re-encoded the
// way a TMX file in another encoding holds it, for Tiled to read and write
// again.
QByteArray reencoded(QByteArray tmx, int cells, const QString &encoding)
{
    // The exported layer is CSV text between this opening tag and the next "</data>". The opening
    // tag is exactly 21 characters long, so the CSV starts at start + 21 and runs for end - start
    // - 21 bytes.
    const int start = tmx.indexOf("<data encoding=\"csv\">");
    const int end = tmx.indexOf("</data>");
    const QByteArray csv = tmx.mid(start + 21, end - start - 21);
    // Base64 layer data holds each cell as a 32-bit little-endian gid, so there are four bytes per
    // cell. Cells is the map's width times its height.
    QByteArray ids(cells * 4, '\0');
    int cell = 0;
    // simplified() turns the CSV's line breaks into single spaces. The remaining spaces are then
    // dropped, so split(',') yields one bare number per cell, in row order.
    for (const QByteArray &value : csv.simplified().replace(" ", "").split(','))
        qToLittleEndian<quint32>(value.toUInt(), ids.data() + 4 * cell++);

    // Plain base64 is the uncompressed case. For "zlib" and "gzip" the same bytes are first
    // deflated, and a compression attribute naming the format is added.
    QByteArray attributes = "encoding=\"base64\"";
    QByteArray payload = ids;
    if (encoding != QStringLiteral("base64")) {
        const bool gzip = encoding == QStringLiteral("gzip");
        attributes += gzip ? " compression=\"gzip\"" : " compression=\"zlib\"";
        z_stream stream{};
        // In zlib, window bits 31 (15 + 16) writes a gzip header and trailer, while 15 writes a
        // zlib header. Memory level 8 is zlib's default.
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8,
                     Z_DEFAULT_STRATEGY);
        // deflateBound gives the largest output deflate can produce from this input. The extra 32
        // bytes leave room for the gzip header and trailer, so a single deflate call with Z_FINISH
        // can complete.
        payload.resize(static_cast<qsizetype>(deflateBound(&stream, ids.size())) + 32);
        stream.next_in = reinterpret_cast<Bytef *>(ids.data());
        stream.avail_in = static_cast<uInt>(ids.size());
        stream.next_out = reinterpret_cast<Bytef *>(payload.data());
        stream.avail_out = static_cast<uInt>(payload.size());
        deflate(&stream, Z_FINISH);
        // Whatever output space deflate left unused is cut off, leaving only the compressed bytes.
        payload.truncate(payload.size() - stream.avail_out);
        deflateEnd(&stream);
    }
    // end + 7 reaches past the 7 characters of "</data>". The whole CSV data element, tags
    // included, is replaced by the base64 one, and the rest of the TMX stays unchanged.
    return tmx.replace(start, end + 7 - start,
                       "<data " + attributes + ">" + payload.toBase64() + "</data>");
}

// The size in cells of the level that tmxLevel declares. importIsWhatTiledDraws expects pictures
// of LevelWidth * 16 by LevelHeight * 16 pixels.
constexpr int LevelWidth = 12;
constexpr int LevelHeight = 7;

// One tile layer of the test level: gids from firstGid on, none empty (an
// empty cell is tile 0 in a map but nothing at all in Tiled's picture).
QByteArray tmxLayer(const char *name, int id, quint32 firstGid, int seed)
{
    QByteArray csv;
    for (int row = 0; row < LevelHeight; ++row)
        for (int column = 0; column < LevelWidth; ++column) {
            // Each cell's tile index depends on its column, its row and the seed, and is kept
            // below 256 so it stays inside the numbered tileset. For example, with seed 0 the cell
            // at column 1, row 0 gets 7, so its gid is 10 when firstGid is 3.
            const quint32 tile = quint32((column * 7 + row * 13 + seed * 31) % 256);
            csv += QByteArray::number(firstGid + tile);
            // A comma follows every value except the last cell's, which is at row 6, column 11.
            if (row + 1 < LevelHeight || column + 1 < LevelWidth)
                csv += ',';
        }
    return QByteArray(" <layer id=\"") + QByteArray::number(id) + "\" name=\"" + name +
           "\" width=\"12\" height=\"7\">\n  <data encoding=\"csv\">" + csv +
           "</data>\n </layer>\n";
}

// The test level as TMX: the numbered sheet as a tileset from firstGid,
// after a tileset of 32 x 32 tiles when another comes first, and layers.
QByteArray tmxLevel(quint32 firstGid, bool otherTilesetFirst, const QByteArray &layers)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" "
                      "width=\"12\" height=\"7\" tilewidth=\"16\" tileheight=\"16\" "
                      "infinite=\"0\" nextlayerid=\"4\" nextobjectid=\"1\">\n";
    // The "big" tileset takes gids 1 and 2. The numbered tileset then starts at firstGid, so rows
    // that put it first pass 3 to keep the two ranges apart.
    if (otherTilesetFirst)
        text += " <tileset firstgid=\"1\" name=\"big\" tilewidth=\"32\" tileheight=\"32\" "
                "tilecount=\"2\" columns=\"2\">\n  <image source=\"big.png\" width=\"64\" "
                "height=\"32\"/>\n </tileset>\n";
    // The numbered tileset has 256 tiles of 16 x 16 pixels in 32 columns, which matches the
    // declared image of 512 x 128 pixels.
    text += " <tileset firstgid=\"" + QByteArray::number(firstGid) +
            "\" name=\"numbers\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"256\" "
            "columns=\"32\">\n  <image source=\"sheet.png\" width=\"512\" "
            "height=\"128\"/>\n </tileset>\n";
    return text + layers + "</map>\n";
}

// Packs a whole file as gzip (window bits 31), in the same way as the gzip branch of reencoded. It
// produces the .gz input that importIsWhatTiledDraws hands straight to the import.
QByteArray gzipped(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, data.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return out;
}

// Game data of every sort: renamed and unused flags, flags on the first and
// last tiles, kinds with and without properties and one without objects,
// ids out of order, objects placed out of the order of their positions and
// at the map's last pixel.
QByteArray levelGameData()
{
    GameData data;
    data.flagNames[2] = QStringLiteral("climb");
    data.flagNames[6] = QStringLiteral("secret");
    // Flags are set on the first tile, on tile 17 and on the last tile, 255.
    data.attributes[0] = 0x01;
    data.attributes[17] = 0x44;
    data.attributes[255] = 0xff;
    data.kinds = {
        {QStringLiteral("coin"),
         30,
         QColor(0xe0, 0xc0, 0x20),
         {{QStringLiteral("value"), 10}, {QStringLiteral("sound"), 2}, {QStringLiteral("a"), 0}}},
        {QStringLiteral("player"), 0, QColor(0x20, 0x40, 0xe0), {}},
        {QStringLiteral("spare"), 200, QColor(0x10, 0x10, 0x10), {{QStringLiteral("x"), 1}}},
    };
    // The second field of each object matches the number of the "coin" or "player" kind. No object
    // uses the "spare" kind. Four objects are listed, which is the count tiledKeepsGameData
    // expects Tiled to write.
    data.objects = {
        {{300, 200}, 30, {255, 0, 7}},
        {{0, 0}, 0, {}},
        {{17, 5}, 30, {1, 2, 3}},
        {{639, 399}, 0, {}},
    };
    return GameDataFile::encode(data);
}

} // namespace

class TestTiledInterop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void tmxRasterizerDrawsOurPicture_data();
    void tmxRasterizerDrawsOurPicture();
    void tmxRasterizerAtTwiceTheSize();
    void tiledWrittenFilesImport_data();
    void tiledWrittenFilesImport();
    void importIsWhatTiledDraws_data();
    void importIsWhatTiledDraws();
    void tiledJsonRoundTrip();
    void tiledKeepsGameData_data();
    void tiledKeepsGameData();

private:
    // Every file a test writes or reads lives in that test's own temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Runs one of Tiled's programs in the test folder. It takes the program path, so the same
    // helper serves both the editor and the rasterizer.
    CliSupport::Run peer(const QString &program, const QStringList &arguments) const;

    // init replaces this folder before every test function and every data row, so leftover files
    // such as an earlier imported.map cannot satisfy a later check.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the test object. HOME and XDG_RUNTIME_DIR point at it for every peer run.
    QTemporaryDir m_runtime;
};

void TestTiledInterop::initTestCase()
{
    // Both are Qt programs; without a display they need the offscreen
    // platform and a runtime folder of their own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    qputenv("HOME", m_runtime.path().toUtf8());
    QVERIFY(QFileInfo(Tiled).isExecutable());
    QVERIFY(QFileInfo(TmxRasterizer).isExecutable());
}

void TestTiledInterop::init()
{
    // Creating a new QTemporaryDir deletes the previous folder and its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

CliSupport::Run TestTiledInterop::peer(const QString &program, const QStringList &arguments) const
{
    return CliSupport::run(program, arguments, m_dir->path());
}

void TestTiledInterop::tmxRasterizerDrawsOurPicture_data()
{
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QImage>("sheet");

    const QByteArray sample = TestFiles::readAll(QStringLiteral(TESSELWICK_TEST_DATA) +
                                                 QStringLiteral("/sample/sample.map"));
    // A crop of 300 x 70 pixels, which is smaller than the full sheet, so many tile numbers fall
    // outside it.
    QImage small = NumberedSheet::sheet().copy(0, 0, 300, 70);
    QTest::newRow("sample, built-in sheet") << sample << QImage();
    QTest::newRow("whole grid, built-in sheet") << CliSupport::plainMap(256, 128, 41) << QImage();
    QTest::newRow("odd size, numbered sheet")
        << CliSupport::plainMap(77, 101, 42) << NumberedSheet::sheet();
    // Tiles beyond a small sheet are the sheet box's background in both.
    QTest::newRow("254 x 3, small sheet") << CliSupport::plainMap(254, 3, 43) << small;
}

void TestTiledInterop::tmxRasterizerDrawsOurPicture()
{
    QFETCH(QByteArray, map);
    QFETCH(QImage, sheet);
    TestFiles::write(path(QStringLiteral("level.map")), map);
    QStringList tiles;
    // A null sheet means both programs use the built-in sheet, so --tiles is passed to neither.
    // When a sheet is given, the same file goes to both export and render.
    if (!sheet.isNull()) {
        QVERIFY(sheet.save(path(QStringLiteral("sheet.png"))));
        tiles = {QStringLiteral("--tiles"), path(QStringLiteral("sheet.png"))};
    }

    // Export is run without -o. The rasterizer below reads level.tmx from the same folder.
    CliSupport::Run run =
        cli(QStringList{QStringLiteral("export"), path(QStringLiteral("level.map")),
                        QStringLiteral("-f"), QStringLiteral("tmx")} +
            tiles);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = cli(QStringList{QStringLiteral("render"), path(QStringLiteral("level.map")),
                          QStringLiteral("-o"), path(QStringLiteral("ours.png"))} +
              tiles);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run =
        peer(TmxRasterizer, {path(QStringLiteral("level.tmx")), path(QStringLiteral("peer.png"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QImage ours = CliSupport::picture(path(QStringLiteral("ours.png")));
    const QImage theirs = CliSupport::picture(path(QStringLiteral("peer.png")));
    QVERIFY(!ours.isNull());
    // Sizes are compared first, so a mismatch in dimensions is reported on its own before the
    // pixel-by-pixel comparison.
    QCOMPARE(theirs.size(), ours.size());
    QCOMPARE(theirs, ours);
}

void TestTiledInterop::tmxRasterizerAtTwiceTheSize()
{
    // At 200 % every pixel becomes a 2 x 2 block, as Tiled's renderer draws
    // tiles scaled by 2 without smoothing.
    TestFiles::write(path(QStringLiteral("level.map")), CliSupport::plainMap(61, 37, 44));
    // Export without --zoom; the doubling comes from the rasterizer's --scale 2 and from render's
    // --zoom 200.
    CliSupport::Run run = cli({QStringLiteral("export"), path(QStringLiteral("level.map")),
                               QStringLiteral("-f"), QStringLiteral("tmx")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = cli({QStringLiteral("render"), path(QStringLiteral("level.map")), QStringLiteral("-o"),
               path(QStringLiteral("ours.bmp")), QStringLiteral("--zoom"), QStringLiteral("200")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = peer(TmxRasterizer,
               {QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("--no-smoothing"),
                path(QStringLiteral("level.tmx")), path(QStringLiteral("peer.png"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QImage ours = CliSupport::picture(path(QStringLiteral("ours.bmp")));
    // At 200 %, 61 x 37 cells of 16 pixels become 32 pixels each, giving 1952 x 1184.
    QCOMPARE(ours.size(), QSize(61 * 32, 37 * 32));
    QCOMPARE(CliSupport::picture(path(QStringLiteral("peer.png"))), ours);
}

void TestTiledInterop::tiledWrittenFilesImport_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QByteArray>("written");
    // The layer data format Tiled keeps from the file it read; the attribute
    // it then writes shows which one it used.
    QTest::newRow("csv") << "csv" << CliSupport::plainMap(40, 25, 51)
                         << QByteArray("<data encoding=\"csv\">");
    // The 256 x 128 map exercises the full-grid size, which the import test turns back into a cell
    // count.
    QTest::newRow("base64") << "base64" << CliSupport::plainMap(256, 128, 52)
                            << QByteArray("<data encoding=\"base64\">");
    QTest::newRow("base64 zlib") << "zlib" << CliSupport::plainMap(100, 60, 53)
                                 << QByteArray("<data encoding=\"base64\" compression=\"zlib\">");
    // A map one cell wide.
    QTest::newRow("base64 gzip") << "gzip" << CliSupport::plainMap(1, 128, 54)
                                 << QByteArray("<data encoding=\"base64\" compression=\"gzip\">");
}

void TestTiledInterop::tiledWrittenFilesImport()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, map);
    QFETCH(QByteArray, written);
    const QString original = path(QStringLiteral("original.map"));
    TestFiles::write(original, map);
    CliSupport::Run run =
        cli({QStringLiteral("export"), original, QStringLiteral("-f"), QStringLiteral("tmx"),
             QStringLiteral("-o"), path(QStringLiteral("ours.tmx"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QByteArray input = TestFiles::readAll(path(QStringLiteral("ours.tmx")));
    // The exported file is already CSV, so it is passed to Tiled unchanged. Every other encoding
    // has its layer rewritten first.
    if (encoding != QStringLiteral("csv")) {
        const MapFile::Contents contents = MapFile::decode(map);
        // A width byte of 255 is taken as the full 256 x 128 grid, whatever the height byte holds.
        // Otherwise the two bytes are the width and height themselves. For plainMap(100, 60, 53)
        // that gives 6000 cells.
        const int width = contents.widthByte == 255 ? 256 : contents.widthByte;
        const int height = contents.widthByte == 255 ? 128 : contents.heightByte;
        input = reencoded(input, width * height, encoding);
    }
    TestFiles::write(path(QStringLiteral("input.tmx")), input);

    // Tiled reads the file and writes it anew with its own TMX writer.
    run = peer(Tiled, {QStringLiteral("--export-map"), QStringLiteral("tmx"),
                       path(QStringLiteral("input.tmx")), path(QStringLiteral("tiled.tmx"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QByteArray tiled = TestFiles::readAll(path(QStringLiteral("tiled.tmx")));
    // The tiledversion attribute shows that Tiled wrote this file itself rather than copying the
    // input.
    QVERIFY2(tiled.contains("tiledversion="), tiled.left(300).constData());
    QVERIFY2(tiled.contains(written), tiled.left(800).constData());

    const QString imported = path(QStringLiteral("imported.map"));
    run = cli({QStringLiteral("import"), path(QStringLiteral("tiled.tmx")), QStringLiteral("-o"),
               imported});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The map from the import must match the original map file byte for byte.
    QCOMPARE(TestFiles::readAll(imported), map);
}

void TestTiledInterop::importIsWhatTiledDraws_data()
{
    // The Tiled map, and how it reaches the import: as written, packed with
    // gzip, or converted to JSON by Tiled itself.
    QTest::addColumn<QByteArray>("tmx");
    // "tmx" passes the file as written, "tmx.gz" passes a gzip of it, and "tiled json" passes
    // Tiled's own JSON export of it.
    QTest::addColumn<QString>("via");
    // The value given to --layer, either a layer name or a number counted from 1. An empty value
    // means the option is left out.
    QTest::addColumn<QString>("layer");
    // Empty when the import must give what Tiled draws of that layer;
    // otherwise what the refusal says.
    QTest::addColumn<QString>("says");

    // A single-layer level with firstgid 1.
    const QByteArray one = tmxLayer("ground", 1, 1, 0);
    // Three layers using the same tileset with different seeds, so each layer draws a different
    // picture.
    const QByteArray three =
        tmxLayer("ground", 1, 3, 0) + tmxLayer("walls", 2, 3, 1) + tmxLayer("roof", 3, 3, 2);
    const QString tmx = QStringLiteral("tmx");
    const QString gz = QStringLiteral("tmx.gz");
    const QString json = QStringLiteral("tiled json");
    // In the first three rows the map has only one tile layer, so the import needs no --layer.
    QTest::newRow("firstgid 1") << tmxLevel(1, false, one) << tmx << QString() << QString();
    QTest::newRow("firstgid 3") << tmxLevel(3, false, tmxLayer("ground", 1, 3, 0)) << tmx
                                << QString() << QString();
    QTest::newRow("a second tileset first")
        << tmxLevel(3, true, tmxLayer("ground", 1, 3, 0)) << tmx << QString() << QString();
    QTest::newRow("three layers, the middle one")
        << tmxLevel(3, true, three) << tmx << QStringLiteral("walls") << QString();
    QTest::newRow("three layers, the last by number")
        << tmxLevel(3, true, three) << tmx << QStringLiteral("3") << QString();
    QTest::newRow("three layers, none chosen")
        << tmxLevel(3, true, three) << tmx << QString()
        << QStringLiteral("the map has 3 tile layers (\"ground\", \"walls\", \"roof\")");
    QTest::newRow("gzipped") << tmxLevel(3, true, three) << gz << QStringLiteral("roof")
                             << QString();
    QTest::newRow("Tiled's JSON") << tmxLevel(3, true, three) << json << QStringLiteral("walls")
                                  << QString();
    QTest::newRow("Tiled's JSON, three layers, none chosen")
        << tmxLevel(3, true, three) << json << QString()
        << QStringLiteral("the map has 3 tile layers");
    // With firstgid 3 and seed 0, the layer starts 3,10,…. Changing the second cell to gid 2 puts
    // tile 2 of "big" next to tiles of "numbers" in row 0, so the refusal names column 1.
    QTest::newRow("a layer using both tilesets")
        << tmxLevel(3, true, tmxLayer("ground", 1, 3, 0).replace(">3,10,", ">3,2,")) << tmx
        << QString()
        << QStringLiteral("column 1, row 0: tile id 2 is from tileset \"big\" (firstgid 1), but "
                          "the layer already uses tileset \"numbers\" (firstgid 3)");
    // The first cell becomes gid 2, a 32 x 32 tile of "big", so the refusal concerns the tile size
    // rather than a mix of tilesets.
    QTest::newRow("Tiled's JSON, a layer of 32 pixel tiles")
        << tmxLevel(3, true, tmxLayer("ground", 1, 3, 0).replace(">3,", ">2,")) << json << QString()
        << QStringLiteral("tile id 2 is from tileset \"big\" (firstgid 1) of 32 x 32 tiles; the "
                          "tiles must be 16 x 16 pixels");
}

void TestTiledInterop::importIsWhatTiledDraws()
{
    QFETCH(QByteArray, tmx);
    QFETCH(QString, via);
    QFETCH(QString, layer);
    QFETCH(QString, says);
    // Both images that tmxLevel names are written beside the level, so Tiled can load both
    // tilesets. "big" is plain magenta.
    QVERIFY(NumberedSheet::sheet().save(path(QStringLiteral("sheet.png"))));
    QImage big(64, 32, QImage::Format_RGB32);
    big.fill(Qt::magenta);
    QVERIFY(big.save(path(QStringLiteral("big.png"))));
    const QString level = path(QStringLiteral("level.tmx"));
    TestFiles::write(level, tmx);

    QString input = level;
    if (via == QStringLiteral("tmx.gz")) {
        input = path(QStringLiteral("level.tmx.gz"));
        TestFiles::write(input, gzipped(tmx));
    } else if (via == QStringLiteral("tiled json")) {
        input = path(QStringLiteral("level.tmj"));
        const CliSupport::Run run =
            peer(Tiled, {QStringLiteral("--export-map"), QStringLiteral("json"), level, input});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        // Tiled's JSON export also carries a "tiledversion" key, which shows Tiled actually
        // converted the file.
        QVERIFY(TestFiles::readAll(input).contains("\"tiledversion\""));
    }

    const QString imported = path(QStringLiteral("imported.map"));
    QStringList arguments = {QStringLiteral("import"), input, QStringLiteral("-o"), imported};
    if (!layer.isEmpty())
        arguments += {QStringLiteral("--layer"), layer};
    CliSupport::Run run = cli(arguments);
    if (!says.isEmpty()) {
        // A refusal exits with 1. Its message starts with the program's name and the input's path,
        // contains the expected reason, and leaves no output map behind.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("tesselwick-cli: " + QFileInfo(input).filePath().toUtf8()),
                 run.err.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
        QVERIFY(!QFileInfo::exists(imported));
        return;
    }
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // A successful import must also print nothing on stderr.
    QVERIFY(run.err.isEmpty());
    // Our picture is rendered with the numbered sheet, the same image the TMX's second tileset
    // uses.
    run = cli({QStringLiteral("render"), imported, QStringLiteral("-o"),
               path(QStringLiteral("ours.png")), QStringLiteral("--tiles"),
               path(QStringLiteral("sheet.png"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    // Tiled draws the file the import read (the plain TMX for the gzipped
    // one), showing the chosen layer only, by its name.
    const QString drawn = via == QStringLiteral("tmx.gz") ? level : input;
    QStringList peerArguments;
    if (!layer.isEmpty()) {
        const QStringList names = {QStringLiteral("ground"), QStringLiteral("walls"),
                                   QStringLiteral("roof")};
        bool isNumber = false;
        const int number = layer.toInt(&isNumber);
        // A numeric --layer is turned into the name the rasterizer needs. For example, "3" becomes
        // names.at(2), which is "roof".
        peerArguments = {QStringLiteral("--show-layer"), isNumber ? names.at(number - 1) : layer};
    }
    run = peer(TmxRasterizer, peerArguments + QStringList{drawn, path(QStringLiteral("peer.png"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QImage ours = CliSupport::picture(path(QStringLiteral("ours.png")));
    // 12 x 16 by 7 x 16 gives 192 x 112 pixels, one cell per 16-pixel tile.
    QCOMPARE(ours.size(), QSize(LevelWidth * 16, LevelHeight * 16));
    QCOMPARE(CliSupport::picture(path(QStringLiteral("peer.png"))), ours);
}

void TestTiledInterop::tiledJsonRoundTrip()
{
    // Our JSON export is drawn by Tiled as we render the map, and what Tiled
    // writes of it again imports to the same map.
    const QByteArray map = CliSupport::plainMap(45, 23, 61);
    const QString original = path(QStringLiteral("original.map"));
    TestFiles::write(original, map);
    CliSupport::Run run =
        cli({QStringLiteral("export"), original, QStringLiteral("-f"), QStringLiteral("tmj"),
             QStringLiteral("-o"), path(QStringLiteral("ours.tmj"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = cli({QStringLiteral("render"), original, QStringLiteral("-o"),
               path(QStringLiteral("ours.png"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = peer(TmxRasterizer, {path(QStringLiteral("ours.tmj")), path(QStringLiteral("peer.png"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(CliSupport::picture(path(QStringLiteral("peer.png"))),
             CliSupport::picture(path(QStringLiteral("ours.png"))));

    // Tiled rewrites our JSON with its own writer. The import must then turn that output back into
    // the original bytes.
    run = peer(Tiled, {QStringLiteral("--export-map"), QStringLiteral("json"),
                       path(QStringLiteral("ours.tmj")), path(QStringLiteral("tiled.json"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = cli({QStringLiteral("import"), path(QStringLiteral("tiled.json")), QStringLiteral("-o"),
               path(QStringLiteral("back.map"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(TestFiles::readAll(path(QStringLiteral("back.map"))), map);
}

void TestTiledInterop::tiledKeepsGameData_data()
{
    // What we export, and what Tiled writes of it again.
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("tiled");
    // A piece of Tiled's file that shows it wrote the objects itself.
    QTest::addColumn<QByteArray>("written");
    // Each exported object appears in Tiled's output as a point: an empty <point/> element in TMX,
    // or "point":true in JSON.
    QTest::newRow("tmx, Tiled's tmx") << "tmx"
                                      << "tmx" << QByteArray("<point/>");
    QTest::newRow("tmj, Tiled's json") << "tmj"
                                       << "json" << QByteArray("\"point\":true");
    QTest::newRow("tmx, Tiled's json") << "tmx"
                                       << "json" << QByteArray("\"point\":true");
}

void TestTiledInterop::tiledKeepsGameData()
{
    // Every flag and object of a map goes through Tiled and comes back: the
    // same map file and the same game data file.
    QFETCH(QString, ours);
    QFETCH(QString, tiled);
    QFETCH(QByteArray, written);
    const QByteArray map = CliSupport::plainMap(40, 25, 62);
    const QByteArray data = levelGameData();
    TestFiles::write(path(QStringLiteral("level.map")), map);
    TestFiles::write(path(QStringLiteral("level.gamedata")), data);
    // Export is run without -o, so the output is named level.<format> beside level.map, and the
    // game data file is found beside it as well.
    const QString exported = path(QStringLiteral("level.") + ours);
    CliSupport::Run run = cli(
        {QStringLiteral("export"), path(QStringLiteral("level.map")), QStringLiteral("-f"), ours});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QString rewritten = path(QStringLiteral("tiled.") + tiled);
    run = peer(Tiled, {QStringLiteral("--export-map"), tiled, exported, rewritten});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QByteArray tiledText = TestFiles::readAll(rewritten);
    QVERIFY(tiledText.contains("tiledversion"));
    // levelGameData holds four objects, so exactly four point markers show that Tiled wrote back
    // every object, with none lost or doubled.
    QCOMPARE(tiledText.count(written), 4);

    run = cli({QStringLiteral("import"), rewritten, QStringLiteral("-o"),
               path(QStringLiteral("back.map"))});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(TestFiles::readAll(path(QStringLiteral("back.map"))), map);
    // The import writes back.gamedata beside back.map. The game data file must match
    // levelGameData's bytes exactly.
    QCOMPARE(TestFiles::readAll(path(QStringLiteral("back.gamedata"))), data);
}

QTEST_GUILESS_MAIN(TestTiledInterop)
#include "tst_tiledinterop.moc"

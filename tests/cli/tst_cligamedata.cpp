// SPDX-License-Identifier: MIT
// The game data beside a map as the program meets it: read with the map,
// refused when damaged, counted by info, exported under names of its own,
// and moved with its tiles by compact.
#include "cli/CommandLine.h"
#include "core/gamedata/GameDataFile.h"
#include "tests/cli/CliSupport.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using CliSupport::cli;
using CommandLine::BadInput;
using CommandLine::Success;
using CommandLine::WrongUsage;

namespace {

// A 3 x 2 map of tiles 9 5 9 / 0 5 9: compact makes 9, 5 and 0 the tiles
// 0, 1 and 2.
QByteArray smallMap()
{
    // Indexed as tiles[row][column], so row 0 is 9 5 9; the lambda below gives mapFile each cell's
    // tile by its column and row.
    const int tiles[2][3] = {{9, 5, 9}, {0, 5, 9}};
    // Info later reports the start of this map as the bytes FE 4F 03 02, the last two being the 3
    // x 2 size.
    return CliSupport::mapFile(0xFE, 0x4F, 3, 2, 3, 2,
                               [&](int column, int row) { return tiles[row][column]; });
}

// Game data that most tests use. Tiles 9 and 5, which the map uses, carry flags, and so does tile
// 200, which it does not, so info counts 3 flagged tiles. It lists a coin kind with id 7 and a
// start kind with id 0. Of its four objects, those at x 48 and x 500 lie outside the 48-pixel-wide
// canvas.
GameData smallData()
{
    GameData data;
    data.attributes[9] = 0x01;
    data.attributes[5] = 0x84;
    data.attributes[200] = 0x02;
    data.kinds = {CliSupport::coinKind(), CliSupport::startKind()};
    // Each object is a pixel position, a kind id and its extra bytes. The start at 2,3 carries
    // none, so the objects export shows nothing after its kind.
    data.objects = {{QPoint(48, 8), 7, {1, 2}},
                    {QPoint(2, 3), 0, {}},
                    {QPoint(16, 16), 7, {3, 4}},
                    {QPoint(500, 0), 7, {5, 6}}};
    return data;
}

} // namespace

// Each test writes its inputs into a fresh temporary folder and runs the command line there
// through cli. It then checks the exit code, both output streams and which files the folder holds
// afterwards.
class TestCliGameData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void infoCountsFlagsAndObjects();
    void damagedGameDataIsRefused_data();
    void damagedGameDataIsRefused();
    void exportsAreNamedApartFromTheCells_data();
    void exportsAreNamedApartFromTheCells();
    void warnsOfObjectsOutsideTheMap();
    void standardInputCarriesCellsOnly();
    void wrongUsage_data();
    void wrongUsage();
    void compactMovesFlagsWithTheirTiles();
    void compactWritesGameDataOnlyWhenThereIsSome();
    void compactWritesAllOrNothing();

private:
    // Resolves a name inside the current test's temporary folder. The absolute paths it returns
    // are what the error messages in damagedGameDataIsRefused are compared with.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // level.map (smallMap) with data beside it as level.gamedata.
    QString writeLevel(const QByteArray &gameData) const;

    // Replaced before every test by init, so files from one test never reach the next; the file
    // counts in several tests depend on this.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function. Resetting the pointer destroys the previous
// QTemporaryDir, which removes its folder.
void TestCliGameData::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestCliGameData::writeLevel(const QByteArray &gameData) const
{
    const QString map = path(QStringLiteral("level.map"));
    TestFiles::write(map, smallMap());
    // A null array writes no game data file, while a non-null empty one writes an empty file; the
    // empty-file row of damagedGameDataIsRefused relies on that difference.
    if (!gameData.isNull())
        TestFiles::write(path(QStringLiteral("level.gamedata")), gameData);
    return map;
}

void TestCliGameData::infoCountsFlagsAndObjects()
{
    const QString level = writeLevel(GameDataFile::encode(smallData()));
    const QString plain = path(QStringLiteral("plain.map"));
    TestFiles::write(plain, smallMap());
    // Two maps go into one call, and the second has no game data beside it, so the extra lines
    // must belong only to the map that has some.
    const CliSupport::Run run = cli({QStringLiteral("info"), level, plain});
    QVERIFY2(run.exitCode == Success, run.err.constData());
    // Splitting on newline leaves an empty last element after the final newline, hence six parts
    // for five lines.
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
    // Today's line first, as it always was.
    QCOMPARE(lines[0], level + QStringLiteral(": bytes FE 4F 03 02; size 3 x 2 tiles; canvas 48 x "
                                              "32 pixels; distinct tiles 3; file 32772 bytes; "
                                              "loads in the editor unchanged"));
    // Tile 200 counts among the three flagged tiles even though the map never uses it. The objects
    // at x 48 and x 500 lie beyond the 48-pixel canvas width and are the two outside.
    QCOMPARE(lines[1], level + QStringLiteral(": game data: 3 tiles with flags; 4 objects (2 "
                                              "outside the map, hidden)"));
    // One line per kind, in the order smallData lists the kinds. Each counts all objects of that
    // kind, whether inside the map or not: three coins and one start.
    QCOMPARE(lines[2], level + QStringLiteral(": kind 7 coin: 3 objects"));
    QCOMPARE(lines[3], level + QStringLiteral(": kind 0 start: 1 object"));
    // The plain map gets only its ordinary line and no game data lines.
    QVERIFY(lines[4].startsWith(plain + QStringLiteral(": bytes FE 4F 03 02;")));
    QCOMPARE(lines[5], QString());
}

void TestCliGameData::damagedGameDataIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("gameData");
    QTest::addColumn<QString>("problem");
    const QStringList info = {QStringLiteral("info")};
    const QStringList exportAsm = {QStringLiteral("export"), QStringLiteral("-f"),
                                   QStringLiteral("asm")};
    const QStringList render = {QStringLiteral("render"), QStringLiteral("-o"),
                                QStringLiteral("out.png")};
    QTest::newRow("info, unknown kind")
        << info << QByteArray("Tesselwick game data 1\nobject 3 0 0\n")
        << "line 2: the object: no kind has the id 3";
    QTest::newRow("export of the cells, newer format")
        << exportAsm << QByteArray("Tesselwick game data 2\n")
        << "line 1: it was written by a newer version of Tesselwick (format 2)";
    // An empty but non-null array, so level.gamedata exists with no bytes, unlike the absent file
    // that writeLevel leaves for a null array.
    QTest::newRow("render, empty file") << render << QByteArray("") << "it is empty";
}

void TestCliGameData::damagedGameDataIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, gameData);
    QFETCH(QString, problem);
    const QString level = writeLevel(gameData);
    // The map path goes right after the command name, ahead of any options in the row.
    arguments.insert(1, level);
    const CliSupport::Run run = cli(arguments, m_dir->path());
    QCOMPARE(run.exitCode, BadInput);
    QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("tesselwick-cli: %1: %2\n")
                                             .arg(path(QStringLiteral("level.gamedata")), problem));
    QVERIFY(run.out.isEmpty());
    // Only the two inputs remain: refused game data stops the command before any of its output is
    // written.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("level.gamedata"), QStringLiteral("level.map")}));
}

void TestCliGameData::exportsAreNamedApartFromTheCells_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QByteArray>("label");
    // Builds an export of level.map, named relative to the working folder handed to cli, with the
    // chosen format and data.
    const auto exporting = [](const char *format, const char *data) {
        return QStringList{QStringLiteral("export"), QStringLiteral("level.map"),
                           QStringLiteral("-f"),     QLatin1String(format),
                           QStringLiteral("--data"), QLatin1String(data)};
    };
    QTest::newRow("attributes, asm")
        << exporting("asm", "attributes") << QStringList{QStringLiteral("level_attributes.asm")}
        << QByteArray("\nlevel_attributes:\n");
    // The c format writes both a source and a header, and the table holds one byte for each of the
    // map's 6 cells.
    QTest::newRow("cell attributes, c")
        << exporting("c", "cell-attributes")
        << QStringList{QStringLiteral("level_cell_attributes.c"),
                       QStringLiteral("level_cell_attributes.h")}
        << QByteArray("const unsigned char level_cell_attributes[6u]");
    // The export goes into the out folder that the test creates, and the file written there still
    // carries the _objects suffix.
    QTest::newRow("objects, bin, into a folder")
        << exporting("bin", "objects") + QStringList{QStringLiteral("-o"), QStringLiteral("out")}
        << QStringList{QStringLiteral("out/level_objects.bin")} << QByteArray();
    // --symbol renames the symbols inside the file, as in cave_coin_id for the coin kind with id
    // 7, but the file still takes its name from the map.
    QTest::newRow("objects, asm, --symbol")
        << exporting("asm", "objects") +
               QStringList{QStringLiteral("--symbol"), QStringLiteral("cave")}
        << QStringList{QStringLiteral("level_objects.asm")} << QByteArray("\ncave_coin_id = $07\n");
    QTest::newRow("the cells, as today")
        << exporting("asm", "cells") << QStringList{QStringLiteral("level.asm")}
        << QByteArray("\nlevel:\n");
}

void TestCliGameData::exportsAreNamedApartFromTheCells()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, written);
    QFETCH(QByteArray, label);
    writeLevel(GameDataFile::encode(smallData()));
    // Made for every row so the loop below can list it; only the folder row writes into it.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("out")));
    const CliSupport::Run run = cli(arguments, m_dir->path());
    QVERIFY2(run.exitCode == Success, run.err.constData());
    QStringList files;
    // Collects every file in both folders except the inputs, so any unexpected extra output makes
    // the comparison fail.
    for (const QString &folder : {QStringLiteral("."), QStringLiteral("out")})
        for (const QString &file : QDir(path(folder)).entryList(QDir::Files))
            if (!file.startsWith(QStringLiteral("level.map")) &&
                !file.startsWith(QStringLiteral("level.gamedata")))
                files.append(QDir::cleanPath(folder + QLatin1Char('/') + file));
    QCOMPARE(files, written);
    QVERIFY(TestFiles::readAll(path(written.first())).contains(label));
}

void TestCliGameData::warnsOfObjectsOutsideTheMap()
{
    writeLevel(GameDataFile::encode(smallData()));
    // -o - sends the binary to standard output so its bytes can be checked directly.
    const CliSupport::Run run =
        cli({QStringLiteral("export"), QStringLiteral("level.map"), QStringLiteral("-f"),
             QStringLiteral("bin"), QStringLiteral("--data"), QStringLiteral("objects"),
             QStringLiteral("-o"), QStringLiteral("-")},
            m_dir->path());
    QCOMPARE(run.exitCode, Success);
    // A warning, not an error: the exit code stays Success, and the objects inside the map are
    // still written.
    QCOMPARE(run.err, QByteArray("tesselwick-cli: level.map: warning: 2 objects outside the map's "
                                 "3 x 2 tiles are left out\n"));
    // Reads as the count 2, then the start at x 2, y 3 with kind 00 and no extra bytes, then the
    // coin at 16, 16 with kind 07 and its bytes 03 04. Each count and coordinate takes two bytes,
    // low byte first.
    QCOMPARE(run.out.toHex(' '), QByteArray("02 00 02 00 03 00 00 10 00 10 00 07 03 04"));
}

void TestCliGameData::standardInputCarriesCellsOnly()
{
    // Game data beside a file named "-" in the working folder is not read.
    TestFiles::write(path(QStringLiteral("-.gamedata")), "damaged");
    // The map arrives on standard input as smallMap's bytes, while the working folder holds the
    // damaged -.gamedata.
    const CliSupport::Run run =
        cli({QStringLiteral("export"), QStringLiteral("-"), QStringLiteral("-f"),
             QStringLiteral("bin"), QStringLiteral("--data"), QStringLiteral("attributes"),
             QStringLiteral("-o"), QStringLiteral("-")},
            m_dir->path(), smallMap());
    QVERIFY2(run.exitCode == Success, run.err.constData());
    // With no game data read beside the cells, the 256-byte attribute table comes out all zero.
    QCOMPARE(run.out, QByteArray(256, '\0'));
}

void TestCliGameData::wrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QStringList base = {QStringLiteral("export"), QStringLiteral("level.map"),
                              QStringLiteral("--data")};
    QTest::newRow("unknown data") << base + QStringList{QStringLiteral("tiles"),
                                                        QStringLiteral("-f"), QStringLiteral("c")}
                                  << "--data takes cells, attributes, cell-attributes or objects, "
                                     "not 'tiles'";
    QTest::newRow("csv holds cells only")
        << base +
               QStringList{QStringLiteral("objects"), QStringLiteral("-f"), QStringLiteral("csv")}
        << "--data objects belongs to --format asm, c or bin";
    QTest::newRow("no layout for the attribute table")
        << base + QStringList{QStringLiteral("attributes"), QStringLiteral("-f"),
                              QStringLiteral("c"),          QStringLiteral("--region"),
                              QStringLiteral("0,0,1,1"),    QStringLiteral("--rle")}
        << "--region and --rle do not apply to --data attributes";
    QTest::newRow("objects are not cells")
        << base + QStringList{QStringLiteral("objects"), QStringLiteral("-f"),
                              QStringLiteral("bin"), QStringLiteral("--order"),
                              QStringLiteral("columns")}
        << "--order does not apply to --data objects";
    QTest::newRow("not for render")
        << QStringList{QStringLiteral("render"), QStringLiteral("level.map"),
                       QStringLiteral("-o"),     QStringLiteral("x.png"),
                       QStringLiteral("--data"), QStringLiteral("objects")}
        << "--data belongs to export";
    // Naming the input game data as the output is refused as wrong usage, before anything is
    // written.
    QTest::newRow("the game data is an input")
        << QStringList{QStringLiteral("export"), QStringLiteral("level.map"),
                       QStringLiteral("-f"),     QStringLiteral("bin"),
                       QStringLiteral("-o"),     QStringLiteral("level.gamedata")}
        << "'level.gamedata' would be written over itself";
}

void TestCliGameData::wrongUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    writeLevel(GameDataFile::encode(smallData()));
    const CliSupport::Run run = cli(arguments, m_dir->path());
    QCOMPARE(run.exitCode, WrongUsage);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("tesselwick-cli: %1\nTry 'tesselwick-cli --help' for more "
                            "information.\n")
                 .arg(message));
    // Only level.map and level.gamedata exist afterwards, so each refused command writes nothing.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
}

void TestCliGameData::compactMovesFlagsWithTheirTiles()
{
    writeLevel(GameDataFile::encode(smallData()));
    // The sheet supplies the tile images that compact rearranges into packed.png.
    QVERIFY(NumberedSheet::sheet().save(path(QStringLiteral("sheet.png"))));
    const CliSupport::Run run =
        cli({QStringLiteral("compact"), QStringLiteral("level.map"), QStringLiteral("--tiles"),
             QStringLiteral("sheet.png"), QStringLiteral("-o"), QStringLiteral("packed.map"),
             QStringLiteral("--sheet"), QStringLiteral("packed.png")},
            m_dir->path());
    QVERIFY2(run.exitCode == Success, run.err.constData());
    QString problem;
    // compact names its game data after its output map, so packed.map gets packed.gamedata.
    const std::optional<GameData> packed =
        GameDataFile::decode(TestFiles::readAll(path(QStringLiteral("packed.gamedata"))), &problem);
    QVERIFY2(packed, qPrintable(problem));
    // Tiles 9, 5 and 0 became 0, 1 and 2; the unused ones follow in their
    // order, so 200 is 200 still. Everything else is kept as it was.
    GameData expected = smallData();
    // Cleared first, so the flags that smallData puts on tiles 9 and 5 do not survive into the
    // expected data.
    expected.attributes = {};
    expected.attributes[0] = 0x01;
    expected.attributes[1] = 0x84;
    expected.attributes[200] = 0x02;
    QCOMPARE(*packed, expected);
    // The cells' flags read the same before and after.
    const auto cellFlags = [this](const QString &map) {
        return cli({QStringLiteral("export"), map, QStringLiteral("-f"), QStringLiteral("bin"),
                    QStringLiteral("--data"), QStringLiteral("cell-attributes"),
                    QStringLiteral("-o"), QStringLiteral("-")},
                   m_dir->path())
            .out;
    };
    // Cell by cell, the new map's tiles 0 1 0 / 2 1 0 look up the moved flags 01, 84 and none.
    // They match the old map's 9 5 9 / 0 5 9 with its flags on 9 and 5.
    QCOMPARE(cellFlags(QStringLiteral("packed.map")).toHex(' '), QByteArray("01 84 01 00 84 01"));
    QCOMPARE(cellFlags(QStringLiteral("level.map")).toHex(' '), QByteArray("01 84 01 00 84 01"));
}

void TestCliGameData::compactWritesGameDataOnlyWhenThereIsSome()
{
    // A null array, so level.map has no game data beside it.
    writeLevel({});
    QVERIFY(NumberedSheet::sheet().save(path(QStringLiteral("sheet.png"))));
    const QStringList compact = {QStringLiteral("compact"), QStringLiteral("level.map"),
                                 QStringLiteral("--tiles"), QStringLiteral("sheet.png"),
                                 QStringLiteral("-o"),      QStringLiteral("packed.map"),
                                 QStringLiteral("--sheet"), QStringLiteral("packed.png")};
    QCOMPARE(cli(compact, m_dir->path()).exitCode, Success);
    // No game data came in, so compact leaves none beside its output.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("packed.gamedata"))));
    // One beside the target already would contradict the map: it is written.
    TestFiles::write(path(QStringLiteral("packed.gamedata")), GameDataFile::encode(smallData()));
    // The same command runs again with a stale packed.gamedata present, and compact replaces its
    // contents with the encoding of empty game data.
    QCOMPARE(cli(compact, m_dir->path()).exitCode, Success);
    QCOMPARE(TestFiles::readAll(path(QStringLiteral("packed.gamedata"))),
             GameDataFile::encode(GameData()));
}

void TestCliGameData::compactWritesAllOrNothing()
{
    writeLevel(GameDataFile::encode(smallData()));
    QVERIFY(NumberedSheet::sheet().save(path(QStringLiteral("sheet.png"))));
    // A folder where the game data would go: it cannot be written, so
    // neither are the map and the sheet.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("packed.gamedata")));
    const CliSupport::Run run =
        cli({QStringLiteral("compact"), QStringLiteral("level.map"), QStringLiteral("--tiles"),
             QStringLiteral("sheet.png"), QStringLiteral("-o"), QStringLiteral("packed.map"),
             QStringLiteral("--sheet"), QStringLiteral("packed.png")},
            m_dir->path());
    // The failure is reported as bad input, and the message names the game data path that could
    // not be written.
    QCOMPARE(run.exitCode, BadInput);
    QVERIFY2(run.err.contains("packed.gamedata"), run.err.constData());
    // Neither packed.map nor packed.png is left behind, even though only the game data path was
    // blocked.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("packed.map"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("packed.png"))));
}

// Builds a main that runs every slot of TestCliGameData without creating a GUI application.
QTEST_GUILESS_MAIN(TestCliGameData)
#include "tst_cligamedata.moc"

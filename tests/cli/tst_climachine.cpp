// SPDX-License-Identifier: MIT
// render --machine and export --machine: the picture's palette and indices,
// the files and their bytes for a small map, the limits reported and the
// usage the options take.
#include "core/machine/MachineModel.h"
#include "tests/cli/CliSupport.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using CliSupport::cli;
using Machine::Model;

// Registers Machine::Model with Qt's meta-type system, so QTest::addColumn<Model> and
// QFETCH(Model, ...) can carry it as a data column.
Q_DECLARE_METATYPE(Machine::Model)

namespace {

// Tile edge in pixels. Tile 7's two halves are each Side / 2 wide, and the rendered small map is 2
// * Side wide.
constexpr int Side = Tiles::TileSize;

// Colour numbers of the two tiles the small map uses: tile 3 all `plain`,
// tile 7 `plain` on its left half and `other` on its right half.
struct TwoColours
{
    int plain;
    int other;
};

// Gives two indices into Machine::colours(model). The render test expects them as pixel indices.
// In the NES export row, the palette bytes begin with the same pair (0x0F, 0x16).
TwoColours twoColours(Model model)
{
    switch (model) {
    case Model::Nes:
        return {0x0F, 0x16};
    case Model::GameBoy:
        return {0, 3};
    case Model::Msx:
        // Msx leaves the switch, so the {4, 15} below serves Msx and any value the switch does not
        // list.
        break;
    }
    return {4, 15};
}

// Every tile of the sheet comes out uniformly `plain`, tile 3 included, except the right half of
// tile 7. RGB32 keeps the exact table colours, so the command can match each pixel to a colour
// number.
QImage smallSheet(Model model)
{
    const auto table = Machine::colours(model);
    const TwoColours colours = twoColours(model);
    QImage sheet(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    sheet.fill(table[colours.plain]);
    QPainter painter(&sheet);
    // sheetOrigin(7) is tile 7's top-left pixel. The rectangle starts Side / 2 to its right and
    // spans Side / 2 x Side, which covers the right half only.
    const QPoint seven = Tiles::sheetOrigin(7);
    painter.fillRect(QRect(seven + QPoint(Side / 2, 0), QSize(Side / 2, Side)),
                     QColor(table[colours.other]));
    return sheet;
}

// Tile 3 then tile 7, in a map of 2 x 1 cells.
QByteArray smallMap()
{
    // The map has one row, so the lambda ignores it: column 0 gets tile 3 and column 1 gets tile
    // 7. These are the cell bytes 03 07 expected in every export row.
    return CliSupport::mapFile(0xFE, 0x4F, 2, 1, 2, 1,
                               [](int column, int) { return column == 0 ? 3 : 7; });
}

QByteArray repeated(const QByteArray &bytes, int times)
{
    return bytes.repeated(times);
}

// 256 bytes, each 0 but that of tile 7.
QByteArray tileSevenIs(char value)
{
    // One byte per tile number. Only index 7 is set, and the metatiles blocks below are built from
    // it.
    QByteArray bytes(256, '\0');
    bytes[7] = value;
    return bytes;
}

} // namespace

class TestCliMachine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void renderHasTheMachinesPaletteAndColourNumbers_data();
    void renderHasTheMachinesPaletteAndColourNumbers();
    void exportWritesTheMachinesBytes_data();
    void exportWritesTheMachinesBytes();
    void tilesOverALimitAreNamedAndNothingIsWritten();
    void fitReportsThePsnr_data();
    void fitReportsThePsnr();
    void wrongUsageIsRefused_data();
    void wrongUsageIsRefused();

private:
    // Joins a name onto the temporary folder of the current test.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void writeSmallInputs(Model model);

    // Owned here. Each assignment in init() destroys the previous QTemporaryDir, which removes its
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCliMachine::init()
{
    // init() runs before every test function and data row, so each one starts in an empty folder.
    // The tests that list the folder's contents rely on that.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Writes small.map and sheet.png under the same relative names that the render and export runs
// pass, with m_dir->path() as the working directory.
void TestCliMachine::writeSmallInputs(Model model)
{
    TestFiles::write(path(QStringLiteral("small.map")), smallMap());
    QVERIFY(smallSheet(model).save(path(QStringLiteral("sheet.png"))));
}

void TestCliMachine::renderHasTheMachinesPaletteAndColourNumbers_data()
{
    QTest::addColumn<Model>("model");
    // One row per model. The row name is Machine::name(model), the same word passed to --machine.
    for (const Model model : Machine::AllModels)
        QTest::newRow(Machine::name(model).toUtf8()) << model;
}

void TestCliMachine::renderHasTheMachinesPaletteAndColourNumbers()
{
    QFETCH(Model, model);
    writeSmallInputs(model);
    const CliSupport::Run run =
        cli({QStringLiteral("render"), QStringLiteral("small.map"), QStringLiteral("--machine"),
             Machine::name(model), QStringLiteral("--tiles"), QStringLiteral("sheet.png"),
             QStringLiteral("-o"), QStringLiteral("small.png")},
            m_dir->path());
    // On failure, the command's standard error becomes the test message.
    QVERIFY2(run.exitCode == 0, run.err.constData());

    QImageReader reader(path(QStringLiteral("small.png")));
    const QImage picture = reader.read();
    // An indexed picture whose colour table is the machine's whole table makes pixelIndex() equal
    // the colour number, with no lookup.
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QCOMPARE(picture.size(), QSize(2 * Side, Side));
    const auto table = Machine::colours(model);
    QCOMPARE(picture.colorTable(), QList<QRgb>(table.begin(), table.end()));
    const TwoColours colours = twoColours(model);
    // Cells are tile 3 then tile 7. x < Side is tile 3 (plain), x < Side + Side / 2 is tile 7's
    // left half (plain), and the rest is its right half. With Side 16, columns 0–23 are plain and
    // 24–31 other.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < 2 * Side; ++x)
            QCOMPARE(picture.pixelIndex(x, y), x < Side + Side / 2 ? colours.plain : colours.other);
}

void TestCliMachine::exportWritesTheMachinesBytes_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("bytes");
    QTest::addColumn<QByteArray>("report");

    // cells holds the two tile numbers of the small map's cells, the same for all three machines.
    const QByteArray zeros16(16, '\0');
    const QByteArray cells = QByteArray::fromHex("0307");
    // The NES writes five files. Its palette file is a 16-byte block starting 0f 16, written
    // twice. Its metatiles file is five 256-byte blocks, where the second and fourth set only byte
    // 7.
    QTest::newRow("nes") << Model::Nes
                         << QStringList{QStringLiteral("patterns"), QStringLiteral("palette"),
                                        QStringLiteral("metatiles"), QStringLiteral("attributes"),
                                        QStringLiteral("map")}
                         << QList<QByteArray>{zeros16 + QByteArray(8, '\xff') + QByteArray(8, '\0'),
                                              repeated(QByteArray::fromHex("0f160f0f") +
                                                           repeated(QByteArray::fromHex("0f"), 12),
                                                       2),
                                              QByteArray(256, '\0') + tileSevenIs(1) +
                                                  QByteArray(256, '\0') + tileSevenIs(1) +
                                                  QByteArray(256, '\0'),
                                              QByteArray(64, '\0'), cells}
                         << QByteArray("NES: 2 of 256 patterns, 1 of 4 palettes, PSNR infinite");
    // The Game Boy writes four files, with no attributes file, and its palette is a single byte.
    QTest::newRow("gb") << Model::GameBoy
                        << QStringList{QStringLiteral("patterns"), QStringLiteral("palette"),
                                       QStringLiteral("metatiles"), QStringLiteral("map")}
                        << QList<QByteArray>{zeros16 + QByteArray(16, '\xff'),
                                             QByteArray::fromHex("e4"),
                                             QByteArray(256, '\0') + tileSevenIs(1) +
                                                 QByteArray(256, '\0') + tileSevenIs(1),
                                             cells}
                        << QByteArray("Game Boy: 2 of 256 patterns, PSNR infinite");
    // The MSX writes colours instead of palette, and its patterns file is 16 zero bytes.
    QTest::newRow("msx") << Model::Msx
                         << QStringList{QStringLiteral("patterns"), QStringLiteral("colours"),
                                        QStringLiteral("metatiles"), QStringLiteral("map")}
                         << QList<QByteArray>{zeros16,
                                              QByteArray(8, '\x44') + QByteArray(8, '\xff'),
                                              QByteArray(256, '\0') + tileSevenIs(1) +
                                                  QByteArray(256, '\0') + tileSevenIs(1),
                                              cells}
                         << QByteArray("MSX: 2 of 256 patterns, PSNR infinite");
}

void TestCliMachine::exportWritesTheMachinesBytes()
{
    QFETCH(Model, model);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, bytes);
    QFETCH(QByteArray, report);
    writeSmallInputs(model);
    const CliSupport::Run run =
        cli({QStringLiteral("export"), QStringLiteral("small.map"), QStringLiteral("--machine"),
             Machine::name(model), QStringLiteral("--format"), QStringLiteral("bin"),
             QStringLiteral("--tiles"), QStringLiteral("sheet.png"), QStringLiteral("-o"),
             QStringLiteral("data")},
            m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The report line goes to standard output, prefixed by the map's name.
    QVERIFY2(run.out.startsWith("small.map: " + report), run.out.constData());

    // The folder must hold exactly one small_<name>.bin per expected name plus small_report.txt.
    // Sorting matches QDir::Name order, and the equality rules out any extra file.
    QStringList expected;
    for (const QString &name : std::as_const(names))
        expected.append(QStringLiteral("small_%1.bin").arg(name));
    expected.append(QStringLiteral("small_report.txt"));
    expected.sort();
    QCOMPARE(QDir(path(QStringLiteral("data"))).entryList(QDir::Files, QDir::Name), expected);
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(TestFiles::readAll(path(QStringLiteral("data/small_%1.bin").arg(names[i]))),
                 bytes[i]);
    // The report file begins with the same text as the printed line, without the map-name prefix.
    QVERIFY(TestFiles::readAll(path(QStringLiteral("data/small_report.txt"))).startsWith(report));
}

void TestCliMachine::tilesOverALimitAreNamedAndNothingIsWritten()
{
    // Tile 7 gets a third colour in each row of its right half.
    QImage sheet = smallSheet(Model::Msx);
    // Tile 7's last column gets colour number 2 in every row. Row 3 also gets number 5 in the
    // column before, so that row holds four colour numbers and the other rows hold three.
    const auto table = Machine::colours(Model::Msx);
    const QPoint seven = Tiles::sheetOrigin(7);
    for (int y = 0; y < Side; ++y)
        sheet.setPixel(seven.x() + Side - 1, seven.y() + y, table[2]);
    sheet.setPixel(seven.x() + Side - 2, seven.y() + 3, table[5]);
    TestFiles::write(path(QStringLiteral("small.map")), smallMap());
    QVERIFY(sheet.save(path(QStringLiteral("sheet.png"))));
    const CliSupport::Run run =
        cli({QStringLiteral("export"), QStringLiteral("small.map"), QStringLiteral("--machine"),
             QStringLiteral("msx"), QStringLiteral("--format"), QStringLiteral("bin"),
             QStringLiteral("--tiles"), QStringLiteral("sheet.png"), QStringLiteral("-o"),
             QStringLiteral("data")},
            m_dir->path());
    // Exit code 1 for a sheet the machine cannot hold, as opposed to 2 for wrong usage in
    // wrongUsageIsRefused.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("small.map: The tiles the map uses do not fit the MSX"),
             run.err.constData());
    // The message names the offending tile and its counts, and the next check expects it to point
    // to --fit.
    QVERIFY2(run.err.contains("tile 7 (3 colours, 1 over)"), run.err.constData());
    QVERIFY2(run.err.contains("--fit"), run.err.constData());
    // The output folder is never created, so the refusal comes before anything is written.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("data"))));
}

void TestCliMachine::fitReportsThePsnr_data()
{
    QTest::addColumn<Model>("model");
    for (const Model model : Machine::AllModels)
        QTest::newRow(Machine::name(model).toUtf8()) << model;
}

void TestCliMachine::fitReportsThePsnr()
{
    QFETCH(Model, model);
    // Every tile of the built-in sheet, which no machine holds as it is.
    TestFiles::write(path(QStringLiteral("all.map")),
                     CliSupport::mapFile(0xFE, 0x4F, 16, 16, 16, 16,
                                         [](int column, int row) { return row * 16 + column; }));
    const QStringList arguments = {QStringLiteral("render"),    QStringLiteral("all.map"),
                                   QStringLiteral("--machine"), Machine::name(model),
                                   QStringLiteral("-o"),        QStringLiteral("all.png")};
    // The same arguments without --fit must fail, which shows that --fit is what makes the second
    // run succeed.
    const CliSupport::Run refused = cli(arguments, m_dir->path());
    QCOMPARE(refused.exitCode, 1);
    const CliSupport::Run run =
        cli(arguments + QStringList{QStringLiteral("--fit")}, m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString line = QString::fromUtf8(run.out);
    // Machine::title gives the label printed before the counts, while Machine::name gives the
    // --machine word.
    QVERIFY2(line.startsWith(
                 QStringLiteral("all.map: %1: 256 of 256 patterns").arg(Machine::title(model))),
             run.out.constData());
    // Requires a finite PSNR with exactly two decimals, ending the output with a newline. The
    // "PSNR infinite" of an exact fit would not match.
    QVERIFY2(line.contains(QRegularExpression(QStringLiteral("PSNR \\d+\\.\\d\\d dB\n$"))),
             run.out.constData());
    QCOMPARE(QImageReader(path(QStringLiteral("all.png"))).read().format(),
             QImage::Format_Indexed8);
}

void TestCliMachine::wrongUsageIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    // Splits on single spaces, so no argument in these rows may itself contain a space.
    const auto row = [](const char *name, const QString &arguments, const char *message) {
        QTest::newRow(name) << arguments.split(QLatin1Char(' ')) << QByteArray(message);
    };
    row("unknown machine", QStringLiteral("render m.map --machine snes -o m.png"),
        "--machine takes nes, gb or msx, not 'snes'");
    row("bitmap", QStringLiteral("render m.map --machine nes -o m.bmp"),
        "render --machine writes an indexed PNG");
    row("zoom", QStringLiteral("render m.map --machine nes --zoom 50 -o m.png"),
        "--zoom does not go with it");
    row("csv", QStringLiteral("export m.map --machine gb --format csv -o out"),
        "export --machine writes --format asm, c or bin");
    row("standard output", QStringLiteral("export m.map --machine gb --format bin -o -"),
        "give -o a folder, not -");
    // The dialect list depends on the machine: a NES dialect is refused for the Game Boy, and the
    // next row refuses a Z80 dialect for the NES.
    row("6502 dialect for the Game Boy",
        QStringLiteral("export m.map --machine gb --format asm --dialect ca65 -o out"),
        "--dialect for the Game Boy takes rgbds, sdas, z80, not 'ca65'");
    row("Z80 dialect for the NES",
        QStringLiteral("export m.map --machine nes --format asm --dialect z80 -o out"),
        "--dialect for the NES takes ca65, 64tass, acme, dasm, xa, kickass, not 'z80'");
    // --fit without --machine is refused even though export with --format bin is otherwise valid.
    row("fit alone", QStringLiteral("export m.map --format bin --fit -o out"),
        "--fit belongs to --machine");
    row("info", QStringLiteral("info m.map --machine nes"),
        "--machine belongs to render, export and rom");
}

void TestCliMachine::wrongUsageIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // The map exists, so each refusal can only come from the arguments.
    TestFiles::write(path(QStringLiteral("m.map")), smallMap());
    const CliSupport::Run run = cli(arguments, m_dir->path());
    // Wrong usage exits with 2, distinct from the 1 of a refused sheet.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), run.err.constData());
    // Afterwards the folder holds only m.map: no picture, no output folder and no report.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("m.map")});
}

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestCliMachine)
#include "tst_climachine.moc"

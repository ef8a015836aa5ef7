// SPDX-License-Identifier: MIT
// tesselwick-cli rom end to end: the cartridge it writes runs in the
// machine's emulator and shows, pixel for pixel, the same screen as
// render --machine draws of the map, the render's colour numbers turned
// into the emulator's colours (never the other way: NES colours repeat).
// A sheet that fits, one that needs --fit, and tiles that do not fit.
#include "core/machine/MachineModel.h"
#include "tests/cli/CliSupport.h"
#include "tests/machines/Emulators.h"
#include "tests/machines/MachineScreens.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using Machine::Model;

namespace {

// Side of a tile in pixels, on the sheet and on the machine's screen alike; a screen's pixel size
// is screenOf(model) * TileSize.
constexpr int TileSize = 16;
// The fitting sheet is 32 tiles across and 8 down, so 512 x 128 pixels.
constexpr int SheetColumns = 32;
// Only this many sheet tiles get scattered pixels, and the fitting map uses only tile numbers
// below it, through % DrawnTiles.
constexpr int DrawnTiles = 6;

QSize screenOf(Model model)
{
    // Machine::screenTiles gives the screen in whole tiles, so QSize width is columns and height
    // is rows.
    const Machine::ScreenSize screen = Machine::screenTiles(model);
    return {screen.columns, screen.rows};
}

// Two and a half screens across and two screens and two rows down, tile 0
// at the top-left cell (the picture of tile 0 the padding shows).
QSize mapSizeFor(Model model)
{
    const QSize screen = screenOf(model);
    // For a screen of 16 x 15 tiles this is 16 * 5 / 2 = 40 columns and 15 * 2 + 2 = 32 rows, so
    // the last screens across and down run past the map and show padding.
    return {screen.width() * 5 / 2, screen.height() * 2 + 2};
}

QByteArray mapOf(QSize size, const std::function<int(int, int)> &tile)
{
    // The width and height are passed twice: once narrowed to one byte each, and once as plain
    // ints with the tile function.
    return CliSupport::mapFile(0xFE, 0x4F, std::uint8_t(size.width()),
                               std::uint8_t(size.height()), size.width(), size.height(), tile);
}

// Colour numbers each drawn tile takes its pixels from: within the
// machine's limits, so the conversion keeps every pixel.
QList<QList<int>> colourGroups(Model model)
{
    // Each inner list holds indices into Machine::colours(model); fittingSheet gives sheet tile t
    // the group t % groups.size().
    switch (model) {
    case Model::GameBoy:
        return {{0, 1, 2, 3}};
    case Model::Nes:
        // Two palettes sharing the backdrop.
        return {{0x0F, 0x16, 0x27, 0x30}, {0x0F, 0x12, 0x22, 0x1A}};
    case Model::Msx:
        // Two colours a tile, so two in each row of a pattern.
        return {{2, 15}, {4, 11}, {6, 7}};
    }
    // Reached only for a model the switch does not name.
    return {};
}

// A sheet whose first tiles are scattered pixels of the machine's own
// colours, each tile within the limits.
QImage fittingSheet(Model model)
{
    // A fixed seed draws the same sheet on every run, so a failing row fails again the same way.
    QRandomGenerator random(7);
    const std::span<const QRgb> colours = Machine::colours(model);
    const QList<QList<int>> groups = colourGroups(model);
    QImage sheet(SheetColumns * TileSize, 8 * TileSize, QImage::Format_RGB32);
    // Tiles past DrawnTiles stay plain in the first group's first colour, which is a colour the
    // machine can show.
    sheet.fill(colours[std::size_t(groups[0][0])]);
    // For example, with the three MSX groups tile 4 takes group 4 % 3 = 1, colours 4 and 11, and
    // each pixel picks one of the two at random.
    for (int tile = 0; tile < DrawnTiles; ++tile) {
        const QList<int> &group = groups[tile % groups.size()];
        // The drawn tiles all lie in the sheet's top row of tiles, tile t starting at x = t *
        // TileSize.
        for (int y = 0; y < TileSize; ++y)
            for (int x = 0; x < TileSize; ++x)
                sheet.setPixel(tile * TileSize + x, y,
                               colours[std::size_t(group[random.bounded(int(group.size()))])]);
    }
    return sheet;
}

// The colours the emulator shows for the machine's colour numbers.
QList<QRgb> emulatorColours(Model model)
{
    // The Game Boy and MSX pictures use the harness's fixed shades and openMSX's own colours, so
    // the colour numbers go through those tables.
    if (model == Model::GameBoy)
        return {std::begin(MachineScreens::GameBoyShades), std::end(MachineScreens::GameBoyShades)};
    if (model == Model::Msx)
        return {std::begin(MachineScreens::OpenMsxColours), std::end(MachineScreens::OpenMsxColours)};
    // FCEUX is handed a palette file of exactly these colours by runCartridge, so its picture
    // shows the machine's own table.
    const std::span<const QRgb> colours = Machine::colours(model);
    return {colours.begin(), colours.end()};
}

// Three bytes per colour, red, green and blue in that order, with no alpha: the layout FCEUX reads
// with --palette.
QByteArray paletteFile(const QList<QRgb> &colours)
{
    QByteArray bytes;
    for (const QRgb colour : colours)
        for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
            bytes.append(char(channel));
    return bytes;
}

// The screen at cell origin of render --machine's picture, in the
// emulator's colours; past the map, tile 0 from the map's top-left cell.
QImage screenOfRender(const QImage &render, QPoint origin, QSize screen,
                      const QList<QRgb> &colours)
{
    QImage picture(screen * TileSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // For example, origin (16, 15) and screen pixel (20, 5) read render pixel (16 * 16 +
            // 20, 15 * 16 + 5) = (276, 245).
            QPoint from(origin.x() * TileSize + x, origin.y() * TileSize + y);
            if (!render.rect().contains(from))
                from = {x % TileSize, y % TileSize};
            // The render is indexed, so pixelIndex is the machine's colour number, turned into the
            // colour the emulator shows; never the reverse, since NES colours repeat.
            picture.setPixel(x, y, colours[render.pixelIndex(from)]);
        }
    return picture;
}

// The emulator's picture of the cartridge, and the part of the machine's
// screen it shows.
QImage runCartridge(Model model, const QString &rom, const QString &folder, const QString &button,
                    QRect *shown)
{
    const QSize pixels = screenOf(model) * TileSize;
    *shown = {{0, 0}, pixels};
    switch (model) {
    case Model::GameBoy:
        return Emulators::gameBoy(rom, folder, button);
    case Model::Nes: {
        // FCEUX leaves out the top and bottom 8 scanlines.
        *shown = {0, 8, pixels.width(), pixels.height() - 16};
        const QString palette = QDir(folder).filePath(QStringLiteral("colours.pal"));
        // The palette file has to exist before FCEUX starts, since it is named on its command
        // line.
        TestFiles::write(palette, paletteFile(emulatorColours(model)));
        return Emulators::nes(rom, folder, palette, button);
    }
    case Model::Msx:
        return Emulators::msx(rom, folder, button);
    }
    // Reached only for a model the switch does not name.
    return {};
}

} // namespace

class TestRomCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheRenderedScreen_data();
    void showsTheRenderedScreen();
    void refusesTilesThatDoNotFit_data();
    void refusesTilesThatDoNotFit();
    void refusesWrongRequests_data();
    void refusesWrongRequests();
    void originBelongsToRom();
};

void TestRomCommand::showsTheRenderedScreen_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("expected");
    for (const Model model : Machine::AllModels) {
        const QByteArray name = Machine::name(model).toLatin1();
        const QSize screen = screenOf(model);
        // One whole screen right and down of the first, so the origin lies at the start of the
        // second screen both ways.
        const QPoint second(screen.width(), screen.height());
        QTest::addRow("%s: first screen", name.constData())
            << model << false << QPoint(0, 0) << QString() << QPoint(0, 0);
        QTest::addRow("%s: --origin at another screen", name.constData())
            << model << false << second << QString() << second;
        QTest::addRow("%s: right from --origin", name.constData())
            << model << false << second << QStringLiteral("right")
            << QPoint(2 * screen.width(), screen.height());
        // With 2 * height + 2 map rows, the screen below starts two rows above the map's end, so
        // all but its top two rows are padding.
        QTest::addRow("%s: down, into the padding", name.constData())
            << model << false << second << QStringLiteral("down")
            << QPoint(screen.width(), 2 * screen.height());
        QTest::addRow("%s: sheet that needs --fit", name.constData())
            << model << true << QPoint(0, 0) << QString() << QPoint(0, 0);
    }
}

void TestRomCommand::showsTheRenderedScreen()
{
    QFETCH(Model, model);
    QFETCH(bool, fit);
    QFETCH(QPoint, origin);
    QFETCH(QString, button);
    QFETCH(QPoint, expected);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString map = dir.filePath(QStringLiteral("level.map"));
    const QString sheet = dir.filePath(QStringLiteral("tiles.png"));
    const QSize size = mapSizeFor(model);
    QStringList tiles;
    // Without --tiles the built-in sheet is used; cells take tiles 64 to 255, except cell (0, 0),
    // which stays tile 0 for the padding comparison.
    if (fit) {
        // The built-in sheet's picture tiles: more patterns and colours
        // than any of the machines holds.
        const auto scattered = CliSupport::scattered(3);
        TestFiles::write(map, mapOf(size, [&](int column, int row) {
                             return column + row == 0 ? 0 : 64 + scattered(column, row) % 192;
                         }));
    } else {
        QVERIFY(fittingSheet(model).save(sheet));
        tiles = QStringList{QStringLiteral("--tiles"), sheet};
        // Tiles 0 to 5 of the fitting sheet, each already within the machine's limits, so no --fit
        // is needed.
        TestFiles::write(map, mapOf(size, [](int column, int row) {
                             return column + row == 0 ? 0 : (column * 7 + row * 3) % DrawnTiles;
                         }));
    }
    const QStringList machine{QStringLiteral("--machine"), Machine::name(model)};
    const QStringList fitting = fit ? QStringList{QStringLiteral("--fit")} : QStringList();
    const QString rom = dir.filePath(QStringLiteral("level.rom"));
    const QString render = dir.filePath(QStringLiteral("level.png"));
    // The same request without --fit must be refused with exit code 1 and leave no cartridge
    // behind.
    if (fit) {
        const CliSupport::Run refused =
            CliSupport::cli(QStringList{QStringLiteral("rom"), map, QStringLiteral("-o"), rom} +
                            machine);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(!QFileInfo::exists(rom));
    }
    const CliSupport::Run built = CliSupport::cli(
        QStringList{QStringLiteral("rom"), map, QStringLiteral("-o"), rom, QStringLiteral("--origin"),
                    QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y())} +
        machine + tiles + fitting);
    QVERIFY2(built.exitCode == 0, built.err.constData());
    // render takes no --origin, so the whole map is drawn and screenOfRender picks out the
    // expected screen.
    const CliSupport::Run rendered = CliSupport::cli(
        QStringList{QStringLiteral("render"), map, QStringLiteral("-o"), render} + machine + tiles +
        fitting);
    QVERIFY2(rendered.exitCode == 0, rendered.err.constData());
    const QImage picture(render);
    // Indexed8 is needed for pixelIndex in screenOfRender to yield colour numbers.
    QCOMPARE(picture.format(), QImage::Format_Indexed8);

    QRect shown;
    const QImage shot = runCartridge(model, rom, folder.path(), button, &shown);
    QVERIFY(!shot.isNull());
    // The expected screen is cut to the part the emulator shows before the sizes and pixels are
    // compared.
    const QImage wanted =
        screenOfRender(picture, expected, screenOf(model), emulatorColours(model)).copy(shown);
    QCOMPARE(shot.size(), wanted.size());
    QCOMPARE(shot, wanted);
}

void TestRomCommand::refusesTilesThatDoNotFit_data()
{
    QTest::addColumn<Model>("model");
    for (const Model model : Machine::AllModels)
        QTest::newRow(qPrintable(Machine::name(model))) << model;
}

// Every tile of the built-in sheet: far over every machine's limits.
void TestRomCommand::refusesTilesThatDoNotFit()
{
    QFETCH(Model, model);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString map = dir.filePath(QStringLiteral("all.map"));
    // A 16 x 16 map naming each tile number 0 to 255 once.
    TestFiles::write(map, mapOf({16, 16}, [](int column, int row) { return row * 16 + column; }));
    const QString rom = dir.filePath(QStringLiteral("all.rom"));
    const CliSupport::Run run = CliSupport::cli(
        {QStringLiteral("rom"), map, QStringLiteral("-o"), rom, QStringLiteral("--machine"),
         Machine::name(model)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("do not fit"), run.err.constData());
    QVERIFY(!QFileInfo::exists(rom));
    // Hidden files are listed too, so a leftover partial or temporary file would also fail the
    // test.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("all.map")});
}

void TestRomCommand::refusesWrongRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    const auto row = [](const char *name, const QStringList &arguments, int exitCode,
                        const char *says) {
        QTest::newRow(name) << arguments << exitCode << QString::fromUtf8(says);
    };
    const QString origin = QStringLiteral("--origin");
    const QString machine = QStringLiteral("--machine");
    // Exit code 2 is for requests wrong in themselves; 1 is for an origin that only the map's size
    // rules out.
    row("no --machine", {}, 2, "rom needs --machine nes, gb or msx");
    row("unknown machine", {machine, QStringLiteral("c64")}, 2, "--machine takes nes, gb or msx");
    row("--format", {machine, QStringLiteral("gb"), QStringLiteral("--format"), QStringLiteral("bin")},
        2, "rom takes no --format");
    row("--origin not a cell", {machine, QStringLiteral("gb"), origin, QStringLiteral("3")}, 2,
        "--origin needs a cell X,Y");
    row("--origin past the grid", {machine, QStringLiteral("nes"), origin, QStringLiteral("0,128")},
        2, "--origin needs a cell X,Y");
    // The map is 20 x 10, so columns run 0 to 19 and column 20 lies just past the right edge.
    row("--origin right of the map", {machine, QStringLiteral("msx"), origin, QStringLiteral("20,0")},
        1, "--origin 20,0 lies outside the map of 20 x 10 cells");
    row("--origin below the map", {machine, QStringLiteral("gb"), origin, QStringLiteral("0,10")}, 1,
        "--origin 0,10 lies outside the map of 20 x 10 cells");
}

// Nothing is written for a request refused.
void TestRomCommand::refusesWrongRequests()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString map = dir.filePath(QStringLiteral("small.map"));
    // Every row uses this same 20 x 10 map of tile 0, which the messages for an origin outside it
    // name.
    TestFiles::write(map, mapOf({20, 10}, [](int, int) { return 0; }));
    const QString rom = dir.filePath(QStringLiteral("small.rom"));
    const CliSupport::Run run = CliSupport::cli(
        QStringList{QStringLiteral("rom"), map, QStringLiteral("-o"), rom} + arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(says.toUtf8()), run.err.constData());
    QVERIFY(!QFileInfo::exists(rom));
}

// --origin belongs to rom alone.
void TestRomCommand::originBelongsToRom()
{
    QTemporaryDir folder;
    const QString map = QDir(folder.path()).filePath(QStringLiteral("small.map"));
    TestFiles::write(map, mapOf({20, 10}, [](int, int) { return 0; }));
    const CliSupport::Run run = CliSupport::cli(
        {QStringLiteral("render"), map, QStringLiteral("-o"),
         QDir(folder.path()).filePath(QStringLiteral("small.png")), QStringLiteral("--origin"),
         QStringLiteral("1,1")});
    // render refuses --origin as a wrong request, with exit code 2.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--origin belongs to rom"), run.err.constData());
}

QTEST_GUILESS_MAIN(TestRomCommand)
#include "tst_romcommand.moc"

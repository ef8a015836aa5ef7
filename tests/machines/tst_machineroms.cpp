// SPDX-License-Identifier: MIT
// The players as built from their sources, with the layout of data that
// RomImage appends, run in each machine's emulator: the screen shown first,
// the one a direction leads to, and the stops at the map's edges, compared
// pixel for pixel with the screen drawn from the same patterns here.
#include "core/rom/RomImage.h"
#include "tests/machines/Emulators.h"
#include "tests/machines/MachineScreens.h"
#include "tests/support/TestFiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using Machine::Model;

namespace {

const QString PlayerFolder = QStringLiteral(TESSELWICK_PLAYERS);
const QStringList Players = {QStringLiteral("gb/player.gb"), QStringLiteral("nes/player.nes"),
                             QStringLiteral("msx/player.rom")};

constexpr int UsedTiles = 6;
constexpr int PatternCount = 12;
// A tile outside the map that the player must never show.
constexpr int TileOutsideMap = 5;

struct MachineRules
{
    QString player;
    QSize screen;
    int bytesPerPattern;
};

MachineRules rulesOf(Model model)
{
    switch (model) {
    case Model::GameBoy:
        return {QStringLiteral("gb/player.gb"), {10, 9}, 16};
    case Model::Nes:
        return {QStringLiteral("nes/player.nes"), {16, 15}, 16};
    case Model::Msx:
        break;
    }
    return {QStringLiteral("msx/player.rom"), {16, 12}, 8};
}

// Two and a half screens across and two screens and two rows down: the
// last screens are padded with tile 0 both ways.
QSize mapSizeFor(QSize screen)
{
    return {screen.width() * 5 / 2, screen.height() * 2 + 2};
}

// A few tiles of scattered patterns: a plane, part or row taken in the
// wrong order shows.
Machine::Conversion handMadeConversion(Model model)
{
    QRandomGenerator random(20261212);
    Machine::Conversion conversion;
    conversion.model = model;
    conversion.patternCount = PatternCount;
    for (int i = 0; i < PatternCount * rulesOf(model).bytesPerPattern; ++i)
        conversion.patterns.append(char(random.bounded(256)));
    for (int tile = 0; tile < UsedTiles; ++tile) {
        Machine::Metatile &metatile = conversion.metatiles[std::size_t(tile)];
        for (int part = 0; part < 4; ++part)
            metatile.patterns[std::size_t(part)] = std::uint8_t(random.bounded(PatternCount));
        if (model == Model::Nes)
            metatile.palette = std::uint8_t(tile % 4);
    }
    switch (model) {
    case Model::GameBoy:
        // Shades in another order than the colour numbers, so that the
        // palette register counts.
        conversion.palette = QByteArray(1, char(0x1B));
        break;
    case Model::Nes:
        // The sprite palettes repeat the background ones: $3F10 is also
        // the backdrop.
        for (int entry = 0; entry < 16; ++entry)
            conversion.palette.append(char(random.bounded(64)));
        conversion.palette += conversion.palette;
        break;
    case Model::Msx:
        // Two colours of 1..15 a row.
        for (int i = 0; i < PatternCount * 8; ++i)
            conversion.colours.append(char((1 + random.bounded(15)) << 4 | (1 + random.bounded(15))));
        break;
    }
    return conversion;
}

QByteArray grid(QSize map)
{
    QByteArray cells(RomImage::GridBytes, char(TileOutsideMap));
    for (int row = 0; row < map.height(); ++row)
        for (int column = 0; column < map.width(); ++column)
            cells[row * RomImage::GridColumns + column] = char((column * 7 + row * 3) % 5);
    return cells;
}

// A colour table for the NES emulator that tells every colour number
// apart, in the layout of an FCEUX palette file.
QList<QRgb> nesColours()
{
    QList<QRgb> colours;
    for (int n = 0; n < 64; ++n)
        colours.append(qRgb(n * 4, 255 - n * 3, (n * 37) % 256));
    return colours;
}

QByteArray paletteFile(const QList<QRgb> &colours)
{
    QByteArray bytes;
    for (const QRgb colour : colours)
        for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
            bytes.append(char(channel));
    return bytes;
}

// The part of a machine's screen its emulator's picture shows.
QRect shownPart(Model model, QSize screenPixels)
{
    // FCEUX leaves out the top and bottom 8 scanlines.
    if (model == Model::Nes)
        return {0, 8, screenPixels.width(), screenPixels.height() - 16};
    return {{0, 0}, screenPixels};
}

} // namespace

class TestMachineRoms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playersRebuildTheSame();
    void screens_data();
    void screens();
};

// The binaries kept beside the sources are what the sources build to.
void TestMachineRoms::playersRebuildTheSame()
{
    QTemporaryDir folder;
    QProcess rebuild;
    rebuild.start(PlayerFolder + QStringLiteral("/rebuild.sh"), {folder.path()});
    QVERIFY(Emulators::ran(rebuild, QStringLiteral("rebuild.sh")));
    for (const QString &player : Players) {
        const QByteArray kept = TestFiles::readAll(PlayerFolder + QLatin1Char('/') + player);
        QVERIFY2(!kept.isEmpty(), qPrintable(player));
        QVERIFY2(TestFiles::readAll(folder.filePath(player)) == kept, qPrintable(player));
    }
}

void TestMachineRoms::screens_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("expected");
    const QList<std::pair<const char *, Model>> machines = {
        {"gb", Model::GameBoy}, {"nes", Model::Nes}, {"msx", Model::Msx}};
    for (const auto &[name, model] : machines) {
        const QSize screen = rulesOf(model).screen;
        const int c = screen.width();
        const int r = screen.height();
        const auto row = [&](const char *what, QPoint origin, const char *button,
                             QPoint expected) {
            QTest::addRow("%s: %s", name, what)
                << model << origin << QString::fromLatin1(button) << expected;
        };
        row("first screen", {0, 0}, "", {0, 0});
        row("origin at another screen", {c, r}, "", {c, r});
        row("last screens, padded", {2 * c, 2 * r}, "", {2 * c, 2 * r});
        row("right", {0, 0}, "right", {c, 0});
        row("down", {3, 0}, "down", {3, r});
        row("left", {c + 3, 4}, "left", {3, 4});
        row("up", {0, 2 * r}, "up", {0, r});
        row("stops at the right edge", {2 * c, 0}, "right", {2 * c, 0});
        row("stops at the bottom edge", {0, 2 * r}, "down", {0, 2 * r});
        row("stops at the left edge", {5, 0}, "left", {5, 0});
        row("stops at the top edge", {0, r - 1}, "up", {0, r - 1});
    }
}

void TestMachineRoms::screens()
{
    QFETCH(Model, model);
    QFETCH(QPoint, origin);
    QFETCH(QString, button);
    QFETCH(QPoint, expected);
    const MachineRules rules = rulesOf(model);
    const QSize map = mapSizeFor(rules.screen);
    const Machine::Conversion conversion = handMadeConversion(model);
    const QByteArray player = TestFiles::readAll(PlayerFolder + QLatin1Char('/') + rules.player);
    QVERIFY(!player.isEmpty());
    const QByteArray rom = RomImage::build(
        player, conversion, {map.width(), map.height(), origin.x(), origin.y(), grid(map)});

    QTemporaryDir folder;
    const QString romPath = folder.filePath(QStringLiteral("map.rom"));
    TestFiles::write(romPath, rom);
    QImage shot;
    MachineScreens::PartPixel pixel;
    const QList<QRgb> colours = nesColours();
    switch (model) {
    case Model::GameBoy:
        shot = Emulators::gameBoy(romPath, folder.path(), button);
        pixel = [&](const Machine::Metatile &tile, int part, int x, int y) {
            return MachineScreens::gameBoyPixel(conversion, tile, part, x, y);
        };
        break;
    case Model::Nes: {
        const QString palette = folder.filePath(QStringLiteral("colours.pal"));
        TestFiles::write(palette, paletteFile(colours));
        shot = Emulators::nes(romPath, folder.path(), palette, button);
        pixel = [&](const Machine::Metatile &tile, int part, int x, int y) {
            return MachineScreens::nesPixel(conversion, colours.constData(), tile, part, x, y);
        };
        break;
    }
    case Model::Msx:
        shot = Emulators::msx(romPath, folder.path(), button);
        pixel = [&](const Machine::Metatile &tile, int part, int x, int y) {
            return MachineScreens::msxPixel(conversion, tile, part, x, y);
        };
        break;
    }
    QVERIFY(!shot.isNull());
    const QImage screen = MachineScreens::screen(grid(map), map, expected, rules.screen,
                                                 conversion, pixel);
    const QImage wanted = screen.copy(shownPart(model, screen.size()));
    QCOMPARE(shot.size(), wanted.size());
    QCOMPARE(shot, wanted);
}

QTEST_GUILESS_MAIN(TestMachineRoms)
#include "tst_machineroms.moc"

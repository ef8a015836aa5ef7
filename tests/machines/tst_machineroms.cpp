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

namespace {

const QString PlayerFolder = QStringLiteral(TESSELWICK_PLAYERS);
const QStringList Players = {QStringLiteral("gb/player.gb")};

// A map of 25 x 20 cells: neither a whole number of Game Boy screens
// across nor down, so the last screens are padded with tile 0.
constexpr int MapWidth = 25;
constexpr int MapHeight = 20;
constexpr int UsedTiles = 6;
constexpr int PatternCount = 12;
// A tile outside the map that the player must never show.
constexpr int TileOutsideMap = 5;

// A few tiles of scattered patterns: a plane, part or row taken in the
// wrong order shows.
Machine::Conversion handMadeConversion(Machine::Model model, int bytesPerPattern)
{
    QRandomGenerator random(20261212);
    Machine::Conversion conversion;
    conversion.model = model;
    conversion.patternCount = PatternCount;
    for (int i = 0; i < PatternCount * bytesPerPattern; ++i)
        conversion.patterns.append(char(random.bounded(256)));
    for (int tile = 0; tile < UsedTiles; ++tile)
        for (int part = 0; part < 4; ++part)
            conversion.metatiles[std::size_t(tile)].patterns[std::size_t(part)] =
                std::uint8_t(random.bounded(PatternCount));
    return conversion;
}

QByteArray grid()
{
    QByteArray cells(RomImage::GridBytes, char(TileOutsideMap));
    for (int row = 0; row < MapHeight; ++row)
        for (int column = 0; column < MapWidth; ++column)
            cells[row * RomImage::GridColumns + column] = char((column * 7 + row * 3) % 5);
    return cells;
}

RomImage::Shown shown(QPoint origin)
{
    return {MapWidth, MapHeight, origin.x(), origin.y(), grid()};
}

} // namespace

class TestMachineRoms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playersRebuildTheSame();
    void gameBoy_data();
    void gameBoy();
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

void TestMachineRoms::gameBoy_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("expected");
    const auto row = [](const char *name, QPoint origin, const QString &button, QPoint expected) {
        QTest::newRow(name) << origin << button << expected;
    };
    row("first screen", {0, 0}, {}, {0, 0});
    row("origin at another screen", {10, 9}, {}, {10, 9});
    row("last screens, padded", {20, 18}, {}, {20, 18});
    row("right", {0, 0}, QStringLiteral("right"), {10, 0});
    row("down", {3, 0}, QStringLiteral("down"), {3, 9});
    row("left", {13, 4}, QStringLiteral("left"), {3, 4});
    row("up", {0, 18}, QStringLiteral("up"), {0, 9});
    row("stops at the right edge", {20, 0}, QStringLiteral("right"), {20, 0});
    row("stops at the bottom edge", {0, 18}, QStringLiteral("down"), {0, 18});
    row("stops at the left edge", {5, 0}, QStringLiteral("left"), {5, 0});
    row("stops at the top edge", {0, 8}, QStringLiteral("up"), {0, 8});
}

void TestMachineRoms::gameBoy()
{
    QFETCH(QPoint, origin);
    QFETCH(QString, button);
    QFETCH(QPoint, expected);
    Machine::Conversion conversion = handMadeConversion(Machine::Model::GameBoy, 16);
    // Shades in another order than the colour numbers, so that the
    // palette register counts.
    conversion.palette = QByteArray(1, char(0x1B));
    const QByteArray player = TestFiles::readAll(PlayerFolder + QStringLiteral("/gb/player.gb"));
    QVERIFY(!player.isEmpty());
    const QByteArray rom = RomImage::build(player, conversion, shown(origin));

    QTemporaryDir folder;
    const QString romPath = folder.filePath(QStringLiteral("map.gb"));
    TestFiles::write(romPath, rom);
    const QImage shot = Emulators::gameBoy(romPath, folder.path(), button);
    QVERIFY(!shot.isNull());
    const QImage wanted = MachineScreens::screen(
        grid(), {MapWidth, MapHeight}, expected, {10, 9}, conversion,
        [&](const Machine::Metatile &tile, int part, int x, int y) {
            return MachineScreens::gameBoyPixel(conversion, tile, part, x, y);
        });
    QCOMPARE(shot.size(), wanted.size());
    QCOMPARE(shot, wanted);
}

QTEST_GUILESS_MAIN(TestMachineRoms)
#include "tst_machineroms.moc"

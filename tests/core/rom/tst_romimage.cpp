// SPDX-License-Identifier: MIT
// The cartridges as files: their size, the headers a machine or an emulator
// checks before it runs them, the player kept whole, and which screens
// reach past the map.
#include "core/rom/RomImage.h"
#include "tests/support/TestFiles.h"

#include <QTest>

using Machine::Model;

namespace {

// Folder of built player binaries, given to the build as the TESSELWICK_PLAYERS macro.
const QString PlayerFolder = QStringLiteral(TESSELWICK_PLAYERS);
// One 16 KiB bank; each cartridge below is four of them, plus a 16-byte header for the NES.
constexpr int Bank = 0x4000;

QByteArray player(const QString &path)
{
    return TestFiles::readAll(PlayerFolder + QLatin1Char('/') + path);
}

QByteArray cartridge(Model model, const QByteArray &player)
{
    Machine::Conversion conversion;
    conversion.model = model;
    // These bytes are fixed; only their sizes depend on the model: a 32-byte palette for the NES
    // and 32 colour bytes for the MSX.
    conversion.patterns = QByteArray(64, char(0x5A));
    conversion.palette = QByteArray(model == Model::Nes ? 32 : 1, char(0x21));
    conversion.colours = QByteArray(model == Model::Msx ? 32 : 0, char(0xF1));
    QByteArray cells(RomImage::GridBytes, 0);
    for (int i = 0; i < cells.size(); ++i)
        cells[i] = char(i % 251);
    return RomImage::build(player, conversion, {40, 25, 16, 12, cells});
}

std::uint8_t at(const QByteArray &bytes, int index)
{
    return std::uint8_t(bytes[index]);
}

} // namespace

class TestRomImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gameBoyHeaderIsWhatHardwareChecks();
    void nesCartridgeIsUxRomWithThePlayerLast();
    void msxCartridgeStartsWithThePlayer();
    void cellsFollowTheSettings_data();
    void cellsFollowTheSettings();
    void padding_data();
    void padding();
};

// The boot code compares the logo makebin wrote and the header checksum;
// the global checksum covers the appended banks.
void TestRomImage::gameBoyHeaderIsWhatHardwareChecks()
{
    const QByteArray kept = player(QStringLiteral("gb/player.gb"));
    QCOMPARE(kept.size(), Bank);
    const QByteArray rom = cartridge(Model::GameBoy, kept);
    QCOMPARE(rom.size(), 4 * Bank);
    // Everything before the global checksum is the player's own bytes, so the header checksum at
    // 0x14D and the bytes 0x147 and 0x148 come from the player unchanged.
    QCOMPARE(rom.left(0x14E), kept.left(0x14E));
    QCOMPARE(at(rom, 0x147), 0x19);
    QCOMPARE(at(rom, 0x148), 0x01);
    std::uint8_t header = 0;
    // Header checksum: starting at 0, subtract each byte from 0x134 to 0x14C, plus one, wrapping
    // at 8 bits.
    for (int i = 0x134; i <= 0x14C; ++i)
        header = std::uint8_t(header - at(rom, i) - 1);
    QCOMPARE(at(rom, 0x14D), header);
    // The global checksum sums every byte except its own two and is stored high byte first.
    unsigned sum = 0;
    for (int i = 0; i < rom.size(); ++i)
        if (i != 0x14E && i != 0x14F)
            sum += at(rom, i);
    QCOMPARE(at(rom, 0x14E) << 8 | at(rom, 0x14F), int(sum & 0xFFFF));
}

void TestRomImage::nesCartridgeIsUxRomWithThePlayerLast()
{
    const QByteArray kept = player(QStringLiteral("nes/player.nes"));
    QCOMPARE(kept.size(), 16 + Bank);
    const QByteArray rom = cartridge(Model::Nes, kept);
    QCOMPARE(rom.size(), 16 + 4 * Bank);
    QCOMPARE(rom.left(4), QByteArray("NES\x1A"));
    // Byte 4 counts 16 KiB program banks, here all 4 after the 16-byte header; byte 5 counts
    // pattern ROM banks, here none.
    QCOMPARE(at(rom, 4), 4);
    QCOMPARE(at(rom, 5), 0);
    // The mapper number joins the high nibble of byte 6, as its low half, with the high nibble of
    // byte 7; 2 is UxROM.
    QCOMPARE(at(rom, 6) >> 4 | (at(rom, 7) & 0xF0), 2);
    // The player's bank, without its 16-byte header, is the last of the four.
    QCOMPARE(rom.right(Bank), kept.mid(16));
}

void TestRomImage::msxCartridgeStartsWithThePlayer()
{
    const QByteArray kept = player(QStringLiteral("msx/player.rom"));
    QCOMPARE(kept.size(), Bank);
    const QByteArray rom = cartridge(Model::Msx, kept);
    QCOMPARE(rom.size(), 4 * Bank);
    // The cartridge starts with the player, whose first two bytes are the MSX "AB" cartridge mark.
    QCOMPARE(rom.left(2), QByteArray("AB"));
    QCOMPARE(rom.left(Bank), kept);
}

void TestRomImage::cellsFollowTheSettings_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("settings");
    QTest::addColumn<int>("cells");
    // For the NES, the cells start right after the 16-byte header and the settings follow them,
    // two banks in.
    QTest::newRow("gb") << Model::GameBoy << QStringLiteral("gb/player.gb") << Bank << 2 * Bank;
    QTest::newRow("nes") << Model::Nes << QStringLiteral("nes/player.nes") << 16 + 2 * Bank << 16;
    QTest::newRow("msx") << Model::Msx << QStringLiteral("msx/player.rom") << Bank << 2 * Bank;
}

// The size, the origin and the whole grid where each player reads them.
void TestRomImage::cellsFollowTheSettings()
{
    QFETCH(Model, model);
    QFETCH(QString, player);
    QFETCH(int, settings);
    QFETCH(int, cells);
    const QByteArray rom = cartridge(model, ::player(player));
    // The four settings bytes are 0x27 = 40 - 1 and 0x18 = 25 - 1, then 16 and 12 as given.
    QCOMPARE(rom.mid(settings, 4), QByteArray("\x27\x18\x10\x0C", 4));
    // Cells on both sides of a 256-byte row edge and of the 64 * 256 = 0x4000 bank edge, plus the
    // last cell.
    for (const int cell : {0, 255, 256, 64 * 256 - 1, 64 * 256, RomImage::GridBytes - 1})
        QCOMPARE(at(rom, cells + cell), cell % 251);
}

void TestRomImage::padding_data()
{
    QTest::addColumn<QSize>("map");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<bool>("padded");
    // In every row here the map pads unless, on both axes, the map size minus the origin is a
    // whole number of 16 by 12 screens.
    QTest::newRow("whole screens") << QSize(32, 24) << QPoint(0, 0) << false;
    QTest::newRow("one screen exactly") << QSize(16, 12) << QPoint(0, 0) << false;
    QTest::newRow("a column more") << QSize(33, 24) << QPoint(0, 0) << true;
    QTest::newRow("a row more") << QSize(32, 25) << QPoint(0, 0) << true;
    QTest::newRow("smaller than a screen") << QSize(5, 5) << QPoint(0, 0) << true;
    QTest::newRow("origin off the screens' steps") << QSize(32, 24) << QPoint(4, 0) << true;
    // 36 - 4 = 32 is two screens wide, so there is no padding, while 32 - 4 = 28 in the row above
    // is not.
    QTest::newRow("origin on them from the other end") << QSize(36, 24) << QPoint(4, 0) << false;
    // 128 - 8 = 120 is ten rows of 12, while 128 from row 0 is not a multiple of 12.
    QTest::newRow("full grid") << QSize(256, 128) << QPoint(0, 8) << false;
    QTest::newRow("full grid from row 0") << QSize(256, 128) << QPoint(0, 0) << true;
}

void TestRomImage::padding()
{
    QFETCH(QSize, map);
    QFETCH(QPoint, origin);
    QFETCH(bool, padded);
    QCOMPARE(RomImage::showsPadding(map, origin, {16, 12}), padded);
}

QTEST_GUILESS_MAIN(TestRomImage)
#include "tst_romimage.moc"

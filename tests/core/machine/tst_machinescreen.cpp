// SPDX-License-Identifier: MIT
#include "core/machine/MachineScreen.h"
#include "core/map/MapModel.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using Machine::Model;

class TestMachineScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offHoldsNothing();
    void showsEachCellAsTheMachineDoes();
    void followsTheCells();
    void marksTheTilesOverALimit();
};

namespace {

// Pixel side of one tile, both on the sheet and in each cell of the screen picture, so the cell at
// column c starts at x = c * Side.
constexpr int Side = Tiles::TileSize;

// Tile n is the NES colour sheetColours[n] on its left half and the
// backdrop $0F on its right; tile 9 holds five colours.
QImage nesSheet()
{
    const auto table = Machine::colours(Model::Nes);
    QImage sheet(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    // The backdrop fills the whole sheet first, so every right half, and every tile not painted
    // below, reads as colour $0F.
    sheet.fill(table[0x0F]);
    QPainter painter(&sheet);
    const std::array<int, 4> left{0x16, 0x21, 0x2A, 0x30};
    for (int tile = 0; tile < 4; ++tile)
        painter.fillRect(QRect(Tiles::sheetOrigin(tile), QSize(Side / 2, Side)),
                         QColor(table[left[tile]]));
    // Four 4-pixel stripes in colours $01 to $04 span all 16 pixels of tile 9 but only its top 8
    // rows, so the backdrop below them is the fifth colour.
    for (int stripe = 0; stripe < 4; ++stripe)
        painter.fillRect(QRect(Tiles::sheetOrigin(9) + QPoint(stripe * 4, 0), QSize(4, 8)),
                         QColor(table[0x01 + stripe]));
    return sheet;
}

// Reads pixel (x, y) inside the cell at (column, row) of the converted picture; e.g. cell (2, 1)
// pixel (0, 0) is image pixel (2 * Side, Side).
QRgb pixelOfCell(const MachineScreen &screen, int column, int row, int x, int y)
{
    return screen.picture().image().pixel(column * Side + x, row * Side + y);
}

void place(MapModel &map, int column, int row, int tile)
{
    // A one-element placement, so each call goes through MapModel::place just as an edit does, and
    // the screen sees an ordinary change.
    const std::array<CellPlacement, 1> cell{
        {{MapModel::index(column, row), static_cast<std::uint8_t>(tile)}}};
    map.place(cell);
}

} // namespace

void TestMachineScreen::offHoldsNothing()
{
    MapModel map;
    MachineScreen screen(map);
    map.setSheet(nesSheet());
    place(map, 0, 0, 1);
    // The screen has no model yet, so the new sheet and the placed cell leave both the picture and
    // the budget empty.
    QVERIFY(screen.picture().size().isEmpty());
    QVERIFY(screen.budgetText().isEmpty());
    screen.setModel(Model::Nes);
    QVERIFY(!screen.picture().size().isEmpty());
    // Clearing the model with nullopt returns the screen to its empty state.
    screen.setModel(std::nullopt);
    QVERIFY(screen.picture().size().isEmpty());
}

void TestMachineScreen::showsEachCellAsTheMachineDoes()
{
    MapModel map;
    map.setSheet(nesSheet());
    map.makeBlank({4, 2});
    for (int tile = 0; tile < 4; ++tile)
        place(map, tile, 1, tile);
    MachineScreen screen(map);
    screen.setModel(Model::Nes);
    // The picture has the map's own pixel size, so a cell sits at the same pixels in both.
    QCOMPARE(screen.picture().size(), map.pictureSize());
    QCOMPARE(screen.budgetText(), QStringLiteral("NES: 4 of 256 patterns, 2 of 4 palettes"));
    const auto table = Machine::colours(Model::Nes);
    // Cell (2, 1) holds tile 2: its top-left pixel lies in the left half, colour $2A, and its
    // bottom-right corner lies in the backdrop half.
    QCOMPARE(pixelOfCell(screen, 2, 1, 0, 0), table[0x2A]);
    QCOMPARE(pixelOfCell(screen, 2, 1, Side - 1, Side - 1), table[0x0F]);
    QCOMPARE(pixelOfCell(screen, 3, 1, 3, 3), table[0x30]);

    // Switching the model converts the same cells again with the Game Boy's colours, and the
    // budget line then has no palette count.
    screen.setModel(Model::GameBoy);
    QCOMPARE(screen.budgetText(), QStringLiteral("Game Boy: 4 of 256 patterns"));
    const auto shades = Machine::colours(Model::GameBoy);
    // White is the lightest shade, the backdrop black the darkest.
    QCOMPARE(pixelOfCell(screen, 3, 1, 0, 0), shades[0]);
    QCOMPARE(pixelOfCell(screen, 3, 1, Side - 1, 0), shades[3]);
}

void TestMachineScreen::followsTheCells()
{
    MapModel map;
    map.setSheet(nesSheet());
    map.makeBlank({4, 2});
    MachineScreen screen(map);
    screen.setModel(Model::Msx);
    QSignalSpy budget(&screen, &MachineScreen::budgetChanged);
    const auto table = Machine::colours(Model::Msx);
    // Colour of the blank map's cell (1, 0) before any edit, kept to check that putting tile 0
    // back restores it.
    const QRgb black = pixelOfCell(screen, 1, 0, 0, 0);

    // A tile the map did not use: converted anew, the budget grows.
    place(map, 1, 0, 3);
    QCOMPARE(budget.count(), 1);
    QCOMPARE(pixelOfCell(screen, 1, 0, 0, 0), table[15]);
    // A tile in use already: the cell is drawn, nothing is converted.
    place(map, 2, 0, 3);
    place(map, 1, 0, 0);
    // Still one emission: tile 3 was already in use, and tile 0 still fills other blank cells when
    // it returns to (1, 0).
    QCOMPARE(budget.count(), 1);
    QCOMPARE(pixelOfCell(screen, 2, 0, 0, 0), table[15]);
    QCOMPARE(pixelOfCell(screen, 1, 0, 0, 0), black);
}

void TestMachineScreen::marksTheTilesOverALimit()
{
    MapModel map;
    map.setSheet(nesSheet());
    map.makeBlank({4, 2});
    // Tile 9 with five colours breaks a limit; tile 1, with its left colour and the backdrop, does
    // not.
    place(map, 0, 0, 9);
    place(map, 1, 0, 1);
    MachineScreen screen(map);
    screen.setModel(Model::Nes);
    std::array<bool, 256> over{};
    over[9] = true;
    // overLimit is indexed by tile number, so only entry 9 is set.
    QCOMPARE(screen.overLimit(), over);
    QVERIFY2(screen.budgetText().endsWith(QStringLiteral(", tiles over a limit: 1 (marked)")),
             qPrintable(screen.budgetText()));
    // The tile is still drawn, merged to fit.
    QVERIFY(screen.picture().image().pixel(0, 0) != qRgb(0, 0, 0));

    // Replacing the only cell that used tile 9 clears its mark, so the marks follow the tiles in
    // use, not the sheet.
    place(map, 0, 0, 2);
    QCOMPARE(screen.overLimit(), (std::array<bool, 256>{}));
}

QTEST_GUILESS_MAIN(TestMachineScreen)
#include "tst_machinescreen.moc"

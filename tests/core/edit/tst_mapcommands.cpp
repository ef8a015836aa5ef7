// SPDX-License-Identifier: MIT
#include "core/state/EditorState.h"
#include "tests/support/MapSetup.h"
#include "core/edit/MapCommands.h"
#include "core/state/MapRoutines.h"
#include "core/state/StatusTexts.h"
#include "tests/support/NumberedSheet.h"

#include <QTest>

#include <algorithm>

using MapCommands::MapSize;
using Tiles::TileSize;

class TestMapCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newMapBlanksWholeGrid_data();
    void newMapBlanksWholeGrid();
    void shrinkKeepsGridAndPicture();
    void growShowsCellsBeyondTheSmallSizeAgain();
    void fillThenGrowShowsTheFilledTile();
    void fillStoresSelectedTileEverywhere_data();
    void fillStoresSelectedTileEverywhere();
};

namespace {

QImage tilePicture(const EditorState &state, int tile)
{
    // The tile's square on the sheet, TileSize pixels on each side, which a drawn cell must match.
    return state.map.sheet().image().copy(QRect(Tiles::sheetOrigin(tile), QSize(TileSize, TileSize)));
}

QImage cellPicture(const EditorState &state, int column, int row)
{
    // The square a cell occupies on the map canvas.
    return state.mapCanvas.image().copy(
        QRect(Tiles::cellOrigin(column, row), QSize(TileSize, TileSize)));
}

// Whether every map cell of the canvas shows the tile the grid holds.
bool canvasShowsGrid(const EditorState &state)
{
    // Only cells within the map's current width and height are checked, not the rest of the grid.
    for (int column = 0; column < state.map.width(); ++column)
        for (int row = 0; row < state.map.height(); ++row)
            if (cellPicture(state, column, row) != tilePicture(state, state.map.cell(column, row)))
                return false;
    return true;
}

// The full-size map with a tile of its own in every cell, drawn.
void paintEveryCell(EditorState &state)
{
    state.map.setSheet(NumberedSheet::sheet());
    // 255 x 127 is the largest map; the loops below still fill the whole 256 x 128 grid, so cells
    // outside the map hold tiles too.
    MapSetup::setSize(state.map, 255, 127);
    // Tile (column + row * 3) % 256 gives neighbouring cells different tiles, e.g. cell (10, 2)
    // holds 16 and cell (255, 127) holds 636 % 256 = 124.
    for (int column = 0; column < Tiles::GridColumns; ++column)
        for (int row = 0; row < Tiles::GridRows; ++row)
            MapSetup::setCell(state.map, column, row, static_cast<std::uint8_t>((column + row * 3) % 256));
}

} // namespace

void TestMapCommands::newMapBlanksWholeGrid_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("largest") << 255 << 127;
    QTest::newRow("smallest") << 1 << 1;
    QTest::newRow("typical") << 40 << 25;
}

void TestMapCommands::newMapBlanksWholeGrid()
{
    QFETCH(int, width);
    QFETCH(int, height);
    EditorState state;
    paintEveryCell(state);
    // Header bytes 11 and 22 are set so the test can check that a new map keeps them while the
    // size bytes change.
    MapSetup::setHeader(state.map, {11, 22, state.map.header().widthByte,
                                    state.map.header().heightByte});

    MapCommands::applyNewMap(state, MapSize{width, height});

    QCOMPARE(state.map.width(), width);
    QCOMPARE(state.map.height(), height);
    QCOMPARE(state.map.header().widthByte, width);
    QCOMPARE(state.map.header().heightByte, height);
    // Every cell of the grid, not only the new map's, must be tile 0.
    QVERIFY(std::all_of(state.map.cells().begin(), state.map.cells().end(),
                        [](std::uint8_t tile) { return tile == 0; }));
    // The canvas is the map size in cells times TileSize, e.g. 40 x 25 gives 640 x 400.
    QCOMPARE(state.mapCanvas.size(), QSize(width * TileSize, height * TileSize));
    QVERIFY(canvasShowsGrid(state));
    QCOMPARE(state.statusText(EditorState::MapPanel), QStringLiteral("Map: New map created."));
    QCOMPARE(state.statusText(EditorState::SizePanel),
             QStringLiteral("Size: %1x%2").arg(width).arg(height));
    QCOMPARE(state.map.header().headerByte1, 11);
    QCOMPARE(state.map.header().headerByte2, 22);
}

void TestMapCommands::shrinkKeepsGridAndPicture()
{
    EditorState state;
    paintEveryCell(state);
    // A copy of the whole grid, to show that resizing leaves every cell, including those outside
    // the new size, untouched.
    const auto grid = state.map.cells();

    MapCommands::applyResize(state, MapSize{10, 10});

    QVERIFY(state.map.cells() == grid);
    QCOMPARE(state.map.width(), 10);
    QCOMPARE(state.map.header().heightByte, 10);
    // 10 cells of 16 pixels each way.
    QCOMPARE(state.mapCanvas.size(), QSize(160, 160));
    QVERIFY(canvasShowsGrid(state));
    QCOMPARE(state.statusText(EditorState::MapPanel), QStringLiteral("Map: Map Resized"));
    QCOMPARE(state.statusText(EditorState::SizePanel), QStringLiteral("Size: 10x10"));
}

void TestMapCommands::growShowsCellsBeyondTheSmallSizeAgain()
{
    EditorState state;
    paintEveryCell(state);
    const auto grid = state.map.cells();

    MapCommands::applyResize(state, MapSize{10, 10});
    // Growing back must redraw the cells hidden by the shrink from the grid that kept them.
    MapCommands::applyResize(state, MapSize{255, 127});

    QVERIFY(state.map.cells() == grid);
    // 255 x 16 by 127 x 16.
    QCOMPARE(state.mapCanvas.size(), QSize(4080, 2032));
    QVERIFY(canvasShowsGrid(state));
    QCOMPARE(state.statusText(EditorState::SizePanel), QStringLiteral("Size: 255x127"));
}

void TestMapCommands::fillThenGrowShowsTheFilledTile()
{
    // The cells the small canvas held and those the larger size uncovers
    // both show what the grid holds.
    EditorState state;
    paintEveryCell(state);
    MapCommands::applyResize(state, MapSize{10, 10});
    state.selectedTile = 34;
    // The fill must store tile 34 in the whole grid, not only in the 10 x 10 cells shown.
    MapCommands::fillMap(state);

    MapCommands::applyResize(state, MapSize{20, 12});

    QCOMPARE(cellPicture(state, 9, 9), tilePicture(state, 34));
    // Cells (10, 0), (0, 10) and (19, 11) lie outside the 10 x 10 map, so they show 34 only if the
    // fill stored it there too.
    QCOMPARE(cellPicture(state, 10, 0), tilePicture(state, 34));
    QCOMPARE(cellPicture(state, 0, 10), tilePicture(state, 34));
    QCOMPARE(cellPicture(state, 19, 11), tilePicture(state, 34));
    QVERIFY(canvasShowsGrid(state));
}

void TestMapCommands::fillStoresSelectedTileEverywhere_data()
{
    QTest::addColumn<QSize>("canvas");
    // Each canvas size is set apart from the 255 x 127 map, so the fill must draw to the canvas's
    // own size.
    QTest::newRow("10 x 5 map") << QSize(160, 80);
    QTest::newRow("largest map") << QSize(4080, 2032);
    // A file of width byte 255 loads as the whole 256 x 128 grid.
    QTest::newRow("whole grid") << QSize(4096, 2048);
    // 2064 is 129 rows of 16, one row beyond the grid, which the reference leaves cleared.
    QTest::newRow("canvas taller than the grid") << QSize(4096, 2064);
}

void TestMapCommands::fillStoresSelectedTileEverywhere()
{
    QFETCH(QSize, canvas);
    EditorState state;
    paintEveryCell(state);
    // Only the picture's size changes; the map stays 255 x 127.
    MapSetup::setPictureSize(state.map, canvas);
    // A preview that differs from the sheet's tile does not change what
    // the fill draws.
    state.brushPreview.fillBackground(QRect(0, 0, TileSize, TileSize));
    state.selectedTile = 34;

    MapCommands::fillMap(state);

    QVERIFY(std::all_of(state.map.cells().begin(), state.map.cells().end(),
                        [](std::uint8_t tile) { return tile == 34; }));

    // The picture equals a blit of the tile into every one of the 32,768
    // cells after clearing the canvas.
    EditorState reference;
    reference.map.setSheet(NumberedSheet::sheet());
    // Resizing and clearing first mirrors what the fill must do to the canvas before drawing.
    reference.mapCanvas.resize(canvas);
    reference.mapCanvas.clear();
    for (int column = 0; column < Tiles::GridColumns; ++column)
        for (int row = 0; row < Tiles::GridRows; ++row)
            reference.mapCanvas.blit(column * Tiles::TileSize, row * Tiles::TileSize,
                                     Tiles::TileSize, Tiles::TileSize, reference.map.sheet(),
                                     Tiles::sheetOrigin(34).x(), Tiles::sheetOrigin(34).y());
    QCOMPARE(state.mapCanvas.image(), reference.mapCanvas.image());
    // The row is capped at 2048 because canvas rows past the grid are never drawn: for 4096 x 2064
    // the pixel checked is (4095, 2047), for 160 x 80 it is (159, 79).
    QCOMPARE(state.mapCanvas.image().pixel(canvas.width() - 1, std::min(canvas.height(), 2048) - 1),
             NumberedSheet::tileColour(34));
}

// No application object is created for these tests.
QTEST_APPLESS_MAIN(TestMapCommands)
#include "tst_mapcommands.moc"

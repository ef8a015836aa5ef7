// SPDX-License-Identifier: MIT
#include "core/edit/CellEdits.h"
#include "tests/support/MapSetup.h"
#include "core/edit/MapCommands.h"
#include "core/edit/Painting.h"
#include "core/edit/TilePicking.h"
#include "core/edit/TileSetFile.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/tiles/PictureImport.h"
#include "core/tiles/SheetFile.h"
#include "core/tiles/TileBudget.h"
#include "core/tiles/TileFinding.h"
#include "core/tiles/TileUsage.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TilePictures.h"

#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Tiles::TileSize;

// Each slot that needs an editor builds its own EditorState, so no test sees another test's map,
// sheet or history.
class TestTileBudget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importPutsPictureInUse_data();
    void importPutsPictureInUse();
    void replace_data();
    void replace();
    void compactKeepsCanvasAndMovesUsedTilesFirst();
    void compactOfCompactSheetRecordsNothing();
    void compactRenumbersTheStamp();
    void countsFollowEveryEdit();
    void strokeUpdatesOnlyItsTiles();
    void findsCellsOfATile();
    void foundCellsThatStillHoldTheTile();
    void scrollValuesShowACell_data();
    void scrollValuesShowACell();
    void sheetFileReadsBackEqual_data();
    void sheetFileReadsBackEqual();
    void sheetFileKeepsPixelsOfEveryFormat_data();
    void sheetFileKeepsPixelsOfEveryFormat();
};

namespace {

// What undo must bring back: everything a map file and the canvas hold.
struct Snapshot
{
    // sizes holds header bytes 1 and 2, the width and height bytes, then the map's width and
    // height, so undo must bring back the header as well as the size.
    std::array<std::uint8_t, Tiles::GridCells> grid;
    QImage canvas;
    QImage sheet;
    std::array<int, 6> sizes;

    // The canvas and the sheet are deep copies, so the snapshot stays as it was while the state is
    // edited afterwards.
    explicit Snapshot(const EditorState &s)
        : grid(s.map.cells()), canvas(s.mapCanvas.image().copy()), sheet(s.map.sheet().image().copy()),
          sizes{s.map.header().headerByte1, s.map.header().headerByte2, s.map.header().widthByte, s.map.header().heightByte, s.map.width(),
                s.map.height()}
    {
    }
    // Equal snapshots need the whole grid, both images and all six sizes to match; the selected
    // tile and the brush are not part of the comparison.
    bool operator==(const Snapshot &other) const
    {
        return grid == other.grid && canvas == other.canvas && sheet == other.sheet &&
               sizes == other.sizes;
    }
};

// Cuts one tile's square out of the current sheet at its sheet origin, for comparison with canvas
// cells.
QImage sheetTile(const EditorState &state, int tile)
{
    return state.map.sheet().image().copy(QRect(Tiles::sheetOrigin(tile), QSize(TileSize, TileSize)));
}

// A map of the numbered sheet: columns x rows cells of the given tiles, and
// tile 50 in every cell outside it.
void useMap(EditorState &state, int columns, const std::vector<int> &tiles)
{
    // Recording is off during setup, so these changes stay off the undo stack and the tests can
    // count entries from zero.
    state.history.setRecording(false);
    TileSetFile::useBuiltInSheet(state, NumberedSheet::sheet());
    MapCommands::applyNewMap(state, {columns, int(tiles.size()) / columns});
    // fill covers all 32,768 grid cells, so cells outside the map hold 50 and the tests can tell
    // them from map cells.
    state.map.fill(50);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        MapSetup::setCell(state.map, int(i) % columns, int(i) / columns,
                          static_cast<std::uint8_t>(tiles[i]));
    state.history.setRecording(true);
}

void paintCell(EditorState &state, int tile, int column, int row)
{
    // A tile number maps to its sheet position: column tile % SheetColumns, row tile /
    // SheetColumns.
    TilePicking::pickTile(state, {tile % Tiles::SheetColumns, tile / Tiles::SheetColumns});
    // beginStroke and endStroke bracket the paint so that it is recorded as one undo step.
    state.history.beginStroke();
    // The point is 3 pixels inside the cell, so it lands on that cell and not on a neighbour.
    Painting::hover(state, QPointF(column * TileSize + 3, row * TileSize + 3));
    Painting::paintTick(state);
    state.history.endStroke();
}

} // namespace

void TestTileBudget::importPutsPictureInUse_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("widthByte");
    QTest::addColumn<int>("heightByte");
    QTest::newRow("small") << 3 << 2 << 3 << 2;
    QTest::newRow("254 columns") << 254 << 3 << 254 << 3;
    // At full width the width byte is 255 and the height byte is rows - 1, here 4.
    QTest::newRow("full width") << 256 << 5 << 255 << 4;
    QTest::newRow("whole grid") << 256 << 128 << 255 << 127;
}

void TestTileBudget::importPutsPictureInUse()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    EditorState state;
    useMap(state, 4, {1, 2, 3, 4, 5, 6, 7, 8});
    const Snapshot before(state);
    // Keys taken modulo 200 keep the picture to at most 200 distinct tiles, so a plan without
    // merging succeeds even for the whole grid.
    const QImage picture = TilePictures::picture(
        columns, rows, [](int column, int row) { return (column * 7 + row * 3) % 200; });
    const auto plan = PictureImport::plan(PictureTiles::cut(picture), false);
    QVERIFY(plan);

    TileBudget::importPicture(state, *plan, QStringLiteral("level.png"));
    // The whole import is a single undo step.
    QCOMPARE(state.history.stack().count(), 1);
    const Snapshot after(state);
    // The first pass checks the imported state. After an undo and a redo, the second pass checks
    // the redone state the same way.
    for (int undo = 0; undo < 2; ++undo) {
        // The test expects these two fixed header bytes after an import.
        QCOMPARE(state.map.header().headerByte1, 0xFE);
        QCOMPARE(state.map.header().headerByte2, 0x4F);
        QTEST(int(state.map.header().widthByte), "widthByte");
        QTEST(int(state.map.header().heightByte), "heightByte");
        QCOMPARE(state.mapCanvas.image(), picture);
        QCOMPARE(state.map.sheet().image(), plan->sheet);
        QCOMPARE(state.pickerCaption(), QStringLiteral("Using level.png TileSet"));
        // Cells beyond the picture hold 0, not the 50 that useMap left there.
        for (int row = 0; row < Tiles::GridRows; ++row)
            for (int column = 0; column < Tiles::GridColumns; ++column)
                if (column >= columns || row >= rows)
                    QCOMPARE(state.map.cell(column, row), 0);
                else
                    QCOMPARE(state.map.cell(column, row), plan->cells[row * columns + column]);
        state.history.undo();
        QVERIFY(Snapshot(state) == before);
        state.history.redo();
        QVERIFY(Snapshot(state) == after);
    }
}

void TestTileBudget::replace_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<std::vector<int>>("expected");
    // The map is 4, 1, 4, 2, 3, 4 in 3 columns; replacing 4 with 9 changes the three cells that
    // held 4.
    QTest::newRow("A to B") << 4 << 9 << std::vector<int>{9, 1, 9, 2, 3, 9};
    QTest::newRow("A to an unused tile") << 1 << 200 << std::vector<int>{4, 200, 4, 2, 3, 4};
    // Replacing a tile with itself changes nothing, so replaceTile reports false and records
    // nothing.
    QTest::newRow("A to A") << 4 << 4 << std::vector<int>{};
    // Tile 50 is only in cells outside the map, which the replace does not touch.
    QTest::newRow("A unused in the map") << 50 << 7 << std::vector<int>{};
}

void TestTileBudget::replace()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(std::vector<int>, expected);
    EditorState state;
    useMap(state, 3, {4, 1, 4, 2, 3, 4});
    const Snapshot before(state);

    // replaceTile returns whether it changed any cell.
    QCOMPARE(TileBudget::replaceTile(state, from, to), !expected.empty());
    if (expected.empty()) {
        QCOMPARE(state.history.stack().count(), 0);
        QVERIFY(Snapshot(state) == before);
        return;
    }
    QCOMPARE(state.history.stack().count(), 1);
    QCOMPARE(state.history.stack().undoText(), QStringLiteral("Replace Tile"));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(state.map.cell(i % 3, i / 3), expected[i]);
        // The canvas square of each cell must show the sheet tile of the cell's new number.
        QCOMPARE(state.mapCanvas.image().copy(QRect(Tiles::cellOrigin(i % 3, i / 3),
                                                    QSize(TileSize, TileSize))),
                 sheetTile(state, expected[i]));
    }
    // Cells outside the map are not the map's and keep their tile.
    QCOMPARE(state.map.cell(3, 0), 50);
    state.history.undo();
    QVERIFY(Snapshot(state) == before);
}

void TestTileBudget::compactKeepsCanvasAndMovesUsedTilesFirst()
{
    EditorState state;
    // 10 cells in 5 columns, whose tiles are first used in the order 9, 4, 200, 0, 17.
    const std::vector<int> tiles{9, 4, 9, 200, 4, 0, 17, 17, 4, 9};
    useMap(state, 5, tiles);
    // Cell (100,100) is outside the map, so 51 does not count as used, yet the cell is still
    // renumbered along with the sheet.
    MapSetup::setCell(state.map, 100, 100, 51);
    state.selectedTile = 17;
    const Snapshot before(state);

    QVERIFY(TileBudget::compactTiles(state));
    QCOMPARE(state.history.stack().count(), 1);
    QCOMPARE(state.history.stack().undoText(), QStringLiteral("Compact Tiles"));
    // Moving the tiles and renumbering the cells together leaves every cell's picture, and so the
    // canvas, unchanged.
    QCOMPARE(state.mapCanvas.image(), before.canvas);
    // Used tiles first, in the order of first use.
    const std::vector<int> used{9, 4, 200, 0, 17};
    for (std::size_t tile = 0; tile < used.size(); ++tile)
        QCOMPARE(sheetTile(state, int(tile)), NumberedSheet::sheet().copy(QRect(
                     Tiles::sheetOrigin(used[tile]), QSize(TileSize, TileSize))));
    // The others after them, in their order: 1, 2, 3, 5, ...
    const QImage old = NumberedSheet::sheet();
    const auto oldTile = [&old](int tile) {
        return old.copy(QRect(Tiles::sheetOrigin(tile), QSize(TileSize, TileSize)));
    };
    // Old tile 1 is the first unused tile, so it follows the five used ones at slot 5. Old tile 5
    // lands at slot 8, after old tiles 1, 2 and 3.
    QCOMPARE(sheetTile(state, 5), oldTile(1));
    QCOMPARE(sheetTile(state, 8), oldTile(5));
    // 255 is unused and the last tile, so it keeps its number.
    QCOMPARE(sheetTile(state, 255), oldTile(255));
    // Every one of the 32,768 cells keeps its picture under its new number.
    for (int index = 0; index < Tiles::GridCells; ++index)
        if (sheetTile(state, state.map.cells()[index]) != oldTile(before.grid[index]))
            QFAIL(qPrintable(QStringLiteral("cell %1 changed its picture").arg(index)));
    // 47 unused tiles come before 51 (the 51 numbers 0 to 50 less 0, 4, 9 and 17), so 51 becomes 5
    // + 47 = 52.
    QCOMPARE(state.map.cell(100, 100), 52);
    // The selected tile follows its picture: 17 was the fifth used tile and is now 4.
    QCOMPARE(state.selectedTile, 4);

    state.history.undo();
    QVERIFY(Snapshot(state) == before);
    QCOMPARE(state.selectedTile, 17);
    state.history.redo();
    // Redo gives the tile 9 in cell (0,0) its new number 0 again.
    QCOMPARE(state.map.cell(0, 0), 0);
}

// A stamp in use keeps its pictures under their new numbers, and the
// undo gives it the old numbers back.
void TestTileBudget::compactRenumbersTheStamp()
{
    EditorState state;
    useMap(state, 5, {9, 4, 9, 200, 4, 0, 17, 17, 4, 9});
    const Stamp stamp(3, 1, {17, 9, 33});
    state.setStamp(stamp);
    QVERIFY(TileBudget::compactTiles(state));
    // 17 and 9 become 4 and 0. The unused tile 33 has 29 unused tiles before it, so it becomes 5 +
    // 29 = 34.
    QCOMPARE(state.brush(), Stamp(3, 1, {4, 0, 34}));
    state.history.undo();
    QCOMPARE(state.brush(), stamp);
}

void TestTileBudget::compactOfCompactSheetRecordsNothing()
{
    EditorState state;
    useMap(state, 3, {0, 1, 0, 2, 1, 3});
    // Tiles 0, 1, 2 and 3 already come first and in order of first use, so compact finds nothing
    // to move and returns false.
    QVERIFY(!TileBudget::compactTiles(state));
    QCOMPARE(state.history.stack().count(), 0);
}

// The counts after each edit equal a count of the whole map.
void TestTileBudget::countsFollowEveryEdit()
{
    EditorState state;
    useMap(state, 4, {1, 2, 3, 4, 5, 6, 7, 8});
    // TileUsage follows the state's edits; check compares its counts with a recount of the whole
    // map by countUses.
    TileUsage usage(state);
    const auto check = [&](const char *step) {
        if (usage.counts() != TileBudget::countUses(state.map))
            QFAIL(qPrintable(QStringLiteral("counts wrong after %1").arg(QLatin1String(step))));
    };
    check("start");
    QCOMPARE(usage.uses(1), 1);
    // The 4 x 2 map holds eight different tiles, one cell each.
    QCOMPARE(usage.usedTiles(), 8);

    paintCell(state, 30, 0, 0);
    check("a stroke");
    QCOMPARE(usage.uses(30), 1);
    QCOMPARE(usage.uses(1), 0);
    paintCell(state, 30, 1, 1);
    check("a second stroke");
    state.history.undo();
    check("undo of a stroke");
    state.history.redo();
    check("redo of a stroke");
    MapCommands::fillMap(state);
    check("Fill Map");
    // Fill Map puts 30 into all 8 map cells.
    QCOMPARE(usage.uses(30), 8);
    state.history.undo();
    check("undo of Fill Map");
    TileBudget::replaceTile(state, 30, 3);
    check("Replace");

    // The drawing tools' edits; a paste reaching past the map's edge counts
    // only the cells it stores.
    const Stamp block = CellEdits::copyCells(state, QRect(0, 0, 2, 2));
    QVERIFY(CellEdits::pasteStamp(state, QPoint(2, 0), block));
    check("a paste");
    // Placed at (3,1) in a 4 x 2 map, only the stamp's top-left cell lands inside the map.
    QVERIFY(CellEdits::pasteStamp(state, QPoint(3, 1), Stamp(2, 2, {60, 61, 62, 63})));
    check("a paste clipped at the edge");
    state.history.undo();
    check("undo of a paste");
    state.history.redo();
    check("redo of a paste");
    CellEdits::cutCells(state, QRect(1, 0, 2, 2));
    check("Cut");
    QVERIFY(CellEdits::bucketFill(state, QPoint(1, 0), Stamp::single(40)));
    check("Bucket Fill");
    QVERIFY(CellEdits::fillRectangle(state, QRect(0, 1, 3, 1), Stamp::single(41)));
    check("Rectangle Fill");
    QVERIFY(CellEdits::deleteCells(state, QRect(2, 1, 2, 1)));
    check("Delete");
    for (int step = 0; step < 6; ++step)
        state.history.undo();
    check("undo of the drawing tools' edits");
    for (int step = 0; step < 6; ++step)
        state.history.redo();
    check("redo of the drawing tools' edits");
    // Undoing the six again leaves the map as it was before the drawing tools, so Compact starts
    // from there.
    for (int step = 0; step < 6; ++step)
        state.history.undo();

    QVERIFY(TileBudget::compactTiles(state));
    check("Compact");
    state.history.undo();
    check("undo of Compact");
    MapCommands::applyResize(state, {2, 1});
    check("a smaller map");
    // Shrinking to 2 x 1 leaves two cells, and the test expects them to hold two different tiles.
    QCOMPARE(usage.usedTiles(), 2);
    MapCommands::applyResize(state, {30, 20});
    check("a larger map");
    // Growing to 30 x 20 brings in cells that still hold the 50 useMap put outside the map; only
    // the 8 cells of the old 4 x 2 area hold other tiles.
    QCOMPARE(usage.uses(50), 30 * 20 - 8);
    state.history.undo();
    state.history.undo();
    check("undo of two resizes");
    MapCommands::clearMap(state);
    check("Clear Map");
    // After the two undos the map is 4 x 2 again, and Clear Map sets its 8 cells to 0.
    QCOMPARE(usage.uses(0), 8);
}

// A stroke of one cell moves the counts of its two tiles and no others.
void TestTileBudget::strokeUpdatesOnlyItsTiles()
{
    EditorState state;
    useMap(state, 4, {1, 2, 3, 4, 5, 6, 7, 8});
    TileUsage usage(state);
    // Counting once before the spy starts keeps that first count out of the signals the spy
    // records.
    usage.update();
    QSignalSpy changed(&usage, &TileUsage::changed);
    paintCell(state, 30, 2, 1);
    // The signal may arrive after the stroke, so the test waits up to 5 seconds for it.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
    QList<int> tiles = changed.at(0).at(0).value<QList<int>>();
    std::sort(tiles.begin(), tiles.end());
    // Cell (2,1) is the seventh cell of the 4-column map and held tile 7, so the stroke moves only
    // the counts of 7 and 30.
    QCOMPARE(tiles, (QList<int>{7, 30}));
    QCOMPARE(usage.uses(30), 1);
    QCOMPARE(usage.uses(7), 0);
}

void TestTileBudget::findsCellsOfATile()
{
    EditorState state;
    useMap(state, 3, {4, 1, 4, 2, 3, 4});
    // Cells come back row by row, left to right within each row.
    QCOMPARE(TileFinding::cellsHolding(state, 4),
             (std::vector<QPoint>{QPoint(0, 0), QPoint(2, 0), QPoint(2, 1)}));
    // Tile 50 fills the grid outside the map, which is not searched.
    QVERIFY(TileFinding::cellsHolding(state, 50).empty());
}

// What is left of a find after the map changed: the cells that still hold
// the tile on the map, in their order.
void TestTileBudget::foundCellsThatStillHoldTheTile()
{
    EditorState state;
    useMap(state, 3, {4, 1, 4, 2, 3, 4});
    const std::vector<QPoint> found = TileFinding::cellsHolding(state, 4);
    QCOMPARE(TileFinding::cellsStillHolding(state, 4, found), found);
    // Cell (2,0) now holds 1, so it drops out of the list.
    MapSetup::setCell(state.map, 2, 0, 1);
    QCOMPARE(TileFinding::cellsStillHolding(state, 4, found),
             (std::vector<QPoint>{QPoint(0, 0), QPoint(2, 1)}));
    // A cell left outside a smaller map no longer counts.
    MapSetup::setSize(state.map, 2, state.map.height());
    QCOMPARE(TileFinding::cellsStillHolding(state, 4, found), std::vector<QPoint>{QPoint(0, 0)});
    // (2,0), the only found cell that holds 1, is now outside the map.
    QVERIFY(TileFinding::cellsStillHolding(state, 1, found).empty());
}

void TestTileBudget::scrollValuesShowACell_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QPoint>("values");
    // Each row gives a cell and the horizontal and vertical scroll values expected to bring it
    // into view.
    QTest::newRow("top-left") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("within the first step") << QPoint(6, 2) << QPoint(0, 0);
    QTest::newRow("further in") << QPoint(13, 5) << QPoint(2, 2);
    QTest::newRow("last cell") << QPoint(255, 127) << QPoint(35, 45);
}

void TestTileBudget::scrollValuesShowACell()
{
    QFETCH(QPoint, cell);
    QTEST(TileFinding::scrollValuesShowing(cell), "values");
}

void TestTileBudget::sheetFileReadsBackEqual_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << "tiles.png" << QByteArray("png");
    // The format follows the extension, upper case included, and a name without one is written as
    // PNG.
    QTest::newRow("BMP") << "tiles.BMP" << QByteArray("bmp");
    QTest::newRow("no extension") << "tiles" << QByteArray("png");
}

void TestTileBudget::sheetFileReadsBackEqual()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(SheetFile::write(NumberedSheet::sheet(), path).succeeded());
    QImageReader reader(path);
    QTEST(reader.format(), "format");
    // The file must read back as the same sheet once converted to 32-bit RGB.
    QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), NumberedSheet::sheet());
    // Writing into a folder that does not exist must fail.
    const FileResult failed = SheetFile::write(NumberedSheet::sheet(), dir.filePath(QStringLiteral("none/x.png")));
    QVERIFY(!failed.succeeded());
}

void TestTileBudget::sheetFileKeepsPixelsOfEveryFormat_data()
{
    // The format is carried as an int, since QImage::Format is not declared as a metatype for the
    // data table here.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("256 colours, PNG") << int(QImage::Format_Indexed8) << "tiles.png";
    QTest::newRow("24-bit, PNG") << int(QImage::Format_RGB888) << "tiles.png";
    QTest::newRow("premultiplied, PNG") << int(QImage::Format_ARGB32_Premultiplied) << "tiles.png";
    QTest::newRow("16-bit, PNG") << int(QImage::Format_RGB16) << "tiles.png";
    QTest::newRow("256 colours, BMP") << int(QImage::Format_Indexed8) << "tiles.bmp";
}

// A sheet held in another pixel format is written with the pixels it shows.
void TestTileBudget::sheetFileKeepsPixelsOfEveryFormat()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    // Fewer colours or bits than the original: the sheet is compared as it
    // holds them.
    const QImage sheet = NumberedSheet::sheet().convertToFormat(QImage::Format(format));
    // Converting to these formats may lose colours, so the expected pixels come from the converted
    // sheet and not from the original.
    const QImage expected = sheet.convertToFormat(QImage::Format_RGB32);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(SheetFile::write(sheet, path).succeeded());
    QCOMPARE(QImageReader(path).read().convertToFormat(QImage::Format_RGB32), expected);
}

// SheetFile and the editor state here need no windows, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestTileBudget)
#include "tst_tilebudget.moc"

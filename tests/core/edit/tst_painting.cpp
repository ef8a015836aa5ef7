// SPDX-License-Identifier: MIT
#include "core/state/EditorState.h"
#include "tests/support/MapSetup.h"
#include "core/state/MapRoutines.h"
#include "core/edit/Painting.h"
#include "tests/support/NumberedSheet.h"

#include <QTest>

// Qt Test runs each private slot as a test function; a slot named X_data fills a table of rows,
// and X then runs once per row, reading its columns through QFETCH and QTEST.
class TestPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellAt_data();
    void cellAt();
    void hover_data();
    void hover();
    void tickStoresSelectedTileAndDrawsItFromTheSheet();
    void tickOutsideMapPaintsNothing_data();
    void tickOutsideMapPaintsNothing();
    void stampTickIsClippedToTheMap_data();
    void stampTickIsClippedToTheMap();
    void lineTickPaintsEveryCellBetween_data();
    void lineTickPaintsEveryCellBetween();
};

void TestPainting::cellAt_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("top-left corner") << QPointF(0, 0) << 0 << 0;
    QTest::newRow("fractional") << QPointF(37.5, 20) << 2 << 1;
    QTest::newRow("left of the canvas") << QPointF(-3, 5) << 0 << 0;
    QTest::newRow("far above and left") << QPointF(-500, -900) << 0 << 0;
    QTest::newRow("last pixel of a cell") << QPointF(15.99, 31.99) << 0 << 1;
    QTest::newRow("far beyond the grid") << QPointF(99999, 99999) << 255 << 127;
    QTest::newRow("just past the grid") << QPointF(4096, 2048) << 255 << 127;
}

void TestPainting::cellAt()
{
    QFETCH(QPointF, position);
    // No map is set up, so the result depends only on the fixed grid and not on a map's width or
    // height.
    const Painting::Cell cell = Painting::cellAt(position);
    QTEST(cell.column, "column");
    QTEST(cell.row, "row");
}

void TestPainting::hover_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<Painting::Cell>("cell");
    QTest::addColumn<QPoint>("brush");
    QTest::addColumn<QString>("cursorText");
    QTest::newRow("top-left cell") << QPointF(3, 9) << Painting::Cell{0, 0} << QPoint(0, 0)
                                   << QStringLiteral("Cursor Loc: 0, 0");
    QTest::newRow("inside the map") << QPointF(200.5, 87) << Painting::Cell{12, 5}
                                    << QPoint(192, 80) << QStringLiteral("Cursor Loc: 12, 5");
    QTest::newRow("beyond a small map, on the grid")
        << QPointF(1000, 600) << Painting::Cell{62, 37} << QPoint(992, 592)
        << QStringLiteral("Cursor Loc: 62, 37");
    QTest::newRow("dragged past the grid")
        << QPointF(5000, -40) << Painting::Cell{255, 0} << QPoint(4080, 0)
        << QStringLiteral("Cursor Loc: 255, 0");
}

void TestPainting::hover()
{
    QFETCH(QPointF, position);
    QFETCH(QPoint, brush);
    EditorState state;
    MapSetup::setSize(state.map, 40, 25);
    // Snapshot of the whole grid, compared at the end to show that hovering only moves the pointer
    // and never paints.
    const auto grid = state.map.cells();

    // hover both returns the cell and stores it in pointerCell, which the next checks read.
    QTEST(Painting::hover(state, position), "cell");

    // Scaling the stored cell by the 16-pixel cell size gives the brush's top-left pixel, so cell
    // 12, 5 gives 192, 80.
    QCOMPARE(state.pointerCell * 16, brush);
    QTEST(state.statusText(EditorState::CursorPanel), "cursorText");
    QCOMPARE(state.map.cells(), grid);
}

void TestPainting::tickStoresSelectedTileAndDrawsItFromTheSheet()
{
    EditorState state;
    state.map.setSheet(NumberedSheet::sheet());
    MapSetup::setSize(state.map, 10, 10);
    // The preview only shows the brush; what is drawn is the sheet's tile.
    Surface red(QSize(16, 16), Qt::red);
    state.brushPreview.blit(0, 0, 16, 16, red, 0, 0);
    state.selectedTile = 34;
    // Cell 2, 1 covers canvas pixels 32 to 47 across and 16 to 31 down, whose two corners are
    // checked below.
    state.pointerCell = QPoint(2, 1);

    // paintTick returns true when it changed a cell.
    QVERIFY(Painting::paintTick(state));

    QCOMPARE(state.map.cell(2, 1), 34);
    QCOMPARE(state.mapCanvas.image().pixel(32, 16), NumberedSheet::tileColour(34));
    QCOMPARE(state.mapCanvas.image().pixel(47, 31), NumberedSheet::tileColour(34));
    // Pixel 48 is the first of the next cell, still showing tile 0, so exactly one cell's width
    // was drawn.
    QCOMPARE(state.mapCanvas.image().pixel(48, 16), NumberedSheet::tileColour(0));
}

void TestPainting::tickOutsideMapPaintsNothing_data()
{
    // The map below is 10 by 5, so column 10 and row 5 are the first outside it while still on the
    // grid. 255, 127 is the grid's far corner.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("first column past the map") << 10 << 3;
    QTest::newRow("first row past the map") << 3 << 5;
    QTest::newRow("last cell of the grid") << 255 << 127;
}

void TestPainting::tickOutsideMapPaintsNothing()
{
    QFETCH(int, column);
    QFETCH(int, row);
    EditorState state;
    MapSetup::setSize(state.map, 10, 5);
    // A canvas larger than the map, as after loading a full-width file, shows
    // that nothing is drawn either.
    state.mapCanvas.resize(QSize(4096, 2048));
    Surface red(QSize(16, 16), Qt::red);
    state.brushPreview.blit(0, 0, 16, 16, red, 0, 0);
    state.selectedTile = 34;
    state.pointerCell = QPoint(column, row);
    // Copy of the canvas taken before the tick, so a pixel drawn anywhere on the large canvas
    // shows up in the comparison.
    const QImage before = state.mapCanvas.image();

    // A pointer outside the map makes paintTick return false.
    QVERIFY(!Painting::paintTick(state));

    // Every cell of the grid, including those past the map, must still hold its starting tile 0.
    QVERIFY(std::all_of(state.map.cells().begin(), state.map.cells().end(), [](auto c) { return c == 0; }));
    QCOMPARE(state.mapCanvas.image(), before);
}

namespace {

// A 10 x 5 map on the numbered sheet, every cell of the grid tile 200.
void smallMap(EditorState &state)
{
    state.map.setSheet(NumberedSheet::sheet());
    MapSetup::setSize(state.map, 10, 5);
    // Tile 200 is none of the tiles painted below (1 to 4 and 9), so any cell holding one of those
    // was painted by the call under test.
    state.map.fill(200);
}

// The cells of the grid that hold tile, as points.
QList<QPoint> cellsHolding(const EditorState &state, int tile)
{
    // Scans the full grid, not just the map, row by row. The list therefore comes out sorted by
    // row then column, and a cell wrongly painted past the map would also be found.
    QList<QPoint> cells;
    for (int row = 0; row < Tiles::GridRows; ++row)
        for (int column = 0; column < Tiles::GridColumns; ++column)
            if (state.map.cell(column, row) == tile)
                cells.append(QPoint(column, row));
    return cells;
}

// Samples the centre pixel of each map cell, 8 pixels in from its corner, and compares it with
// that tile's colour on the numbered sheet. Cells past the map are not checked.
bool canvasShowsGrid(const EditorState &state)
{
    for (int row = 0; row < state.map.height(); ++row)
        for (int column = 0; column < state.map.width(); ++column)
            if (state.mapCanvas.image().pixel(column * 16 + 8, row * 16 + 8) !=
                NumberedSheet::tileColour(state.map.cell(column, row)))
                return false;
    return true;
}

} // namespace

void TestPainting::stampTickIsClippedToTheMap_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QList<QPoint>>("painted");
    // The stamp is 2 x 2: tiles 1, 2 over 3, 4.
    QTest::newRow("inside") << QPoint(3, 1)
                            << QList<QPoint>{{3, 1}, {4, 1}, {3, 2}, {4, 2}};
    // On this 10-wide map, a stamp at column 9 would put its right column on column 10, so that
    // column is dropped. At row 4, the stamp's lower row is dropped in the same way.
    QTest::newRow("at the right edge") << QPoint(9, 1) << QList<QPoint>{{9, 1}, {9, 2}};
    QTest::newRow("at the bottom edge") << QPoint(3, 4) << QList<QPoint>{{3, 4}, {4, 4}};
    QTest::newRow("at the bottom-right corner") << QPoint(9, 4) << QList<QPoint>{{9, 4}};
    // With the stamp's top-left cell past the map, nothing lands, so paintTick is expected to
    // return false.
    QTest::newRow("top-left cell beyond the map") << QPoint(10, 2) << QList<QPoint>{};
}

void TestPainting::stampTickIsClippedToTheMap()
{
    QFETCH(QPoint, at);
    QFETCH(QList<QPoint>, painted);
    EditorState state;
    smallMap(state);
    state.setStamp(Stamp(2, 2, {1, 2, 3, 4}));
    state.pointerCell = at;

    // paintTick should report a change exactly when some stamp cell fell inside the map.
    QCOMPARE(Painting::paintTick(state), !painted.isEmpty());

    QList<QPoint> changed;
    // Gathering tile by tile leaves the list grouped by tile. It is therefore sorted by row then
    // column to match the order of the expected rows.
    for (int tile = 1; tile <= 4; ++tile)
        changed += cellsHolding(state, tile);
    std::sort(changed.begin(), changed.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(changed, painted);
    for (const QPoint cell : painted)
        QCOMPARE(state.map.cell(cell.x(), cell.y()), 1 + (cell.x() - at.x()) + 2 * (cell.y() - at.y()));
    QVERIFY(canvasShowsGrid(state));
}

void TestPainting::lineTickPaintsEveryCellBetween_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("painted");
    QTest::newRow("same cell") << QPoint(4, 2) << QPoint(4, 2) << QList<QPoint>{{4, 2}};
    QTest::newRow("along a row")
        << QPoint(1, 3) << QPoint(5, 3) << QList<QPoint>{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}};
    QTest::newRow("up a column") << QPoint(6, 4) << QPoint(6, 1)
                                 << QList<QPoint>{{6, 1}, {6, 2}, {6, 3}, {6, 4}};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3)
                              << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // Each column takes the row nearest x / 3: column 2 at 0.67 takes row 1, and column 5 at 1.67
    // takes row 2.
    QTest::newRow("shallow slope")
        << QPoint(0, 0) << QPoint(6, 2)
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
    // The part of the line beyond the map paints nothing.
    QTest::newRow("out past the right edge")
        << QPoint(7, 0) << QPoint(13, 0) << QList<QPoint>{{7, 0}, {8, 0}, {9, 0}};
}

void TestPainting::lineTickPaintsEveryCellBetween()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, painted);
    EditorState state;
    smallMap(state);
    state.selectedTile = 9;

    // beginStroke and endStroke bracket the paint, so every cell it changes is recorded as one
    // history entry; the count of 1 below checks this.
    state.history.beginStroke();
    // paintLine takes the two end cells as column, row pairs, and returns true even when part of
    // the line is clipped.
    QVERIFY(Painting::paintLine(state, {from.x(), from.y()}, {to.x(), to.y()}));
    state.history.endStroke();

    QCOMPARE(cellsHolding(state, 9), painted);
    QVERIFY(canvasShowsGrid(state));
    QCOMPARE(state.history.stack().count(), 1);
    // Undoing that single entry puts tile 200 back on every painted cell, so no 9 remains and the
    // canvas must be redrawn to match.
    state.history.undo();
    QVERIFY(cellsHolding(state, 9).isEmpty());
    QVERIFY(canvasShowsGrid(state));
}

// QTEST_GUILESS_MAIN supplies main, creating a QCoreApplication with no GUI and running every test
// slot.
QTEST_GUILESS_MAIN(TestPainting)
#include "tst_painting.moc"

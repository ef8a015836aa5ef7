// SPDX-License-Identifier: MIT
#include "core/edit/CellEdits.h"
#include "tests/support/MapSetup.h"
#include "core/edit/FillRegion.h"
#include "core/edit/ReplaceTile.h"
#include "core/edit/StrokeLine.h"
#include "core/state/CellRect.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapLoading.h"
#include "tests/support/NumberedSheet.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

// Registers Stamp as a metatype so it can be a column type in the QTest data tables below and be
// read back with QFETCH and QTEST.
Q_DECLARE_METATYPE(Stamp)

// Maps in these tests are drawn as rows of characters: the character's code
// minus '0' is the tile ('0' is 0, '1' is 1 ...). Every cell of
// the grid beyond the rows holds Outside, so a test sees any byte stored
// outside the map.
namespace {

// None of the test rows draws this value (they use the digits 0 to 9), so a stored byte beyond the
// map's right or bottom edge shows up as a change from it.
constexpr std::uint8_t Outside = 200;

using Grid = MapModel::Grid;

// Takes the character's code minus '0', so '7' gives 7; characters that are not digits are not
// checked.
std::uint8_t tileOf(QChar character)
{
    return static_cast<std::uint8_t>(character.unicode() - u'0');
}

// A map of the rows' size on the numbered sheet, drawn and with a fresh history.
void drawMap(EditorState &state, const QStringList &rows)
{
    // The sheet is set first and the whole grid filled with Outside before the map is sized, so
    // every cell past the rows keeps Outside; the width comes from the first row, so all rows are
    // meant to be the same length.
    state.map.setSheet(NumberedSheet::sheet());
    state.map.fill(Outside);
    MapSetup::setSize(state.map, static_cast<std::int16_t>(rows.first().size()), static_cast<std::int16_t>(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows.at(row).size(); ++column)
            MapSetup::setCell(state.map, column, row, tileOf(rows.at(row).at(column)));
    // History is cleared last, so the single step that checkStep counts can only come from the
    // edit under test.
    state.history.clear();
}

// The map's rows as characters again, for comparing with a table's rows.
QStringList mapRows(const EditorState &state)
{
    // Reverses tileOf for the cells inside the map only, so the result lines up row for row with
    // the drawn rows and with the expected rows in the tables.
    QStringList rows;
    for (int row = 0; row < state.map.height(); ++row) {
        QString text;
        for (int column = 0; column < state.map.width(); ++column)
            text.append(QChar(u'0' + state.map.cell(column, row)));
        rows.append(text);
    }
    return rows;
}

// Walks the full Tiles::GridColumns by Tiles::GridRows grid, not just the map. Any cell right of
// the map's width or below its height must still hold Outside; the map starts at (0, 0), so there
// is no left or top margin to check.
bool outsideKept(const EditorState &state)
{
    for (int row = 0; row < Tiles::GridRows; ++row)
        for (int column = 0; column < Tiles::GridColumns; ++column)
            if ((column >= state.map.width() || row >= state.map.height()) &&
                state.map.cell(column, row) != Outside)
                return false;
    return true;
}

// Whether the canvas is exactly what the grid and the sheet draw.
bool canvasShowsGrid(const EditorState &state)
{
    // The canvas is compared with a fresh redraw of the whole grid, so a partial repaint that
    // missed a changed cell fails here.
    return MapSetup::redrawnCanvas(state) == state.mapCanvas.image();
}

// Checks that the edit made one step under name, and that undo gives back
// the grid and canvas from before and redo those from after.
void checkStep(EditorState &state, const Grid &before, const QString &name)
{
    // Exactly one step is expected, so an edit that recorded one step per cell would fail here
    // before undo is tried.
    QCOMPARE(state.history.stack().count(), 1);
    QCOMPARE(state.history.stack().undoText(), name);
    QVERIFY(canvasShowsGrid(state));
    const Grid after = state.map.cells();
    // Undo, then redo; the canvas is checked after each, so the repaint has to follow the history
    // in both directions.
    state.history.undo();
    QVERIFY(state.map.cells() == before);
    QVERIFY(canvasShowsGrid(state));
    state.history.redo();
    QVERIFY(state.map.cells() == after);
    QVERIFY(canvasShowsGrid(state));
}

// An 8 x 6 map with a wall of tile 1 around an open interior at columns 2 to 4, rows 2 and 3; the
// zeros outside the wall, including columns 6 and 7, form a second region.
const QStringList Room = {
    u"00000000"_s, u"01111100"_s, u"01000100"_s, u"01000100"_s, u"01111100"_s, u"00000000"_s,
};

} // namespace

// Each slot with a _data partner runs once per row of that table, and QTest resolves the column
// names used in QFETCH and QTEST against it.
class TestCellEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stampRepeats_data();
    void stampRepeats();
    void stampRefusesBadSizes_data();
    void stampRefusesBadSizes();
    void fillRegion_data();
    void fillRegion();
    void fillRegionOfTheWholeGridInConstantStack();
    void bucketFill_data();
    void bucketFill();
    void bucketFillWithItsOwnTileRecordsNothing_data();
    void bucketFillWithItsOwnTileRecordsNothing();
    void replaceAll_data();
    void replaceAll();
    void rectangleFill_data();
    void rectangleFill();
    void pasteIsClippedToTheMap_data();
    void pasteIsClippedToTheMap();
    void copyTakesTheCellsInsideTheMap_data();
    void copyTakesTheCellsInsideTheMap();
    void cutCopiesThenClears();
    void deleteClearsTheCellsInsideTheMap();
    void placeStoresInsideTheMapAsOneNamedStep();
    void lineCellsTouchAndEndWhereAsked();
};

// Each row names a cell, the stamp's anchor and the tile expected there. Example: cell (7, 6) with
// anchor (5, 5) is offset (2, 1), which is index 1 * 3 + 2 = 5, tile 6.
void TestCellEdits::stampRepeats_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<int>("tile");
    // The stamp is 3 x 2: 1 2 3 over 4 5 6.
    QTest::newRow("on the anchor") << QPoint(5, 5) << QPoint(5, 5) << 1;
    QTest::newRow("inside") << QPoint(7, 6) << QPoint(5, 5) << 6;
    QTest::newRow("one stamp to the right") << QPoint(9, 5) << QPoint(5, 5) << 2;
    // Offset -1 wraps to the stamp's last column, column 2, giving tile 3; the row above wraps to
    // the bottom row in the same way.
    QTest::newRow("left of the anchor") << QPoint(4, 5) << QPoint(5, 5) << 3;
    QTest::newRow("above the anchor") << QPoint(5, 4) << QPoint(5, 5) << 4;
    // Cell (0, 0) is offset (4, 3) from (-4, -3); 4 mod 3 = 1 and 3 mod 2 = 1 give index 4, tile
    // 5, so an anchor off the map still sets the phase.
    QTest::newRow("anchor beyond the map") << QPoint(0, 0) << QPoint(-4, -3) << 5;
}

void TestCellEdits::stampRepeats()
{
    QFETCH(QPoint, cell);
    QFETCH(QPoint, anchor);
    const Stamp stamp(3, 2, {1, 2, 3, 4, 5, 6});
    // The result is cast to int to match the int "tile" column that QTEST reads.
    QTEST(int(stamp.repeatedAt(cell, anchor)), "tile");
}

// Each row gives a size and a tile count that the constructor must turn into an empty stamp: a
// zero side, a tile count other than width times height, or a side past the grid.
void TestCellEdits::stampRefusesBadSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("tiles");
    QTest::newRow("no columns") << 0 << 2 << 0;
    QTest::newRow("fewer tiles than cells") << 2 << 2 << 3;
    QTest::newRow("more tiles than cells") << 2 << 2 << 5;
    QTest::newRow("wider than the grid") << 257 << 1 << 257;
    QTest::newRow("taller than the grid") << 1 << 129 << 129;
}

void TestCellEdits::stampRefusesBadSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, tiles);
    // Every tile is 1, so only the size and the count can make the stamp empty.
    const Stamp stamp(width, height, std::vector<std::uint8_t>(std::size_t(tiles), 1));
    QVERIFY(stamp.isEmpty());
    QCOMPARE(stamp.size(), QSize(0, 0));
    // A stamp exactly the grid's size with Tiles::GridCells tiles is accepted, so both limits are
    // inclusive.
    QVERIFY(!Stamp(256, 128, std::vector<std::uint8_t>(Tiles::GridCells, 1)).isEmpty());
}

// Rows with a null QRect expect a region bounded only by the map, since editArea receives that
// rect; the "reached" rows mark each expected cell with x.
void TestCellEdits::fillRegion_data()
{
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QStringList>("reached");
    // Cells reached are 'x' in `reached`.
    QTest::newRow("open") << QStringList{u"000"_s, u"000"_s} << QRect() << QPoint(1, 1)
                          << QStringList{u"xxx"_s, u"xxx"_s};
    QTest::newRow("inside a closed room") << Room << QRect() << QPoint(3, 2)
                                          << QStringList{
                                                 u"........"_s, u"........"_s, u"..xxx..."_s,
                                                 u"..xxx..."_s, u"........"_s, u"........"_s,
                                             };
    QTest::newRow("around a closed room") << Room << QRect() << QPoint(7, 5)
                                          << QStringList{
                                                 u"xxxxxxxx"_s, u"x.....xx"_s, u"x.....xx"_s,
                                                 u"x.....xx"_s, u"x.....xx"_s, u"xxxxxxxx"_s,
                                             };
    QTest::newRow("the walls") << Room << QRect() << QPoint(1, 1)
                               << QStringList{
                                      u"........"_s, u".xxxxx.."_s, u".x...x.."_s,
                                      u".x...x.."_s, u".xxxxx.."_s, u"........"_s,
                                  };
    QTest::newRow("one cell") << QStringList{u"010"_s, u"101"_s, u"010"_s} << QRect()
                              << QPoint(1, 1) << QStringList{u"..."_s, u".x."_s, u"..."_s};
    // The start's right and lower neighbours hold 1, and only the diagonal (1, 1) holds 0, which
    // stays unreached: the fill follows edges, not corners.
    QTest::newRow("corners do not connect")
        << QStringList{u"010"_s, u"101"_s, u"010"_s} << QRect() << QPoint(0, 0)
        << QStringList{u"x.."_s, u"..."_s, u"..."_s};
    QTest::newRow("inside a selection") << Room << QRect(2, 0, 3, 4) << QPoint(3, 2)
                                        << QStringList{
                                               u"........"_s, u"........"_s, u"..xxx..."_s,
                                               u"..xxx..."_s, u"........"_s, u"........"_s,
                                           };
    // The selection holds rows 0 to 2 only, so the ring of zeros around the room is cut off below
    // row 2.
    QTest::newRow("a selection cuts the region") << Room << QRect(0, 0, 8, 3) << QPoint(7, 0)
                                                 << QStringList{
                                                        u"xxxxxxxx"_s, u"x.....xx"_s, u"x.....xx"_s,
                                                        u"........"_s, u"........"_s, u"........"_s,
                                                    };
    // The cells beyond the map hold another tile, so only the map's edge
    // stops these; a tile that ran on past the edge would also be stopped.
    QTest::newRow("from the bottom-right corner")
        << QStringList{u"1100"_s, u"0100"_s, u"0111"_s} << QRect() << QPoint(3, 2)
        << QStringList{u"xx.."_s, u".x.."_s, u".xxx"_s};
    // A start outside the area reaches nothing, even though the start cell itself is inside the
    // map.
    QTest::newRow("start outside the selection") << Room << QRect(0, 0, 2, 2) << QPoint(5, 5)
                                                 << QStringList{
                                                        u"........"_s, u"........"_s, u"........"_s,
                                                        u"........"_s, u"........"_s, u"........"_s,
                                                    };
}

void TestCellEdits::fillRegion()
{
    QFETCH(QStringList, map);
    QFETCH(QRect, area);
    QFETCH(QPoint, start);
    QFETCH(QStringList, reached);
    EditorState state;
    drawMap(state, map);
    // The grid beyond the map holds the start's tile too: the area stops the
    // region, not the tiles.
    for (int row = 0; row < Tiles::GridRows; ++row)
        for (int column = 0; column < Tiles::GridColumns; ++column)
            if (column >= state.map.width() || row >= state.map.height())
                MapSetup::setCell(state.map, column, row, state.map.cell(start.x(), start.y()));

    // The result is a list of flat indices, row * Tiles::GridColumns + column, which the loop
    // below turns back into a column and a row.
    const std::vector<int> cells =
        FillRegion::cells(state.map.cells(), CellRect::editArea(state, area), start);

    QStringList actual(map.size(), QString(map.first().size(), u'.'));
    for (const int index : cells) {
        const int column = index % Tiles::GridColumns;
        const int row = index / Tiles::GridColumns;
        // The cells beyond the map now hold the start's tile, so this proves the area rather than
        // the tiles stopped the region.
        QVERIFY(column < state.map.width() && row < state.map.height());
        actual[row][column] = u'x';
    }
    QCOMPARE(actual, reached);
    // Indices must come back in ascending order, that is row by row and left to right within each
    // row.
    QVERIFY(std::is_sorted(cells.begin(), cells.end()));
}

void TestCellEdits::fillRegionOfTheWholeGridInConstantStack()
{
    // A map of width byte 255 is the whole grid. A comb of walls makes one
    // region that winds through every row, the shape a recursive fill would
    // need a call for each cell of.
    MapFile::Contents contents;
    // The width and height bytes are set so that, once applied, the map covers the whole 256 x 128
    // grid, as the compare below asserts.
    contents.widthByte = MapFile::FullWidthByte;
    contents.heightByte = 127;
    for (int row = 0; row < Tiles::GridRows; ++row)
        for (int column = 0; column < Tiles::GridColumns; ++column) {
            // Odd rows are walls with one gap: rows 1, 5, 9 ... open at column 255 and rows 3, 7,
            // 11 ... open at column 0, so the open path zigzags between the left and right edges
            // down all 128 rows.
            const bool wall = row % 2 == 1 && (row % 4 == 1 ? column != 255 : column != 0);
            contents.grid[row * Tiles::GridColumns + column] = wall ? 1 : 0;
        }
    EditorState state;
    state.map.setSheet(NumberedSheet::sheet());
    // Loading puts the contents into the state; history is cleared so the load is not counted as a
    // step.
    MapFile::applyLoadedMap(state, contents);
    state.history.clear();
    QCOMPARE(CellRect::mapArea(state), QRect(0, 0, 256, 128));

    const std::vector<int> comb =
        FillRegion::cells(state.map.cells(), CellRect::mapArea(state), {0, 0});
    // The region holds the 64 open rows of 256 cells each plus the single gap cell in each of the
    // 64 wall rows.
    QCOMPARE(comb.size(), std::size_t(64 * 256 + 64));

    // A single tile everywhere makes the whole grid one region, so the bucket fill from (100, 60)
    // has to reach all 256 * 128 cells.
    state.map.fill(3);
    const Grid before = state.map.cells();
    QVERIFY(CellEdits::bucketFill(state, {100, 60}, Stamp::single(4)));
    QVERIFY(std::all_of(state.map.cells().begin(), state.map.cells().end(), [](auto t) { return t == 4; }));
    checkStep(state, before, QStringLiteral("Bucket Fill"));
}

void TestCellEdits::bucketFill_data()
{
    QTest::addColumn<QStringList>("map");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<Stamp>("stamp");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QStringList>("result");
    // Each row gives the map, the clicked cell, the stamp, the selection (null for none) and the
    // expected rows; rows whose result equals the map expect no change and no step.
    QTest::newRow("closed room, one tile")
        << Room << QPoint(2, 2) << Stamp::single(7) << QRect()
        << QStringList{u"00000000"_s, u"01111100"_s, u"01777100"_s,
                       u"01777100"_s, u"01111100"_s, u"00000000"_s};
    // The stamp is anchored on the click: (3, 3) gets 5 and (4, 3) gets 6; (2, 3) is offset -1 and
    // wraps to 6; row 2 is offset -1 and wraps to the stamp's lower row, giving 8 7 8.
    QTest::newRow("stamp aligned to the clicked cell")
        << Room << QPoint(3, 3) << Stamp(2, 2, {5, 6, 7, 8}) << QRect()
        << QStringList{u"00000000"_s, u"01111100"_s, u"01878100"_s,
                       u"01656100"_s, u"01111100"_s, u"00000000"_s};
    // Only the four zeros inside columns 0 to 2, rows 0 and 1, that connect to (0, 0) are filled;
    // the zeros further along row 0 are outside the selection.
    QTest::newRow("inside a selection")
        << Room << QPoint(0, 0) << Stamp::single(9) << QRect(0, 0, 3, 2)
        << QStringList{u"99900000"_s, u"91111100"_s, u"01000100"_s,
                       u"01000100"_s, u"01111100"_s, u"00000000"_s};
    QTest::newRow("click outside the selection")
        << Room << QPoint(5, 5) << Stamp::single(9) << QRect(0, 0, 3, 2) << Room;
    // Column 8 is one past the 8-column map.
    QTest::newRow("click outside the map")
        << Room << QPoint(8, 0) << Stamp::single(9) << QRect() << Room;
    // Part of the stamp repeats the region's own tile, but cells still change, so the fill counts
    // as an edit.
    QTest::newRow("a stamp holding the region's tile")
        << QStringList{u"0000"_s} << QPoint(0, 0) << Stamp(2, 1, {0, 8}) << QRect()
        << QStringList{u"0808"_s};
}

void TestCellEdits::bucketFill()
{
    QFETCH(QStringList, map);
    QFETCH(QPoint, cell);
    QFETCH(Stamp, stamp);
    QFETCH(QRect, selection);
    QFETCH(QStringList, result);
    EditorState state;
    drawMap(state, map);
    const Grid before = state.map.cells();

    // The return value must be true exactly when the grid changed.
    QCOMPARE(CellEdits::bucketFill(state, cell, stamp, selection), result != map);

    QCOMPARE(mapRows(state), result);
    QVERIFY(outsideKept(state));
    if (result != map)
        checkStep(state, before, QStringLiteral("Bucket Fill"));
    else
        QCOMPARE(state.history.stack().count(), 0);
}

// Stamps that would leave the wall's tile 1 unchanged, and an empty stamp, must all count as no
// edit.
void TestCellEdits::bucketFillWithItsOwnTileRecordsNothing_data()
{
    QTest::addColumn<Stamp>("stamp");
    QTest::newRow("the same tile") << Stamp::single(1);
    QTest::newRow("a stamp of only that tile") << Stamp(2, 2, {1, 1, 1, 1});
    QTest::newRow("an empty stamp") << Stamp();
}

void TestCellEdits::bucketFillWithItsOwnTileRecordsNothing()
{
    QFETCH(Stamp, stamp);
    EditorState state;
    drawMap(state, Room);
    // Pending dirty marks from drawing are taken first, so the check at the end sees only what the
    // bucket fill marked.
    state.mapCanvas.takeDirty();

    QVERIFY(!CellEdits::bucketFill(state, {1, 1}, stamp));

    QCOMPARE(mapRows(state), Room);
    QCOMPARE(state.history.stack().count(), 0);
    QVERIFY(state.mapCanvas.takeDirty().isEmpty());
}

// Each row replaces one tile with another on a fixed 4 x 3 checkerboard of 0 and 1.
void TestCellEdits::replaceAll_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("whole map") << 1 << 5 << QRect() << QStringList{u"0505"_s, u"5050"_s, u"0505"_s};
    // The selection covers columns 1 and 2 and reaches row 5, past the 3-row map; only the zeros
    // in those columns of rows 1 and 2 change, giving 1610 and 0161.
    QTest::newRow("inside a selection")
        << 0 << 6 << QRect(1, 1, 2, 5) << QStringList{u"0101"_s, u"1610"_s, u"0161"_s};
    QTest::newRow("no cell holds it")
        << 9 << 5 << QRect() << QStringList{u"0101"_s, u"1010"_s, u"0101"_s};
    QTest::newRow("a tile into itself")
        << 1 << 1 << QRect() << QStringList{u"0101"_s, u"1010"_s, u"0101"_s};
}

void TestCellEdits::replaceAll()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QRect, selection);
    QFETCH(QStringList, result);
    const QStringList map{u"0101"_s, u"1010"_s, u"0101"_s};
    EditorState state;
    drawMap(state, map);
    const Grid before = state.map.cells();

    // The int columns are narrowed to the byte tile type before the call.
    QCOMPARE(ReplaceTile::replaceAll(state, std::uint8_t(from), std::uint8_t(to), selection),
             result != map);

    QCOMPARE(mapRows(state), result);
    QVERIFY(outsideKept(state));
    if (result != map)
        checkStep(state, before, QStringLiteral("Replace Tile"));
    else
        QCOMPARE(state.history.stack().count(), 0);
}

void TestCellEdits::rectangleFill_data()
{
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<Stamp>("stamp");
    QTest::addColumn<QStringList>("result");
    // Each row gives the rectangle to fill, the stamp and the expected rows of a 5 x 3 map of
    // zeros.
    QTest::newRow("one tile") << QRect(1, 1, 2, 2) << Stamp::single(4)
                              << QStringList{u"00000"_s, u"04400"_s, u"04400"_s};
    QTest::newRow("stamp repeated from the top-left")
        << QRect(0, 0, 5, 2) << Stamp(2, 1, {1, 2})
        << QStringList{u"12121"_s, u"12121"_s, u"00000"_s};
    // The corners come in bottom-right first; between must still yield columns 3 and 4, rows 1 and
    // 2.
    QTest::newRow("given from the bottom-right corner")
        << CellRect::between(QPoint(4, 2), QPoint(3, 1)) << Stamp::single(6)
        << QStringList{u"00000"_s, u"00066"_s, u"00066"_s};
    // The rectangle runs far past the map; the stamp starts at its top-left (3, 1), and the part
    // past the edges is dropped.
    QTest::newRow("past the right and bottom edges")
        << QRect(3, 1, 10, 10) << Stamp(2, 2, {1, 2, 3, 4})
        << QStringList{u"00000"_s, u"00012"_s, u"00034"_s};
    // The stamp is anchored at (-1, -1), not at the clipped corner: (0, 0) is offset (1, 1), tile
    // 4, and (1, 1) wraps to tile 1.
    QTest::newRow("from beyond the top-left") << QRect(-1, -1, 3, 3) << Stamp(2, 2, {1, 2, 3, 4})
                                              << QStringList{u"43000"_s, u"21000"_s, u"00000"_s};
}

void TestCellEdits::rectangleFill()
{
    QFETCH(QRect, cells);
    QFETCH(Stamp, stamp);
    QFETCH(QStringList, result);
    EditorState state;
    drawMap(state, {u"00000"_s, u"00000"_s, u"00000"_s});
    const Grid before = state.map.cells();

    // Every row changes at least one cell, so the call must report an edit each time.
    QVERIFY(CellEdits::fillRectangle(state, cells, stamp));

    QCOMPARE(mapRows(state), result);
    QVERIFY(outsideKept(state));
    checkStep(state, before, QStringLiteral("Rectangle Fill"));
}

void TestCellEdits::pasteIsClippedToTheMap_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QStringList>("result");
    // The stamp is 3 x 2: 1 2 3 over 4 5 6; the map is 4 x 3.
    QTest::newRow("inside") << QPoint(1, 1) << QStringList{u"0000"_s, u"0123"_s, u"0456"_s};
    // The stamp keeps its position and is cut rather than shifted: its third column lands on
    // column 0, giving 3 over 6.
    QTest::newRow("past the left edge")
        << QPoint(-2, 0) << QStringList{u"3000"_s, u"6000"_s, u"0000"_s};
    QTest::newRow("past the top edge")
        << QPoint(0, -1) << QStringList{u"4560"_s, u"0000"_s, u"0000"_s};
    QTest::newRow("past the right edge")
        << QPoint(2, 0) << QStringList{u"0012"_s, u"0045"_s, u"0000"_s};
    QTest::newRow("past the bottom edge")
        << QPoint(1, 2) << QStringList{u"0000"_s, u"0000"_s, u"0123"_s};
    // Only the stamp's first column of its lower row, tile 4, lands inside, at (3, 0).
    QTest::newRow("past two edges")
        << QPoint(3, -1) << QStringList{u"0004"_s, u"0000"_s, u"0000"_s};
}

void TestCellEdits::pasteIsClippedToTheMap()
{
    QFETCH(QPoint, topLeft);
    QFETCH(QStringList, result);
    EditorState state;
    drawMap(state, {u"0000"_s, u"0000"_s, u"0000"_s});
    const Grid before = state.map.cells();

    QVERIFY(CellEdits::pasteStamp(state, topLeft, Stamp(3, 2, {1, 2, 3, 4, 5, 6})));

    QCOMPARE(mapRows(state), result);
    QVERIFY(outsideKept(state));
    checkStep(state, before, QStringLiteral("Paste"));
    // Wholly beyond the map: nothing stored, nothing recorded.
    QVERIFY(!CellEdits::pasteStamp(state, {4, 0}, Stamp(3, 2, {1, 2, 3, 4, 5, 6})));
    QVERIFY(!CellEdits::pasteStamp(state, {-3, -2}, Stamp(3, 2, {1, 2, 3, 4, 5, 6})));
    // The one step left is the first paste, redone inside checkStep.
    QCOMPARE(state.history.stack().count(), 1);
}

void TestCellEdits::copyTakesTheCellsInsideTheMap_data()
{
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<Stamp>("copy");
    // Copies from the map 1234 / 5678 / 9234; a rectangle past the edges is cut to the map, so the
    // copy can be smaller than asked, or empty when nothing is inside.
    QTest::newRow("one cell") << QRect(2, 1, 1, 1) << Stamp::single(7);
    QTest::newRow("a block") << QRect(1, 0, 2, 2) << Stamp(2, 2, {2, 3, 6, 7});
    QTest::newRow("past the bottom-right corner") << QRect(2, 1, 9, 9) << Stamp(2, 2, {7, 8, 3, 4});
    QTest::newRow("beyond the map") << QRect(4, 0, 2, 2) << Stamp();
}

void TestCellEdits::copyTakesTheCellsInsideTheMap()
{
    QFETCH(QRect, cells);
    EditorState state;
    drawMap(state, {u"1234"_s, u"5678"_s, u"9234"_s});
    // QTEST compares the returned stamp with the table's stamp, so the size and the tiles must
    // both match.
    QTEST(CellEdits::copyCells(state, cells), "copy");
}

void TestCellEdits::cutCopiesThenClears()
{
    EditorState state;
    drawMap(state, {u"1234"_s, u"5678"_s, u"9234"_s});
    const Grid before = state.map.cells();

    // Cut returns the same clipped 2 x 2 copy as the copy test and then sets those cells to tile
    // 0.
    QCOMPARE(CellEdits::cutCells(state, QRect(2, 1, 5, 5)), Stamp(2, 2, {7, 8, 3, 4}));

    QCOMPARE(mapRows(state), (QStringList{u"1234"_s, u"5600"_s, u"9200"_s}));
    QVERIFY(outsideKept(state));
    checkStep(state, before, QStringLiteral("Cut"));
}

void TestCellEdits::deleteClearsTheCellsInsideTheMap()
{
    EditorState state;
    drawMap(state, {u"1234"_s, u"5678"_s, u"9234"_s});
    const Grid before = state.map.cells();

    // Of the 3 x 3 rectangle from (-1, -1), only columns 0 and 1 of rows 0 and 1 are inside the
    // map.
    QVERIFY(CellEdits::deleteCells(state, QRect(-1, -1, 3, 3)));

    QCOMPARE(mapRows(state), (QStringList{u"0034"_s, u"0078"_s, u"9234"_s}));
    QVERIFY(outsideKept(state));
    checkStep(state, before, QStringLiteral("Delete"));
    // Those cells already hold 0, so a second delete changes nothing, returns false and records no
    // step.
    QVERIFY(!CellEdits::deleteCells(state, QRect(0, 0, 2, 2)));
    QCOMPARE(state.history.stack().count(), 1);
}

// The placements of a figure, some beyond the map's right and bottom edges,
// a cell placed twice: the later tile stays, nothing outside changes.
void TestCellEdits::placeStoresInsideTheMapAsOneNamedStep()
{
    EditorState state;
    drawMap(state, {u"1234"_s, u"5678"_s, u"9234"_s});
    const Grid before = state.map.cells();
    // (4, 0) and (3, 3) fall just past the width and height, and (255, 127) is the grid's far
    // corner; (1, 1) is placed twice, and the later 0 must win over 5.
    const Shapes::Placements placements = {
        {{0, 0}, 7}, {{4, 0}, 7}, {{1, 1}, 5},     {{1, 1}, 0},
        {{3, 2}, 9}, {{3, 3}, 9}, {{255, 127}, 9},
    };

    QVERIFY(CellEdits::place(state, u"Figure"_s, placements));

    QCOMPARE(mapRows(state), (QStringList{u"7234"_s, u"5078"_s, u"9239"_s}));
    QVERIFY(outsideKept(state));
    checkStep(state, before, u"Figure"_s);
    // A figure that changes nothing in the map records nothing.
    QVERIFY(!CellEdits::place(state, u"Figure"_s, {{{0, 0}, 7}, {{4, 1}, 1}}));
    QCOMPARE(state.history.stack().count(), 1);
}

void TestCellEdits::lineCellsTouchAndEndWhereAsked()
{
    // Any two cells: the line starts and ends on them, takes one cell per
    // step along the longer axis, and each cell touches the one before.
    QRandomGenerator random(21);
    for (int i = 0; i < 500; ++i) {
        const QPoint from(random.bounded(-20, 300), random.bounded(-20, 150));
        const QPoint to(random.bounded(-20, 300), random.bounded(-20, 150));
        const std::vector<QPoint> line = StrokeLine::cells(from, to);
        const QPoint span = to - from;
        // The count is the larger of the two spans plus one, so from (0, 0) to (5, 2) the line has
        // 6 cells.
        QCOMPARE(line.size(), std::size_t(std::max(std::abs(span.x()), std::abs(span.y())) + 1));
        QCOMPARE(line.front(), from);
        QCOMPARE(line.back(), to);
        for (std::size_t step = 1; step < line.size(); ++step) {
            const QPoint move = line[step] - line[step - 1];
            // Each step moves by at most one cell on each axis and never stays in place, so no
            // cell repeats and there are no gaps.
            QVERIFY(std::abs(move.x()) <= 1 && std::abs(move.y()) <= 1 && !move.isNull());
        }
    }
}

// Runs the tests without a GUI application; the moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCellEdits)
#include "tst_celledits.moc"

// SPDX-License-Identifier: MIT
#include "core/edit/Shapes.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

// Registers Stamp with Qt's meta-type system so that it can serve as the type of a QTest data
// column.
Q_DECLARE_METATYPE(Stamp)

namespace {

using Cells = QList<QPoint>;

// Shapes::lineCells returns a std::vector; copying it into a QList lets QTEST compare it with the
// Cells column.
Cells listOf(const std::vector<QPoint> &cells)
{
    return Cells(cells.begin(), cells.end());
}

// Cells drawn as rows of characters over a box: '#' a cell given, '.' not.
QStringList cellRows(const std::vector<QPoint> &cells, const QRect &box)
{
    // Each cell is placed at its offset from the box's top-left corner, so the box must cover
    // every cell given.
    QStringList rows(box.height(), QString(box.width(), u'.'));
    for (const QPoint cell : cells)
        rows[cell.y() - box.top()][cell.x() - box.left()] = u'#';
    return rows;
}

// The map the placements leave, in order, on an empty map of that size:
// '.' a cell left alone, else the tile's digit.
QStringList placedRows(const Shapes::Placements &placements, QSize map)
{
    QStringList rows(map.height(), QString(map.width(), u'.'));
    for (const Shapes::Placement &placement : placements)
        rows[placement.cell.y()][placement.cell.x()] = QChar(u'0' + placement.tile);
    return rows;
}

} // namespace

class TestShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineCells_data();
    void lineCells();
    void everyLineIsEightConnectedAndNearTheTrueLine();
    void heldLineEnd_data();
    void heldLineEnd();
    void line_data();
    void line();
    void lineReachesTheLastColumnOfAWideMapOnly_data();
    void lineReachesTheLastColumnOfAWideMapOnly();
    void ellipseCells_data();
    void ellipseCells();
    void heldSquare_data();
    void heldSquare();
    void ellipseFill_data();
    void ellipseFill();
};

void TestShapes::lineCells_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Cells>("cells");
    // All rows but the last start from 10, 10. Each expected list runs from the start cell to the
    // end cell, with one cell per step along the longer axis.
    const QPoint o(10, 10);
    QTest::newRow("one cell") << o << o << Cells{o};
    QTest::newRow("two cells") << o << QPoint(11, 10) << Cells{o, {11, 10}};
    QTest::newRow("two cells diagonally") << o << QPoint(9, 11) << Cells{o, {9, 11}};
    QTest::newRow("vertical") << o << QPoint(10, 7) << Cells{o, {10, 9}, {10, 8}, {10, 7}};
    QTest::newRow("diagonal") << o << QPoint(13, 13) << Cells{o, {11, 11}, {12, 12}, {13, 13}};
    // One slope, 2 in 5, in each of the eight octants.
    QTest::newRow("right, down") << o << QPoint(15, 12)
                                 << Cells{o, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}};
    // Steep lines swap the roles of the axes. Going to 12, 15, the column moves 2 for every 5
    // rows, so rows 11 and 12 round 10.4 and 10.8 to columns 10 and 11.
    QTest::newRow("down, right") << o << QPoint(12, 15)
                                 << Cells{o, {10, 11}, {11, 12}, {11, 13}, {12, 14}, {12, 15}};
    QTest::newRow("down, left") << o << QPoint(8, 15)
                                << Cells{o, {10, 11}, {9, 12}, {9, 13}, {8, 14}, {8, 15}};
    QTest::newRow("left, down") << o << QPoint(5, 12)
                                << Cells{o, {9, 10}, {8, 11}, {7, 11}, {6, 12}, {5, 12}};
    QTest::newRow("left, up") << o << QPoint(5, 8)
                              << Cells{o, {9, 10}, {8, 9}, {7, 9}, {6, 8}, {5, 8}};
    QTest::newRow("up, left") << o << QPoint(8, 5)
                              << Cells{o, {10, 9}, {9, 8}, {9, 7}, {8, 6}, {8, 5}};
    QTest::newRow("up, right") << o << QPoint(12, 5)
                               << Cells{o, {10, 9}, {11, 8}, {11, 7}, {12, 6}, {12, 5}};
    QTest::newRow("right, up") << o << QPoint(15, 8)
                               << Cells{o, {11, 10}, {12, 9}, {13, 9}, {14, 8}, {15, 8}};
    // The true line passes exactly between two cells: the upper row or the
    // left column, whichever way the line runs.
    QTest::newRow("tie, down") << QPoint(0, 0) << QPoint(2, 1) << Cells{{0, 0}, {1, 0}, {2, 1}};
    // These are the same cells as the tie going down, in reverse order: column 1 sits at row 0.5
    // either way and takes row 0.
    QTest::newRow("tie, reversed") << QPoint(2, 1) << QPoint(0, 0) << Cells{{2, 1}, {1, 0}, {0, 0}};
    // Running upward from 0, 1, column 1 is again at row 0.5 and still takes the upper row 0.
    QTest::newRow("tie, up") << QPoint(0, 1) << QPoint(2, 0) << Cells{{0, 1}, {1, 0}, {2, 0}};
    // Here the line is steep, so row 1 sits at column 0.5 and takes the left column 0.
    QTest::newRow("tie, steep") << QPoint(1, 2) << QPoint(0, 0) << Cells{{1, 2}, {0, 1}, {0, 0}};
    // The true row 3 - x / 6 reaches exactly 2.5 at column 3, which takes row 2. Columns 1 and 2,
    // at 2.83 and 2.67, stay on row 3.
    QTest::newRow("ties, 1 in 6") << QPoint(0, 3) << QPoint(6, 2)
                                  << Cells{{0, 3}, {1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 2}};
    QTest::newRow("grid's corners") << QPoint(0, 0) << QPoint(255, 127) << [] {
        Cells cells;
        for (int column = 0; column <= 255; ++column)
            cells.append(QPoint(column, (2 * column * 127 + 255 - 1) / (2 * 255)));
        return cells;
    }();
}

void TestShapes::lineCells()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QTEST(listOf(Shapes::lineCells(from, to)), "cells");
}

// Every pair of cells in a patch: one cell a step along the longer axis,
// touching the last, within half a cell of the true line, and the reverse
// line on the same cells.
void TestShapes::everyLineIsEightConnectedAndNearTheTrueLine()
{
    // A 9 by 9 patch gives 81 cells and so 6561 ordered pairs, including each cell paired with
    // itself.
    const QRect patch(3, 4, 9, 9);
    for (int a = 0; a < patch.width() * patch.height(); ++a) {
        for (int b = 0; b < patch.width() * patch.height(); ++b) {
            const QPoint from = patch.topLeft() + QPoint(a % patch.width(), a / patch.width());
            const QPoint to = patch.topLeft() + QPoint(b % patch.width(), b / patch.width());
            const QString name =
                u"%1,%2 to %3,%4"_s.arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
            const std::vector<QPoint> cells = Shapes::lineCells(from, to);
            const QPoint delta = to - from;
            // The step count is the larger of the two distances, so a line has one cell per column
            // or per row, whichever it crosses more of.
            const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
            QVERIFY2(int(cells.size()) == steps + 1, qPrintable(name));
            QVERIFY2(cells.front() == from && cells.back() == to, qPrintable(name));
            for (int i = 0; i <= steps; ++i) {
                const QPoint cell = cells[std::size_t(i)];
                if (i > 0) {
                    const QPoint step = cell - cells[std::size_t(i) - 1];
                    // Consecutive cells differ by at most one on each axis and are never equal,
                    // which is what makes the line eight-connected.
                    QVERIFY2(std::max(std::abs(step.x()), std::abs(step.y())) == 1,
                             qPrintable(name));
                }
                // Twice the distance from the true line, along each axis.
                const int offX = std::abs(2 * (cell.x() - from.x()) * steps - 2 * i * delta.x());
                const int offY = std::abs(2 * (cell.y() - from.y()) * steps - 2 * i * delta.y());
                // Each offset is 2 * steps times the gap to the true point from + delta * i /
                // steps, so at most steps means within half a cell. For example, from 0, 0 to 2,
                // 1, cell 1, 0 at i = 1 has offY = |0 - 2| = 2, exactly on the limit.
                QVERIFY2(offX <= steps && offY <= steps, qPrintable(name));
            }
            std::vector<QPoint> reverse = Shapes::lineCells(to, from);
            std::reverse(reverse.begin(), reverse.end());
            // The line from to back to from must hit the same cells, so a tie is broken the same
            // way in both directions.
            QVERIFY2(reverse == cells, qPrintable(name));
        }
    }
}

// The end snaps to a row, a column or a 45-degree diagonal through the start. Level and upright
// ends keep the pointer's column or row. A diagonal end takes the longer axis's length, so 15, 13
// (5 across, 3 down) ends at 15, 15, and 4, 13 (6 across, 3 down) ends at 4, 16.
void TestShapes::heldLineEnd_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("no move") << QPoint(10, 10) << QPoint(10, 10);
    QTest::newRow("nearly level") << QPoint(15, 11) << QPoint(15, 10);
    QTest::newRow("2 in 7: level") << QPoint(3, 12) << QPoint(3, 10);
    QTest::newRow("3 in 5: diagonal") << QPoint(15, 13) << QPoint(15, 15);
    QTest::newRow("diagonal up-left") << QPoint(6, 5) << QPoint(5, 5);
    QTest::newRow("diagonal down-left") << QPoint(4, 13) << QPoint(4, 16);
    QTest::newRow("nearly upright") << QPoint(11, 15) << QPoint(10, 15);
    // A slope of 2 in 5 still snaps to the axis, while 3 in 6 in the down-left row goes to the
    // diagonal.
    QTest::newRow("2 in 5: upright") << QPoint(12, 5) << QPoint(10, 5);
}

// From cell 10, 10 to the cell under the pointer.
void TestShapes::heldLineEnd()
{
    QFETCH(QPoint, to);
    QTEST(Shapes::heldLineEnd(QPoint(10, 10), to), "end");
}

// Each map starts empty, and the rows show the tile each placement leaves. For one tile from 0, 0
// to 4, 2, the cells are 0,0 1,0 2,1 3,1 4,2: columns 1 and 3 sit at rows 0.5 and 1.5 and take the
// upper row.
void TestShapes::line_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("map");
    QTest::addColumn<Stamp>("brush");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("one tile") << QPoint(0, 0) << QPoint(4, 2) << QSize(6, 3) << Stamp::single(7)
                              << QStringList{u"77...."_s, u"..77.."_s, u"....7."_s};
    QTest::newRow("past the right edge")
        << QPoint(1, 1) << QPoint(9, 1) << QSize(5, 3) << Stamp::single(7)
        << QStringList{u"....."_s, u".7777"_s, u"....."_s};
    // From 4, 0 to 0, 4, the last two cells, on rows 3 and 4, fall below a map 3 rows high and are
    // dropped.
    QTest::newRow("past the bottom edge")
        << QPoint(4, 0) << QPoint(0, 4) << QSize(5, 3) << Stamp::single(7)
        << QStringList{u"....7"_s, u"...7."_s, u"..7.."_s};
    // The stamp's top-left tile on each cell, later cells over earlier.
    QTest::newRow("stamp") << QPoint(0, 0) << QPoint(2, 0) << QSize(5, 2)
                           << Stamp(2, 2, {1, 2, 3, 4}) << QStringList{u"1112."_s, u"3334."_s};
    // Each of the cells 2,0 3,1 and 4,2 places the whole stamp. Cell 3, 1 overwrites the 4 left
    // there with 1, and at 4, 2 only the stamp's top-left 1 fits on the map.
    QTest::newRow("stamp clipped")
        << QPoint(2, 0) << QPoint(4, 2) << QSize(5, 3) << Stamp(2, 2, {1, 2, 3, 4})
        << QStringList{u"..12."_s, u"..312"_s, u"...31"_s};
    // An empty Stamp places nothing, leaving every cell as '.'.
    QTest::newRow("no brush") << QPoint(0, 0) << QPoint(2, 0) << QSize(3, 1) << Stamp()
                              << QStringList{u"..."_s};
}

void TestShapes::line()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QSize, map);
    QFETCH(Stamp, brush);
    QTEST(placedRows(Shapes::line(from, to, map, brush), map), "rows");
}

void TestShapes::lineReachesTheLastColumnOfAWideMapOnly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lastColumn");
    QTest::newRow("255 wide") << 255 << 254;
    QTest::newRow("256 wide") << 256 << 255;
}

// A line from the left edge to the grid's last column.
void TestShapes::lineReachesTheLastColumnOfAWideMapOnly()
{
    QFETCH(int, width);
    const Shapes::Placements placements =
        Shapes::line(QPoint(0, 3), QPoint(255, 0), QSize(width, 4), Stamp::single(9));
    // The line has 256 cells, one per column. On a 255-wide map column 255 is dropped, so the
    // count equals the width and the end is column 254, still on row 0 because 3 - 3 * 254 / 255
    // is about 0.01.
    QCOMPARE(int(placements.size()), width);
    QCOMPARE(placements.front().cell, QPoint(0, 3));
    QTEST(placements.back().cell.x(), "lastColumn");
    QCOMPARE(placements.back().cell.y(), 0);
}

// cellRows draws each result inside its box, with '#' for each covered cell. Boxes up to 3 by 3,
// single rows and single columns come out full, while larger boxes lose their corners.
void TestShapes::ellipseCells_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("1x1") << QRect(4, 4, 1, 1) << QStringList{u"#"_s};
    QTest::newRow("2x2") << QRect(0, 0, 2, 2) << QStringList{u"##"_s, u"##"_s};
    QTest::newRow("3x3") << QRect(7, 2, 3, 3) << QStringList{u"###"_s, u"###"_s, u"###"_s};
    QTest::newRow("1x5") << QRect(3, 0, 1, 5)
                         << QStringList{u"#"_s, u"#"_s, u"#"_s, u"#"_s, u"#"_s};
    QTest::newRow("6x1") << QRect(0, 9, 6, 1) << QStringList{u"######"_s};
    QTest::newRow("5x3") << QRect(1, 1, 5, 3) << QStringList{u".###."_s, u"#####"_s, u".###."_s};
    QTest::newRow("4x6") << QRect(0, 0, 4, 6) << QStringList{u".##."_s, u"####"_s, u"####"_s,
                                                             u"####"_s, u"####"_s, u".##."_s};
    // The box sits at 20, 30, so the cells must come back in grid coordinates, which cellRows
    // shifts back to the box.
    QTest::newRow("11x9") << QRect(20, 30, 11, 9)
                          << QStringList{u"...#####..."_s, u".#########."_s, u".#########."_s,
                                         u"###########"_s, u"###########"_s, u"###########"_s,
                                         u".#########."_s, u".#########."_s, u"...#####..."_s};
}

void TestShapes::ellipseCells()
{
    QFETCH(QRect, box);
    QTEST(cellRows(Shapes::ellipseCells(box), box), "rows");
}

// The square starts at the start cell and grows toward the pointer, with a side of the smaller
// distance plus one. For example, 2, 9 is 3 across and 4 down, so the side is 4 and the square
// runs left from column 5 to column 2.
void TestShapes::heldSquare_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("square");
    QTest::newRow("no move") << QPoint(5, 5) << QRect(5, 5, 1, 1);
    QTest::newRow("wide, right and down") << QPoint(8, 6) << QRect(5, 5, 2, 2);
    QTest::newRow("tall, left and down") << QPoint(2, 9) << QRect(2, 5, 4, 4);
    QTest::newRow("left and up") << QPoint(1, 3) << QRect(3, 3, 3, 3);
    QTest::newRow("along one axis") << QPoint(5, 9) << QRect(5, 5, 1, 1);
}

// From cell 5, 5 to the cell under the pointer.
void TestShapes::heldSquare()
{
    QFETCH(QPoint, to);
    QTEST(Shapes::heldSquare(QPoint(5, 5), to), "square");
}

// Each covered cell takes the stamp tile at its offset from the box's top-left, wrapped by the
// stamp size. In the 2 by 2 case, cell 1, 0 takes stamp position 1, 0 (tile 2), and cell 0, 1
// takes 0, 1 (tile 3).
void TestShapes::ellipseFill_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QSize>("map");
    QTest::addColumn<Stamp>("brush");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("one tile") << QRect(0, 0, 5, 3) << QSize(6, 3) << Stamp::single(7)
                              << QStringList{u".777.."_s, u"77777."_s, u".777.."_s};
    // The stamp repeated from the box's top-left cell, as Rectangle Fill.
    QTest::newRow("stamp") << QRect(0, 0, 5, 3) << QSize(5, 3) << Stamp(2, 2, {1, 2, 3, 4})
                           << QStringList{u".212."_s, u"34343"_s, u".212."_s};
    QTest::newRow("stamp from the box's corner")
        << QRect(1, 0, 3, 2) << QSize(5, 2) << Stamp(2, 1, {1, 2})
        << QStringList{u".121."_s, u".121."_s};
    // The box runs to column 7 and row 3 on a 6 by 3 map, and the cells outside the map are
    // dropped.
    QTest::newRow("past the bottom-right corner")
        << QRect(3, 1, 5, 3) << QSize(6, 3) << Stamp::single(7)
        << QStringList{u"......"_s, u"....77"_s, u"...777"_s};
    // Column 255 is off a 255-wide map, so only columns 252 to 254 take the tile.
    QTest::newRow("past the right edge of a 255 wide map")
        << QRect(252, 0, 4, 1) << QSize(255, 1) << Stamp::single(1)
        << QStringList{QString(252, u'.') + u"111"_s};
    QTest::newRow("no brush") << QRect(0, 0, 2, 2) << QSize(2, 2) << Stamp()
                              << QStringList{u".."_s, u".."_s};
}

void TestShapes::ellipseFill()
{
    QFETCH(QRect, box);
    QFETCH(QSize, map);
    QFETCH(Stamp, brush);
    QTEST(placedRows(Shapes::ellipseFill(box, map, brush), map), "rows");
}

// Supplies main, creating a QCoreApplication with no GUI and running every test slot.
QTEST_GUILESS_MAIN(TestShapes)
#include "tst_shapes.moc"

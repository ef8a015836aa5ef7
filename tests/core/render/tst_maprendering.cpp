// SPDX-License-Identifier: MIT
#include "core/state/EditorState.h"
#include "tests/support/MapSetup.h"
#include "core/state/MapRoutines.h"
#include "core/render/Surface.h"
#include "tests/support/NumberedSheet.h"

#include <QPainter>

#include <QTest>

#include <cstring>

#include <vector>

using NumberedSheet::tileColour;

class TestMapRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheetOrigin_data();
    void sheetOrigin();
    void resetMapClearsWholeGrid();
    void resetMapOnOneByOne();
    void resetMapRepaintsTheWholeCanvas_data();
    void resetMapRepaintsTheWholeCanvas();
    void selectTileGivesPixelPosition_data();
    void selectTileGivesPixelPosition();
    void blitClipsAtEdges_data();
    void blitClipsAtEdges();
    void redrawDrawsEveryCellFromTheGrid();
    void gridDrawnOnDemandLooksDrawnAtOnce_data();
    void gridDrawnOnDemandLooksDrawnAtOnce();
    void wholeGridMatchesTheSheetLineByLine_data();
    void wholeGridMatchesTheSheetLineByLine();
    void rowsAreThePicture_data();
    void rowsAreThePicture();
    void resizeKeepsTopLeftPicture();
};

void TestMapRendering::sheetOrigin_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("0") << 0 << QPoint(0, 0);
    // Tiles run 32 to a sheet row at 16 pixels each, so tile 31, the last of row 0, starts at x =
    // 31 * 16 = 496.
    QTest::newRow("31") << 31 << QPoint(496, 0);
    // Tile 34 wraps to row 1, column 2: (2 * 16, 1 * 16).
    QTest::newRow("34") << 34 << QPoint(32, 16);
    // Tile 255 is column 31, row 7: (496, 112).
    QTest::newRow("255") << 255 << QPoint(496, 112);
}

void TestMapRendering::sheetOrigin()
{
    QFETCH(int, tile);
    QFETCH(QPoint, origin);
    QCOMPARE(Tiles::sheetOrigin(tile), origin);
}

void TestMapRendering::resetMapClearsWholeGrid()
{
    EditorState state;
    state.map.setSheet(NumberedSheet::sheet());
    // Filling with tile 9 first means that any cell the reset misses would show.
    state.map.fill(9);
    state.selectedTile = 34;
    resetMap(state);

    // Every cell of the grid is 0, not just those inside the map's size.
    QVERIFY(std::all_of(state.map.cells().begin(), state.map.cells().end(), [](auto c) { return c == 0; }));
    // The canvas is the 255 by 127 map times 16 pixels: 4080 by 2032.
    QCOMPARE(state.mapCanvas.size(), QSize(4080, 2032));
    QCOMPARE(state.statusText(EditorState::SizePanel), QStringLiteral("Size: 255x127"));
    QCOMPARE(state.mapCanvas.image().pixel(4079, 2031), tileColour(0));
    // The reset leaves the selected tile as it was.
    QCOMPARE(state.selectedTile, 34);
}

void TestMapRendering::resetMapOnOneByOne()
{
    EditorState state;
    state.map.setSheet(NumberedSheet::sheet());
    // Cell (255, 127) lies outside the 1 by 1 map set next, so this checks that the reset reaches
    // cells the map no longer shows.
    MapSetup::setCell(state.map, 255, 127, 200);
    MapSetup::setSize(state.map, 1, 1);
    resetMap(state);

    QCOMPARE(state.mapCanvas.size(), QSize(16, 16));
    // Pixel (15, 15) is the last one of the single 16 by 16 cell.
    QCOMPARE(state.mapCanvas.image().pixel(15, 15), tileColour(0));
    QCOMPARE(state.map.cell(255, 127), 0);
    QCOMPARE(state.statusText(EditorState::SizePanel), QStringLiteral("Size: 1x1"));
}

void TestMapRendering::resetMapRepaintsTheWholeCanvas_data()
{
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("after");
    QTest::newRow("same size") << QSize(255, 127) << QSize(255, 127);
    QTest::newRow("smaller") << QSize(255, 127) << QSize(40, 25);
    QTest::newRow("larger") << QSize(3, 2) << QSize(200, 100);
}

// Whatever the canvas showed and whatever its size was, a reset leaves
// exactly tile 0 in every cell and tells the views to repaint all of it.
void TestMapRendering::resetMapRepaintsTheWholeCanvas()
{
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    EditorState state;
    state.map.setSheet(NumberedSheet::sheet());
    MapSetup::setSize(state.map, before.width(), before.height());
    state.map.fill(7);
    // Draining the dirty region left by the fill means the final check sees only what the resize
    // and the reset marked.
    state.mapCanvas.takeDirty();

    MapSetup::setSize(state.map, after.width(), after.height());
    resetMap(state);

    // The expected canvas is the new map size times the tile side, e.g. 40 by 25 cells gives 640
    // by 400 pixels.
    const QSize canvas = after * Tiles::TileSize;
    QImage expected(canvas, QImage::Format_RGB32);
    expected.fill(tileColour(0));
    QCOMPARE(state.mapCanvas.image(), expected);
    // contains only asks that the whole canvas is marked, so extra marks left by the resize do not
    // fail the check.
    QVERIFY(state.mapCanvas.takeDirty().contains(QRect(QPoint(0, 0), canvas)));
}

void TestMapRendering::selectTileGivesPixelPosition_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("origin") << 0 << 0 << 0 << 0;
    QTest::newRow("2,1") << 2 << 1 << 32 << 16;
    // The pixel position is the cell times 16: cell (255, 127) gives 255 * 16 = 4080 and 127 * 16
    // = 2032.
    QTest::newRow("last cell of the grid") << 255 << 127 << 4080 << 2032;
}

void TestMapRendering::selectTileGivesPixelPosition()
{
    QFETCH(int, column);
    QFETCH(int, row);
    EditorState state;
    selectTile(state, static_cast<std::int16_t>(column), static_cast<std::int16_t>(row));
    QTEST(int(state.selectedTileX), "x");
    QTEST(int(state.selectedTileY), "y");
}

void TestMapRendering::blitClipsAtEdges_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("painted");
    QTest::newRow("inside") << QPoint(16, 16) << QRect(16, 16, 16, 16);
    // Only 48 - 40 = 8 columns of the 16-pixel source fit on the canvas.
    QTest::newRow("over the right edge") << QPoint(40, 0) << QRect(40, 0, 8, 16);
    QTest::newRow("over the bottom edge") << QPoint(0, 40) << QRect(0, 40, 16, 8);
    // At (-8, -4) the first 8 columns and 4 rows fall off, leaving 8 by 12 pixels at the corner.
    QTest::newRow("over the top-left corner") << QPoint(-8, -4) << QRect(0, 0, 8, 12);
    // Starting at (48, 48) is just past the last pixel, so nothing is painted and nothing is
    // marked dirty.
    QTest::newRow("beyond the canvas") << QPoint(48, 48) << QRect();
    QTest::newRow("far beyond the canvas") << QPoint(4080, 2032) << QRect();
}

void TestMapRendering::blitClipsAtEdges()
{
    QFETCH(QPoint, to);
    QFETCH(QRect, painted);
    // A black canvas and a white source, so the painted pixels are exactly the white ones.
    Surface canvas(QSize(48, 48), Qt::black);
    Surface source(QSize(16, 16), Qt::white);
    // Drains any dirty region left from construction, so the last check sees the blit's region
    // alone.
    canvas.takeDirty();

    canvas.blit(to.x(), to.y(), 16, 16, source, 0, 0);

    // Every pixel must be white exactly when it lies in the expected rectangle, which catches both
    // missing and stray painting.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            QCOMPARE(canvas.image().pixel(x, y) == qRgb(255, 255, 255), painted.contains(x, y));
    // The dirty region must be the clipped rectangle, not the requested 16 by 16 one.
    QCOMPARE(canvas.takeDirty(), QRegion(painted));
}

void TestMapRendering::redrawDrawsEveryCellFromTheGrid()
{
    EditorState state;
    state.map.setSheet(NumberedSheet::sheet());
    MapSetup::setSize(state.map, 10, 5);
    // Cells are written over the whole grid, beyond the 10 by 5 map, but only the map's cells are
    // checked; (column + row * 3) % 256 gives neighbouring cells different tiles.
    for (int row = 0; row < Tiles::GridRows; ++row)
        for (int column = 0; column < Tiles::GridColumns; ++column)
            MapSetup::setCell(state.map, column, row, static_cast<std::uint8_t>((column + row * 3) % 256));


    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 10; ++column) {
            // The centre of each 16-pixel cell keeps the check away from the edges between tiles.
            const QPoint at = Tiles::cellOrigin(column, row) + QPoint(8, 8);
            QCOMPARE(state.mapCanvas.image().pixel(at), tileColour(state.map.cell(column, row)));
        }
}

namespace {

// What can happen to a canvas after a grid is drawn into it.
enum class Step { ReadBand, Brush, Background, GridAgain, Shrink, NewSheet };

} // namespace

void TestMapRendering::gridDrawnOnDemandLooksDrawnAtOnce_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("read as a whole") << QList<Step>{};
    QTest::newRow("one band read first") << QList<Step>{Step::ReadBand};
    QTest::newRow("brush across two bands") << QList<Step>{Step::Brush};
    QTest::newRow("background over bands") << QList<Step>{Step::Background};
    QTest::newRow("band read, then a new grid")
        << QList<Step>{Step::ReadBand, Step::Brush, Step::GridAgain};
    QTest::newRow("shrunk") << QList<Step>{Step::Brush, Step::Shrink};
    QTest::newRow("tile sheet replaced") << QList<Step>{Step::NewSheet, Step::ReadBand};
}

// The canvas draws a grid band by band when its pixels are first needed;
// whatever comes first, the picture is the one drawing all at once gives.
void TestMapRendering::gridDrawnOnDemandLooksDrawnAtOnce()
{
    QFETCH(QList<Step>, steps);
    std::vector<std::uint8_t> cells(Tiles::GridCells);
    // i * 7 alone would repeat every 256 cells, since 256 * 7 is a multiple of 256; adding i /
    // 256, the row number, shifts each row.
    for (int i = 0; i < Tiles::GridCells; ++i)
        cells[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    // A second grid, all tile 42, drawn over the first in the GridAgain step.
    std::vector<std::uint8_t> otherCells(Tiles::GridCells, 42);

    // Builds the picture twice, once drawn at once and once on demand; both runs must give the
    // same image.
    const auto picture = [&](bool atOnce) {
        Surface sheet(QSize(Tiles::SheetWidth, Tiles::SheetHeight), Qt::white);
        sheet.setPicture(NumberedSheet::sheet());
        Surface canvas(QSize(4080, 2032), Qt::black);
        const auto drawGrid = [&](const std::vector<std::uint8_t> &grid) {
            canvas.drawTileGrid(sheet, Tiles::SheetColumns, grid.data(), Tiles::GridColumns,
                                Tiles::GridRows, Tiles::TileSize);
            // Reading image() right after queuing forces the whole grid to be drawn now, which
            // gives the reference picture.
            if (atOnce)
                canvas.image();
        };
        drawGrid(cells);
        for (Step step : steps) {
            switch (step) {
            case Step::ReadBand:
                // Reads a 40 by 2 strip at y 323 and 324, inside tile row 20, so only part of the
                // grid gets drawn first.
                canvas.imageIn(QRect(0, 20 * 16 + 3, 40, 2));
                break;
            case Step::Brush:
                // A 16-pixel brush at y = 89 covers y 89 to 104, crossing from tile row 5 into
                // tile row 6.
                canvas.blit(100, 5 * 16 + 9, 16, 16, sheet, 64, 32);
                break;
            case Step::Background:
                // Fills y 300 to 339, over tile rows 18 to 21, which may still be waiting.
                canvas.fillBackground(QRect(50, 300, 500, 40));
                break;
            case Step::GridAgain:
                drawGrid(otherCells);
                break;
            case Step::Shrink:
                // Shrinks to 640 by 480 while most bands may still be waiting.
                canvas.resize(QSize(640, 480));
                break;
            case Step::NewSheet:
                // The at-once run drew from the numbered sheet before this, so to match, waiting
                // bands must still draw from the sheet as it was when the grid was queued.
                sheet.setPicture(QImage());
                break;
            }
        }
        // A deep copy, so the image outlives the canvas that is local to the lambda.
        return canvas.image().copy();
    };

    const QImage atOnce = picture(true);
    QCOMPARE(picture(false), atOnce);
    // A pixel that is not black shows the grid was drawn at all, so two untouched black canvases
    // cannot pass.
    QVERIFY(atOnce.pixel(5, 5) != qRgb(0, 0, 0));
}

void TestMapRendering::wholeGridMatchesTheSheetLineByLine_data()
{
    QTest::addColumn<int>("width");
    // Canvases this large are written past the caches where their lines
    // allow it; the others take the plain copy.
    QTest::newRow("whole tiles") << 4096;
    // 4088 = 255 * 16 + 8 leaves half of the last tile column.
    QTest::newRow("part of a last tile") << 4088;
    // 4090 pixels of 4 bytes make a line of 16360 bytes, which is not a multiple of 16.
    QTest::newRow("lines not 16-byte aligned") << 4090;
}

// Every pixel line of every cell comes from the same line of its tile,
// checked against tiles drawn one by one with QPainter.
void TestMapRendering::wholeGridMatchesTheSheetLineByLine()
{
    QFETCH(int, width);
    QImage sheetPicture(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    for (int y = 0; y < sheetPicture.height(); ++y)
        for (int x = 0; x < sheetPicture.width(); ++x)
            sheetPicture.setPixel(x, y, qRgb(x & 0xff, y, (x >> 8) * 64 + (x + y) % 64));
    Surface sheet(sheetPicture.size(), Qt::white);
    sheet.setPicture(sheetPicture);
    std::vector<std::uint8_t> cells(Tiles::GridCells);
    for (int i = 0; i < Tiles::GridCells; ++i)
        cells[i] = static_cast<std::uint8_t>(i * 13 + i / 256);

    // 2048 rows: 128 grid rows of 16 pixels.
    Surface canvas(QSize(width, Tiles::GridRows * Tiles::TileSize), Qt::black);
    canvas.drawTileGrid(sheet, Tiles::SheetColumns, cells.data(), Tiles::GridColumns,
                        Tiles::GridRows, Tiles::TileSize);

    QImage expected(canvas.size(), QImage::Format_RGB32);
    QPainter painter(&expected);
    for (int row = 0; row < Tiles::GridRows; ++row)
        for (int column = 0; column < Tiles::GridColumns; ++column) {
            const int tile = cells[row * Tiles::GridColumns + column];
            // For the narrower widths, QPainter clips the last tile column at the canvas edge,
            // which the canvas must match.
            painter.drawImage(Tiles::cellOrigin(column, row), sheetPicture,
                              QRect(Tiles::sheetOrigin(tile), QSize(16, 16)));
        }
    painter.end();
    QCOMPARE(canvas.image(), expected);
}

void TestMapRendering::rowsAreThePicture_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("partlyDrawn");
    QTest::addColumn<int>("bandRows");
    QTest::newRow("32-bit, waiting grid") << QImage::Format_RGB32 << false << 85;
    QTest::newRow("32-bit, partly drawn") << QImage::Format_RGB32 << true << 85;
    QTest::newRow("24-bit, waiting grid") << QImage::Format_BGR888 << false << 85;
    QTest::newRow("24-bit, partly drawn") << QImage::Format_BGR888 << true << 85;
    QTest::newRow("24-bit, single rows") << QImage::Format_BGR888 << false << 1;
    QTest::newRow("24-bit, one tile row at a time") << QImage::Format_BGR888 << true << 16;
}

// Rows read one band after another, as a file writer reads them, make the
// picture the canvas shows, whether their tiles were waiting or drawn, and
// reading them leaves the canvas as it was. The canvas ends in part of a
// column and part of a band of tiles.
void TestMapRendering::rowsAreThePicture()
{
    QFETCH(QImage::Format, format);
    QFETCH(bool, partlyDrawn);
    QFETCH(int, bandRows);
    std::vector<std::uint8_t> cells(Tiles::GridCells);
    for (int i = 0; i < Tiles::GridCells; ++i)
        cells[i] = static_cast<std::uint8_t>(i * 5 + i / 256);
    Surface sheet(QSize(Tiles::SheetWidth, Tiles::SheetHeight), Qt::white);
    sheet.setPicture(NumberedSheet::sheet());
    // 4088 by 2030 ends in half a tile column and, since 2030 = 126 * 16 + 14, in 14 rows of the
    // last tile row.
    const QSize size(4088, 2030);
    Surface canvas(size, Qt::black);
    canvas.drawTileGrid(sheet, Tiles::SheetColumns, cells.data(), Tiles::GridColumns,
                        Tiles::GridRows, Tiles::TileSize);
    if (partlyDrawn) {
        // Reading and brushing part of the canvas first leaves a mix of drawn and waiting bands.
        canvas.imageIn(QRect(0, 700, 10, 40));
        canvas.blit(300, 1000, 16, 16, sheet, 64, 32);
    }

    QImage read(size, format);
    // Magenta marks any row the loop fails to write.
    read.fill(Qt::magenta);
    // Bands are read from the bottom up, and the topmost may be shorter: 2030 = 23 * 85 + 75
    // leaves 75 rows, and with 16-row bands every band straddles a tile row edge.
    for (int end = size.height(); end > 0; end -= bandRows) {
        // first is clamped at 0 so that the final band starts at row 0.
        const int first = std::max(0, end - bandRows);
        const QImage band = canvas.rows(first, end - first, format);
        QCOMPARE(band.format(), format);
        QCOMPARE(band.size(), QSize(size.width(), end - first));
        // Copies width times 4 bytes for RGB32 and 3 for BGR888, the pixel bytes of one row.
        for (int row = 0; row < band.height(); ++row)
            std::memcpy(read.scanLine(first + row), band.constScanLine(row),
                        std::size_t(size.width()) * (format == QImage::Format_RGB32 ? 4 : 3));
    }

    const QImage shown = canvas.image().copy();
    // Each format is compared with the shown picture converted to that same format.
    QCOMPARE(read, shown.convertToFormat(format));
    Surface drawnAtOnce(size, Qt::black);
    drawnAtOnce.drawTileGrid(sheet, Tiles::SheetColumns, cells.data(), Tiles::GridColumns,
                             Tiles::GridRows, Tiles::TileSize);
    if (partlyDrawn)
        drawnAtOnce.blit(300, 1000, 16, 16, sheet, 64, 32);
    // The canvas after reading must match one drawn at once with the same brush, so reading the
    // rows changed nothing.
    QCOMPARE(shown, drawnAtOnce.image());
}

void TestMapRendering::resizeKeepsTopLeftPicture()
{
    Surface canvas(QSize(32, 32), Qt::black);
    Surface white(QSize(16, 16), Qt::white);
    // White squares at (0, 0) and (16, 16); shrinking to 16 keeps only the first.
    canvas.blit(0, 0, 16, 16, white, 0, 0);
    canvas.blit(16, 16, 16, 16, white, 0, 0);

    canvas.resize(QSize(16, 16));
    canvas.resize(QSize(48, 48));

    // After growing back to 48, (20, 20) is black: the cut square does not return, and the new
    // area takes the canvas's black.
    QCOMPARE(canvas.image().pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(canvas.image().pixel(20, 20), qRgb(0, 0, 0));
}

QTEST_GUILESS_MAIN(TestMapRendering)
#include "tst_maprendering.moc"

// SPDX-License-Identifier: MIT
// The Draw menu's tools and the Edit menu's selection and clipboard items,
// as a user drives them with the mouse and the keys.
#include "core/edit/CellsClipboard.h"
#include "tests/support/MapSetup.h"
#include "core/edit/TilePicking.h"
#include "core/edit/TileSetFile.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/PaintTicks.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MapCanvas.h"
#include "ui/main/tools/Outline.h"
#include "ui/tiles/TilePicker.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <array>

namespace {
// Border is not referred to by any of the code below.
constexpr int Border = 2;
// The brush's tile in every test. init picks it by its sheet column and row, and the checks count
// the cells that hold it.
constexpr int Tile = 34;
// The tile buildRoom lays for the room's walls. shiftBucketReplacesEverywhere counts it to prove
// that the Shift fill replaced every wall.
constexpr int Wall = 9;

// The start-up sheet's tile 0, white strokes on black, and two flat tiles.
constexpr int BusyTile = 0;
// useLookSheet paints this tile solid black and the next one solid white. Together with the busy
// tile 0 they give the three backgrounds the outline must show on.
constexpr int DarkTile = 254;
constexpr int LightTile = 255;

// Gives the largest of the three channel differences and ignores alpha, so equal colours give 0
// and the result never exceeds 255. Example: (10, 200, 30) against (50, 190, 30) gives 40.
int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// A tint that shows: some channel moved by a sixth of its range.
bool tinted(QRgb before, QRgb after)
{
    // 40 is the least change that counts. A pixel whose channels all moved by 39 or less is taken
    // as untinted.
    return difference(before, after) >= 40;
}

// The pixel of a flat tile of the numbered sheet with the stamp's tile seen
// through over it, as a stamp under the pointer shows it.
bool seenThrough(QRgb shown, int stampTile)
{
    // The colour under the stamp is tile 0's, since the cells these tests hover over still hold
    // tile 0.
    const QColor over(NumberedSheet::tileColour(stampTile));
    const QColor under(NumberedSheet::tileColour(0));
    // The stamp is weighted 70 % and the map 30 %. Example: red 200 over red 100 gives qRound(140
    // + 30) = 170.
    const auto mix = [](int a, int b) { return qRound(a * 0.7 + b * 0.3); };
    // A margin of 2 per channel absorbs rounding in the canvas's own blending.
    return difference(shown, qRgb(mix(over.red(), under.red()), mix(over.green(), under.green()),
                                  mix(over.blue(), under.blue()))) <= 2;
}

// Whether one of the frame's colours differs strongly from every colour
// the canvas shows within rect: that ring stands out on the tile.
bool readsOn(const QImage &canvas, const QRect &rect)
{
    // QRect's right() and bottom() are inclusive, so every pixel of rect is gathered, each
    // distinct colour once.
    QSet<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(canvas.pixel(x, y));
    // These are the two colours the frame is drawn in, dark outside and bright inside.
    const std::array<QColor, 2> rings{Outline::Dark, Outline::Bright};
    // True when at least one ring colour is 128 or more away, in some channel, from every colour
    // present. On an empty rect all_of holds, so the result is true.
    return std::any_of(rings.begin(), rings.end(), [&](const QColor &ring) {
        return std::all_of(colours.begin(), colours.end(),
                           [&](QRgb colour) { return difference(ring.rgb(), colour) >= 128; });
    });
}

// Whether every pixel on the border of rect has the colour.
bool ringIs(const QImage &image, const QRect &rect, const QColor &colour)
{
    // The top and bottom rows first, then the left and right columns. Corners are checked twice,
    // which does not change the result. The comparison is exact, alpha included, so the images
    // must be opaque.
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (const int y : {rect.top(), rect.bottom()})
            if (image.pixel(x, y) != colour.rgb())
                return false;
    // The left and right columns, top to bottom inclusive.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (const int x : {rect.left(), rect.right()})
            if (image.pixel(x, y) != colour.rgb())
                return false;
    return true;
}

// A selected or dragged area: the dark ring on its border pixels, the
// bright ring inside that, unbroken, and every pixel within them tinted.
bool showsArea(const QImage &before, const QImage &after, const QRect &area)
{
    // The dark ring is the area's outermost pixel ring and the bright ring sits one pixel inside
    // it. The area therefore has to be at least a few pixels wide, as at 25 %, where one cell is 4
    // pixels.
    if (!ringIs(after, area, Outline::Dark) ||
        !ringIs(after, area.adjusted(1, 1, -1, -1), Outline::Bright))
        return false;
    // Only pixels past both rings must be tinted. Example: an area of 64 x 48 at (32, 16) leaves
    // 60 x 44 from (34, 18).
    const QRect within = area.adjusted(2, 2, -2, -2);
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (!tinted(before.pixel(x, y), after.pixel(x, y)))
                return false;
    return true;
}

} // namespace

// Each slot gets a fresh editor from init and loses it in cleanup, so no test sees another's map,
// clipboard use or undo steps.
class TestDrawingTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before every test function and cleanup after it.
    void init();
    void cleanup();

    void toolLetters_data();
    void toolLetters();
    void strokePaintsEveryCellItPassed();
    void selectionOutline_data();
    void selectionOutline();
    void selectAllShowsInTheWholeView_data();
    void selectAllShowsInTheWholeView();
    void draggedRectangleShows();
    void stampShowsItsTiles_data();
    void stampShowsItsTiles();
    void selectionClippedToTheMap();
    void copyPutsBothForms();
    void cutCopiesThenBlanksAsOneStep();
    void deleteAndSelectAllAndNone();
    void floatingPaste_data();
    void floatingPaste();
    void pasteClippedAtTheMapsEdge();
    void pasteOfOneCellPicksItsTile();
    void escapeDropsTheFloatingPaste();
    void pasteRefusesText_data();
    void pasteRefusesText();
    void bucketFillsAClosedRoom();
    void bucketStaysInsideTheSelection();
    void shiftBucketReplacesEverywhere();
    void rectangleFillOnRelease();
    void pickTileFromTheMap();
    void pickTileDragMakesAStamp();
    void lineDrawsOnRelease();
    void shiftHoldsTheLineLevel();
    void ellipseFillOnRelease();
    void shiftMakesTheEllipseACircle();
    void figuresStopAtTheMapsEdge();

private:
    // The map canvas widget, found by its object name each time it is needed.
    QWidget *canvas() const { return m_editor->find<QWidget>("mapCanvas"); }
    MainWindow &window() const { return m_editor->window; }
    void choose(const char *tool) const { m_editor->trigger(tool); }
    void tick() const { m_ticks->tick(); }
    // Centres follow the canvas's zoom at the moment of the call. Zoom must therefore be set
    // before any drag or click.
    QPointF cellCentre(int column, int row) const
    {
        // Integer arithmetic: 300 % gives sides of 48 pixels and 25 % gives 4, so cell (2, 1) at
        // 300 % has its centre at (120, 72).
        const int side = m_editor->find<MapCanvas>("mapCanvas")->zoom() * 16 / 100;
        return QPointF(column * side + side / 2.0, row * side + side / 2.0);
    }
    void drag(QPoint from, QPoint to) const
    {
        // A move with no button comes first, so the pointer is over the start cell before the
        // press. The move with the left button held is the drag itself.
        MouseEvents::move(canvas(), cellCentre(from.x(), from.y()));
        MouseEvents::press(canvas(), cellCentre(from.x(), from.y()));
        MouseEvents::move(canvas(), cellCentre(to.x(), to.y()), Qt::LeftButton);
        MouseEvents::release(canvas(), cellCentre(to.x(), to.y()));
    }
    void click(QPoint cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // The modifiers go with both press and release, so a Shift click stays Shift from start to
        // end.
        MouseEvents::move(canvas(), cellCentre(cell.x(), cell.y()));
        MouseEvents::press(canvas(), cellCentre(cell.x(), cell.y()), Qt::LeftButton, modifiers);
        MouseEvents::release(canvas(), cellCentre(cell.x(), cell.y()), Qt::LeftButton,
                             modifiers);
    }
    // The canvas's top-left part, a little more than the view shows.
    QImage canvasPicture() const
    {
        // Fires the timer's timeout at once instead of waiting for it. The cell outline child is
        // hidden because grab() also paints child widgets. The picture then holds the canvas's own
        // drawing only.
        QMetaObject::invokeMethod(m_editor->find<QTimer>("zoomLabelTimer"), "timeout");
        m_editor->find<QWidget>("cellOutline")->hide();
        // At most 1024 x 600 pixels are taken, and fewer if the canvas is smaller. RGB32 makes
        // pixel() return opaque values that compare exactly with qRgb and QColor::rgb().
        return canvas()
            ->grab(QRect(QPoint(0, 0), QSize(1024, 600).boundedTo(canvas()->size())))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The start-up sheet with a black tile and a white one added, the
    // map's cells (0, 0) to (29, 19) all of one of them or of the busy
    // start-up tile.
    void useLookSheet(int tile) const
    {
        // Takes back one recorded step of init's setup before the sheet is copied. m_stepsBefore
        // is reset below, so steps() ignores everything done here.
        m_state->history.undo();
        // copy() gives a picture of its own, so the painter does not draw into the map's current
        // sheet.
        QImage sheet = m_state->map.sheet().image().copy();
        QPainter painter(&sheet);
        // Each added tile fills its 16 x 16 square at the tile's origin on the sheet.
        painter.fillRect(QRect(Tiles::sheetOrigin(DarkTile), QSize(16, 16)), Qt::black);
        painter.fillRect(QRect(Tiles::sheetOrigin(LightTile), QSize(16, 16)), Qt::white);
        painter.end();
        TileSetFile::useTileSheet(*m_state, sheet, QStringLiteral("looks"));
        // The 30 x 20 cells fill the grabbed picture up to 100 % zoom (480 x 320 pixels). At 300 %
        // they cover 1440 x 960, past the 1024 x 600 grab.
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 30; ++column)
                MapSetup::setCell(m_state->map, column, row, static_cast<std::uint8_t>(tile));
        // Every setCell above is a recorded edit, so the baseline is taken after them.
        m_stepsBefore = m_state->history.stack().count();
    }
    // Whether the canvas shows the brush's tile seen through over each of
    // the cells, and over none of the others of the box.
    bool previewShows(const QList<QPoint> &cells, const QRect &box) const
    {
        // Samples one pixel, the cell centre, per cell of box. A cell fails when it looks
        // seen-through but is not listed, or is listed but does not.
        const QImage shown = canvasPicture();
        for (int row = box.top(); row <= box.bottom(); ++row)
            for (int column = box.left(); column <= box.right(); ++column)
                if (seenThrough(shown.pixel(cellCentre(column, row).toPoint()), Tile) !=
                    cells.contains(QPoint(column, row)))
                    return false;
        return true;
    }
    // The cells of the box that hold the brush's tile.
    QList<QPoint> tiled(const QRect &box) const
    {
        // Cells are gathered row by row, left to right. The expected lists in the tests are
        // written in the same order so QCOMPARE can match them.
        QList<QPoint> cells;
        for (int row = box.top(); row <= box.bottom(); ++row)
            for (int column = box.left(); column <= box.right(); ++column)
                if (m_state->map.cell(column, row) == Tile)
                    cells.append(QPoint(column, row));
        return cells;
    }
    int tilesInMap() const
    {
        // Counts over the whole stored grid, including cells outside the map's size.
        return int(std::count(m_state->map.cells().begin(), m_state->map.cells().end(), Tile));
    }
    // Undo steps recorded since the test began.
    int steps() const { return m_state->history.stack().count() - m_stepsBefore; }
    void clipboardText(const QString &text) const
    {
        QGuiApplication::clipboard()->setText(text);
    }

    std::unique_ptr<EditorFixture> m_editor;
    std::unique_ptr<PaintTicks> m_ticks;
    EditorState *m_state = nullptr;
    // Mutable because useLookSheet is const yet must move the baseline.
    mutable int m_stepsBefore = 0;
};

void TestDrawingTools::init()
{
    // The tick helper is bound to the window and is created after it.
    m_editor = std::make_unique<EditorFixture>();
    m_ticks = std::make_unique<PaintTicks>(&m_editor->window);
    m_state = &m_editor->state;
    TileSetFile::useTileSheet(*m_state, NumberedSheet::sheet(), QStringLiteral("numbered"));
    // The sheet column and row are computed from the tile number with the sheet's column count.
    TilePicking::pickTile(*m_state, {Tile % Tiles::SheetColumns, Tile / Tiles::SheetColumns});
    // Setup steps are left out of every steps() count.
    m_stepsBefore = m_state->history.stack().count();
    window().show();
    // Key clicks go to the window, so it must be active before any test presses a key.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void TestDrawingTools::cleanup()
{
    // The ticks are destroyed before the editor, because they hold a pointer to the editor's
    // window.
    m_ticks.reset();
    m_editor.reset();
}

void TestDrawingTools::toolLetters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    // Each row holds a key and the object name of the Draw menu item it must check.
    QTest::newRow("B") << int(Qt::Key_B) << QStringLiteral("brushAction");
    QTest::newRow("F") << int(Qt::Key_F) << QStringLiteral("bucketFillAction");
    QTest::newRow("P") << int(Qt::Key_P) << QStringLiteral("rectangleFillAction");
    QTest::newRow("R") << int(Qt::Key_R) << QStringLiteral("selectAction");
    QTest::newRow("I") << int(Qt::Key_I) << QStringLiteral("pickTileAction");
    QTest::newRow("L") << int(Qt::Key_L) << QStringLiteral("lineAction");
    QTest::newRow("E") << int(Qt::Key_E) << QStringLiteral("ellipseFillAction");
    QTest::newRow("O") << int(Qt::Key_O) << QStringLiteral("objectsAction");
}

// A plain letter chooses its tool; the Draw menu checks that one only.
void TestDrawingTools::toolLetters()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    // The brush is the tool in use after start-up.
    QCOMPARE(m_editor->find<QAction>("brushAction")->isChecked(), true);
    // Every row but B first moves to Select with R, so the row's key has to switch tools away from
    // Select. The R row presses R twice.
    if (key != Qt::Key_B)
        QTest::keyClick(&window(), Qt::Key_R);
    QTest::keyClick(&window(), Qt::Key(key));
    // Collects every checked Draw menu item. The comparison demands exactly one, the row's item.
    QStringList checked;
    for (QAction *action : m_editor->find<QMenu>("drawMenu")->actions())
        if (action->isChecked())
            checked.append(action->objectName());
    QCOMPARE(checked, QStringList({item}));
}

// Two ticks far apart paint every cell on the line between them.
void TestDrawingTools::strokePaintsEveryCellItPassed()
{
    // Only two pointer positions reach the canvas, each followed by a paint tick. The cells
    // between them must come from the stroke itself.
    MouseEvents::move(canvas(), cellCentre(1, 1));
    MouseEvents::press(canvas(), cellCentre(1, 1));
    tick();
    MouseEvents::move(canvas(), cellCentre(9, 3), Qt::LeftButton);
    tick();
    MouseEvents::release(canvas(), cellCentre(9, 3));

    // A line from (1, 1) to (9, 3) passes exactly one cell of rows 1 to 3 in each of columns 1 to
    // 9.
    for (int column = 1; column <= 9; ++column) {
        const int painted = int(m_state->map.cell(column, 1) == Tile) +
                            int(m_state->map.cell(column, 2) == Tile) +
                            int(m_state->map.cell(column, 3) == Tile);
        QVERIFY2(painted == 1, qPrintable(QString::number(column)));
    }
    QCOMPARE(m_state->map.cell(9, 3), Tile);
    // Nine cells in all, one per column, with none doubled or stray.
    QCOMPARE(std::count(m_state->map.cells().begin(), m_state->map.cells().end(), Tile), 9);
    // The whole stroke is a single undo step.
    QCOMPARE(steps(), 1);
}

void TestDrawingTools::selectionOutline_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("tile");
    // Three zooms and three backgrounds give nine rows.
    for (const int percent : {100, 300, 25}) {
        QTest::addRow("busy, %d %%", percent) << percent << BusyTile;
        QTest::addRow("dark, %d %%", percent) << percent << DarkTile;
        QTest::addRow("light, %d %%", percent) << percent << LightTile;
    }
}

// On dark, light and busy tiles at every zoom, a selection is framed by two
// solid rings, one of a colour the tile does not have, and tinted inside;
// the map itself, which the exports write, is not touched.
void TestDrawingTools::selectionOutline()
{
    QFETCH(int, percent);
    QFETCH(int, tile);
    useLookSheet(tile);
    // The zoom item's name is built from the percent, for example "zoom300Action".
    m_editor->trigger(qPrintable(QStringLiteral("zoom%1Action").arg(percent)));
    QTest::keyClick(&window(), Qt::Key_R);
    // A copy of the map's own surface. It is compared at the end to prove the outline is drawn on
    // screen only.
    const QImage map = m_state->mapCanvas.image().copy();
    const QImage before = canvasPicture();
    // Selects columns 2 to 5 and rows 1 to 3, which is 4 x 3 cells.
    drag(QPoint(2, 1), QPoint(5, 3));

    // At 100 % the frame is the 64 x 48 pixel rectangle from (32, 16). At 25 % it is 16 x 12 from
    // (8, 4).
    const int side = 16 * percent / 100;
    const QRect border(2 * side, 1 * side, 4 * side, 3 * side);
    const QImage after = canvasPicture();
    QVERIFY(showsArea(before, after, border));
    // The rings must stand out against the colours the tile showed before selection.
    QVERIFY(readsOn(before, border));
    // The pixels just right of and just below the frame are unchanged, so the outline does not
    // spill past the area.
    QCOMPARE(after.pixel(border.right() + 1, border.top()),
             before.pixel(border.right() + 1, border.top()));
    QCOMPARE(after.pixel(border.left(), border.bottom() + 1),
             before.pixel(border.left(), border.bottom() + 1));
    QCOMPARE(m_state->mapCanvas.image(), map);

    // Scrolled, the outline moves with the canvas.
    m_editor->find<QScrollBar>("horizontalBar")->setValue(1);
    // A scroll value of 1 moves the canvas 100 pixels at 100 %, 300 at 300 % and 25 at 25 %.
    QCOMPARE(canvas()->x(), -100 * percent / 100);
    // The grab is in canvas coordinates, so the frame's corner stays on the same canvas pixel
    // after scrolling.
    QCOMPARE(canvasPicture().pixel(border.topLeft()), Outline::Dark.rgb());
}

void TestDrawingTools::selectAllShowsInTheWholeView_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("25 %") << 25;
    // At 800 % a cell is 128 pixels, so the grab holds only a few cells of the map's top-left
    // corner.
    QTest::newRow("800 %") << 800;
}

// Select All tints every cell in view, far from the frame at the map's
// edges; at 25 % the whole map and its frame are in view.
void TestDrawingTools::selectAllShowsInTheWholeView()
{
    QFETCH(int, percent);
    useLookSheet(BusyTile);
    m_editor->trigger(qPrintable(QStringLiteral("zoom%1Action").arg(percent)));
    const QImage before = canvasPicture();
    // Ctrl+A selects the whole map.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    const QImage after = canvasPicture();
    const int side = 16 * percent / 100;
    // 255 x 127 cells: 1020 x 508 pixels at 25 %, which fits the 1024 x 600 grab. At 100 % it is
    // 4080 x 2032.
    const QRect map(0, 0, 255 * side, 127 * side);
    // The points sit inside the grab and inside the map's tinted interior at every zoom row. (3,
    // 500) and (760, 3) lie just past the rings, near the left and top edges.
    for (const QPoint at : {QPoint(300, 200), QPoint(700, 400), QPoint(3, 500), QPoint(760, 3)})
        QVERIFY2(tinted(before.pixel(at), after.pixel(at)),
                 qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
    // The map starts at the canvas's origin, so its frame begins at pixel (0, 0) at every zoom.
    QCOMPARE(after.pixel(0, 0), Outline::Dark.rgb());
    QCOMPARE(after.pixel(1, 1), Outline::Bright.rgb());
    // Only at 25 % does the whole frame fall inside the grabbed picture.
    if (percent == 25)
        QVERIFY(showsArea(before, after, map));
}

// The rectangle a Rectangle Fill drags is framed and tinted while the
// button is held.
void TestDrawingTools::draggedRectangleShows()
{
    useLookSheet(BusyTile);
    QTest::keyClick(&window(), Qt::Key_P);
    const QImage before = canvasPicture();
    // Dragged backwards from (6, 5) to (3, 2). The area is normalised to columns 3 to 6 and rows 2
    // to 5, 64 x 64 pixels from (48, 32).
    MouseEvents::move(canvas(), cellCentre(6, 5));
    MouseEvents::press(canvas(), cellCentre(6, 5));
    MouseEvents::move(canvas(), cellCentre(3, 2), Qt::LeftButton);
    // Checked while the button is still held.
    QVERIFY(showsArea(before, canvasPicture(), QRect(3 * 16, 2 * 16, 4 * 16, 4 * 16)));
    MouseEvents::release(canvas(), cellCentre(3, 2));
    QCOMPARE(m_state->map.cell(3, 2), Tile);
    // After release the screen matches the map surface over the first 10 x 10 cells, so no frame
    // or tint is left.
    QCOMPARE(canvasPicture().copy(0, 0, 160, 160), m_state->mapCanvas.image().copy(0, 0, 160, 160));
}

void TestDrawingTools::stampShowsItsTiles_data()
{
    QTest::addColumn<bool>("inPicker");
    QTest::addColumn<int>("percent");
    QTest::newRow("picker, 100 %") << true << 100;
    QTest::newRow("picker, 300 %") << true << 300;
    QTest::newRow("Pick Tile, 100 %") << false << 100;
    QTest::newRow("Pick Tile, 50 %") << false << 50;
}

// A stamp made in the picker or with Pick Tile shows its tiles under the
// pointer, seen through and framed, as a floating paste does; it moves with
// the pointer and paints nothing until pressed.
void TestDrawingTools::stampShowsItsTiles()
{
    QFETCH(bool, inPicker);
    QFETCH(int, percent);
    m_editor->trigger(qPrintable(QStringLiteral("zoom%1Action").arg(percent)));
    // A 2 x 2 stamp with tiles in row order: 40 and 41 on top, 72 and 73 below.
    const Stamp stamp(2, 2, {40, 41, 72, 73});
    if (inPicker) {
        // A Shift drag on the picker's sheet, 4 pixels into tile (8, 1) and then into tile (9, 2),
        // makes the stamp there.
        QWidget *sheet = window().picker().findChild<QWidget *>(QStringLiteral("tileSheet"));
        const QPointF from(8 * 16 + 4, 1 * 16 + 4);
        const QPointF to(9 * 16 + 4, 2 * 16 + 4);
        MouseEvents::move(sheet, from, Qt::NoButton, Qt::ShiftModifier);
        MouseEvents::press(sheet, from, Qt::LeftButton, Qt::ShiftModifier);
        MouseEvents::move(sheet, to, Qt::LeftButton, Qt::ShiftModifier);
        MouseEvents::release(sheet, to, Qt::LeftButton, Qt::ShiftModifier);
    } else {
        // Index at gives column at % 2 and row at / 2, matching the stamp's row order. A Pick Tile
        // drag over the cells then copies them, and B returns to the brush.
        for (int at = 0; at < 4; ++at)
            MapSetup::setCell(m_state->map, 100 + at % 2, 100 + at / 2, stamp.tiles()[at]);
        QTest::keyClick(&window(), Qt::Key_I);
        drag(QPoint(100, 100), QPoint(101, 101));
        QTest::keyClick(&window(), Qt::Key_B);
    }
    // Both ways must give the same brush.
    QCOMPARE(m_state->brush(), stamp);
    const QImage map = m_state->mapCanvas.image().copy();

    // Two pointer places prove the stamp follows the pointer and does not stay where it was first
    // drawn.
    for (const QPoint at : {QPoint(4, 2), QPoint(7, 3)}) {
        MouseEvents::move(canvas(), cellCentre(at.x(), at.y()));
        // Lets the canvas handle the hover and repaint before the grab.
        QCoreApplication::processEvents();
        const QImage shown = canvasPicture();
        for (int cell = 0; cell < 4; ++cell) {
            // Stamp cell n is drawn at offset (n % 2, n / 2) from the pointer's cell.
            const QPoint centre = cellCentre(at.x() + cell % 2, at.y() + cell / 2).toPoint();
            QVERIFY2(seenThrough(shown.pixel(centre), stamp.tiles()[cell]),
                     qPrintable(QColor(shown.pixel(centre)).name()));
        }
        const int side = 16 * percent / 100;
        // The pointer's cell is the stamp's top-left. The dark ring is on its first pixel and the
        // bright ring one pixel in.
        QCOMPARE(shown.pixel(at * side), Outline::Dark.rgb());
        QCOMPARE(shown.pixel(at * side + QPoint(1, 1)), Outline::Bright.rgb());
    }
    // The cells left behind show the map again.
    QCOMPARE(canvasPicture().pixel(cellCentre(4, 2).toPoint()), NumberedSheet::tileColour(0));
    // Hovering paints nothing into the map and records no step.
    QCOMPARE(m_state->mapCanvas.image(), map);
    QCOMPARE(steps(), 0);
}

void TestDrawingTools::selectionClippedToTheMap()
{
    // A 10 x 5 map. The drag to (20, 9) runs past both edges, so the selection is cut to columns 7
    // to 9 and rows 3 to 4, that is 3 x 2.
    MapSetup::setSize(m_state->map, 10, 5);
    QTest::keyClick(&window(), Qt::Key_R);
    drag(QPoint(7, 3), QPoint(20, 9));
    m_editor->trigger("copyAction");
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(CellsClipboard::decode(data->data(CellsClipboard::MimeType)).size(), QSize(3, 2));
}

void TestDrawingTools::copyPutsBothForms()
{
    MapSetup::setCell(m_state->map, 3, 2, 7);
    MapSetup::setCell(m_state->map, 4, 3, 255);
    QTest::keyClick(&window(), Qt::Key_R);
    drag(QPoint(3, 2), QPoint(5, 3));
    // Ctrl+Shift+C copies the 3 x 2 selection from (3, 2).
    QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(CellsClipboard::MimeType));
    const Stamp copied = CellsClipboard::decode(data->data(CellsClipboard::MimeType));
    // Row order: (4, 3) is column offset 1 in row 1, which is index 4 of the six.
    QCOMPARE(copied, Stamp(3, 2, {7, 0, 0, 0, 255, 0}));
    // The text form writes one line per row, values separated by commas, each line ending in a
    // newline.
    QCOMPARE(data->text(), QStringLiteral("7,0,0\n0,255,0\n"));
    // Copying records no undo step.
    QCOMPARE(steps(), 0);

    // Ctrl+Insert copies too; Ctrl+C stays Clear Map (tested with the menus).
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&window(), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7,0,0\n0,255,0\n"));
}

void TestDrawingTools::cutCopiesThenBlanksAsOneStep()
{
    MapSetup::setCell(m_state->map, 3, 2, 7);
    MapSetup::setCell(m_state->map, 4, 2, 8);
    QTest::keyClick(&window(), Qt::Key_R);
    drag(QPoint(3, 2), QPoint(4, 2));
    // Ctrl+X both copies and blanks the two selected cells.
    QTest::keyClick(&window(), Qt::Key_X, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7,8\n"));
    QCOMPARE(m_state->map.cell(3, 2), 0);
    QCOMPARE(m_state->map.cell(4, 2), 0);
    // The copy and the blanking form one step, so a single undo brings both tiles back.
    QCOMPARE(steps(), 1);
    m_state->history.stack().undo();
    QCOMPARE(m_state->map.cell(3, 2), 7);
    QCOMPARE(m_state->map.cell(4, 2), 8);
}

void TestDrawingTools::deleteAndSelectAllAndNone()
{
    MapSetup::setCell(m_state->map, 0, 0, 7);
    // (254, 126) is the last cell of the 255 x 127 map. (255, 127) is the stored grid's last cell,
    // outside the map.
    MapSetup::setCell(m_state->map, 254, 126, 8);
    MapSetup::setCell(m_state->map, 255, 127, 9);
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Delete);
    QCOMPARE(m_state->map.cell(0, 0), 0);
    QCOMPARE(m_state->map.cell(254, 126), 0);
    // Outside the 255 x 127 map: kept.
    QCOMPARE(m_state->map.cell(255, 127), 9);
    QCOMPARE(steps(), 1);

    MapSetup::setCell(m_state->map, 0, 0, 7);
    // Ctrl+Shift+A leaves nothing selected, so the Delete that follows changes nothing.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window(), Qt::Key_Delete);
    QCOMPARE(m_state->map.cell(0, 0), 7);

    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    // Escape clears the selection too, so this Delete also has nothing to blank.
    QTest::keyClick(&window(), Qt::Key_Escape);
    QTest::keyClick(&window(), Qt::Key_Delete);
    QCOMPARE(m_state->map.cell(0, 0), 7);
    // Still one step: a Delete with no selection records nothing.
    QCOMPARE(steps(), 1);
}

void TestDrawingTools::floatingPaste_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("300 %") << 300;
}

// The pasted cells float under the pointer, seen through; the left press
// places them at once, as one step, and the stamp then paints as the brush.
void TestDrawingTools::floatingPaste()
{
    QFETCH(int, percent);
    m_editor->trigger(qPrintable(QStringLiteral("zoom%1Action").arg(percent)));
    // Two rows of two cells, tiles 40 to 43.
    clipboardText(QStringLiteral("40,41\n42,43\n"));
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    // Pasting switches to the brush, which then carries the pasted cells.
    QVERIFY(m_editor->find<QAction>("brushAction")->isChecked());

    MouseEvents::move(canvas(), cellCentre(4, 2));
    QCoreApplication::processEvents();
    const QImage floating = canvasPicture();
    // Packs the red and green of the 70/30 mix into a QPoint, red as x and green as y. Blue is not
    // compared.
    const auto blend = [](int stampTile) {
        const QColor over(NumberedSheet::tileColour(stampTile));
        const QColor under(NumberedSheet::tileColour(0));
        return QPoint(qRound(over.red() * 0.7 + under.red() * 0.3),
                      qRound(over.green() * 0.7 + under.green() * 0.3));
    };
    // The stamp's top-left cell, at the pointer, shows 40, and its bottom-right cell shows 43.
    for (const auto &[cell, tile] : {std::pair{QPoint(4, 2), 40}, std::pair{QPoint(5, 3), 43}}) {
        const QColor shown(floating.pixel(cellCentre(cell.x(), cell.y()).toPoint()));
        const QPoint expected = blend(tile);
        QVERIFY2(std::abs(shown.red() - expected.x()) <= 2 &&
                     std::abs(shown.green() - expected.y()) <= 2,
                 qPrintable(shown.name()));
    }
    // While the paste floats, the map beneath keeps tile 0.
    QCOMPARE(m_state->map.cell(4, 2), 0);

    // The press alone places all four cells, as one step, before any release.
    MouseEvents::press(canvas(), cellCentre(4, 2));
    QCOMPARE(m_state->map.cell(4, 2), 40);
    QCOMPARE(m_state->map.cell(5, 2), 41);
    QCOMPARE(m_state->map.cell(4, 3), 42);
    QCOMPARE(m_state->map.cell(5, 3), 43);
    QCOMPARE(steps(), 1);
    // Dragging on with a tick paints the stamp again as the brush, with its top-left cell at the
    // pointer, at (10, 2).
    MouseEvents::move(canvas(), cellCentre(10, 2), Qt::LeftButton);
    tick();
    MouseEvents::release(canvas(), cellCentre(10, 2));
    QCOMPARE(m_state->map.cell(10, 2), 40);
    QCOMPARE(m_state->map.cell(11, 3), 43);

    // Another tool ends the paste: the selected tile is the brush again.
    QTest::keyClick(&window(), Qt::Key_R);
    // Switching to Select drops the stamp.
    QVERIFY(!m_state->hasStamp());
}

void TestDrawingTools::pasteClippedAtTheMapsEdge()
{
    // A 10 x 5 map, with a 3 x 2 paste at (8, 4). Only (8, 4) and (9, 4) lie inside. Column 10 and
    // row 5 stay 0.
    MapSetup::setSize(m_state->map, 10, 5);
    clipboardText(QStringLiteral("1,2,3\n4,5,6\n"));
    // Shift+Insert pastes, like Ctrl+V.
    QTest::keyClick(&window(), Qt::Key_Insert, Qt::ShiftModifier);
    MouseEvents::move(canvas(), cellCentre(8, 4));
    MouseEvents::press(canvas(), cellCentre(8, 4));
    MouseEvents::release(canvas(), cellCentre(8, 4));
    QCOMPARE(m_state->map.cell(8, 4), 1);
    QCOMPARE(m_state->map.cell(9, 4), 2);
    QCOMPARE(m_state->map.cell(10, 4), 0);
    QCOMPARE(m_state->map.cell(8, 5), 0);
}

void TestDrawingTools::pasteOfOneCellPicksItsTile()
{
    // A single cell is not pasted as a stamp. Its tile becomes the selected tile, and the picker's
    // label shows it.
    clipboardText(QStringLiteral("77\n"));
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_state->selectedTile, 77);
    QCOMPARE(window().picker().findChild<QLabel *>(QStringLiteral("selectedNumber"))->text(),
             QStringLiteral("No. 77"));
    MouseEvents::move(canvas(), cellCentre(6, 6));
    MouseEvents::press(canvas(), cellCentre(6, 6));
    // The tile is painted on press, before release.
    QCOMPARE(m_state->map.cell(6, 6), 77);
    MouseEvents::release(canvas(), cellCentre(6, 6));
    QCOMPARE(steps(), 1);
}

void TestDrawingTools::escapeDropsTheFloatingPaste()
{
    clipboardText(QStringLiteral("40,41\n"));
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(m_state->hasStamp());
    QTest::keyClick(&window(), Qt::Key_Escape);
    QVERIFY(!m_state->hasStamp());
    // The click paints the selected tile, the brush again.
    click(QPoint(3, 3));
    QCOMPARE(m_state->map.cell(3, 3), Tile);
    // Had the stamp stayed, (4, 3) would hold 41.
    QCOMPARE(m_state->map.cell(4, 3), 0);
    QCOMPARE(steps(), 1);
}

void TestDrawingTools::pasteRefusesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // The rows are a short second line, a value above 255 and no text at all. The reason column is
    // a fragment the message must contain.
    QTest::newRow("ragged") << QStringLiteral("1,2\n3\n") << QStringLiteral("line 2");
    QTest::newRow("256") << QStringLiteral("256") << QStringLiteral("\"256\"");
    QTest::newRow("empty") << QString() << QStringLiteral("empty");
}

void TestDrawingTools::pasteRefusesText()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    clipboardText(text);
    // The paste item is triggered directly rather than through a key.
    m_editor->trigger("pasteAction");
    const auto &asked = m_editor->host.messageBox.asked;
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.constFirst().prompt.contains(reason), qPrintable(asked.constFirst().prompt));
    // The refusal leaves no stamp behind, so only Tile is painted by the click.
    QVERIFY(!m_state->hasStamp());
    // Nothing floats: the click paints the selected tile alone.
    click(QPoint(3, 3));
    QCOMPARE(m_state->map.cell(3, 3), Tile);
    QCOMPARE(m_state->map.cell(4, 3), 0);
    QCOMPARE(steps(), 1);
}

namespace {

// A room of wall tiles from (2, 2) to (8, 6), closed all round.
void buildRoom(EditorState &state)
{
    // Walls on rows 2 and 6 and on columns 2 and 8 leave columns 3 to 7, rows 3 to 5 inside, 15
    // cells in all.
    for (int column = 2; column <= 8; ++column) {
        MapSetup::setCell(state.map, column, 2, Wall);
        MapSetup::setCell(state.map, column, 6, Wall);
    }
    for (int row = 2; row <= 6; ++row) {
        MapSetup::setCell(state.map, 2, row, Wall);
        MapSetup::setCell(state.map, 8, row, Wall);
    }
}

} // namespace

void TestDrawingTools::bucketFillsAClosedRoom()
{
    buildRoom(*m_state);
    QTest::keyClick(&window(), Qt::Key_F);
    // The fill spreads through the tile-0 cells inside the room and stops at the walls. (1, 1) and
    // (9, 4) lie outside and stay 0.
    click(QPoint(5, 4));
    for (int row = 3; row <= 5; ++row)
        for (int column = 3; column <= 7; ++column)
            QCOMPARE(m_state->map.cell(column, row), Tile);
    QCOMPARE(m_state->map.cell(1, 1), 0);
    QCOMPARE(m_state->map.cell(9, 4), 0);
    QCOMPARE(std::count(m_state->map.cells().begin(), m_state->map.cells().end(), Tile), 15);
    QCOMPARE(steps(), 1);
    // Lets the canvas repaint before its pixel is read.
    QCoreApplication::processEvents();
    QCOMPARE(canvasPicture().pixel(cellCentre(5, 4).toPoint()), NumberedSheet::tileColour(Tile));

    // Filling the room with its own tile again records nothing.
    click(QPoint(5, 4));
    QCOMPARE(steps(), 1);
}

void TestDrawingTools::bucketStaysInsideTheSelection()
{
    QTest::keyClick(&window(), Qt::Key_R);
    // Selects columns 10 to 12 and rows 10 to 11, 6 cells. The empty map around them must not
    // fill.
    drag(QPoint(10, 10), QPoint(12, 11));
    QTest::keyClick(&window(), Qt::Key_F);
    click(QPoint(11, 10));
    QCOMPARE(std::count(m_state->map.cells().begin(), m_state->map.cells().end(), Tile), 6);
    QCOMPARE(m_state->map.cell(12, 11), Tile);
    QCOMPARE(m_state->map.cell(13, 11), 0);
    // A click outside the selection fills nothing.
    click(QPoint(30, 30));
    QCOMPARE(m_state->map.cell(30, 30), 0);
}

void TestDrawingTools::shiftBucketReplacesEverywhere()
{
    buildRoom(*m_state);
    // A wall far from the room and not connected to it. The Shift fill must still reach it.
    MapSetup::setCell(m_state->map, 100, 100, Wall);
    QTest::keyClick(&window(), Qt::Key_F);
    // A Shift click on a wall replaces every Wall cell of the map. The room's inside holds tile 0,
    // not Wall, and stays as it is.
    click(QPoint(2, 2), Qt::ShiftModifier);
    QCOMPARE(std::count(m_state->map.cells().begin(), m_state->map.cells().end(), Wall), 0);
    QCOMPARE(m_state->map.cell(100, 100), Tile);
    QCOMPARE(m_state->map.cell(5, 4), 0);
    QCOMPARE(steps(), 1);
}

void TestDrawingTools::rectangleFillOnRelease()
{
    QTest::keyClick(&window(), Qt::Key_P);
    // Dragged backwards, the area covers columns 3 to 6 and rows 2 to 5, 16 cells. Nothing is
    // placed before release.
    MouseEvents::move(canvas(), cellCentre(6, 5));
    MouseEvents::press(canvas(), cellCentre(6, 5));
    MouseEvents::move(canvas(), cellCentre(3, 2), Qt::LeftButton);
    QCOMPARE(m_state->map.cell(4, 3), 0);
    MouseEvents::release(canvas(), cellCentre(3, 2));
    QCOMPARE(std::count(m_state->map.cells().begin(), m_state->map.cells().end(), Tile), 16);
    QCOMPARE(m_state->map.cell(3, 2), Tile);
    QCOMPARE(m_state->map.cell(6, 5), Tile);
    QCOMPARE(steps(), 1);
}

void TestDrawingTools::pickTileFromTheMap()
{
    MapSetup::setCell(m_state->map, 7, 3, 77);
    QTest::keyClick(&window(), Qt::Key_I);
    // A click with Pick Tile makes the cell's tile the selected tile without a stamp. The picker's
    // outline moves to that tile's place on the sheet, the brush preview shows its colour, and no
    // step is recorded.
    click(QPoint(7, 3));
    QCOMPARE(m_state->selectedTile, 77);
    QVERIFY(!m_state->hasStamp());
    TilePicker &picker = window().picker();
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("selectedNumber"))->text(),
             QStringLiteral("No. 77"));
    QCOMPARE(picker.findChild<QWidget *>(QStringLiteral("tileOutline"))->pos(),
             QPoint(Tiles::sheetOrigin(77)));
    QCOMPARE(m_state->brushPreview.image().pixel(5, 5), NumberedSheet::tileColour(77));
    QCOMPARE(steps(), 0);
}

void TestDrawingTools::pickTileDragMakesAStamp()
{
    MapSetup::setCell(m_state->map, 7, 3, 77);
    MapSetup::setCell(m_state->map, 8, 3, 78);
    QTest::keyClick(&window(), Qt::Key_I);
    // A Pick Tile drag over 2 x 2 cells makes a stamp in row order. The row beneath, never set,
    // gives two 0s.
    drag(QPoint(7, 3), QPoint(8, 4));
    QVERIFY(m_state->hasStamp());
    QCOMPARE(m_state->brush(), Stamp(2, 2, {77, 78, 0, 0}));

    QTest::keyClick(&window(), Qt::Key_B);
    // The stamp's top-left cell lands at the clicked cell.
    click(QPoint(20, 20));
    QCOMPARE(m_state->map.cell(20, 20), 77);
    QCOMPARE(m_state->map.cell(21, 20), 78);
    // A press with no move first still paints the stamp at the pressed cell.
    MouseEvents::press(canvas(), cellCentre(30, 20));
    tick();
    MouseEvents::release(canvas(), cellCentre(30, 20));
    QCOMPARE(m_state->map.cell(30, 20), 77);
    QCOMPARE(m_state->map.cell(31, 20), 78);
}

// The brush shows along the line while the button is held and is put on
// the same cells on release, as one step; the map shows again after.
void TestDrawingTools::lineDrawsOnRelease()
{
    // From (2, 2) to (8, 5): 6 across and 3 down, so one cell per column, with the row stepping
    // down every second column.
    const QList<QPoint> line = {{2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 5}};
    // One cell of margin round the line, so previewShows also proves that its neighbours show
    // nothing.
    const QRect box(1, 1, 9, 6);
    QTest::keyClick(&window(), Qt::Key_L);
    MouseEvents::move(canvas(), cellCentre(2, 2));
    MouseEvents::press(canvas(), cellCentre(2, 2));
    MouseEvents::move(canvas(), cellCentre(8, 5), Qt::LeftButton);
    QVERIFY(previewShows(line, box));
    // The preview places no tile in the map.
    QCOMPARE(tilesInMap(), 0);
    MouseEvents::release(canvas(), cellCentre(8, 5));
    QCOMPARE(tiled(box), line);
    QCOMPARE(tilesInMap(), 7);
    QCOMPARE(steps(), 1);
    QCOMPARE(m_state->history.stack().undoText(), QStringLiteral("Line"));
    // After release the screen shows the map's surface again, with no preview left.
    QCOMPARE(canvasPicture().copy(0, 0, 160, 160), m_state->mapCanvas.image().copy(0, 0, 160, 160));
}

// Shift pressed during the drag levels the line at once, its release lets
// the line follow the pointer again, and the release of the button with
// Shift held draws the level line.
void TestDrawingTools::shiftHoldsTheLineLevel()
{
    // The level line keeps the start row: columns 2 to 9 of row 2.
    QList<QPoint> level;
    for (int column = 2; column <= 9; ++column)
        level.append(QPoint(column, 2));
    // Without Shift, 7 across and 1 down gives 8 cells, with the drop half way along.
    const QList<QPoint> free = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}, {9, 3}};
    const QRect box(1, 1, 10, 4);
    QTest::keyClick(&window(), Qt::Key_L);
    MouseEvents::move(canvas(), cellCentre(2, 2));
    MouseEvents::press(canvas(), cellCentre(2, 2));
    MouseEvents::move(canvas(), cellCentre(9, 3), Qt::LeftButton);
    QVERIFY(previewShows(free, box));
    // A Shift press alone, with no pointer move, levels the preview.
    QTest::keyPress(canvas(), Qt::Key_Shift);
    QVERIFY(previewShows(level, box));
    QTest::keyRelease(canvas(), Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(previewShows(free, box));
    // A move with Shift held: 5 down and 4 across is a diagonal.
    MouseEvents::move(canvas(), cellCentre(6, 7), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(previewShows({{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, QRect(1, 1, 9, 8)));
    // Back at (9, 3) with Shift the line is level again, and releasing with Shift held draws it
    // level.
    MouseEvents::move(canvas(), cellCentre(9, 3), Qt::LeftButton, Qt::ShiftModifier);
    MouseEvents::release(canvas(), cellCentre(9, 3), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(tiled(box), level);
    QCOMPARE(tilesInMap(), 8);
    QCOMPARE(steps(), 1);
}

// The ellipse in the dragged rectangle, dragged from its bottom-right
// corner, shows while the button is held and is filled on release.
void TestDrawingTools::ellipseFillOnRelease()
{
    // The rectangle is columns 3 to 7 and rows 2 to 4, 5 x 3. The ellipse covers rows of 3, 5 and
    // 3 cells, 11 in all.
    const QList<QPoint> ellipse = {{4, 2}, {5, 2}, {6, 2}, {3, 3}, {4, 3}, {5, 3},
                                   {6, 3}, {7, 3}, {4, 4}, {5, 4}, {6, 4}};
    // One cell of margin round the dragged rectangle.
    const QRect box(2, 1, 7, 5);
    QTest::keyClick(&window(), Qt::Key_E);
    MouseEvents::move(canvas(), cellCentre(7, 4));
    MouseEvents::press(canvas(), cellCentre(7, 4));
    MouseEvents::move(canvas(), cellCentre(3, 2), Qt::LeftButton);
    QVERIFY(previewShows(ellipse, box));
    QCOMPARE(tilesInMap(), 0);
    MouseEvents::release(canvas(), cellCentre(3, 2));
    QCOMPARE(tiled(box), ellipse);
    QCOMPARE(tilesInMap(), 11);
    QCOMPARE(steps(), 1);
    QCOMPARE(m_state->history.stack().undoText(), QStringLiteral("Ellipse Fill"));
}

// With Shift the rectangle is a square on its shorter side (3 x 3, which
// the ellipse fills whole); without, the 7 x 3 rectangle dragged.
void TestDrawingTools::shiftMakesTheEllipseACircle()
{
    // The 3 x 3 square from (3, 2), filled whole.
    QList<QPoint> square;
    for (int row = 2; row <= 4; ++row)
        for (int column = 3; column <= 5; ++column)
            square.append(QPoint(column, row));
    // The 7 x 3 rectangle from (3, 2). Rows of 5, 7 and 5 cells give 17.
    const QList<QPoint> wide = {{4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {3, 3},
                                {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3},
                                {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}};
    const QRect box(2, 1, 9, 5);
    QTest::keyClick(&window(), Qt::Key_E);
    MouseEvents::move(canvas(), cellCentre(3, 2));
    MouseEvents::press(canvas(), cellCentre(3, 2));
    // The move carries Shift, so the preview starts as the square.
    MouseEvents::move(canvas(), cellCentre(9, 4), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(previewShows(square, box));
    // Releasing Shift during the drag gives back the full rectangle.
    QTest::keyRelease(canvas(), Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(previewShows(wide, box));
    QTest::keyPress(canvas(), Qt::Key_Shift);
    QVERIFY(previewShows(square, box));
    // The release with Shift held draws the square.
    MouseEvents::release(canvas(), cellCentre(9, 4), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(tiled(box), square);
    QCOMPARE(steps(), 1);
}

// The start-up map is 255 x 127 cells of the 256 x 128 grid: a line and an
// ellipse dragged to the grid's last column and row store inside the map.
void TestDrawingTools::figuresStopAtTheMapsEdge()
{
    QTest::keyClick(&window(), Qt::Key_L);
    // The line covers columns 250 to 255 of row 0, but only 250 to 254 lie in the map, so 5 cells
    // are stored.
    drag(QPoint(250, 0), QPoint(255, 0));
    QCOMPARE(tiled(QRect(240, 0, 16, 1)).size(), 5);
    QCOMPARE(m_state->map.cell(254, 0), Tile);
    QCOMPARE(m_state->map.cell(255, 0), 0);

    QTest::keyClick(&window(), Qt::Key_E);
    // The ellipse in the 4 x 4 area from (252, 124) loses its cells in column 255 and row 127. The
    // 8 cells that remain are listed in row order.
    drag(QPoint(252, 124), QPoint(255, 127));
    QCOMPARE(tiled(QRect(240, 120, 16, 8)), (QList<QPoint>{{253, 124},
                                                           {254, 124},
                                                           {252, 125},
                                                           {253, 125},
                                                           {254, 125},
                                                           {252, 126},
                                                           {253, 126},
                                                           {254, 126}}));
    // One step for each figure.
    QCOMPARE(steps(), 2);
}

// Generates main, which creates the application and runs every slot of the test object.
QTEST_MAIN(TestDrawingTools)
#include "tst_drawingtools.moc"

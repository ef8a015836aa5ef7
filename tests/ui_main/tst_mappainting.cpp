// SPDX-License-Identifier: MIT
// Painting with the mouse on the canvas, and moving the view with the scroll
// bars and jump buttons.
#include "core/state/EditorState.h"
#include "tests/support/MapSetup.h"
#include "core/state/MapRoutines.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/PaintTicks.h"
#include "ui/main/MainWindow.h"
#include "ui/tiles/TilePicker.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

// Collects the areas a widget is asked to repaint.
class PaintRecorder : public QObject
{
public:
    // Deleting the recorder removes the filter from the widget, so the recorder may go out of
    // scope before the widget does.
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }

    // This is the union of every paint region seen since the recorder was last cleared.
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the paint go on to the widget; the recorder only watches.
        return false;
    }
};

class TestMapPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pointerTracking_data();
    void pointerTracking();
    void heldButtonPaints_data();
    void heldButtonPaints();
    void pressAndReleaseBetweenTicksPaintsOnce();
    void dragPastMapEdgePaintsNothingOutside();
    void paintedCellAloneIsRepainted();
    void lostReleaseStopsPainting();
    void windowTakingOverStopsPainting();
    void trackingKeepsLastCellWhenPointerLeaves();
    void scrollBarsMoveCanvas_data();
    void scrollBarsMoveCanvas();
    void arrowStepsMoveByOneUnit();
    void viewportShowsMapThenGrey_data();
    void viewportShowsMapThenGrey();
    void jumpButtons();

private:
    QWidget *canvas() const { return m_window->findChild<QWidget *>(QStringLiteral("mapCanvas")); }
    QWidget *outline() const
    {
        return canvas()->findChild<QWidget *>(QStringLiteral("cellOutline"));
    }
    QString cursorPanel() const
    {
        return m_window->findChild<QLabel *>(QStringLiteral("cursorPanel"))->text();
    }
    QScrollBar *bar(const char *name) const
    {
        return m_window->findChild<QScrollBar *>(QLatin1String(name));
    }
    void pickTile(int tile);

    std::unique_ptr<EditorFixture> m_editor;
    std::unique_ptr<PaintTicks> m_ticks;
    EditorState *m_state = nullptr;
    MainWindow *m_window = nullptr;
};

// Every test function and data row gets a fresh editor. PaintTicks is made after the window
// because it is built from the window's pointer.
void TestMapPainting::init()
{
    m_editor = std::make_unique<EditorFixture>();
    m_state = &m_editor->state;
    m_window = &m_editor->window;
    m_ticks = std::make_unique<PaintTicks>(m_window);
    m_window->show();
}

void TestMapPainting::cleanup()
{
    // The ticks are reset first, so they are destroyed while the window they were built with still
    // exists.
    m_ticks.reset();
    m_editor.reset();
}

void TestMapPainting::pickTile(int tile)
{
    // The sheet is found under the picker by object name.
    auto *sheet = m_window->picker().findChild<QWidget *>(QStringLiteral("tileSheet"));
    // The click lands 3 pixels inside the tile's square, away from its borders.
    const QPointF at = QPointF(Tiles::sheetOrigin(tile)) + QPointF(3, 3);
    // The pointer moves over the tile before the press, as a real click would.
    MouseEvents::move(sheet, at);
    MouseEvents::press(sheet, at);
    MouseEvents::release(sheet, at);
}

void TestMapPainting::pointerTracking_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // 37.5 / 16 = 2.3 gives column 2, and 20 / 16 = 1.25 gives row 1; a fraction of a pixel does
    // not move the cell.
    QTest::newRow("fractional") << QPointF(37.5, 20) << 2 << 1;
    QTest::newRow("top-left corner") << QPointF(0, 0) << 0 << 0;
    // A position left of the canvas is clamped to column 0.
    QTest::newRow("left of the canvas") << QPointF(-3, 5) << 0 << 0;
    // Far positions are clamped to the last column and row, 255 and 127.
    QTest::newRow("far beyond the canvas") << QPointF(9000, 9000) << 255 << 127;
}

void TestMapPainting::pointerTracking()
{
    QFETCH(QPointF, position);
    QFETCH(int, column);
    QFETCH(int, row);

    // The press starts a drag, and the move carries the left button, as a drag would.
    MouseEvents::press(canvas(), QPointF(1, 1));
    MouseEvents::move(canvas(), position, Qt::LeftButton);
    MouseEvents::release(canvas(), position);

    QCOMPARE(cursorPanel(), QStringLiteral("Cursor Loc: %1, %2").arg(column).arg(row));
    // The outline sits at 16 pixels per cell.
    QCOMPARE(outline()->pos(), QPoint(column * 16, row * 16));
    QCOMPARE(m_state->pointerCell, QPoint(column, row));
}

void TestMapPainting::heldButtonPaints_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestMapPainting::heldButtonPaints()
{
    QFETCH(Qt::MouseButton, button);
    // Tile 34's square is taken from the sheet image at (32, 16) to compare with the canvas.
    pickTile(34);
    const QImage tile34 = m_state->map.sheet().image().copy(32, 16, 16, 16);

    // (37.5, 20) is cell (2, 1), which the first tick paints.
    MouseEvents::move(canvas(), QPointF(37.5, 20));
    MouseEvents::press(canvas(), QPointF(37.5, 20), button);
    m_ticks->tick();
    // (70, 20) is cell (4, 1). Cell (3, 1) lies between the two ticks, so it is painted only if
    // the stroke fills in the gap.
    MouseEvents::move(canvas(), QPointF(70, 20), button);
    m_ticks->tick();
    MouseEvents::release(canvas(), QPointF(70, 20), button);

    // The cell passed over between the two ticks is painted too.
    QCOMPARE(m_state->map.cell(2, 1), 34);
    QCOMPARE(m_state->map.cell(3, 1), 34);
    QCOMPARE(m_state->map.cell(4, 1), 34);
    // Canvas squares at x = 32, 48 and 64 are columns 2, 3 and 4 at 16 pixels per cell.
    QCOMPARE(m_state->mapCanvas.image().copy(32, 16, 16, 16), tile34);
    QCOMPARE(m_state->mapCanvas.image().copy(48, 16, 16, 16), tile34);
    QCOMPARE(m_state->mapCanvas.image().copy(64, 16, 16, 16), tile34);

    // Released: later ticks paint nothing more.
    MouseEvents::move(canvas(), QPointF(100, 20));
    m_ticks->tick();
    // Column 6 (100 / 16 = 6.25) must still be 0.
    QCOMPARE(m_state->map.cell(6, 1), 0);
}

// A click that is over before the first tick (a touchpad's tap) paints the
// pressed cell once, as one step; the ticks after it paint nothing more.
void TestMapPainting::pressAndReleaseBetweenTicksPaintsOnce()
{
    pickTile(34);
    MouseEvents::move(canvas(), QPointF(40, 40));
    // The history count is taken before the press, so the check below shows that the click added
    // exactly one undo step.
    const int stepsBefore = m_state->history.stack().count();
    MouseEvents::press(canvas(), QPointF(40, 40));
    MouseEvents::release(canvas(), QPointF(40, 40));

    // The cell is painted without any tick, by the press and release alone.
    QCOMPARE(m_state->map.cell(2, 2), 34);
    QCOMPARE(m_state->mapCanvas.image().copy(32, 32, 16, 16),
             m_state->map.sheet().image().copy(32, 16, 16, 16));
    QCOMPARE(m_state->history.stack().count(), stepsBefore + 1);

    MouseEvents::move(canvas(), QPointF(100, 40));
    m_ticks->tick();
    QCOMPARE(m_state->map.cell(6, 2), 0);
}

void TestMapPainting::dragPastMapEdgePaintsNothingOutside()
{
    // The map shrinks to 10 x 5 cells, while the grid stays 256 x 128, so there are grid cells
    // outside the map.
    MapSetup::setSize(m_state->map, 10, 5);
    resetMap(*m_state);
    pickTile(34);

    // (150, 40) is cell (9, 2), the map's last column.
    MouseEvents::move(canvas(), QPointF(150, 40));
    MouseEvents::press(canvas(), QPointF(150, 40));
    m_ticks->tick();
    // 170 / 16 = 10.6 is column 10, just past the right edge of the map.
    MouseEvents::move(canvas(), QPointF(170, 40), Qt::LeftButton);
    m_ticks->tick();
    // 90 / 16 = 5.6 is row 5, just below the map's last row, which is 4.
    MouseEvents::move(canvas(), QPointF(150, 90), Qt::LeftButton);
    m_ticks->tick();
    MouseEvents::release(canvas(), QPointF(150, 90));

    QCOMPARE(m_state->map.cell(9, 2), 34);
    QCOMPARE(m_state->map.cell(10, 2), 0);
    QCOMPARE(m_state->map.cell(9, 5), 0);
    // The stroke's way back into the map may paint cells inside it; none
    // outside it is ever painted.
    for (int row = 0; row < Tiles::GridRows; ++row)
        for (int column = 0; column < Tiles::GridColumns; ++column)
            if (column >= 10 || row >= 5)
                QCOMPARE(m_state->map.cell(column, row), 0);
    // The panel names row 5, outside the map: tracking follows the grid, not the map's size.
    QCOMPARE(cursorPanel(), QStringLiteral("Cursor Loc: 9, 5"));
}

// Painting one cell repaints that cell's square of the canvas on screen, not
// the whole visible canvas.
void TestMapPainting::paintedCellAloneIsRepainted()
{
    // The window must be exposed, or no real paint events would reach the recorder.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    pickTile(34);
    const QPointF at(37.5, 20);
    const QRect cell(32, 16, 16, 16);
    PaintRecorder recorder(canvas());
    // The pointer first moves the outline, which repaints around it; that
    // repaint is let through before painting starts.
    MouseEvents::move(canvas(), at);
    // The test waits until the outline's repaint has covered the cell, then clears the record, so
    // the check below sees only what painting caused.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.painted.contains(cell), 10000);
    recorder.painted = QRegion();

    MouseEvents::press(canvas(), at);
    m_ticks->tick();
    MouseEvents::release(canvas(), at);
    m_ticks->tick();

    QCOMPARE(m_state->map.cell(2, 1), 34);
    // The wait lasts until the record equals the cell's square exactly; a whole-canvas repaint
    // would never match.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.painted, QRegion(cell), 10000);
}

// The release went to a dialog that opened while the button was held: the
// next move, made without a button, must not paint.
void TestMapPainting::lostReleaseStopsPainting()
{
    pickTile(34);
    MouseEvents::move(canvas(), QPointF(40, 40));
    // The first tick paints (2, 2), proving the stroke had started.
    MouseEvents::press(canvas(), QPointF(40, 40));
    m_ticks->tick();

    // This move carries no button, which is how the editor sees a release that went elsewhere.
    MouseEvents::move(canvas(), QPointF(100, 40));
    m_ticks->tick();

    QCOMPARE(m_state->map.cell(2, 2), 34);
    QCOMPARE(m_state->map.cell(6, 2), 0);
    // Painting stopped, but tracking did not: the panel follows the pointer to (6, 2).
    QCOMPARE(cursorPanel(), QStringLiteral("Cursor Loc: 6, 2"));
}

// A dialog opened by its shortcut while the button is held takes the release
// with it: painting stops at once, not at the next move.
void TestMapPainting::windowTakingOverStopsPainting()
{
    // The main window must really be active, so the new window's activation is a real change of
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    pickTile(34);
    MouseEvents::move(canvas(), QPointF(40, 40));
    MouseEvents::press(canvas(), QPointF(40, 40));

    // A separate top-level window takes activation away while the button is still held.
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The cell is cleared after the press, so a tick that still painted would show up as tile 34
    // again.
    MapSetup::setCell(m_state->map, 2, 2, 0);
    m_ticks->tick();

    QCOMPARE(m_state->map.cell(2, 2), 0);
}

void TestMapPainting::trackingKeepsLastCellWhenPointerLeaves()
{
    MouseEvents::move(canvas(), QPointF(37.5, 20));
    QEvent leave(QEvent::Leave);
    // A Leave event is sent directly, as when the pointer goes off the canvas.
    QApplication::sendEvent(canvas(), &leave);

    QCOMPARE(cursorPanel(), QStringLiteral("Cursor Loc: 2, 1"));
    // The outline stays on cell (2, 1) at 16 pixels per cell.
    QCOMPARE(outline()->pos(), QPoint(32, 16));
}

void TestMapPainting::scrollBarsMoveCanvas_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QPoint>("canvasAt");
    QTest::newRow("origin") << 0 << 0 << QPoint(0, 0);
    // One horizontal unit is 100 pixels and one vertical unit is 35 pixels.
    QTest::newRow("one unit each") << 1 << 1 << QPoint(-100, -35);
    // 35 × 100 = 3500 and 45 × 35 = 1575; these are the bars' largest values for the start-up map.
    QTest::newRow("largest values") << 35 << 45 << QPoint(-3500, -1575);
}

void TestMapPainting::scrollBarsMoveCanvas()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    bar("horizontalBar")->setValue(horizontal);
    bar("verticalBar")->setValue(vertical);
    QTEST(canvas()->pos(), "canvasAt");
}

void TestMapPainting::arrowStepsMoveByOneUnit()
{
    // An arrow step adds one unit to each bar.
    bar("horizontalBar")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar("verticalBar")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(canvas()->pos(), QPoint(-100, -35));
    // A page step is also one unit, so the canvas moves another 100 pixels.
    bar("horizontalBar")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(canvas()->pos(), QPoint(-200, -35));
    // Without tracking, the value changes only when a dragged slider is released.
    QVERIFY(!bar("horizontalBar")->hasTracking());
    QVERIFY(!bar("verticalBar")->hasTracking());
}

void TestMapPainting::viewportShowsMapThenGrey_data()
{
    QTest::addColumn<QSize>("mapSize");
    QTest::addColumn<QPoint>("steps");
    QTest::addColumn<QSize>("visible");
    // A 10 x 10 map is 160 × 160 pixels.
    QTest::newRow("10 x 10 map") << QSize(10, 10) << QPoint(0, 0) << QSize(160, 160);
    // One step hides 100 pixels, leaving 160 - 100 = 60 pixels visible.
    QTest::newRow("one step right") << QSize(10, 10) << QPoint(1, 0) << QSize(60, 160);
    // At two steps, 160 - 200 is below zero, so no map is visible.
    QTest::newRow("two steps right") << QSize(10, 10) << QPoint(2, 0) << QSize(0, 160);
    // The start-up map draws at 255 × 16 = 4080 by 127 × 16 = 2032 pixels. At the largest scroll,
    // 580 by 457 pixels remain.
    QTest::newRow("start-up map at the far corner")
        << QSize(255, 127) << QPoint(35, 45) << QSize(4080 - 3500, 2032 - 1575);
}

// What the viewport shows: the visible part of the map from its inner
// top-left corner, grey beyond it.
void TestMapPainting::viewportShowsMapThenGrey()
{
    QFETCH(QSize, mapSize);
    QFETCH(QPoint, steps);
    QFETCH(QSize, visible);
    MapSetup::setSize(m_state->map, static_cast<std::int16_t>(mapSize.width()), static_cast<std::int16_t>(mapSize.height()));
    resetMap(*m_state);
    bar("horizontalBar")->setValue(steps.x());
    bar("verticalBar")->setValue(steps.y());
    // Pending repaints run, so the grab shows the new size and position.
    QCoreApplication::processEvents();

    const QImage view =
        m_window->findChild<QWidget *>(QStringLiteral("viewport"))->grab().toImage();
    const QRgb grey = qRgb(128, 128, 128);
    constexpr int Border = 2;
    const int right = Border + visible.width();
    const int bottom = Border + visible.height();
    if (visible.width() > 0) {
        // The last visible map column and row are map pixels, checked just inside the visible
        // area's far edges.
        QVERIFY(view.pixel(right - 1, Border) != grey);
        QVERIFY(view.pixel(Border, bottom - 1) != grey);
        QCOMPARE(view.pixel(Border, bottom), grey);
    }
    // The first pixel past the map's width is grey; when no map is visible, this is the first
    // pixel inside the frame.
    QCOMPARE(view.pixel(right, Border), grey);
}

void TestMapPainting::jumpButtons()
{
    const auto click = [this](const char *name) {
        m_window->findChild<QPushButton *>(QLatin1String(name))->click();
    };
    bar("horizontalBar")->setValue(7);
    bar("verticalBar")->setValue(9);

    click("topButton");
    // Top resets only the vertical bar, so the canvas keeps its 7 × 100 = 700 pixel horizontal
    // offset.
    QCOMPARE(canvas()->pos(), QPoint(-700, 0));
    QCOMPARE(bar("verticalBar")->value(), 0);

    bar("verticalBar")->setValue(9);
    click("leftButton");
    // Left resets only the horizontal bar, so the canvas keeps its 9 × 35 = 315 pixel vertical
    // offset.
    QCOMPARE(canvas()->pos(), QPoint(0, -315));
    QCOMPARE(bar("horizontalBar")->value(), 0);

    bar("horizontalBar")->setValue(7);
    click("homeButton");
    QCOMPARE(canvas()->pos(), QPoint(0, 0));
    QCOMPARE(bar("horizontalBar")->value(), 0);
    QCOMPARE(bar("verticalBar")->value(), 0);
}

QTEST_MAIN(TestMapPainting)
#include "tst_mappainting.moc"

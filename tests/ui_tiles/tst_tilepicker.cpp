// SPDX-License-Identifier: MIT
#include "core/state/EditorState.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "ui/main/MainWindow.h"
#include "ui/tiles/TilePicker.h"

#include <QAction>
#include <QLabel>
#include <QTest>

// Each test function gets its own editor, built in init() and destroyed in cleanup(). The sheet is
// 512 x 128 pixels of 16-pixel tiles, which makes 32 columns by 8 rows. A tile's number is row *
// 32 + column, so the point (37, 20) lies in column 2, row 1, which is tile 34 at (32, 16).
class TestTilePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init() before each test function, so every test starts from a new start-up
    // editor and no selection, stamp or visibility leaks from one test to the next.
    void init();
    // m_state and m_window point into m_editor, so they dangle once it is reset here until the
    // next init() sets them again.
    void cleanup();

    void layout();
    void outlineFollowsPointer_data();
    void outlineFollowsPointer();
    void pressSelectsTrackedTile_data();
    void pressSelectsTrackedTile();
    void pressWithoutMovementSelectsTileZero();
    void dragBeyondSheetMovesOutlineOnly();
    void pressAfterDragBeyondSheetSelectsPressedTile();
    void closeBoxOnlyHides();
    void shiftDragMakesAStamp_data();
    void shiftDragMakesAStamp();

private:
    // The sheet is looked up by object name on every call instead of being cached, so each test
    // sees the widget of its own fixture.
    QWidget *sheet() const
    {
        return m_window->picker().findChild<QWidget *>(QStringLiteral("tileSheet"));
    }
    // The outline is a child of the sheet, so its pos() and geometry() are in sheet pixels, which
    // is what the expected points below assume.
    QWidget *outline() const
    {
        return sheet()->findChild<QWidget *>(QStringLiteral("tileOutline"));
    }

    std::unique_ptr<EditorFixture> m_editor;
    EditorState *m_state = nullptr;
    MainWindow *m_window = nullptr;
};

void TestTilePicker::init()
{
    m_editor = std::make_unique<EditorFixture>();
    m_state = &m_editor->state;
    m_window = &m_editor->window;
}

void TestTilePicker::cleanup()
{
    m_editor.reset();
}

void TestTilePicker::layout()
{
    TilePicker &picker = m_window->picker();
    // These fixed sizes pin the picker's layout. The sheet fills exactly 512 x 128, one pixel per
    // sheet pixel, and the caption and the 16-pixel preview sit to its right.
    QCOMPARE(picker.size(), QSize(579, 130));
    QCOMPARE(sheet()->geometry(), QRect(0, 0, 512, 128));
    QCOMPARE(picker.findChild<QWidget *>(QStringLiteral("brushPreview"))->geometry(),
             QRect(536, 72, 16, 17));
    const auto *label = picker.findChild<QLabel *>(QStringLiteral("selectedCaption"));
    QCOMPARE(label->geometry(), QRect(520, 32, 49, 25));
    QCOMPARE(label->text(), QStringLiteral("Selected Tile"));
}

void TestTilePicker::outlineFollowsPointer_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("outlineAt");
    QTest::addColumn<QString>("number");
    QTest::newRow("origin") << QPointF(0, 0) << QPoint(0, 0) << "No. 0";
    // The last pixel (511, 127) falls in column 31, row 7, so it is tile 7 * 32 + 31 = 255, with
    // the outline at (31 * 16, 7 * 16).
    QTest::newRow("last pixel") << QPointF(511, 127) << QPoint(496, 112) << "No. 255";
    QTest::newRow("tile 34") << QPointF(37, 20) << QPoint(32, 16) << "No. 34";
}

void TestTilePicker::outlineFollowsPointer()
{
    QFETCH(QPointF, position);
    QFETCH(QPoint, outlineAt);
    // A move alone positions the outline and updates the number label; no button is needed.
    MouseEvents::move(sheet(), position);
    QCOMPARE(outline()->pos(), outlineAt);
    QTEST(m_window->picker().findChild<QLabel *>(QStringLiteral("pointerNumber"))->text(),
          "number");
}

void TestTilePicker::pressSelectsTrackedTile_data()
{
    // Every button selects the same way; the three rows check that no button is treated
    // differently.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestTilePicker::pressSelectsTrackedTile()
{
    QFETCH(Qt::MouseButton, button);
    // The move comes first because a press picks the tile the pointer was last tracked over.
    MouseEvents::move(sheet(), QPointF(37, 20));
    MouseEvents::press(sheet(), QPointF(37, 20), button);

    QCOMPARE(m_state->selectedTile, 34);
    QCOMPARE(m_state->selectedTileX, 32);
    QCOMPARE(m_state->selectedTileY, 16);
    QCOMPARE(m_window->picker().findChild<QLabel *>(QStringLiteral("selectedNumber"))->text(),
             QStringLiteral("No. 34"));
    // The preview's top-left 16 x 16 block must equal tile 34's block in the sheet. The inequality
    // below rules out a preview that still shows tile 0 and matches only by chance.
    QCOMPARE(m_state->brushPreview.image().copy(0, 0, 16, 16),
             m_state->map.sheet().image().copy(32, 16, 16, 16));
    QVERIFY(m_state->brushPreview.image().copy(0, 0, 16, 16) !=
            m_state->map.sheet().image().copy(0, 0, 16, 16));
}

void TestTilePicker::pressWithoutMovementSelectsTileZero()
{
    // 99 is planted first so the test proves the press writes 0 and does not just keep the old
    // value.
    m_state->selectedTile = 99;
    // Without a prior move, the press at (300, 100), which would be tile 6 * 32 + 18 = 210, still
    // yields tile 0.
    MouseEvents::press(sheet(), QPointF(300, 100));
    QCOMPARE(m_state->selectedTile, 0);
    QCOMPARE(m_state->brushPreview.image().copy(0, 0, 16, 16),
             m_state->map.sheet().image().copy(0, 0, 16, 16));
}

void TestTilePicker::dragBeyondSheetMovesOutlineOnly()
{
    MouseEvents::move(sheet(), QPointF(37, 20));
    MouseEvents::press(sheet(), QPointF(37, 20));
    // Outside the sheet the outline still moves, snapped by division that truncates toward zero.
    // -15 / 16 gives column 0, so x is 0, and -3 gives row 0.
    MouseEvents::move(sheet(), QPointF(-15, -3), Qt::LeftButton);
    QCOMPARE(outline()->pos(), QPoint(0, 0));
    MouseEvents::move(sheet(), QPointF(-17, 600), Qt::LeftButton);
    // -17 / 16 truncates to -1, so x is -16, and 600 / 16 is 37, so y is 592. The outline is not
    // clamped to the sheet.
    QCOMPARE(outline()->pos(), QPoint(-16, 592));
    MouseEvents::release(sheet(), QPointF(-17, 600));
    // Releasing outside the sheet keeps the tile chosen by the press; the drag changes only the
    // outline.
    QCOMPARE(m_state->selectedTile, 34);
}

// After a drag released beyond the sheet, a press that no movement over the
// sheet preceded (the window came up under a resting pointer) must still
// select a tile of the sheet, the one pressed.
void TestTilePicker::pressAfterDragBeyondSheetSelectsPressedTile()
{
    // The drag ends at (600, 200), past both edges, so the tracked tile is left outside the sheet
    // when the second press comes.
    MouseEvents::move(sheet(), QPointF(5, 5));
    MouseEvents::press(sheet(), QPointF(5, 5));
    MouseEvents::move(sheet(), QPointF(600, 200), Qt::LeftButton);
    MouseEvents::release(sheet(), QPointF(600, 200));

    MouseEvents::press(sheet(), QPointF(37, 20));

    QCOMPARE(m_state->selectedTile, 34);
    QCOMPARE(m_state->brushPreview.image().copy(0, 0, 16, 16),
             m_state->map.sheet().image().copy(32, 16, 16, 16));
    // The outline jumps back to the pressed tile even though no move over the sheet came before
    // the press.
    QCOMPARE(outline()->pos(), QPoint(32, 16));
}

void TestTilePicker::closeBoxOnlyHides()
{
    // The window has to be shown before the action can show the picker as a visible window.
    m_window->show();
    QAction *showTiles = m_window->findChild<QAction *>(QStringLiteral("showTilesAction"));
    showTiles->trigger();
    MouseEvents::move(sheet(), QPointF(37, 20));
    MouseEvents::press(sheet(), QPointF(37, 20));

    // close() returning true means the close was accepted, and the picker is hidden but kept.
    // Triggering the action again then brings back the same widget with its selection and outline
    // intact.
    QVERIFY(m_window->picker().close());
    QVERIFY(!m_window->picker().isVisible());
    showTiles->trigger();

    QVERIFY(m_window->picker().isVisible());
    QCOMPARE(m_state->selectedTile, 34);
    QCOMPARE(outline()->pos(), QPoint(32, 16));
}

void TestTilePicker::shiftDragMakesAStamp_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("atRelease");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("stamp");
    // Stamps start from tile (2, 1). Ending at (5, 3) spans columns 2 to 5 and rows 1 to 3, which
    // gives 4 x 3 tiles.
    QTest::newRow("left, down and right")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(5, 3)
        << QSize(4, 3);
    // Dragging up and left to (0, 0) spans columns 0 to 2 and rows 0 to 1, which gives 3 x 2. The
    // press tile need not be the top-left one.
    QTest::newRow("right button, up and left")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 0)
        << QSize(3, 2);
    // The target (40, 12) lies past the 32 x 8 grid. Clipping keeps columns 2 to 31 and rows 1 to
    // 7, which gives 30 x 7.
    QTest::newRow("past the sheet's edge: clipped")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(40, 12)
        << QSize(30, 7);
    // The modifiers that count are the ones held at the release, so letting Shift go before the
    // release gives a single-tile pick. An empty QSize marks the rows where no stamp is expected.
    QTest::newRow("Shift let go before the release: a plain pick")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::NoModifier) << QPoint(5, 3) << QSize();
    QTest::newRow("released over the pressed tile: a plain pick")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(2, 1) << QSize();
}

// A Shift press picks its tile as a plain press does; the release over
// another tile with Shift held makes the rectangle between them a stamp,
// framed by the outline, with its top-left tile in the preview.
void TestTilePicker::shiftDragMakesAStamp()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, atRelease);
    QFETCH(QPoint, to);
    QFETCH(QSize, stamp);
    // Both points sit 3 pixels inside their tiles, so truncating division maps them back to whole
    // tiles (2, 1) and to.
    const QPointF from(2 * 16 + 3, 1 * 16 + 3);
    const QPointF end = QPointF(to * 16) + QPointF(3, 3);
    MouseEvents::move(sheet(), from);
    MouseEvents::press(sheet(), from, button, Qt::ShiftModifier);
    QCOMPARE(m_state->selectedTile, 34);
    // The move before the release is what updates the tracked tile the release is judged against.
    MouseEvents::move(sheet(), end, button, Qt::ShiftModifier);
    MouseEvents::release(sheet(), end, button, atRelease);

    if (stamp.isEmpty()) {
        QVERIFY(!m_state->hasStamp());
        QCOMPARE(m_state->selectedTile, 34);
        return;
    }
    QVERIFY(m_state->hasStamp());
    QCOMPARE(m_state->brush().size(), stamp);
    // The stamp's top-left tile is the smaller coordinate of the press tile (2, 1) and the release
    // tile on each axis.
    const QPoint topLeft(std::min(2, to.x()), std::min(1, to.y()));
    QCOMPARE(m_state->brush().at(0, 0), Tiles::tileAt(topLeft.x(), topLeft.y()));
    QCOMPARE(m_state->selectedTile, Tiles::tileAt(topLeft.x(), topLeft.y()));
    // The outline grows to the whole stamp. A 4 x 3 stamp from (2, 1) frames the rectangle at (32,
    // 16) with a size of 64 x 48.
    QCOMPARE(outline()->geometry(), QRect(topLeft * 16, stamp * 16));
    QCOMPARE(m_state->brushPreview.image().copy(0, 0, 16, 16),
             m_state->map.sheet().image().copy(QRect(topLeft * 16, QSize(16, 16))));
    QCOMPARE(m_window->picker().findChild<QLabel *>(QStringLiteral("selectedNumber"))->text(),
             QStringLiteral("No. %1").arg(Tiles::tileAt(topLeft.x(), topLeft.y())));

    // A plain press afterwards picks one tile again.
    MouseEvents::press(sheet(), from);
    // A press and release with no Shift and no movement ends the stamp, and the outline shrinks
    // back to one tile.
    MouseEvents::release(sheet(), from);
    QVERIFY(!m_state->hasStamp());
    QCOMPARE(outline()->size(), QSize(16, 16));
}

QTEST_MAIN(TestTilePicker)
#include "tst_tilepicker.moc"

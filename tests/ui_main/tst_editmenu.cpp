// SPDX-License-Identifier: MIT
// The Edit menu: its captions, keys and enabled states follow the history,
// and undo while a button is held on the canvas ends the stroke first.
#include "core/state/EditorState.h"
#include "core/edit/MapCommands.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/PaintTicks.h"
#include "ui/main/MainWindow.h"

#include <QScrollBar>
#include <QTest>

namespace {
// Long enough for the 1 ms painting timer to tick several times.
} // namespace

// Each slot gets a fresh, shown editor from init and loses it in cleanup, so history, selected
// tile and scroll positions never carry over between tests.
class TestEditMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void itemsFollowDoUndoRedo();
    void keysUndoAndRedo_data();
    void keysUndoAndRedo();
    void undoWhileButtonHeldEndsTheStroke();
    void viewFollowsOnlyStepsThatResize();

private:
    QAction *action(const char *name) const { return m_editor->find<QAction>(name); }
    QWidget *canvas() const { return m_editor->find<QWidget>("mapCanvas"); }
    // Checks caption and enabled state of both history items together; a failing QCOMPARE returns
    // only from this helper, so the calling test keeps running after marking the failure.
    void expectItems(const QString &undo, bool canUndo, const QString &redo, bool canRedo) const
    {
        QCOMPARE(action("undoAction")->text(), undo);
        QCOMPARE(action("undoAction")->isEnabled(), canUndo);
        QCOMPARE(action("redoAction")->text(), redo);
        QCOMPARE(action("redoAction")->isEnabled(), canRedo);
    }

    // Held by pointer so cleanup can destroy the whole editor and init can build a new one.
    std::unique_ptr<EditorFixture> m_editor;
};

void TestEditMenu::init()
{
    m_editor = std::make_unique<EditorFixture>();
    // The window must be shown so that keyboard tests can wait for it to become active.
    m_editor->window.show();
}

void TestEditMenu::cleanup()
{
    m_editor.reset();
}

void TestEditMenu::itemsFollowDoUndoRedo()
{
    // QList comparison is element by element, so redo's bindings must also come in this order:
    // Ctrl+Y first, then Ctrl+Shift+Z.
    QCOMPARE(action("undoAction")->shortcuts(),
             QList<QKeySequence>{QKeySequence::fromString(QStringLiteral("Ctrl+Z"))});
    QCOMPARE(action("redoAction")->shortcuts(),
             (QList<QKeySequence>{QKeySequence::fromString(QStringLiteral("Ctrl+Y")),
                                  QKeySequence::fromString(QStringLiteral("Ctrl+Shift+Z"))}));
    // With an empty history neither caption names a step, and both items are disabled.
    expectItems(QStringLiteral("&Undo"), false, QStringLiteral("&Redo"), false);

    m_editor->trigger("fillMapAction");
    expectItems(QStringLiteral("&Undo Fill Map"), true, QStringLiteral("&Redo"), false);

    // Clear Map asks for confirmation; the queued Yes lets the step go through and land in the
    // history.
    m_editor->host.messageBox.answers = {MessageBox::Answer::Yes};
    m_editor->trigger("clearMapAction");
    expectItems(QStringLiteral("&Undo Clear Map"), true, QStringLiteral("&Redo"), false);

    m_editor->trigger("undoAction");
    expectItems(QStringLiteral("&Undo Fill Map"), true, QStringLiteral("&Redo Clear Map"), true);
    m_editor->trigger("undoAction");
    expectItems(QStringLiteral("&Undo"), false, QStringLiteral("&Redo Fill Map"), true);

    m_editor->trigger("redoAction");
    expectItems(QStringLiteral("&Undo Fill Map"), true, QStringLiteral("&Redo Clear Map"), true);

    // A new step drops what could be redone.
    m_editor->trigger("fillMapAction");
    expectItems(QStringLiteral("&Undo Fill Map"), true, QStringLiteral("&Redo"), false);
}

void TestEditMenu::keysUndoAndRedo_data()
{
    // Each row supplies one redo binding; undo is always pressed as Ctrl+Z.
    QTest::addColumn<Qt::KeyboardModifiers>("redoModifiers");
    QTest::addColumn<int>("redoKey");
    QTest::newRow("Ctrl+Y") << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << (Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

void TestEditMenu::keysUndoAndRedo()
{
    QFETCH(Qt::KeyboardModifiers, redoModifiers);
    QFETCH(int, redoKey);
    MainWindow &window = m_editor->window;
    // Key clicks go to the window, so its shortcuts fire only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    EditorState &state = m_editor->state;
    state.selectedTile = 7;
    // The fill is applied straight to the state rather than through the action, yet Ctrl+Z must
    // still undo it.
    MapCommands::fillMap(state);

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(state.map.cell(100, 100), 0);
    QTest::keyClick(&window, Qt::Key(redoKey), redoModifiers);
    QCOMPARE(state.map.cell(100, 100), 7);
}

void TestEditMenu::undoWhileButtonHeldEndsTheStroke()
{
    EditorState &state = m_editor->state;
    state.selectedTile = 5;
    // Painting is applied on timer ticks, so each tick() lets pending mouse input reach the map.
    PaintTicks ticks(&m_editor->window);
    MouseEvents::move(canvas(), QPointF(20, 20));
    // With 16-pixel cells, x=20 falls in column 1 and x=52 in column 3, so one drag marks both
    // cells.
    MouseEvents::press(canvas(), QPointF(20, 20));
    ticks.tick();
    MouseEvents::move(canvas(), QPointF(52, 20), Qt::LeftButton);
    ticks.tick();
    QCOMPARE(state.map.cell(1, 1), 5);
    QCOMPARE(state.map.cell(3, 1), 5);
    QCOMPARE(action("undoAction")->text(), QStringLiteral("&Undo Paint"));

    m_editor->trigger("undoAction");
    // This tick still has the button down; the stroke must stay undone instead of being painted
    // again.
    ticks.tick();

    // The whole stroke is gone, and the held button paints no more.
    QCOMPARE(state.map.cell(1, 1), 0);
    QCOMPARE(state.map.cell(3, 1), 0);
    expectItems(QStringLiteral("&Undo"), false, QStringLiteral("&Redo Paint"), true);
    // Released only after the checks, so the undo above really happened mid-stroke.
    MouseEvents::release(canvas(), QPointF(52, 20));
}

void TestEditMenu::viewFollowsOnlyStepsThatResize()
{
    EditorState &state = m_editor->state;
    auto *horizontal = m_editor->find<QScrollBar>("horizontalBar");
    auto *vertical = m_editor->find<QScrollBar>("verticalBar");
    // Moves both bars away from zero so a reset after a resize shows up.
    const auto scrollAway = [&] {
        horizontal->setValue(20);
        vertical->setValue(7);
    };

    MapCommands::fillMap(state);
    scrollAway();
    m_editor->trigger("undoAction");
    // Undoing a step that keeps the map size leaves the scroll position alone.
    QCOMPARE(horizontal->value(), 20);
    QCOMPARE(vertical->value(), 7);

    // Resizes to 30 by 20; undoing restores the earlier size and resets the view.
    MapCommands::applyResize(state, {30, 20});
    scrollAway();
    m_editor->trigger("undoAction");
    QCOMPARE(horizontal->value(), 0);
    QCOMPARE(vertical->value(), 0);
    QCOMPARE(canvas()->pos(), QPoint(0, 0));
    QCOMPARE(canvas()->size(), QSize(4080, 2032));

    scrollAway();
    m_editor->trigger("redoAction");
    QCOMPARE(horizontal->value(), 0);
    QCOMPARE(vertical->value(), 0);
    // 480 by 320 for a 30 by 20 map gives the 16 pixels per cell used by the painting test.
    QCOMPARE(canvas()->size(), QSize(480, 320));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"

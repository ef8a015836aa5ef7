// SPDX-License-Identifier: MIT
// The unsaved-changes question: when the map counts as changed, which
// commands ask before they replace it or end the editor, and what each answer
// does.
#include "core/edit/MapCommands.h"
#include "core/edit/TilePicking.h"
#include "core/state/EditorState.h"
#include "mapfile/MapFileFormat.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/FileDrop.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/PaintTicks.h"
#include "tests/support/TestFiles.h"
#include "ui/main/UnsavedChanges.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using Answer = MessageBox::Answer;
using Buttons = MessageBox::Buttons;

// The title with no mark; the tests compare against it for an unchanged map and against it with a
// trailing '*' for a changed one.
const QString Title = QStringLiteral("Tesselwick (v1.0) - Quorvane Labs");

// The title as the window manager shows it, with Qt's mark put in or left out.
QString shownTitle(QWidget &window)
{
    // winId() creates the native window, so windowHandle() is no longer null and the title read
    // next is the one the platform window carries.
    window.winId();
    // The QWindow title is read rather than QWidget::windowTitle(), because the widget keeps the
    // placeholder, while the window handle holds the text with the mark already resolved.
    return window.windowHandle()->title();
}

// The editor with a changed map: one Fill Map step with tile 7.
struct ChangedEditor : EditorFixture
{
    ChangedEditor()
    {
        state.selectedTile = 7;
        // fillMap fills with state.selectedTile, so tile 7 must be chosen first; that one history
        // step is what makes the window modified.
        MapCommands::fillMap(state);
    }

    // Only boxes with Save, Discard and Cancel are counted, so other boxes are left out, such as
    // the save-failure notice in failedSaveCancelsTheQuit, where asked holds three boxes but this
    // returns 2.
    int questionsAsked() const
    {
        return int(std::count_if(host.messageBox.asked.cbegin(), host.messageBox.asked.cend(),
                                 [](const auto &asked) {
                                     return asked.buttons == Buttons::SaveDiscardCancel;
                                 }));
    }
};

// A stroke with the mouse over two cells of row 1, a tick on each, as the
// user paints: one step of the history.
void stroke(EditorFixture &editor, PaintTicks &ticks, int column, int tile)
{
    // A tile number maps to a sheet cell of 32 columns: tile 34 picks {2, 1}, tile 9 picks {9, 0}.
    TilePicking::pickTile(editor.state, {tile % 32, tile / 32});
    auto *canvas = editor.find("mapCanvas");
    // y 24 is the middle of row 1 (pixels 16 to 31); for column 2 the points are (40, 24) and (56,
    // 24), the centres of cells 2 and 3.
    const QPointF first(column * 16 + 8, 24);
    const QPointF second = first + QPointF(16, 0);
    MouseEvents::move(canvas, first);
    MouseEvents::press(canvas, first);
    // The tick after the press paints the first cell and the tick after the move paints the
    // second; the release then ends the stroke as a single step.
    ticks.tick();
    MouseEvents::move(canvas, second, Qt::LeftButton);
    ticks.tick();
    MouseEvents::release(canvas, second);
}

} // namespace

Q_DECLARE_METATYPE(MessageBox::Answer)

class TestUnsavedChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markFollowsTheHistory();
    void markGoesBackToTheCleanState_data();
    void markGoesBackToTheCleanState();
    void everyPathAsks_data();
    void everyPathAsks();
    void failedSaveCancelsTheQuit();
    void wholeMapCommandsDoNotAsk_data();
    void wholeMapCommandsDoNotAsk();
};

void TestUnsavedChanges::markFollowsTheHistory()
{
    EditorFixture editor;
    editor.window.show();
    QCOMPARE(shownTitle(editor.window), Title);
    QVERIFY(!editor.window.isWindowModified());

    editor.state.selectedTile = 7;
    MapCommands::fillMap(editor.state);
    // The Fill Map step alone marks the window; the title gains the '*' right away.
    QVERIFY(editor.window.isWindowModified());
    QCOMPARE(shownTitle(editor.window), Title + QLatin1Char('*'));

    // Back at the start the map is unchanged again; forward it is changed.
    editor.state.history.undo();
    QCOMPARE(shownTitle(editor.window), Title);
    editor.state.history.redo();
    QVERIFY(editor.window.isWindowModified());

    // Saving makes the map as it stands the unchanged one.
    QTemporaryDir folder;
    editor.host.fileDialog.answers = {folder.filePath(QStringLiteral("saved.map"))};
    editor.trigger("saveMapAction");
    QCOMPARE(shownTitle(editor.window), Title);
    // Saving moved the unchanged point to after the fill, so undoing the fill now counts as a
    // change.
    editor.state.history.undo();
    QVERIFY(editor.window.isWindowModified());

    // So does loading a file.
    editor.host.fileDialog.answers = {folder.filePath(QStringLiteral("saved.map"))};
    // The map is modified after the undo, so Load Map asks first; no answer is queued here.
    editor.trigger("loadMapAction");
    QCOMPARE(editor.host.messageBox.asked.size(), 1); // the question, nothing else
    QVERIFY(!editor.window.isWindowModified());
    // The loaded file holds the map as it was saved, filled with tile 7, not the undone blank map.
    QCOMPARE(editor.state.map.cell(0, 0), 7);
}

void TestUnsavedChanges::markGoesBackToTheCleanState_data()
{
    QTest::addColumn<QString>("cleanBy");
    QTest::newRow("start-up") << QStringLiteral("start-up");
    QTest::newRow("New Map") << QStringLiteral("new map");
    QTest::newRow("Load Map") << QStringLiteral("load map");
    QTest::newRow("Save Map") << QStringLiteral("save map");
}

// Strokes painted after the map was last unchanged, then undone one by one:
// the mark stays until the last of them is undone, goes with it, and comes
// back with a redo or an undo past that state.
void TestUnsavedChanges::markGoesBackToTheCleanState()
{
    QFETCH(QString, cleanBy);
    EditorFixture editor;
    PaintTicks ticks(&editor.window);
    editor.window.show();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clean.map"));

    // Every case but start-up paints a step before its clean point, so the history already holds
    // something when that point is set.
    if (cleanBy != QLatin1String("start-up"))
        stroke(editor, ticks, 1, 9);
    if (cleanBy == QLatin1String("new map")) {
        // Replacing the map with a new 40 x 25 one must leave the title unmarked, as checked
        // below.
        MapCommands::applyNewMap(editor.state, {40, 25});
    } else if (cleanBy == QLatin1String("load map")) {
        TestFiles::write(path, MapFile::encode(editor.state.map));
        // This stroke changes the map after the file was written, so Load Map asks, and Discard
        // lets it load the file back.
        stroke(editor, ticks, 5, 11);
        editor.host.messageBox.answers = {Answer::Discard};
        editor.host.fileDialog.answers = {path};
        editor.trigger("loadMapAction");
    } else if (cleanBy == QLatin1String("save map")) {
        editor.host.fileDialog.answers = {path};
        editor.trigger("saveMapAction");
    }
    QCOMPARE(shownTitle(editor.window), Title);
    const QByteArray clean = MapFile::encode(editor.state.map);
    // Holds whether the history keeps steps below the unchanged point; at start-up the index is 0,
    // so there is no undo past it to check.
    const bool stepsBefore = editor.state.history.stack().index() > 0;

    stroke(editor, ticks, 2, 34);
    QCOMPARE(shownTitle(editor.window), Title + QLatin1Char('*'));
    stroke(editor, ticks, 7, 35);
    editor.trigger("undoAction");
    QCOMPARE(shownTitle(editor.window), Title + QLatin1Char('*'));
    editor.trigger("undoAction");
    // Two undos bring the map back byte for byte to the unchanged one, and the mark goes with
    // them.
    QCOMPARE(MapFile::encode(editor.state.map), clean);
    QCOMPARE(shownTitle(editor.window), Title);

    editor.trigger("redoAction");
    QCOMPARE(shownTitle(editor.window), Title + QLatin1Char('*'));
    editor.trigger("undoAction");
    QCOMPARE(shownTitle(editor.window), Title);
    if (stepsBefore) {
        editor.trigger("undoAction");
        // Undoing past the unchanged state is a change again, so the mark comes back.
        QCOMPARE(shownTitle(editor.window), Title + QLatin1Char('*'));
    }
}

void TestUnsavedChanges::everyPathAsks_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("goesOn");
    const QStringList commands = {
        QStringLiteral("exit"),
        QStringLiteral("close box"),
        QStringLiteral("new map"),
        QStringLiteral("load map"),
        QStringLiteral("open file"),
        QStringLiteral("drop"),
    };
    // Each command gives three rows: Save and Discard go on past the question and Cancel stops it,
    // so six commands make 18 rows.
    for (const QString &command : commands) {
        const QByteArray name = command.toLatin1();
        QTest::newRow((name + ", save").constData()) << command << Answer::Save << true;
        QTest::newRow((name + ", discard").constData()) << command << Answer::Discard << true;
        QTest::newRow((name + ", cancel").constData()) << command << Answer::Cancel << false;
    }
}

void TestUnsavedChanges::everyPathAsks()
{
    QFETCH(QString, command);
    QFETCH(Answer, answer);
    QFETCH(bool, goesOn);

    ChangedEditor editor;
    editor.window.show();
    const QByteArray changed = MapFile::encode(editor.state.map);
    QTemporaryDir folder;
    const QString savedPath = folder.filePath(QStringLiteral("kept.map"));
    editor.host.messageBox.answers = {answer};
    // Save names a file; a Load Map that goes on is then cancelled.
    editor.host.fileDialog.answers = {savedPath};
    ModalAnswerer answerer; // rejects the New Map dialog

    // A map file to open by its name.
    const QString otherPath = folder.filePath(QStringLiteral("other.map"));
    QByteArray other = changed;
    // One byte differs from the changed map, so opened() can tell the file was loaded and not
    // merely kept.
    other[100] = char(42);
    TestFiles::write(otherPath, other);
    const auto opened = [&] { return MapFile::encode(editor.state.map) == other; };

    // Each command, and how to tell that it went on past the question.
    const auto trigger = [&](const char *action) { return [&editor, action] { editor.trigger(action); }; };
    // Maps each command to a pair: how to run it, and how to tell afterwards whether it went on
    // past the question.
    const QHash<QString, std::pair<std::function<void()>, std::function<bool()>>> commands = {
        {QStringLiteral("exit"), {trigger("exitAction"), [&] { return !editor.window.isVisible(); }}},
        {QStringLiteral("close box"),
         {[&] { editor.window.close(); }, [&] { return !editor.window.isVisible(); }}},
        {QStringLiteral("new map"),
         {trigger("newMapAction"),
          [&] { return answerer.closed.value(QStringLiteral("NewMapDialog")) == 1; }}},
        {QStringLiteral("load map"),
         {trigger("loadMapAction"),
          [&] {
              return std::any_of(editor.host.fileDialog.shown.cbegin(),
                                 editor.host.fileDialog.shown.cend(), [](const auto &shown) {
                                     return shown.title == QStringLiteral("Load Map");
                                 });
          }}},
        {QStringLiteral("open file"), {[&] { editor.window.openFile(otherPath); }, opened}},
        {QStringLiteral("drop"),
         {[&] {
              dropFile(editor.window, otherPath);
              // The drop is handled only once the event loop runs, so the check waits up to five
              // seconds for the question.
              QTRY_COMPARE_WITH_TIMEOUT(editor.questionsAsked(), 1, 5000);
          },
          opened}},
    };
    // value() returns a copy; binding it with const auto & keeps that temporary alive until the
    // end of the test.
    const auto &[run, wentOn] = commands.value(command);
    run();

    // Exactly one question is asked whatever the answer, and the check below shows it is the
    // unsaved-changes prompt.
    QCOMPARE(editor.questionsAsked(), 1);
    const auto &asked = editor.host.messageBox.asked.constFirst();
    QCOMPARE(asked.prompt, UnsavedChanges::Prompt);
    QCOMPARE(asked.title, QStringLiteral("Tesselwick"));
    QCOMPARE(wentOn(), goesOn);
    // The kept file exists only when Save was chosen, and then it holds the changed map.
    QCOMPARE(QFileInfo::exists(savedPath), answer == Answer::Save);
    if (answer == Answer::Save)
        QCOMPARE(TestFiles::readAll(savedPath), changed);
    if (!goesOn) {
        // A cancelled command leaves the map and its mark exactly as they were.
        QCOMPARE(MapFile::encode(editor.state.map), changed);
        QVERIFY(editor.window.isWindowModified());
    }
}

void TestUnsavedChanges::failedSaveCancelsTheQuit()
{
    ChangedEditor editor;
    editor.window.show();
    const QByteArray changed = MapFile::encode(editor.state.map);
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.map"));
    // plain.map is an ordinary file, so a path inside it as a folder cannot be written and the
    // save fails.
    TestFiles::write(plain, QByteArray("x"));
    editor.host.messageBox.answers = {Answer::Save};
    editor.host.fileDialog.answers = {plain + QStringLiteral("/a.map")};

    editor.trigger("exitAction");

    QVERIFY(editor.window.isVisible());
    // Two boxes were shown: the question, then the notice that the map could not be saved.
    QCOMPARE(editor.host.messageBox.asked.size(), 2);
    QVERIFY(editor.host.messageBox.asked.at(1).prompt.contains(QStringLiteral("could not be saved")));
    // The quit is cancelled, and the map and the mark stay as they were.
    QCOMPARE(MapFile::encode(editor.state.map), changed);
    QVERIFY(editor.window.isWindowModified());

    // A cancelled Save Map dialog cancels the quit as well.
    editor.host.messageBox.answers = {Answer::Save};
    editor.trigger("exitAction");
    QVERIFY(editor.window.isVisible());
    // Both exits asked their question; the failure notice in between is not counted.
    QCOMPARE(editor.questionsAsked(), 2);
}

void TestUnsavedChanges::wholeMapCommandsDoNotAsk_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("fill map") << QStringLiteral("fillMapAction");
    QTest::newRow("clear map") << QStringLiteral("clearMapAction");
}

void TestUnsavedChanges::wholeMapCommandsDoNotAsk()
{
    QFETCH(QString, action);
    ChangedEditor editor;
    // An answer is queued in case some other box is shown; only the unsaved-changes question
    // counts, and it must never come.
    editor.host.messageBox.answers = {Answer::Yes};
    editor.trigger(action.toLatin1().constData());
    QCOMPARE(editor.questionsAsked(), 0);
    // The whole-map command is one more change on top of the fill, so the mark stays.
    QVERIFY(editor.window.isWindowModified());
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"

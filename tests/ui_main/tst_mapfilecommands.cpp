// SPDX-License-Identifier: MIT
#include "core/state/EditorState.h"
#include "tests/support/MapSetup.h"
#include "host/QtFileDialog.h"
#include "mapfile/MapFileFormat.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/FileFaults.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TestFiles.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Both the Load Map and the Save Map dialog must be shown with exactly this filter text; the tests
// compare it character for character.
const QString MapFilter = QStringLiteral("MAP Files (.map, .prg)|*.map;*.prg|");

// Builds a whole map file of MapFile::FileSize bytes, with the four fixed header bytes first and
// then a pattern set by seed. For example, with seed 3 the byte at 260 is (780 + 1) % 256 = 13, so
// different seeds give files with different contents.
QByteArray mapBytes(int widthByte, int heightByte, int seed = 1)
{
    // Qt::Uninitialized is enough here because the loop below writes every byte.
    QByteArray bytes(MapFile::FileSize, Qt::Uninitialized);
    const char head[] = {char(0x21), char(0x43), char(widthByte), char(heightByte)};
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = i < 4 ? head[i] : char((i * seed + i / 256) % 256);
    return bytes;
}

// The editor as the user sees it, with a scripted user behind its file
// dialog and message boxes.
struct Editor : EditorFixture
{
    // Looks the bar up by object name, such as "horizontalBar" or "verticalBar".
    QScrollBar *scrollBar(const char *name) const { return find<QScrollBar>(name); }
    QWidget *canvas() const { return find<QWidget>("mapCanvas"); }
    // Dereferences the lookup, so a panel name that does not exist crashes the test instead of
    // failing it.
    QString panel(const char *name) const { return find<QLabel>(name)->text(); }
};

// What a command that fails or is cancelled must leave as it was.
struct Snapshot
{
    // Records every part of the state that a failed or cancelled command must not touch: the
    // encoded bytes, the size, the drawn canvas and the Map and Size panel texts.
    explicit Snapshot(const EditorState &state)
        : file(MapFile::encode(state.map)), width(state.map.width()), height(state.map.height()),
          canvas(state.mapCanvas.image()), mapPanel(state.statusText(EditorState::MapPanel)),
          sizePanel(state.statusText(EditorState::SizePanel))
    {
    }
    QByteArray file;
    int width;
    int height;
    QImage canvas;
    QString mapPanel;
    QString sizePanel;
};

// QCOMPARE fails by returning from this helper, so the calling test goes on after a mismatch here;
// the failure is still recorded.
void compareUnchanged(const EditorState &state, const Snapshot &before)
{
    QCOMPARE(MapFile::encode(state.map), before.file);
    QCOMPARE(int(state.map.width()), before.width);
    QCOMPARE(int(state.map.height()), before.height);
    QCOMPARE(state.mapCanvas.image(), before.canvas);
    QCOMPARE(state.statusText(EditorState::MapPanel), before.mapPanel);
    QCOMPARE(state.statusText(EditorState::SizePanel), before.sizePanel);
}

// Runs handle on the next file dialog that comes up modal; a dialog still
// open after five seconds is rejected so the test cannot hang on it.
void whenFileDialogShows(std::function<void(QFileDialog *)> handle)
{
    // The timer has no parent and is deleted only once a file dialog turns up, so a dialog that
    // never opens leaves it polling.
    auto *poll = new QTimer;
    // The timer polls every 10 ms, because the dialog is opened by a blocking call and its timers
    // run inside the dialog's own event loop.
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle] {
        // A modal widget that is not a QFileDialog, such as a message box, gives null here, and
        // polling goes on.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The timer is deleted on the next return to the event loop, so handle runs once for this
        // dialog only.
        poll->deleteLater();
        handle(dialog);
        // The dialog is the timer's context, so the rejection is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(5000, dialog, &QDialog::reject);
    });
    // This must run before the action that opens the dialog, because that action does not return
    // until the dialog closes.
    poll->start();
}

} // namespace

class TestMapFileCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadMapShowsTheFile();
    void loadThenSaveIsByteIdentical();
    void saveMapWritesTheMap();
    void cancelChangesNothing();
    void loadFailureKeepsMap_data();
    void loadFailureKeepsMap();
    void failedSaveKeepsExistingFile();
    void saveAcceptsNewNameAfterLoadTiles();
};

void TestMapFileCommands::loadMapShowsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("forest.map"));
    const QByteArray file = mapBytes(255, 40, 3);
    TestFiles::write(path, file);
    Editor editor;
    // On the numbered sheet each tile number has its own colour, which lets the pixel checks at
    // the end tell which tile was drawn.
    editor.state.map.setSheet(NumberedSheet::sheet());
    // The view is scrolled away from home first, so the load can be seen to reset the bars. At 5
    // and 3 units the canvas sits at (-500, -105): 100 pixels per horizontal unit and 35 per
    // vertical unit.
    editor.scrollBar("horizontalBar")->setValue(5);
    editor.scrollBar("verticalBar")->setValue(3);
    QCOMPARE(editor.canvas()->pos(), QPoint(-500, -105));
    // The scripted dialog hands out its answers in order, one for each dialog shown.
    editor.host.fileDialog.answers = {path};

    editor.trigger("loadMapAction");

    QCOMPARE(editor.host.fileDialog.shown.size(), 1);
    const ScriptedFileDialog::Shown shown = editor.host.fileDialog.shown.constFirst();
    QCOMPARE(shown.mode, FileDialog::Mode::Open);
    QCOMPARE(shown.title, QStringLiteral("Load Map"));
    QCOMPARE(shown.filter, MapFilter);
    QVERIFY(editor.host.messageBox.asked.isEmpty());

    QCOMPARE(int(editor.state.map.width()), 256);
    QCOMPARE(int(editor.state.map.height()), 128);
    // The canvas is 4096 pixels wide, which is 256 columns of 16 pixels each.
    QCOMPARE(editor.state.mapCanvas.size(), QSize(4096, 656));
    QCOMPARE(editor.canvas()->size(), QSize(4096, 656));
    QCOMPARE(editor.panel("mapPanel"), QStringLiteral("Map: forest.map"));
    QCOMPARE(editor.panel("sizePanel"), QStringLiteral("Size: 256x128"));
    QCOMPARE(editor.scrollBar("horizontalBar")->value(), 0);
    QCOMPARE(editor.scrollBar("verticalBar")->value(), 0);
    QCOMPARE(editor.canvas()->pos(), QPoint(0, 0));
    // The cells include the last column and an inner cell, so a misplaced row or column in the
    // load would show up.
    for (const QPoint cell : {QPoint(0, 0), QPoint(100, 20), QPoint(255, 40)}) {
        // Cell data starts after the 4 header bytes, with rows 256 bytes apart whatever the width.
        // For example, (100, 20) is byte 4 + 5120 + 100 = 5224.
        const int tile = quint8(file[4 + cell.y() * 256 + cell.x()]);
        // Adding (8, 8) samples the middle of the 16-pixel cell, away from its edges.
        const QPoint centre = Tiles::cellOrigin(cell.x(), cell.y()) + QPoint(8, 8);
        QCOMPARE(editor.state.mapCanvas.image().pixel(centre), NumberedSheet::tileColour(tile));
    }
}

void TestMapFileCommands::loadThenSaveIsByteIdentical()
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("level1.prg"));
    const QString copy = dir.filePath(QStringLiteral("copy.prg"));
    TestFiles::write(original, mapBytes(10, 5, 11));
    Editor editor;
    // The first answer goes to the Load Map dialog and the second to the Save Map dialog.
    editor.host.fileDialog.answers = {original, copy};

    editor.trigger("loadMapAction");
    editor.trigger("saveMapAction");

    // A load followed by a save must write back the same bytes, header included.
    QCOMPARE(TestFiles::readAll(copy), TestFiles::readAll(original));
    // A 10 x 5 map draws as 10 × 16 by 5 × 16 pixels.
    QCOMPARE(editor.canvas()->size(), QSize(160, 80));
    QCOMPARE(editor.panel("sizePanel"), QStringLiteral("Size: 10x5"));
}

void TestMapFileCommands::saveMapWritesTheMap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.map"));
    // The fresh editor holds the start-up map, with every cell at 0 until the two setCell calls.
    Editor editor;
    MapSetup::setCell(editor.state.map, 2, 3, 77);
    MapSetup::setCell(editor.state.map, 255, 127, 9);
    const Snapshot before(editor.state);
    editor.host.fileDialog.answers = {path};

    editor.trigger("saveMapAction");

    const ScriptedFileDialog::Shown shown = editor.host.fileDialog.shown.constFirst();
    QCOMPARE(shown.mode, FileDialog::Mode::Save);
    QCOMPARE(shown.title, QStringLiteral("Save Map"));
    QCOMPARE(shown.filter, MapFilter);
    // The expected file is the 4 header bytes followed by 32768 cells, which is 256 × 128 bytes,
    // all zero to begin with.
    QByteArray expected = QByteArray("\xFE\x4F\xFF\x7F", 4) + QByteArray(32768, '\0');
    // Cell (2, 3) is at byte 4 + 3 × 256 + 2 = 774.
    expected[4 + 3 * 256 + 2] = char(77);
    // Cell (255, 127) is at byte 4 + 127 × 256 + 255 = 32771, the last byte of the file.
    expected[32771] = char(9);
    QCOMPARE(TestFiles::readAll(path), expected);
    QVERIFY(editor.host.messageBox.asked.isEmpty());
    // Saving must not change the map, the canvas or the status texts.
    compareUnchanged(editor.state, before);
}

// A cancelled Load Map leaves the map on screen, so a save right after it
// writes that map; a cancelled Save Map writes nothing.
void TestMapFileCommands::cancelChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("after-cancel.map"));
    Editor editor;
    MapSetup::setCell(editor.state.map, 5, 5, 123);
    const Snapshot before(editor.state);
    // An empty answer is a cancelled dialog. The answers are: Load cancelled, the first Save
    // cancelled, then the second Save given a path.
    editor.host.fileDialog.answers = {QString(), QString(), path};

    editor.trigger("loadMapAction");
    compareUnchanged(editor.state, before);
    editor.trigger("saveMapAction");
    // The cancelled save must leave the folder empty.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    editor.trigger("saveMapAction");

    // The map still on screen after the cancelled load is the one written.
    QCOMPARE(TestFiles::readAll(path), before.file);
    QVERIFY(editor.host.messageBox.asked.isEmpty());
    compareUnchanged(editor.state, before);
}

void TestMapFileCommands::loadFailureKeepsMap_data()
{
    // Each row supplies a file name and the reason text the error message must give.
    FileFaults::addReadFailureRows();
}

void TestMapFileCommands::loadFailureKeepsMap()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A directory with a map-like name gives a path that exists but cannot be read as a file.
    QDir(dir.path()).mkdir(QStringLiteral("folder.map"));
    const QString first = dir.filePath(QStringLiteral("plain.map"));
    TestFiles::write(first, mapBytes(10, 5, 5));
    TestFiles::write(dir.filePath(QStringLiteral("locked.map")), mapBytes(20, 20));
    // Some rows give an absolute path of their own; the others are names inside the temporary
    // folder.
    const QString path = QDir::isAbsolutePath(name) ? name : dir.filePath(name);
    // On accounts that can read any file, such as root, removing permissions has no effect, so
    // that row is skipped rather than failed.
    if (name == QStringLiteral("locked.map") && !FileFaults::makeUnreadable(path))
        QSKIP("permissions do not stop this user from reading");
    Editor editor;
    // The first answer loads plain.map, so there is a known map in place; the second answer is the
    // failing path.
    editor.host.fileDialog.answers = {first, path};
    editor.trigger("loadMapAction");
    // The view is scrolled after the good load, so the test can check that the failed load does
    // not reset it.
    editor.scrollBar("horizontalBar")->setValue(2);
    const Snapshot before(editor.state);

    editor.trigger("loadMapAction");

    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    const ScriptedMessageBox::Asked asked = editor.host.messageBox.asked.constFirst();
    // The message names the path exactly as it was chosen, with the row's reason after it.
    QCOMPARE(asked.prompt,
             QStringLiteral("The map file %1 could not be loaded: %2.").arg(path, reason));
    QCOMPARE(asked.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(asked.title, QStringLiteral("Tesselwick"));
    compareUnchanged(editor.state, before);
    // The panel still names the earlier file, not the one that failed.
    QCOMPARE(editor.panel("mapPanel"), QStringLiteral("Map: plain.map"));
    QCOMPARE(editor.scrollBar("horizontalBar")->value(), 2);
}

// Saving over a file when the disk fills up part way reports it and leaves
// the earlier file whole, with no temporary file left beside it.
void TestMapFileCommands::failedSaveKeepsExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("precious.map"));
    const QByteArray precious = mapBytes(40, 25, 13);
    TestFiles::write(path, precious);
    Editor editor;
    editor.host.fileDialog.answers = {path};

    {
        // The limit applies only inside these braces; leaving them ends it before the checks
        // below.
        FileFaults::FileSizeLimit limit(4096);
        editor.trigger("saveMapAction");
    }

    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    const ScriptedMessageBox::Asked asked = editor.host.messageBox.asked.constFirst();
    // 32772 is the full file size: 4 header bytes plus 32768 cell bytes.
    QCOMPARE(asked.prompt,
             QStringLiteral("The map file %1 could not be saved: only 4096 of 32772 bytes could "
                            "be written; the disk may be full.\nAny earlier file of that name "
                            "is unchanged.")
                 .arg(path));
    QCOMPARE(asked.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(asked.title, QStringLiteral("Tesselwick"));
    QCOMPARE(TestFiles::readAll(path), precious);
    // Only the original name remains, so no partly written or temporary file is left in the
    // folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("precious.map")});
}

// Load Tiles leaves the must-exist flag on the shared dialog; the real save
// dialog still takes a name that does not exist yet.
void TestMapFileCommands::saveAcceptsNewNameAfterLoadTiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brand-new.map"));
    EditorState state;
    ScriptedHost scripted;
    // This is the real QtFileDialog, not the scripted one, so the actual QFileDialog modes can be
    // seen.
    QtFileDialog dialog;
    MainWindow window(state, Host{dialog, scripted.messageBox, scripted.help, scripted.urlOpener});

    // The variable starts at a value different from the expected one, so the comparison proves the
    // handler ran.
    QFileDialog::FileMode tilesMode = QFileDialog::AnyFile;
    whenFileDialogShows([&](QFileDialog *shown) {
        tilesMode = shown->fileMode();
        shown->reject();
    });
    window.findChild<QAction *>(QStringLiteral("loadTilesAction"))->trigger();
    QCOMPARE(tilesMode, QFileDialog::ExistingFile);
    // The flag left behind after Load Tiles is the condition the save below has to overcome.
    QCOMPARE(dialog.flags, FileDialog::FileMustExist);

    // Both values start opposite to the expected ones, for the same reason as tilesMode.
    QFileDialog::AcceptMode saveAccept = QFileDialog::AcceptOpen;
    QFileDialog::FileMode saveMode = QFileDialog::ExistingFile;
    whenFileDialogShows([&](QFileDialog *shown) {
        saveAccept = shown->acceptMode();
        saveMode = shown->fileMode();
        // Typed by the user into the name field.
        shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // QFileDialog hides its accept(); the dialog takes it as its own.
        static_cast<QDialog *>(shown)->accept();
    });
    window.findChild<QAction *>(QStringLiteral("saveMapAction"))->trigger();

    QCOMPARE(saveAccept, QFileDialog::AcceptSave);
    QCOMPARE(saveMode, QFileDialog::AnyFile);
    // The dialog reports the name typed into the field, not an existing file it picked.
    QCOMPARE(dialog.fileName, path);
    // The new file was written whole, at the full file size.
    QCOMPARE(TestFiles::readAll(path).size(), MapFile::FileSize);
    QVERIFY(scripted.messageBox.asked.isEmpty());
}

QTEST_MAIN(TestMapFileCommands)
#include "tst_mapfilecommands.moc"

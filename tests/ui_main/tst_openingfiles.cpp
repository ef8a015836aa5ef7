// SPDX-License-Identifier: MIT
// Files given by name: opened as Load Map or Load Tiles would, from a drop on
// either window, and File > Recent Maps.
#include "core/state/EditorState.h"
#include "mapfile/MapFileFormat.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/FileDrop.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TestFiles.h"
#include "ui/main/RecentMapsMenu.h"
#include "ui/tiles/TilePicker.h"

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the bytes of a map file of MapFile::FileSize bytes: a fixed four-byte head, then each
// byte i holds (i * seed) % 256. With seed 3, byte 100 holds 300 % 256 = 44. Different seeds give
// maps the tests can tell apart by comparing encodes.
QByteArray mapBytes(int seed)
{
    QByteArray bytes(MapFile::FileSize, '\0');
    const char head[] = {char(0xFE), char(0x4F), char(20), char(10)};
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = i < 4 ? head[i] : char((i * seed) % 256);
    return bytes;
}

// The editor with an empty list of recent maps and files to open.
struct Opening : EditorFixture
{
    // Passing false keeps the recent maps that an earlier editor stored, so a second editor can
    // check what was kept. Each editor also writes a seed-3 map and a numbered PNG sheet into its
    // own folder.
    explicit Opening(bool freshRecentMaps = true)
    {
        if (freshRecentMaps)
            QSettings().remove(RecentMapsTexts::SettingsKey);
        TestFiles::write(mapPath, mapBytes(3));
        QVERIFY(NumberedSheet::sheet().save(picturePath, "PNG"));
    }

    // Emits aboutToShow as opening the menu would, then reads each entry's text. Disabled entries
    // get " (grey)" appended so a test can check text and enabled state with one string list.
    QStringList recentEntries() const
    {
        QMenu *menu = find<QMenu>("recentMapsMenu");
        Q_EMIT menu->aboutToShow();
        QStringList entries;
        for (const QAction *entry : menu->actions())
            entries << entry->text() + (entry->isEnabled() ? QString() : QStringLiteral(" (grey)"));
        return entries;
    }

    // Members are set up in declaration order, so folder exists before mapPath and picturePath are
    // built from it. Moving folder below them would build the paths from a directory not yet
    // created.
    QTemporaryDir folder;
    QString mapPath = folder.filePath(QStringLiteral("forest.map"));
    QString picturePath = folder.filePath(QStringLiteral("tiles.png"));
};

} // namespace

class TestOpeningFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openedAsLoadMapOrLoadTiles_data();
    void openedAsLoadMapOrLoadTiles();
    void badFilesGetTheCommandsMessages_data();
    void badFilesGetTheCommandsMessages();
    void dropsOnEitherWindow_data();
    void dropsOnEitherWindow();
    void recentMaps();
};

// Fixed organisation and application names give QSettings one place for this test, which Opening
// clears and recentMaps reads back.
void TestOpeningFiles::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_openingfiles"));
}

void TestOpeningFiles::openedAsLoadMapOrLoadTiles_data()
{
    QTest::addColumn<bool>("map");
    QTest::newRow("map") << true;
    QTest::newRow("picture") << false;
}

void TestOpeningFiles::openedAsLoadMapOrLoadTiles()
{
    QFETCH(bool, map);
    Opening editor;
    editor.window.openFile(map ? editor.mapPath : editor.picturePath);
    QVERIFY(editor.host.messageBox.asked.isEmpty());
    if (map) {
        // The loaded map must encode back to exactly the seed-3 bytes written by Opening, and
        // loading leaves the window unmodified.
        QCOMPARE(MapFile::encode(editor.state.map), mapBytes(3));
        QCOMPARE(editor.state.statusText(EditorState::MapPanel), QStringLiteral("Map: forest.map"));
        QVERIFY(!editor.window.isWindowModified());
    } else {
        // One pixel of the loaded sheet is compared with the same pixel of the source sheet.
        QCOMPARE(editor.state.map.sheet().image().pixel(16 * 5 + 3, 3),
                 NumberedSheet::sheet().pixel(16 * 5 + 3, 3));
        QCOMPARE(editor.state.pickerCaption(), QStringLiteral("Using tiles.png TileSet"));
    }
}

void TestOpeningFiles::badFilesGetTheCommandsMessages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing map") << "gone.map" << QByteArray()
                                 << "The map file %1 could not be loaded: No such file or directory.";
    QTest::newRow("not a picture") << "notes.txt" << QByteArray("just text")
                                   << "This is not a TileSet file";
    QTest::newRow("missing picture") << "gone.png" << QByteArray()
                                     << "The TileSet file %1 could not be opened: No such file or "
                                        "directory.";
}

void TestOpeningFiles::badFilesGetTheCommandsMessages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    Opening editor;
    const QString path = editor.folder.filePath(name);
    // Rows with empty content write nothing, so the "missing" rows open a path that does not
    // exist.
    if (!content.isEmpty())
        TestFiles::write(path, content);
    // The encoding taken before the failed open proves that the open changed nothing in the map.
    const QByteArray before = MapFile::encode(editor.state.map);

    editor.window.openFile(path);

    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    // Only messages containing %1 get the full path put in; the "not a picture" text is compared
    // as it stands.
    QCOMPARE(editor.host.messageBox.asked.constFirst().prompt,
             message.contains(QLatin1String("%1")) ? message.arg(path) : message);
    QCOMPARE(MapFile::encode(editor.state.map), before);
    QVERIFY(!editor.window.isWindowModified());
    // A failed open shows its message and does not go on to ask for another file.
    QVERIFY(editor.host.fileDialog.shown.isEmpty());
}

void TestOpeningFiles::dropsOnEitherWindow_data()
{
    QTest::addColumn<bool>("onPicker");
    QTest::addColumn<bool>("map");
    QTest::newRow("map on the main window") << false << true;
    QTest::newRow("picture on the main window") << false << false;
    QTest::newRow("map on the picker") << true << true;
    QTest::newRow("picture on the picker") << true << false;
}

void TestOpeningFiles::dropsOnEitherWindow()
{
    QFETCH(bool, onPicker);
    QFETCH(bool, map);
    Opening editor;
    // The cast gives both branches of the conditional the type QWidget&, so either window can be
    // the drop target.
    QWidget &target = onPicker ? static_cast<QWidget &>(editor.window.picker()) : editor.window;
    dropFile(target, map ? editor.mapPath : editor.picturePath);
    // The result is polled for up to 5000 ms, because the drop is checked only once events have
    // run.
    if (map)
        QTRY_COMPARE_WITH_TIMEOUT(MapFile::encode(editor.state.map), mapBytes(3), 5000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(editor.state.pickerCaption(),
                                  QStringLiteral("Using tiles.png TileSet"), 5000);
}

void TestOpeningFiles::recentMaps()
{
    Opening editor;
    QCOMPARE(editor.recentEntries(), QStringList{QStringLiteral("(none) (grey)")});

    // Loaded, saved, opened: newest first, each once.
    const QString saved = editor.folder.filePath(QStringLiteral("saved & kept.map"));
    // The dialog answers are used in order: Load Map gets mapPath and Save Map gets saved.
    editor.host.fileDialog.answers = {editor.mapPath, saved};
    editor.trigger("loadMapAction");
    editor.trigger("saveMapAction");
    editor.window.openFile(editor.mapPath);
    // mapPath is opened again, so it moves to the top and shows once. The '&' in the saved name is
    // doubled so the menu shows it as text, not as a shortcut mark.
    QCOMPARE(editor.recentEntries(), (QStringList{QStringLiteral("&1 ") + editor.mapPath,
                                                  QStringLiteral("&2 ") + QString(saved).replace(
                                                      QStringLiteral("&"), QStringLiteral("&&"))}));

    // A file that is gone stays, greyed.
    QFile::remove(saved);
    // Entry 1 is the deleted saved map, which stays in the list but is disabled.
    QCOMPARE(editor.recentEntries().at(1).endsWith(QStringLiteral(" (grey)")), true);

    // Choosing an entry opens it, asking first about unsaved changes.
    editor.state.selectedTile = 4;
    // Filling makes an unsaved change, so choosing an entry asks first; the Discard answer lets
    // the open go ahead.
    editor.trigger("fillMapAction");
    editor.host.messageBox.answers = {MessageBox::Answer::Discard};
    QMenu *menu = editor.find<QMenu>("recentMapsMenu");
    Q_EMIT menu->aboutToShow();
    menu->actions().at(0)->trigger();
    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    QCOMPARE(MapFile::encode(editor.state.map), mapBytes(3));

    // Kept for the next run, and never more than eight.
    for (int i = 0; i < 9; ++i) {
        const QString path = editor.folder.filePath(QStringLiteral("m%1.map").arg(i));
        TestFiles::write(path, mapBytes(i + 5));
        editor.window.openFile(path);
    }
    // The second editor keeps the stored settings, so its menu shows what the first editor saved.
    Opening next(false);
    const QStringList entries = next.recentEntries();
    QCOMPARE(entries.size(), 8);
    QCOMPARE(entries.first(), QStringLiteral("&1 ") + editor.folder.filePath(QStringLiteral("m8.map")));
    QCOMPARE(entries.last(), QStringLiteral("&8 ") + editor.folder.filePath(QStringLiteral("m1.map")));
}

QTEST_MAIN(TestOpeningFiles)
#include "tst_openingfiles.moc"

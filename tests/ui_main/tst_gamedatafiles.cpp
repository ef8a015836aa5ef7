// SPDX-License-Identifier: MIT
#include "core/edit/AttributeEdits.h"
#include "core/gamedata/GameDataFile.h"
#include "mapfile/MapFileFormat.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/FileFaults.h"
#include "tests/support/MapSetup.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small game data value with one tile attribute, one flag name, one object kind and one object
// set. Both the save and load tests encode it to disk and compare it with what the editor holds
// afterwards.
GameData sample()
{
    GameData data;
    data.attributes[7] = 0x05;
    data.flagNames[2] = QStringLiteral("rope");
    data.kinds = {{QStringLiteral("coin"), 1, QColor(0xe0, 0xc0, 0x20), {}}};
    data.objects = {{QPoint(32, 48), 1, {}}};
    return data;
}

// A map file of the start-up size with a few cells set.
QByteArray mapFile(std::uint8_t seed)
{
    // A fresh EditorState gives the start-up map size. Seeds go to two cells far apart, so maps
    // built from different seeds encode differently and a wrong file shows in a comparison.
    EditorState state;
    MapSetup::setCell(state.map, 1, 2, seed);
    // The cast keeps seed + 1 a byte: a seed of 255 puts 0 in this cell.
    MapSetup::setCell(state.map, 200, 100, std::uint8_t(seed + 1));
    return MapFile::encode(state.map);
}

// Game data text whose second line the reader is expected to reject; damagedGameDataIsNamedAndKept
// checks that the message names that line.
const QByteArray DamagedText = QByteArrayLiteral("Tesselwick game data 1\ntile 300 1\n");

} // namespace

class TestGameDataFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveWritesGameDataWhenThereIsAny_data();
    void saveWritesGameDataWhenThereIsAny();
    void failedSaveWritesNeither();
    void loadReadsTheGameDataBeside();
    void damagedGameDataIsNamedAndKept();
    void damagedGameDataIsReplacedWhenAllowed();
};

// Each row states whether the editor holds game data, whether a .gamedata file already sits beside
// the map, and whether one must exist afterwards. Only when there is neither is nothing written.
void TestGameDataFiles::saveWritesGameDataWhenThereIsAny_data()
{
    QTest::addColumn<bool>("withData");
    QTest::addColumn<bool>("fileBeside");
    QTest::addColumn<bool>("written");
    QTest::newRow("no game data, no file: none written") << false << false << false;
    QTest::newRow("game data, no file: written") << true << false << true;
    // A file left from before would describe data the editor no longer holds, so it is rewritten
    // from the editor's empty game data.
    QTest::newRow("no game data, a file there: written, so it never contradicts the map")
        << false << true << true;
    QTest::newRow("game data, a file there: replaced") << true << true << true;
}

void TestGameDataFiles::saveWritesGameDataWhenThereIsAny()
{
    QFETCH(bool, withData);
    QFETCH(bool, fileBeside);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("level.map"));
    // The game data path is the map's with its suffix changed: level.map pairs with
    // level.gamedata.
    const QString besidePath = dir.filePath(QStringLiteral("level.gamedata"));
    if (fileBeside)
        TestFiles::write(besidePath, GameDataFile::encode(sample()));
    EditorFixture editor;
    if (withData)
        editor.state.gameData.replace(sample());
    // The scripted dialog answers the save's file question with path.
    editor.host.fileDialog.answers = {path};

    editor.trigger("saveMapAction");

    // Writing over a readable game data file raises no question, unlike writing over a damaged
    // one.
    QVERIFY(editor.host.messageBox.asked.isEmpty());
    QCOMPARE(TestFiles::readAll(path), MapFile::encode(editor.state.map));
    QCOMPARE(QFileInfo::exists(besidePath), written);
    if (written)
        QCOMPARE(TestFiles::readAll(besidePath), GameDataFile::encode(editor.state.gameData.data()));
    // A successful save clears the unsaved mark whether or not game data was written.
    QVERIFY(!editor.state.history.hasUnsavedChanges());
}

// A save cut short on the game data leaves the map file as it was too.
void TestGameDataFiles::failedSaveWritesNeither()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("precious.map"));
    const QString besidePath = dir.filePath(QStringLiteral("precious.gamedata"));
    const QByteArray precious = mapFile(40);
    const QByteArray preciousData = GameDataFile::encode(sample());
    TestFiles::write(path, precious);
    TestFiles::write(besidePath, preciousData);
    EditorFixture editor;
    GameData many = sample();
    // Four thousand objects make the encoded game data large, so the size limit below stops the
    // game data write rather than the map's. The prompt check confirms this, since it names the
    // game data path.
    many.objects.assign(4000, {QPoint(4000, 2000), 1, {}});
    editor.state.gameData.replace(many);
    MapSetup::setCell(editor.state.map, 3, 3, 99);
    editor.host.fileDialog.answers = {path};

    {
        // The limit is held in its own scope, so it covers only the save and not the reads that
        // follow.
        FileFaults::FileSizeLimit limit(40000);
        editor.trigger("saveMapAction");
    }

    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    QVERIFY(editor.host.messageBox.asked.constFirst().prompt.startsWith(
        QStringLiteral("The map file %1 could not be saved").arg(besidePath)));
    // Neither file may change: the map file keeps its old bytes even though only the game data
    // write failed.
    QCOMPARE(TestFiles::readAll(path), precious);
    QCOMPARE(TestFiles::readAll(besidePath), preciousData);
    // Hidden files are listed as well, so any partial or temporary file left by the failed save
    // would show up here; only the two original files may remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("precious.gamedata"), QStringLiteral("precious.map")}));
}

// The map and its game data come in as one Load Map step; undo takes both
// back, and the loaded map counts as saved.
void TestGameDataFiles::loadReadsTheGameDataBeside()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("level.map"));
    TestFiles::write(path, mapFile(12));
    TestFiles::write(dir.filePath(QStringLiteral("level.gamedata")), GameDataFile::encode(sample()));
    EditorFixture editor;
    const std::uint8_t tile[] = {3};
    // A flag set on tile 3 counts as an unsaved change, so the load asks once about saving it. The
    // value taken next holds that flag, so undo can be checked against it.
    AttributeEdits::setTileFlags(editor.state, tile, 0, true);
    const GameData before = editor.state.gameData.data();
    editor.host.fileDialog.answers = {path};

    editor.trigger("loadMapAction");

    // Only the question about the flag set before, which counts as a change.
    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    // A readable game data file adds no message of its own; the one question is the
    // save-or-discard one.
    QCOMPARE(editor.host.messageBox.asked.constFirst().buttons,
             MessageBox::Buttons::SaveDiscardCancel);
    QCOMPARE(editor.state.gameData.data(), sample());
    QCOMPARE(MapFile::encode(editor.state.map), mapFile(12));
    QVERIFY(!editor.state.history.hasUnsavedChanges());
    // A single undo reverts both parts: the game data returns to before, and cell (1, 2), which
    // mapFile(12) set, returns to 0.
    editor.state.history.undo();
    QCOMPARE(editor.state.gameData.data(), before);
    QCOMPARE(editor.state.map.cell(1, 2), 0);
}

// Game data that cannot be read is named with its problem, the map loads
// without it, and a later save asks before replacing it: No saves the map
// alone.
void TestGameDataFiles::damagedGameDataIsNamedAndKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("level.map"));
    const QString besidePath = dir.filePath(QStringLiteral("level.gamedata"));
    TestFiles::write(path, mapFile(12));
    TestFiles::write(besidePath, DamagedText);
    EditorFixture editor;
    // One path answers the load's file question and another answers the later save's.
    editor.host.fileDialog.answers = {path, path};

    editor.trigger("loadMapAction");

    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    const QString told = editor.host.messageBox.asked.constFirst().prompt;
    // The file is named with native separators, followed by the line the reader stopped at.
    // QVERIFY2 prints the actual message if the check fails.
    QVERIFY2(told.startsWith(QStringLiteral("The game data file %1 could not be read: line 2")
                                 .arg(QDir::toNativeSeparators(besidePath))),
             qPrintable(told));
    // The message offers only Ok: the load goes on without the game data.
    QCOMPARE(editor.host.messageBox.asked.constFirst().buttons, MessageBox::Buttons::Ok);
    QCOMPARE(MapFile::encode(editor.state.map), mapFile(12));
    // Nothing partly read is kept; the editor holds empty GameData.
    QCOMPARE(editor.state.gameData.data(), GameData());

    MapSetup::setCell(editor.state.map, 5, 5, 66);
    const std::uint8_t tile[] = {66};
    // The cell change and a flag on tile 66 give the save both map and game data to write, so it
    // must decide about the damaged file.
    AttributeEdits::setTileFlags(editor.state, tile, 4, true);
    // No refuses to replace the damaged file.
    editor.host.messageBox.answers = {MessageBox::Answer::No};
    editor.trigger("saveMapAction");

    QCOMPARE(editor.host.messageBox.asked.size(), 2);
    const ScriptedMessageBox::Asked asked = editor.host.messageBox.asked.at(1);
    QCOMPARE(asked.buttons, MessageBox::Buttons::YesNo);
    QVERIFY2(asked.prompt.contains(QDir::toNativeSeparators(besidePath)), qPrintable(asked.prompt));
    // The damaged file stays byte for byte, yet the map is written and the unsaved mark is still
    // cleared.
    QCOMPARE(TestFiles::readAll(besidePath), DamagedText);
    QCOMPARE(TestFiles::readAll(path), MapFile::encode(editor.state.map));
    QVERIFY(!editor.state.history.hasUnsavedChanges());
}

// No map file exists yet, only the damaged game data beside the chosen path. The save still asks
// before replacing that file, and Yes lets it be overwritten with the editor's game data.
void TestGameDataFiles::damagedGameDataIsReplacedWhenAllowed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("level.map"));
    const QString besidePath = dir.filePath(QStringLiteral("level.gamedata"));
    TestFiles::write(besidePath, DamagedText);
    EditorFixture editor;
    editor.state.gameData.replace(sample());
    editor.host.messageBox.answers = {MessageBox::Answer::Yes};
    editor.host.fileDialog.answers = {path};

    editor.trigger("saveMapAction");

    // The replace question is the only message.
    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    QCOMPARE(TestFiles::readAll(besidePath), GameDataFile::encode(sample()));
    QCOMPARE(TestFiles::readAll(path), MapFile::encode(editor.state.map));
}

QTEST_MAIN(TestGameDataFiles)
#include "tst_gamedatafiles.moc"

// SPDX-License-Identifier: MIT
#include "core/edit/AttributeEdits.h"
#include "core/edit/MapCommands.h"
#include "core/edit/TileSetFile.h"
#include "core/state/EditorState.h"
#include "core/tiles/PictureImport.h"
#include "core/tiles/PictureTiles.h"
#include "core/tiles/TileBudget.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapLoading.h"
#include "tests/support/MapSetup.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TilePictures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Command = std::function<void(EditorState &)>;
// The game data a command must leave, from the data and the map before it.
using Expected = std::function<GameData(const GameData &, const EditorState &)>;

// A 4 x 2 map of a few tiles, three of which have flags, with renamed flags,
// a kind and two objects.
void useSample(EditorState &state)
{
    state.map.setSheet(NumberedSheet::sheet());
    MapSetup::setSize(state.map, 4, 2);
    // Cells are laid out row by row, index % 4 being the column: row 0 holds 9, 4, 9, 200 and row
    // 1 holds 0, 4, 31, 9, so tile 9 is used three times and tiles 0, 4, 31 and 200 also appear.
    const std::uint8_t tiles[] = {9, 4, 9, 200, 0, 4, 31, 9};
    for (int index = 0; index < 8; ++index)
        MapSetup::setCell(state.map, index % 4, index / 4, tiles[index]);
    GameData data;
    // Tile 9 has bit 0, tile 200 bits 1 and 2, and tile 4 bit 7; these are the bytes the toggling
    // test starts from.
    data.attributes[9] = 0x01;
    data.attributes[200] = 0x06;
    data.attributes[4] = 0x80;
    data.flagNames[0] = QStringLiteral("wall");
    data.kinds = {{QStringLiteral("coin"), 3, QColor(0xe0, 0xc0, 0x20), {{QStringLiteral("value"), 5}}}};
    // Both objects are of kind 3, the coin, each with a single value.
    data.objects = {{QPoint(16, 0), 3, {5}}, {QPoint(40, 20), 3, {9}}};
    state.gameData.replace(data);
    // Clearing the history after the data is in place means each test counts steps from zero and
    // undo never goes back before the sample.
    state.history.clear();
}

// Expectation for New Map: flags, flag names and kinds stay and the object list empties.
GameData withoutObjects(const GameData &before, const EditorState &)
{
    GameData data = before;
    data.objects.clear();
    return data;
}

// Expectation for Import Picture: every tile's flags reset to zero while names, kinds and objects
// stay.
GameData withoutFlags(const GameData &before, const EditorState &)
{
    GameData data = before;
    data.attributes = {};
    return data;
}

// Expectation for commands that touch only cells, the sheet or the size.
GameData unchanged(const GameData &before, const EditorState &)
{
    return before;
}

} // namespace

// Registering both function types lets QTest data columns hold commands and expectations, which
// addColumn and QFETCH need.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Expected)

class TestGameDataEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void togglingAFlagIsOneStep();
    void renamingAFlag_data();
    void renamingAFlag();
    void wholeMapCommandsFollowTheRules_data();
    void wholeMapCommandsFollowTheRules();
};

// Setting a flag of a selection changes only the tiles without it, as one
// step that undo and redo take back and put again; a change that changes
// nothing records nothing.
void TestGameDataEdits::togglingAFlagIsOneStep()
{
    EditorState state;
    useSample(state);
    // Counts changed signals so the test can check that one edit of three tiles emits exactly one.
    QSignalSpy changed(&state.gameData, &GameDataModel::changed);
    const std::uint8_t tiles[] = {9, 200, 4};

    // Flag 1 is bit 0x02: tile 9 goes from 0x01 to 0x03 and tile 4 from 0x80 to 0x82, while tile
    // 200 already has it at 0x06, so two of the three tiles change, still as one step.
    QVERIFY(AttributeEdits::setTileFlags(state, tiles, 1, true));
    QCOMPARE(state.history.stack().count(), 1);
    QCOMPARE(state.history.stack().undoText(), QStringLiteral("Tile Attributes"));
    QCOMPARE(changed.count(), 1);
    const GameData after = state.gameData.data();
    QCOMPARE(after.attributes[9], 0x03);
    QCOMPARE(after.attributes[200], 0x06);
    QCOMPARE(after.attributes[4], 0x82);
    QVERIFY(state.history.hasUnsavedChanges());

    // Every selected tile now has the bit, so the call reports false and the stack stays at one
    // step.
    QVERIFY(!AttributeEdits::setTileFlags(state, tiles, 1, true));
    QCOMPARE(state.history.stack().count(), 1);

    state.history.undo();
    QCOMPARE(state.gameData.attributes(9), 0x01);
    QCOMPARE(state.gameData.attributes(200), 0x06);
    QCOMPARE(state.gameData.attributes(4), 0x80);
    // Undoing back to the cleared history returns the state to its saved point.
    QVERIFY(!state.history.hasUnsavedChanges());
    state.history.redo();
    QCOMPARE(state.gameData.data(), after);

    // Clearing flag 7 (bit 0x80) touches only tile 4, from 0x82 to 0x02; the redo above put the
    // first step back, so this is the second.
    QVERIFY(AttributeEdits::setTileFlags(state, tiles, 7, false));
    QCOMPARE(state.gameData.attributes(4), 0x02);
    QCOMPARE(state.gameData.attributes(9), 0x03);
    QCOMPARE(state.history.stack().count(), 2);
}

void TestGameDataEdits::renamingAFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("steps");
    // Underscores and digits are accepted in a name, and the rename records one step.
    QTest::newRow("a new name") << 6 << QStringLiteral("Slippery_2") << false << 1;
    // Flag 1 is expected to be named platform already, so the rename is accepted yet records no
    // step.
    QTest::newRow("its own name") << 1 << QStringLiteral("platform") << false << 0;
    QTest::newRow("empty") << 2 << QString() << true << 0;
    QTest::newRow("a space") << 2 << QStringLiteral("one way") << true << 0;
    QTest::newRow("a dash") << 2 << QStringLiteral("one-way") << true << 0;
    // The sample named flag 0 wall, so another flag cannot take that name.
    QTest::newRow("another flag's name") << 3 << QStringLiteral("wall") << true << 0;
    // A name of 33 characters is refused.
    QTest::newRow("too long") << 3 << QString(33, u'x') << true << 0;
}

void TestGameDataEdits::renamingAFlag()
{
    QFETCH(int, flag);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    QFETCH(int, steps);
    EditorState state;
    useSample(state);
    // Kept to check that a refused rename leaves every name as it was and that undo restores them.
    const GameRules::FlagNames before = state.gameData.data().flagNames;

    const std::optional<QString> problem = AttributeEdits::renameFlag(state, flag, name);

    QCOMPARE(problem.has_value(), refused);
    QCOMPARE(state.history.stack().count(), steps);
    GameRules::FlagNames expected = before;
    // Only an accepted rename puts the name into the flag's slot; a refused one expects the names
    // unchanged.
    if (!refused)
        expected[std::size_t(flag)] = name;
    QCOMPARE(state.gameData.data().flagNames, expected);
    // Nothing was recorded, so there is nothing to undo.
    if (steps == 0)
        return;
    QCOMPARE(state.history.stack().undoText(), QStringLiteral("Rename Flag"));
    state.history.undo();
    QCOMPARE(state.gameData.data().flagNames, before);
    state.history.redo();
    QCOMPARE(state.gameData.data().flagNames, expected);
}

void TestGameDataEdits::wholeMapCommandsFollowTheRules_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Expected>("expected");

    // Compacting renumbers tiles, so each flag byte must follow its tile to its new number.
    QTest::newRow("Compact Tiles moves each tile's flags with it")
        << Command([](EditorState &s) { QVERIFY(TileBudget::compactTiles(s)); })
        << Expected([](const GameData &before, const EditorState &s) {
               GameData data = before;
               // The expectation is computed before the command runs, so compactOrder sees the map
               // still uncompacted.
               data.attributes =
                   GameRules::renumbered(before.attributes, TileBudget::compactOrder(s.map));
               return data;
           });
    // Only the objects go; the 10 x 10 size differs from the sample's 4 x 2.
    QTest::newRow("New Map keeps flags, names and kinds, not objects")
        << Command([](EditorState &s) { MapCommands::applyNewMap(s, {10, 10}); })
        << Expected(withoutObjects);
    QTest::newRow("Import Picture starts the tiles' flags at 0")
        << Command([](EditorState &s) {
               // The imported tiles replace the sheet's, and every tile's flags are expected to
               // start again from zero.
               const QImage picture =
                   TilePictures::picture(3, 2, [](int column, int row) { return column + row; });
               const auto plan = PictureImport::plan(PictureTiles::cut(picture), false);
               TileBudget::importPicture(s, *plan, QStringLiteral("level.png"));
           })
        << Expected(withoutFlags);
    QTest::newRow("Load Tiles keeps everything")
        << Command([](EditorState &s) {
               // Inverting the pixels gives the command a sheet of the same size that differs from
               // the loaded one.
               QImage sheet = NumberedSheet::sheet();
               sheet.invertPixels();
               TileSetFile::useTileSheet(s, sheet, QStringLiteral("other.png"));
           })
        << Expected(unchanged);
    QTest::newRow("Clear Map changes cells only")
        << Command(MapCommands::clearMap) << Expected(unchanged);
    QTest::newRow("Fill Map changes cells only")
        << Command(MapCommands::fillMap) << Expected(unchanged);
    // A 2 x 1 map covers only 32 x 16 pixels, yet the object at (40, 20) is expected to stay.
    QTest::newRow("Resize Map keeps everything")
        << Command([](EditorState &s) { MapCommands::applyResize(s, {2, 1}); })
        << Expected(unchanged);
    QTest::newRow("Load Map of a map without game data starts from none")
        << Command([](EditorState &s) {
               // The directory lives only while the lambda runs, which covers both the write and
               // the load.
               QTemporaryDir dir;
               const QString path = dir.filePath(QStringLiteral("plain.map"));
               // Encoding the map alone writes a file with no game data, so loading it must
               // replace the sample's data with an empty one, still as one undoable step.
               TestFiles::write(path, MapFile::encode(s.map));
               QVERIFY(MapFile::load(s, path).succeeded());
           })
        << Expected([](const GameData &, const EditorState &) { return GameData(); });
}

// Each command that changes the whole map leaves the game data as the rules
// say, in the same one step: undo puts back the data before, redo the data
// after.
void TestGameDataEdits::wholeMapCommandsFollowTheRules()
{
    QFETCH(Command, command);
    QFETCH(Expected, expected);
    EditorState state;
    useSample(state);
    const GameData before = state.gameData.data();
    // Computed before the command runs, because an expectation such as compaction's reads the map
    // as it was.
    const GameData after = expected(before, state);

    command(state);

    // Every command, loading included, must record exactly one step, so a single undo restores the
    // data before.
    QCOMPARE(state.history.stack().count(), 1);
    QCOMPARE(state.gameData.data(), after);
    state.history.undo();
    QCOMPARE(state.gameData.data(), before);
    state.history.redo();
    QCOMPARE(state.gameData.data(), after);
}

// Runs under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestGameDataEdits)
#include "tst_gamedataedits.moc"

// SPDX-License-Identifier: MIT
#include "core/edit/CellEdits.h"
#include "tests/support/MapSetup.h"
#include "core/edit/ReplaceTile.h"
#include "core/state/CellRect.h"
#include "core/state/EditorState.h"
#include "core/edit/MapCommands.h"
#include "core/state/MapRoutines.h"
#include "core/edit/Painting.h"
#include "core/edit/TilePicking.h"
#include "core/edit/TileSetFile.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapLoading.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TestFiles.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using Edit = std::function<void(EditorState &)>;

// Everything a step may change, byte for byte and pixel for pixel.
struct Snapshot
{
    // All grid cells, including those outside the map's width and height, since edits there must
    // also undo.
    MapModel::Grid grid;
    int mapWidth, mapHeight;
    // Header bytes are kept apart from the map's size, so a width byte of 255 and the width it
    // gives are checked separately.
    int headerByte1, headerByte2, mapWidthByte, mapHeightByte;
    // Copies keep the pixels as they were when the snapshot was taken.
    QImage canvas, sheet;
    QString pickerCaption, mapPanel, sizePanel;

    explicit Snapshot(const EditorState &state)
        : grid(state.map.cells()), mapWidth(state.map.width()), mapHeight(state.map.height()),
          headerByte1(state.map.header().headerByte1), headerByte2(state.map.header().headerByte2),
          mapWidthByte(state.map.header().widthByte), mapHeightByte(state.map.header().heightByte),
          canvas(state.mapCanvas.image().copy()), sheet(state.map.sheet().image().copy()),
          pickerCaption(state.pickerCaption()), mapPanel(state.statusText(EditorState::MapPanel)),
          sizePanel(state.statusText(EditorState::SizePanel))
    {
    }
};

// Compares field by field so a failure names what differs.
void compareSnapshots(const Snapshot &actual, const Snapshot &expected)
{
    // The first differing cell is turned into a column and row to name it; the remaining fields
    // are compared one by one.
    const auto [seen, wanted] =
        std::mismatch(actual.grid.begin(), actual.grid.end(), expected.grid.begin());
    if (seen != actual.grid.end()) {
        const int cell = int(seen - actual.grid.begin());
        QFAIL(qPrintable(QStringLiteral("cell (%1, %2) holds tile %3, wanted %4")
                             .arg(cell % Tiles::GridColumns)
                             .arg(cell / Tiles::GridColumns)
                             .arg(int(*seen))
                             .arg(int(*wanted))));
    }
    QCOMPARE(actual.mapWidth, expected.mapWidth);
    QCOMPARE(actual.mapHeight, expected.mapHeight);
    QCOMPARE(actual.headerByte1, expected.headerByte1);
    QCOMPARE(actual.headerByte2, expected.headerByte2);
    QCOMPARE(actual.mapWidthByte, expected.mapWidthByte);
    QCOMPARE(actual.mapHeightByte, expected.mapHeightByte);
    // The size is compared first so a resize names itself before the pixel comparison fails.
    QCOMPARE(actual.canvas.size(), expected.canvas.size());
    QVERIFY(actual.canvas == expected.canvas);
    QVERIFY(actual.sheet == expected.sheet);
    QCOMPARE(actual.pickerCaption, expected.pickerCaption);
    QCOMPARE(actual.mapPanel, expected.mapPanel);
    QCOMPARE(actual.sizePanel, expected.sizePanel);
}

// Whether the canvas is exactly what the grid's cells and the sheet in use
// draw, and the brush preview the selected tile of that sheet.
bool canvasShowsCells(const EditorState &state)
{
    // The brush preview's top-left 16 x 16 square must equal the selected tile's square on the
    // sheet in use.
    const QRect tile(Tiles::sheetOrigin(state.selectedTile), QSize(16, 16));
    return MapSetup::redrawnCanvas(state) == state.mapCanvas.image() &&
           state.brushPreview.image().copy(0, 0, 16, 16) == state.map.sheet().image().copy(tile);
}

// A second sheet whose every tile differs from the numbered one's.
QImage otherSheet()
{
    // Inverting every pixel makes each tile differ from the numbered sheet's, so redrawing with
    // the wrong sheet shows.
    QImage sheet = NumberedSheet::sheet();
    sheet.invertPixels();
    return sheet;
}

// One history stroke. Each cell is hovered at an offset inside its 16-pixel square before a tick
// paints it. Cell (2, 1), for example, is hovered at (35, 21).
void stroke(EditorState &state, const QList<QPoint> &cells)
{
    state.history.beginStroke();
    for (const QPoint cell : cells) {
        Painting::hover(state, QPointF(cell.x() * 16 + 3, cell.y() * 16 + 5));
        Painting::paintTick(state);
    }
    state.history.endStroke();
}

void pick(EditorState &state, int tile)
{
    // The tile number is split into the sheet's column and row.
    TilePicking::pickTile(state, {tile % Tiles::SheetColumns, tile / Tiles::SheetColumns});
}

// The grid pattern runs in 7-cell groups with values that are multiples of 23 below 256: at seed
// 1, cell 0 gets (0 + 1) % 11 * 23 = 23. A different seed shifts the groups.
MapFile::Contents contents(std::uint8_t widthByte, std::uint8_t heightByte, int seed)
{
    MapFile::Contents map;
    map.headerByte1 = 0x12;
    map.headerByte2 = 0x34;
    map.widthByte = widthByte;
    map.heightByte = heightByte;
    for (int i = 0; i < Tiles::GridCells; ++i)
        map.grid[i] = static_cast<std::uint8_t>((i / 7 + seed) % 11 * 23);
    return map;
}

// A 40 x 25 map on the numbered sheet, painted before and after a Load Tiles.
void variedState(EditorState &state)
{
    TileSetFile::useBuiltInSheet(state, NumberedSheet::sheet());
    MapCommands::resetToStartUp(state);
    MapCommands::applyResize(state, {40, 25});
    pick(state, 70);
    stroke(state, {{1, 1}, {2, 1}, {3, 2}, {39, 24}});
    TileSetFile::useTileSheet(state, otherSheet(), QStringLiteral("other.bmp"));
    stroke(state, {{5, 5}, {6, 5}, {2, 1}});
    pick(state, 9);
    stroke(state, {{7, 7}});
}

} // namespace

// Needed so Edit can be a column type in the data tables.
Q_DECLARE_METATYPE(Edit)

class TestEditHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepUndoesAndRedoes_data();
    void stepUndoesAndRedoes();
    void strokeUndoRepaintsOnlyItsCells();
    void strokeThatChangesNothingIsNoStep();
    void undoDuringStrokeEndsIt();
    void historyKeepsTheLatestThousandSteps();
    void withoutRecordingEditsChangeTheSame();
    void randomEditsUndoAndRedoWhole();
};

// prepare runs before the snapshot and is not checked. edit must add exactly one step named name.
// homesView tells whether undo and redo each ask for the view to go home.
void TestEditHistory::stepUndoesAndRedoes_data()
{
    QTest::addColumn<Edit>("prepare");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("homesView");

    const Edit nothing = [](EditorState &) {};
    const Edit loadTiles = [](EditorState &state) {
        TileSetFile::useTileSheet(state, NumberedSheet::sheet(), QStringLiteral("again.bmp"));
    };
    const QString paint = QStringLiteral("Paint");

    // Painting a cell twice within one stroke still adds one step, and undo must restore the
    // cell's first value.
    QTest::newRow("paint stroke, a cell twice") << nothing << Edit([](EditorState &s) {
        stroke(s, {{8, 8}, {9, 8}, {8, 8}, {1, 1}});
    }) << paint << false;
    QTest::newRow("paint stroke over cells painted on two sheets")
        << nothing << Edit([](EditorState &s) { stroke(s, {{5, 5}, {6, 5}, {2, 1}, {3, 2}}); })
        << paint << false;
    QTest::newRow("paint stroke after Load Tiles") << loadTiles << Edit([](EditorState &s) {
        stroke(s, {{7, 7}, {10, 3}, {5, 5}});
    }) << paint << false;
    // One stroke of a multi-tile stamp along lines that go back over their own cells, all as one
    // step.
    QTest::newRow("stamp stroke along lines, a cell twice")
        << Edit([](EditorState &s) { TilePicking::pickStamp(s, {3, 1}, {5, 2}); })
        << Edit([](EditorState &s) {
               s.history.beginStroke();
               Painting::paintTick(s);
               Painting::paintLine(s, {0, 0}, {12, 4});
               Painting::paintLine(s, {12, 4}, {38, 23});
               Painting::paintLine(s, {38, 23}, {2, 2});
               s.history.endStroke();
           })
        << paint << false;
    QTest::newRow("fill map") << nothing << Edit(MapCommands::fillMap) << QStringLiteral("Fill Map")
                              << false;
    QTest::newRow("fill map after Load Tiles")
        << loadTiles << Edit(MapCommands::fillMap) << QStringLiteral("Fill Map") << false;
    QTest::newRow("bucket fill with a stamp") << nothing << Edit([](EditorState &s) {
        CellEdits::bucketFill(s, {20, 20}, Stamp(2, 2, {1, 2, 3, 4}));
    }) << QStringLiteral("Bucket Fill") << false;
    // The grid is loaded full-size and cleared first, so the fill reaches every cell of the grid.
    QTest::newRow("bucket fill of the whole grid")
        << Edit([](EditorState &s) {
               MapFile::applyLoadedMap(s, contents(255, 127, 0));
               MapCommands::clearMap(s);
           })
        << Edit([](EditorState &s) { CellEdits::bucketFill(s, {100, 100}, Stamp::single(5)); })
        << QStringLiteral("Bucket Fill") << false;
    QTest::newRow("replace tile") << nothing << Edit([](EditorState &s) {
        ReplaceTile::replaceAll(s, 0, 17, QRect(3, 3, 30, 10));
    }) << QStringLiteral("Replace Tile") << false;
    // The map is 40 x 25, so most of the rectangle lies beyond it.
    QTest::newRow("rectangle fill past the map") << nothing << Edit([](EditorState &s) {
        CellEdits::fillRectangle(s, QRect(30, 20, 40, 40), Stamp::single(6));
    }) << QStringLiteral("Rectangle Fill") << false;
    // The paste starts two columns left of the map.
    QTest::newRow("paste past the map") << nothing << Edit([](EditorState &s) {
        CellEdits::pasteStamp(s, {-2, 20}, CellEdits::copyCells(s, QRect(0, 0, 10, 10)));
    }) << QStringLiteral("Paste") << false;
    QTest::newRow("cut") << nothing << Edit([](EditorState &s) {
        CellEdits::cutCells(s, QRect(0, 0, 8, 8));
    }) << QStringLiteral("Cut") << false;
    QTest::newRow("delete") << nothing << Edit([](EditorState &s) {
        CellEdits::deleteCells(s, QRect(36, 20, 8, 8));
    }) << QStringLiteral("Delete") << false;
    QTest::newRow("clear map") << nothing << Edit(MapCommands::clearMap)
                               << QStringLiteral("Clear Map") << false;
    QTest::newRow("clear map of a full-width file")
        << Edit([](EditorState &s) { MapFile::applyLoadedMap(s, contents(255, 40, 3)); })
        << Edit(MapCommands::clearMap) << QStringLiteral("Clear Map") << false;
    // Changes to the map's shape ask for the view to go home on undo and on redo.
    QTest::newRow("new map") << nothing << Edit([](EditorState &s) {
        MapCommands::applyNewMap(s, {12, 100});
    }) << QStringLiteral("New Map")
                             << true;
    QTest::newRow("resize smaller") << nothing << Edit([](EditorState &s) {
        MapCommands::applyResize(s, {4, 3});
    }) << QStringLiteral("Resize Map")
                                    << true;
    QTest::newRow("resize larger") << nothing << Edit([](EditorState &s) {
        MapCommands::applyResize(s, {255, 127});
    }) << QStringLiteral("Resize Map")
                                   << true;
    QTest::newRow("load map") << nothing << Edit([](EditorState &s) {
        MapFile::applyLoadedMap(s, contents(30, 9, 1));
    }) << QStringLiteral("Load Map")
                              << true;
    QTest::newRow("load map of width byte 255")
        << nothing << Edit([](EditorState &s) { MapFile::applyLoadedMap(s, contents(255, 60, 2)); })
        << QStringLiteral("Load Map") << true;
    // The folder is deleted when the lambda returns, so the step must not need the file after
    // loading.
    QTest::newRow("load map from a file, naming it") << nothing << Edit([](EditorState &s) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("castle.map"));
        QByteArray bytes(MapFile::FileSize, char(5));
        bytes[MapFile::WidthByteOffset] = 20;
        bytes[MapFile::HeightByteOffset] = 10;
        TestFiles::write(path, bytes);
        QVERIFY(MapFile::load(s, path).succeeded());
    }) << QStringLiteral("Load Map") << true;
    QTest::newRow("load tiles") << nothing << Edit([](EditorState &s) {
        TileSetFile::useTileSheet(s, NumberedSheet::sheet(), QStringLiteral("n.bmp"));
    }) << QStringLiteral("Load Tiles")
                                << false;
    QTest::newRow("load tiles of a small picture") << nothing << Edit([](EditorState &s) {
        TileSetFile::useTileSheet(s, NumberedSheet::sheet().copy(0, 0, 256, 64),
                                  QStringLiteral("small.bmp"));
    }) << QStringLiteral("Load Tiles") << false;
}

void TestEditHistory::stepUndoesAndRedoes()
{
    QFETCH(Edit, prepare);
    QFETCH(Edit, edit);
    QFETCH(QString, name);
    QFETCH(bool, homesView);
    EditorState state;
    variedState(state);
    prepare(state);
    QSignalSpy viewHomed(&state.history, &EditHistory::viewHomeRequested);
    const int steps = state.history.stack().count();
    const Snapshot before(state);

    edit(state);
    QCOMPARE(state.history.stack().count(), steps + 1);
    QCOMPARE(state.history.stack().undoText(), name);
    const Snapshot after(state);
    // The edit must change something visible, or the undo and redo checks below would pass
    // trivially.
    QVERIFY(!(after.canvas == before.canvas && after.grid == before.grid &&
              after.sheet == before.sheet && after.sizePanel == before.sizePanel &&
              after.mapPanel == before.mapPanel));

    QVERIFY(canvasShowsCells(state));

    state.history.undo();
    compareSnapshots(Snapshot(state), before);
    QVERIFY(canvasShowsCells(state));
    state.history.redo();
    compareSnapshots(Snapshot(state), after);
    QVERIFY(canvasShowsCells(state));
    // Undo and redo each ask for the view to go home once, making 2 requests.
    QCOMPARE(viewHomed.count(), homesView ? 2 : 0);
}

void TestEditHistory::strokeUndoRepaintsOnlyItsCells()
{
    EditorState state;
    variedState(state);
    pick(state, 33);
    stroke(state, {{0, 0}, {30, 20}});
    // Clears the dirty region left by the stroke, so only what undo marks is measured.
    state.mapCanvas.takeDirty();

    // Cells (0, 0) and (30, 20) are the pixel squares at (0, 0) and (480, 320).
    const QRegion cells = QRegion(0, 0, 16, 16) + QRegion(480, 320, 16, 16);
    state.history.undo();
    QCOMPARE(state.mapCanvas.takeDirty(), cells);
    state.history.redo();
    QCOMPARE(state.mapCanvas.takeDirty(), cells);
}

// variedState already left tile 9 at (7, 7), so repainting it changes nothing and adds no step.
void TestEditHistory::strokeThatChangesNothingIsNoStep()
{
    EditorState state;
    variedState(state);
    pick(state, 9);
    const int steps = state.history.stack().count();
    stroke(state, {{7, 7}, {7, 7}});
    // Beyond the map: the canvas does not show those cells and nothing is painted.
    stroke(state, {{200, 100}});
    QCOMPARE(state.history.stack().count(), steps);
}

void TestEditHistory::undoDuringStrokeEndsIt()
{
    EditorState state;
    variedState(state);
    pick(state, 40);
    const Snapshot before(state);
    const int steps = state.history.stack().count();
    QSignalSpy interrupted(&state.history, &EditHistory::strokeInterrupted);

    state.history.beginStroke();
    for (const QPoint cell : {QPoint(11, 11), QPoint(12, 11)}) {
        Painting::hover(state, QPointF(cell.x() * 16, cell.y() * 16));
        Painting::paintTick(state);
    }
    // The step exists as soon as a tick changes a cell, before the stroke ends.
    QCOMPARE(state.history.stack().count(), steps + 1);
    state.history.undo();

    // The undo ends the open stroke and reports it once.
    QCOMPARE(interrupted.count(), 1);
    compareSnapshots(Snapshot(state), before);
    // A tick after the undo no longer belongs to the ended stroke.
    Painting::paintTick(state);
    state.history.undo();
    compareSnapshots(Snapshot(state), before);
    // The undone step stays on the stack for redo until a new step replaces it, so the count is
    // unchanged.
    QCOMPARE(state.history.stack().count(), steps + 1);
}

void TestEditHistory::historyKeepsTheLatestThousandSteps()
{
    EditorState state;
    variedState(state);
    for (int i = 0; i < EditHistory::StepLimit + 5; ++i) {
        // Alternating tiles makes each stroke change cell (0, 0), so each one is a step; the
        // oldest five are dropped.
        pick(state, i % 2 ? 3 : 4);
        stroke(state, {{0, 0}});
    }
    QCOMPARE(state.history.stack().count(), EditHistory::StepLimit);
    QCOMPARE(state.history.stack().undoLimit(), 1000);
}

void TestEditHistory::withoutRecordingEditsChangeTheSame()
{
    EditorState recorded;
    EditorState unrecorded;
    // With recording off, the same edits must give the same state and add no steps.
    unrecorded.history.setRecording(false);
    for (EditorState *state : {&recorded, &unrecorded}) {
        variedState(*state);
        MapCommands::applyResize(*state, {50, 50});
        stroke(*state, {{45, 45}, {1, 1}});
        MapFile::applyLoadedMap(*state, contents(20, 20, 4));
    }
    QCOMPARE(unrecorded.history.stack().count(), 0);
    QCOMPARE(recorded.history.stack().count(), 8);
    compareSnapshots(Snapshot(unrecorded), Snapshot(recorded));
}

void TestEditHistory::randomEditsUndoAndRedoWhole()
{
    // Setting the seed in the environment repeats a failing run; otherwise each run draws a new
    // one.
    const QByteArray fixedSeed = qgetenv("TESSELWICK_UNDO_SEED");
    const quint32 seed =
        fixedSeed.isEmpty() ? QRandomGenerator::global()->generate() : fixedSeed.toUInt();
    qInfo("seed %u (TESSELWICK_UNDO_SEED=%u repeats this run)", seed, seed);
    QRandomGenerator random(seed);

    const QList<QImage> sheets = {NumberedSheet::sheet(), otherSheet(),
                                  NumberedSheet::sheet().copy(0, 0, 300, 70)};
    EditorState state;
    variedState(state);
    // With the history empty, undoing everything must end exactly at this snapshot.
    state.history.clear();
    const Snapshot start(state);

    const auto randomCell = [&] {
        // Mostly inside the map, sometimes beyond it.
        const int columns = std::min<int>(state.map.width() + 2, Tiles::GridColumns);
        const int rows = std::min<int>(state.map.height() + 2, Tiles::GridRows);
        return QPoint(random.bounded(columns), random.bounded(rows));
    };
    // A round adds at most two steps (a cut, then its paste). Rounds stop
    // while both still fit, or the history would drop the first step and
    // undoing everything could not reach the start.
    constexpr int MostStepsARound = 2;
    while (state.history.stack().count() <= EditHistory::StepLimit - MostStepsARound) {
        // Kinds 0 to 8 stroke, 9 to 11 pick a tile, and 18 and 19 fall to the last branch, which
        // is Load Tiles.
        const int kind = random.bounded(24);
        if (kind < 9) {
            QList<QPoint> cells;
            for (int i = random.bounded(1, 12); i > 0; --i)
                cells.append(randomCell());
            stroke(state, cells);
        } else if (kind < 12) {
            pick(state, random.bounded(Tiles::TileCount));
        } else if (kind == 12 || kind == 13) {
            MapCommands::fillMap(state);
        } else if (kind == 14) {
            MapCommands::clearMap(state);
        } else if (kind == 15) {
            MapCommands::applyNewMap(state, {random.bounded(1, 256), random.bounded(1, 128)});
        } else if (kind == 16) {
            MapCommands::applyResize(state, {random.bounded(1, 256), random.bounded(1, 128)});
        } else if (kind == 17) {
            const auto widthByte =
                static_cast<std::uint8_t>(random.bounded(4) == 0 ? 255 : random.bounded(256));
            MapFile::applyLoadedMap(state, contents(widthByte,
                                                    static_cast<std::uint8_t>(random.bounded(256)),
                                                    random.bounded(100)));
        } else if (kind == 20) {
            CellEdits::bucketFill(state, randomCell(), state.brush());
        } else if (kind == 21) {
            CellEdits::fillRectangle(state, CellRect::between(randomCell(), randomCell()),
                                     state.brush());
        } else if (kind == 22) {
            // The cut and its paste are two steps, the most any round adds.
            CellEdits::pasteStamp(
                state, randomCell(),
                CellEdits::cutCells(state, CellRect::between(randomCell(), randomCell())));
        } else if (kind == 23) {
            TilePicking::pickStamp(state, {random.bounded(32), random.bounded(8)},
                                   {random.bounded(32), random.bounded(8)});
        } else {
            // The third sheet, 300 x 70, is not a whole number of 16-pixel tiles across or down.
            const int sheet = random.bounded(int(sheets.size()));
            TileSetFile::useTileSheet(state, sheets.at(sheet),
                                      QStringLiteral("sheet%1.bmp").arg(sheet));
        }
    }
    const Snapshot end(state);
    QVERIFY(canvasShowsCells(state));

    // Undoing every step must return the exact start state, and redoing them must reach the end
    // state.
    while (state.history.stack().canUndo())
        state.history.undo();
    compareSnapshots(Snapshot(state), start);
    QVERIFY(canvasShowsCells(state));
    while (state.history.stack().canRedo())
        state.history.redo();
    compareSnapshots(Snapshot(state), end);
}

QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edithistory.moc"

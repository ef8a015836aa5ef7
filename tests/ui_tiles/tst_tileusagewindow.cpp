// SPDX-License-Identifier: MIT
#include "core/edit/MapCommands.h"
#include "tests/support/MapSetup.h"
#include "core/edit/Painting.h"
#include "core/edit/TilePicking.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/tiles/TileBudget.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/NumberedSheet.h"
#include "tests/support/TilePictures.h"
#include "ui/main/MapCanvas.h"
#include "ui/tiles/CellMarks.h"
#include "ui/tiles/TileBudgetConstants.h"
#include "ui/tiles/TilePicker.h"
#include "ui/tiles/TileUsageWindow.h"

#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using Tiles::TileSize;

// Registers the std::function type with Qt's meta-type system so that findMarksGo_data can use it
// as a QTest column and findMarksGo can QFETCH it.
Q_DECLARE_METATYPE(std::function<void(EditorFixture &, TileUsageWindow &, const QString &)>)

class TestTileUsageWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each slot ending in _data adds the rows for the slot of the same name, and QTest runs that
    // slot once per row.
    void menuItems_data();
    void menuItems();
    void windowIsModelessAndShowsCounts();
    void clickChoosesTheTileUnderThePointer_data();
    void clickChoosesTheTileUnderThePointer();
    void summaryShowsWhole_data();
    void summaryShowsWhole();
    void countsFollowPaintingAndUndo();
    void findMarksCellsAndScrollsToTheFirst();
    void findMarksGo_data();
    void findMarksGo();
    void findMarksFollowPaintingAndZoom();
    void replaceWithAsksForTheTile();
    void compactKeepsTheCanvas();
    void previewFollowsTheSheet_data();
    void previewFollowsTheSheet();
    void importPicture_data();
    void importPicture();
    void tooManyTilesOffersToMerge_data();
    void tooManyTilesOffersToMerge();
    void saveTilesWritesTheSheet_data();
    void saveTilesWritesTheSheet();
};

namespace {

// A map of the numbered sheet, 40 x 60 cells: tile (column + row) % 5 in
// each but tile 9 in cell (30, 50), so six tiles are used.
void useSmallMap(EditorFixture &editor)
{
    EditorState &state = editor.state;
    // Recording is off while the cells are set, so the setup leaves no undo entries; later tests
    // count on that when they expect exactly 0 or 1 entries on the history stack.
    state.history.setRecording(false);
    state.map.setSheet(NumberedSheet::sheet());
    MapCommands::applyNewMap(state, {40, 60});
    // For example, cell (7, 3) gets (7 + 3) % 5 = 0. Each of tiles 0 to 4 fills 2400 / 5 = 480
    // cells.
    for (int row = 0; row < 60; ++row)
        for (int column = 0; column < 40; ++column)
            MapSetup::setCell(state.map, column, row, static_cast<std::uint8_t>((column + row) % 5));
    // Cell (30, 50) held (30 + 50) % 5 = 0 before this, so tile 0 loses one cell, and tile 9 is
    // the sixth tile in use.
    MapSetup::setCell(state.map, 30, 50, 9);
    // Recording is back on, so anything the test itself does lands on the undo history.
    state.history.setRecording(true);
}

TileUsageWindow *openUsage(EditorFixture &editor)
{
    // The menu action opens the window. The lookup by object name returns null if no such window
    // exists, which is why some tests QVERIFY the result.
    editor.trigger("tileUsageAction");
    return editor.window.findChild<TileUsageWindow *>(QStringLiteral("tileUsageWindow"));
}

// The small map in a shown editor, with Tile Usage open and Find done for
// the tile.
TileUsageWindow *findOnSmallMap(EditorFixture &editor, int tile)
{
    useSmallMap(editor);
    // The editor is shown first because a child such as the cell marks counts as visible only when
    // its top-level window is shown.
    editor.window.show();
    TileUsageWindow *window = openUsage(editor);
    window->chooseTile(tile);
    window->find();
    return window;
}

CellMarks *cellMarks(const EditorFixture &editor)
{
    // Looks up the overlay that draws Find's marks by its object name under the main window.
    return editor.window.findChild<CellMarks *>(QStringLiteral("cellMarks"));
}

QString labelText(const TileUsageWindow *window, const char *name)
{
    // Looks up a QLabel child of the window by object name and returns its text. The tests use it
    // for the "summary" and "tileLine" labels.
    return window->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

void TestTileUsageWindow::menuItems_data()
{
    // menu and action are object names. after is the action expected just before it in the menu,
    // text includes the & mnemonic, and an empty keys string means no shortcut.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Import Picture") << "fileMenu" << "importPictureAction" << "loadMapAction"
                                    << "&Import Picture" << "Ctrl+Shift+I";
    QTest::newRow("Save Tiles") << "fileMenu" << "saveTilesAction" << "saveMapAction"
                                << "Save &Tiles..." << "";
    QTest::newRow("Tile Usage") << "toolsMenu" << "tileUsageAction" << "showTilesAction"
                                << "Tile &Usage" << "Ctrl+U";
}

void TestTileUsageWindow::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(QString, after);
    EditorFixture editor;
    const QList<QAction *> actions = editor.find<QMenu>(qPrintable(menu))->actions();
    // -1 stands for "not found". The loop keeps the last match.
    qsizetype at = -1;
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == action)
            at = i;
    // at > 0 means the action was found and is not the first in the menu, so actions[at - 1]
    // exists.
    QVERIFY(at > 0);
    QCOMPARE(actions[at - 1]->objectName(), after);
    // QTEST compares against the "text" column of the current row, which is why that column is not
    // fetched.
    QTEST(actions[at]->text(), "text");
    QTEST(actions[at]->shortcut().toString(), "keys");
}

void TestTileUsageWindow::windowIsModelessAndShowsCounts()
{
    EditorFixture editor;
    useSmallMap(editor);
    editor.window.show();
    TileUsageWindow *window = openUsage(editor);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Tile Usage"));
    // 256 - 6 = 250 free.
    QCOMPARE(labelText(window, "summary"), QStringLiteral("6 of 256 tiles used, 250 free"));
    window->chooseTile(9);
    QCOMPARE(labelText(window, "tileLine"), QStringLiteral("Tile 9: 1 cell"));
    window->chooseTile(200);
    QCOMPARE(labelText(window, "tileLine"), QStringLiteral("Tile 200: unused"));
    // Tile 200 has no cells, so Replace has nothing to act on and its button is disabled.
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("replaceButton"))->isEnabled());

    // Unused tiles are shaded: the picture of tile 200 is darker than its
    // tile, a used tile shows its own colour at its top.
    const QImage shot = window->findChild<QWidget *>(QStringLiteral("usageSheet"))->grab().toImage();
    // The sheet is drawn at twice its size, so doubling a tile's sheet origin gives its widget
    // position. (2, 16) is a point inside that 32-pixel tile.
    const QPoint unused = Tiles::sheetOrigin(200) * 2 + QPoint(2, 16);
    QVERIFY(qGray(shot.pixel(unused)) < qGray(NumberedSheet::tileColour(200)) / 2);
    // (16, 6) lies near the top of tile 3's doubled square, where the used tile shows its own
    // colour.
    const QPoint used = Tiles::sheetOrigin(3) * 2 + QPoint(16, 6);
    QCOMPARE(shot.pixel(used), NumberedSheet::tileColour(3));

    // A second opening shows the same window.
    QCOMPARE(openUsage(editor), window);
}

void TestTileUsageWindow::clickChoosesTheTileUnderThePointer_data()
{
    // Tiles are 32 widget pixels square in a sheet 32 tiles wide, so tile = (y / 32) * 32 + x /
    // 32. For example, (1023, 255) gives 7 * 32 + 31 = 255, and (0, 255) gives 224.
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<int>("tile");
    // The sheet is shown at twice its size: 32 x 32 pixels a tile.
    QTest::newRow("tile 0, first pixel") << QPointF(0, 0) << 0;
    QTest::newRow("tile 0, centre") << QPointF(16, 16) << 0;
    QTest::newRow("tile 0, last pixel") << QPointF(31, 31) << 0;
    QTest::newRow("tile 33, first pixel") << QPointF(32, 32) << 33;
    // The fractional point 63.5 still falls in tile 33, since it is below 64.
    QTest::newRow("tile 33, last pixel") << QPointF(63.5, 63.5) << 33;
    QTest::newRow("last column, last pixel") << QPointF(1023, 0) << 31;
    QTest::newRow("last row, last pixel") << QPointF(0, 255) << 224;
    QTest::newRow("tile 255, centre") << QPointF(1008, 240) << 255;
    QTest::newRow("tile 255, last pixel") << QPointF(1023, 255) << 255;
}

// Every pixel of a tile on the window's sheet chooses that tile.
void TestTileUsageWindow::clickChoosesTheTileUnderThePointer()
{
    QFETCH(QPointF, position);
    QFETCH(int, tile);
    EditorFixture editor;
    TileUsageWindow *window = openUsage(editor);
    // Choosing tile 100 first means a click on tile 0 must actually change the choice to pass.
    window->chooseTile(100);
    QWidget *sheet = window->findChild<QWidget *>(QStringLiteral("usageSheet"));
    MouseEvents::press(sheet, position);
    MouseEvents::release(sheet, position);
    QCOMPARE(window->chosenTile(), tile);
    QVERIFY(labelText(window, "tileLine").startsWith(QStringLiteral("Tile %1:").arg(tile)));
}

void TestTileUsageWindow::summaryShowsWhole_data()
{
    // tiles is how many different tiles the map uses.
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("summary");
    QTest::newRow("5 digits") << 16 << "16 of 256 tiles used, 240 free";
    QTest::newRow("6 digits") << 128 << "128 of 256 tiles used, 128 free";
    QTest::newRow("every tile") << 256 << "256 of 256 tiles used, 0 free";
}

// The summary line is never cut off, however many digits its numbers have.
void TestTileUsageWindow::summaryShowsWhole()
{
    QFETCH(int, tiles);
    EditorFixture editor;
    EditorState &state = editor.state;
    state.history.setRecording(false);
    MapCommands::applyNewMap(state, {40, 60});
    // Numbering the 2400 cells row by row modulo tiles uses every tile from 0 to tiles - 1,
    // because 2400 is at least 256. With tiles = 128, cell (0, 3) gets 120 % 128 = 120.
    for (int row = 0; row < 60; ++row)
        for (int column = 0; column < 40; ++column)
            MapSetup::setCell(state.map, column, row, static_cast<std::uint8_t>((row * 40 + column) % tiles));
    state.history.setRecording(true);
    editor.window.show();
    TileUsageWindow *window = openUsage(editor);
    QVERIFY(window);
    const auto *summary = window->findChild<QLabel *>(QStringLiteral("summary"));
    QTEST(summary->text(), "summary");
    // The text must fit inside the label's contents rectangle. On failure, the message prints that
    // width.
    QVERIFY2(summary->fontMetrics().horizontalAdvance(summary->text()) <=
                 summary->contentsRect().width(),
             qPrintable(QString::number(summary->contentsRect().width())));
}

void TestTileUsageWindow::countsFollowPaintingAndUndo()
{
    EditorFixture editor;
    useSmallMap(editor);
    TileUsageWindow *window = openUsage(editor);
    window->chooseTile(9);
    // Selects tile 9 as the brush. Hovering at (5, 5) puts it in cell (0, 0), which held tile 0,
    // so tile 9's count goes from 1 to 2.
    TilePicking::pickTile(editor.state, {9, 0});
    editor.state.history.beginStroke();
    Painting::hover(editor.state, QPointF(5, 5));
    Painting::paintTick(editor.state);
    editor.state.history.endStroke();
    // QTRY polls for up to 5000 ms, so the label may update after the stroke through queued
    // events.
    QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "tileLine"), QStringLiteral("Tile 9: 2 cells"),
                              5000);
    editor.trigger("undoAction");
    QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "tileLine"), QStringLiteral("Tile 9: 1 cell"),
                              5000);
    // Fill Map leaves a single tile on every cell, hence 1 used and 255 free.
    MapCommands::fillMap(editor.state);
    QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "summary"),
                              QStringLiteral("1 of 256 tiles used, 255 free"), 5000);
}

void TestTileUsageWindow::findMarksCellsAndScrollsToTheFirst()
{
    EditorFixture editor;
    TileUsageWindow *window = findOnSmallMap(editor, 9);
    const CellMarks *marks = cellMarks(editor);
    QVERIFY(marks->isVisible());
    // Tile 9 is in one cell only, so Find marks just that cell.
    QCOMPARE(marks->cells(), std::vector<QPoint>{QPoint(30, 50)});
    // The expected scroll values are integer quotients: 480 / 100 = 4 and 800 / 35 = 22.
    QCOMPARE(editor.find<QScrollBar>("horizontalBar")->value(), 30 * 16 / 100);
    QCOMPARE(editor.find<QScrollBar>("verticalBar")->value(), 50 * 16 / 35);
    // The marked cell is framed on screen, over the canvas.
    const QImage shot = editor.find<QWidget>("mapCanvas")->grab().toImage();
    // The pixel one in from the cell's left edge, at half its height, is where the frame is drawn.
    QCOMPARE(shot.pixel(30 * 16 + 1, 50 * 16 + 8), qRgb(255, 0, 255));

    window->chooseTile(200);
    window->find();
    // Finding an unused tile leaves nothing to mark, so the overlay hides.
    QVERIFY(!marks->isVisible());
}

void TestTileUsageWindow::findMarksGo_data()
{
    using Change = std::function<void(EditorFixture &, TileUsageWindow &, const QString &)>;
    // left is how many marks should remain after the row's change, starting from the 480 cells of
    // tile 4.
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("left");
    const auto row = [](const char *name, int left, Change change) {
        QTest::newRow(name) << change << left;
    };
    // Replacing the found tile 4 with tile 2 leaves no cell of tile 4 to mark.
    row("Replace with...", 0,
        [](EditorFixture &, TileUsageWindow &window, const QString &) { window.replaceWith(2); });
    row("Find of another tile", 1, [](EditorFixture &, TileUsageWindow &window, const QString &) {
        // The new Find replaces the old marks with tile 9's single cell.
        window.chooseTile(9);
        window.find();
    });
    row("Find of an unused tile", 0, [](EditorFixture &, TileUsageWindow &window, const QString &) {
        window.chooseTile(200);
        window.find();
    });
    row("closing Tile Usage", 0,
        [](EditorFixture &, TileUsageWindow &window, const QString &) { window.close(); });
    // The same size and the same cells: still another map.
    row("New Map", 0, [](EditorFixture &editor, TileUsageWindow &, const QString &) {
        MapCommands::applyNewMap(editor.state, {40, 60});
    });
    row("Resize Map", 0, [](EditorFixture &editor, TileUsageWindow &, const QString &) {
        MapCommands::applyResize(editor.state, {41, 60});
    });
    row("Clear Map", 0, [](EditorFixture &editor, TileUsageWindow &, const QString &) {
        MapCommands::clearMap(editor.state);
    });
    row("undo of Fill Map", 0, [](EditorFixture &editor, TileUsageWindow &, const QString &) {
        MapCommands::fillMap(editor.state);
        editor.trigger("undoAction");
    });
    // path is the picture written in findMarksGo, which is a whole sheet's worth of tiles, so it
    // serves both as a tile sheet and as a picture to import.
    row("Load Tiles", 0, [](EditorFixture &editor, TileUsageWindow &, const QString &path) {
        editor.host.fileDialog.answers = {path};
        editor.trigger("loadTilesAction");
    });
    row("Import Picture", 0, [](EditorFixture &editor, TileUsageWindow &, const QString &path) {
        editor.host.fileDialog.answers = {path};
        editor.trigger("importPictureAction");
    });
    row("Compact Tiles", 0,
        [](EditorFixture &, TileUsageWindow &window, const QString &) { window.compact(); });
}

// Find's marks stay only while they apply to the map and the sheet in use.
void TestTileUsageWindow::findMarksGo()
{
    // The full type is spelled out because the Change alias exists only inside findMarksGo_data.
    QFETCH(std::function<void(EditorFixture &, TileUsageWindow &, const QString &)>, change);
    QFETCH(int, left);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    // A picture 32 tiles wide and 8 high, with tile numbers column + row * 32, so it numbers 0 to
    // 255. It lives in the temporary directory, which is removed when dir goes out of scope.
    QVERIFY(TilePictures::picture(32, 8, [](int column, int row) {
                return column + row * 32;
            }).save(picture));
    EditorFixture editor;
    TileUsageWindow *window = findOnSmallMap(editor, 4);
    const CellMarks *marks = cellMarks(editor);
    // 40 * 60 / 5 = 480 cells hold tile 4.
    QCOMPARE(marks->cells().size(), std::size_t(40 * 60 / 5));
    QVERIFY(marks->isVisible());

    change(editor, *window, picture);
    QTRY_COMPARE_WITH_TIMEOUT(marks->cells().size(), std::size_t(left), 5000);
    // The overlay is visible exactly when marks remain.
    QCOMPARE(marks->isVisible(), left > 0);
}

// Painting over a marked cell takes its mark away and leaves the others;
// the marks frame their cells at every zoom.
void TestTileUsageWindow::findMarksFollowPaintingAndZoom()
{
    EditorFixture editor;
    // Tile 4 is found, giving 480 marked cells.
    findOnSmallMap(editor, 4);
    const CellMarks *marks = cellMarks(editor);
    const std::size_t found = marks->cells().size();

    // Tile 4 over a cell of tile 0, then tile 9 over a marked cell.
    for (const auto &[tile, cell] : {std::pair{4, QPoint(5, 0)}, std::pair{9, QPoint(4, 0)}}) {
        TilePicking::pickTile(editor.state, {tile, 0});
        editor.state.history.beginStroke();
        // The hover point is three pixels into the cell, given in map pixels.
        Painting::hover(editor.state, QPointF(cell * TileSize + QPoint(3, 3)));
        Painting::paintTick(editor.state);
        editor.state.history.endStroke();
    }
    QTRY_COMPARE_WITH_TIMEOUT(marks->cells().size(), found - 1, 5000);
    // In row 0, tile 4 sat at (4, 0), (9, 0), and so on. With (4, 0) gone, (9, 0) is the first
    // mark.
    QCOMPARE(marks->cells().front(), QPoint(9, 0));

    // side is a cell's size in canvas pixels at the current zoom. processEvents lets pending
    // repaints land before the grab.
    const auto framed = [&](QPoint cell, int side) {
        QCoreApplication::processEvents();
        const QImage shot = editor.find<QWidget>("mapCanvas")->grab().toImage();
        return shot.pixel(cell.x() * side + 1, cell.y() * side + side / 2) ==
               TileUsageLayout::FoundMark.rgb();
    };
    // (3 + 1) % 5 = 4, so cell (3, 1) is still marked.
    QVERIFY(framed(QPoint(3, 1), 16));
    QVERIFY(!framed(QPoint(4, 0), 16));
    editor.trigger("zoomInAction");
    // At 200 % zoom a cell spans 32 pixels instead of 16.
    QCOMPARE(editor.find<MapCanvas>("mapCanvas")->zoom(), 200);
    QVERIFY(framed(QPoint(3, 1), 32));
    QVERIFY(framed(QPoint(9, 0), 32));
    QVERIFY(!framed(QPoint(4, 0), 32));
}

void TestTileUsageWindow::replaceWithAsksForTheTile()
{
    EditorFixture editor;
    useSmallMap(editor);
    TileUsageWindow *window = openUsage(editor);
    window->chooseTile(9);
    // The dialog gets its answer once it is shown.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&answer] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // Before the dialog appears, there is no modal widget yet, so the tick does nothing.
        if (!dialog)
            return;
        dialog->setIntValue(4);
        dialog->accept();
        answer.stop();
    });
    answer.start(10);
    window->findChild<QPushButton *>(QStringLiteral("replaceButton"))->click();
    QCOMPARE(editor.state.map.cell(30, 50), 4);
    // Setup left the history empty, so the replacement is its only entry.
    QCOMPARE(editor.state.history.stack().count(), 1);
    QCOMPARE(editor.find<QAction>("undoAction")->text(), QStringLiteral("&Undo Replace Tile"));
    QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "tileLine"), QStringLiteral("Tile 9: unused"),
                              5000);
}

void TestTileUsageWindow::compactKeepsTheCanvas()
{
    EditorFixture editor;
    useSmallMap(editor);
    // copy() takes a separate snapshot so it can be compared with the canvas after compacting.
    const QImage before = editor.state.mapCanvas.image().copy();
    TileUsageWindow *window = openUsage(editor);
    window->findChild<QPushButton *>(QStringLiteral("compactButton"))->click();
    // Compacting only renumbers tiles and the sheet, so the picture on the canvas stays the same.
    QCOMPARE(editor.state.mapCanvas.image(), before);
    // Tile 9 (the last to appear) moved to number 5.
    QCOMPARE(editor.state.map.cell(30, 50), 5);
    QTRY_COMPARE_WITH_TIMEOUT(labelText(window, "summary"),
                              QStringLiteral("6 of 256 tiles used, 250 free"), 5000);
    // Compact again: nothing to move, and the user is told so.
    window->compact();
    // The second compact adds no history entry. It only shows the message below.
    QCOMPARE(editor.state.history.stack().count(), 1);
    QCOMPARE(editor.host.messageBox.asked.last().prompt,
             QStringLiteral("The used tiles are at the front of the sheet already."));
}

void TestTileUsageWindow::previewFollowsTheSheet_data()
{
    // Each row names either a menu action or, for Compact, the object name of a button in the Tile
    // Usage window.
    QTest::addColumn<QString>("command");
    QTest::newRow("Import Picture") << "importPictureAction";
    QTest::newRow("Compact Tiles") << "compactButton";
    QTest::newRow("Load Tiles") << "loadTilesAction";
}

// The picker's Selected Tile preview and its number show the selected tile
// of the sheet in use after each command that changes the sheet, and after
// its undo and its redo.
void TestTileUsageWindow::previewFollowsTheSheet()
{
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("level.png"));
    // The level picture is 20 by 12 tiles with values (column * 3 + row) % 30. The sheet picture
    // is 32 by 8 tiles, numbered from 300.
    QVERIFY(TilePictures::picture(20, 12, [](int column, int row) {
                return (column * 3 + row) % 30;
            }).save(picture));
    const QString sheet = dir.filePath(QStringLiteral("tiles.png"));
    QVERIFY(TilePictures::picture(32, 8, [](int column, int row) {
                return 300 + column + row * 32;
            }).save(sheet));

    EditorFixture editor;
    useSmallMap(editor);
    EditorState &state = editor.state;
    TilePicker &picker = editor.window.picker();
    QWidget *sheetView = picker.findChild<QWidget *>(QStringLiteral("tileSheet"));
    // The centre of tile 9 in the picker's top row, at 16 pixels per tile.
    const QPointF onTile9(9 * 16 + 8, 8);
    MouseEvents::move(sheetView, onTile9);
    MouseEvents::press(sheetView, onTile9);
    MouseEvents::release(sheetView, onTile9);
    QCOMPARE(state.selectedTile, 9);

    const auto shown = [&picker] {
        QCoreApplication::processEvents();
        // The top-left tile-sized part of the preview, converted so it compares with the sheet's
        // image.
        return picker.findChild<QWidget *>(QStringLiteral("brushPreview"))
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(0, 0, TileSize, TileSize);
    };
    // Checks three things against the selected tile: the preview matches its square of the sheet
    // in use, the number label matches, and the outline sits at its origin.
    const auto followsTheSheet = [&] {
        const QImage tile = state.map.sheet().image().copy(
            QRect(Tiles::sheetOrigin(state.selectedTile), QSize(TileSize, TileSize)));
        QCOMPARE(shown(), tile);
        QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("selectedNumber"))->text(),
                 QStringLiteral("No. %1").arg(state.selectedTile));
        QCOMPARE(picker.findChild<QWidget *>(QStringLiteral("tileOutline"))->pos(),
                 Tiles::sheetOrigin(state.selectedTile));
    };
    const QImage before = shown();

    // Set for every row. Compact opens no file dialog, so its answer goes unused.
    editor.host.fileDialog.answers = {command == QLatin1String("loadTilesAction") ? sheet
                                                                                  : picture};
    // Compact exists only as a button in the Tile Usage window, so the window is opened and the
    // button clicked.
    if (command == QLatin1String("compactButton"))
        openUsage(editor)->findChild<QPushButton *>(command)->click();
    else
        editor.trigger(qPrintable(command));
    QCOMPARE(state.history.stack().count(), 1);
    followsTheSheet();
    if (command == QLatin1String("compactButton"))
        QCOMPARE(state.selectedTile, 5);
    else
        QVERIFY(shown() != before);

    editor.trigger("undoAction");
    followsTheSheet();
    // After undo, the old sheet and selection return, so the preview matches the first grab.
    QCOMPARE(shown(), before);
    QCOMPARE(state.selectedTile, 9);

    editor.trigger("redoAction");
    followsTheSheet();
    // After redo, Compact shows the same tile under its new number, so only the other commands
    // must differ from before.
    if (command != QLatin1String("compactButton"))
        QVERIFY(shown() != before);
}

void TestTileUsageWindow::importPicture_data()
{
    // cells is the picture's size in tiles. An empty message means the import must succeed.
    // Otherwise %1 takes the file's native path.
    QTest::addColumn<QSize>("cells");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("PNG") << QSize(30, 20) << "level.png" << QString();
    QTest::newRow("BMP, full width") << QSize(256, 4) << "wide.bmp" << QString();
    QTest::newRow("255 columns")
        << QSize(255, 1) << "odd.png"
        << QStringLiteral("The picture %1 cannot be imported. The picture is 255 tiles wide, a "
                          "width no map file can hold: its width byte 255 stands for 256 "
                          "columns. Make the picture 254 or 256 tiles wide.");
}

void TestTileUsageWindow::importPicture()
{
    QFETCH(QSize, cells);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QImage picture = TilePictures::picture(
        cells.width(), cells.height(), [](int column, int row) { return (column + 2 * row) % 40; });
    const QString path = dir.filePath(name);
    QVERIFY(picture.save(path));

    EditorFixture editor;
    useSmallMap(editor);
    const QImage before = editor.state.mapCanvas.image().copy();
    editor.host.fileDialog.answers = {path};
    editor.find<QAction>("importPictureAction")->trigger();
    QCOMPARE(editor.host.fileDialog.shown.last().title, QStringLiteral("Import Picture"));
    // On refusal, the message names the file, and both the canvas and the empty history stay
    // unchanged.
    if (!message.isEmpty()) {
        QCOMPARE(editor.host.messageBox.asked.last().prompt,
                 message.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(editor.state.mapCanvas.image(), before);
        QCOMPARE(editor.state.history.stack().count(), 0);
        return;
    }
    // On success, the canvas reproduces the picture exactly, and a single undo restores the small
    // map.
    QCOMPARE(editor.state.mapCanvas.image(), picture);
    QCOMPARE(editor.find<QAction>("undoAction")->text(), QStringLiteral("&Undo Import Picture"));
    editor.trigger("undoAction");
    QCOMPARE(editor.state.mapCanvas.image(), before);
}

void TestTileUsageWindow::tooManyTilesOffersToMerge_data()
{
    QTest::addColumn<bool>("merge");
    QTest::newRow("merge") << true;
    QTest::newRow("cancel") << false;
}

void TestTileUsageWindow::tooManyTilesOffersToMerge()
{
    QFETCH(bool, merge);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("busy.png"));
    // A picture 30 by 10 tiles containing 300 different tiles, more than one sheet holds.
    QVERIFY(TilePictures::distinctTiles(30, 10, 300).save(path));
    EditorFixture editor;
    useSmallMap(editor);
    editor.host.fileDialog.answers = {path};
    // The first message box gets Yes or No depending on the row.
    editor.host.messageBox.answers = {merge ? MessageBox::Answer::Yes : MessageBox::Answer::No};
    editor.trigger("importPictureAction");
    const auto &asked = editor.host.messageBox.asked;
    QVERIFY(asked.first().prompt.startsWith(
        QStringLiteral("The picture has 300 different tiles, more than the 256 a tile sheet "
                       "holds.\n\nMerge similar tiles")));
    QCOMPARE(asked.first().buttons, MessageBox::Buttons::YesNo);
    // Only a merge changes the map, and it adds one undo entry. Cancelling leaves the history
    // empty.
    QCOMPARE(editor.state.history.stack().count(), merge ? 1 : 0);
    if (merge) {
        // After merging, a second message reports the result.
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked.last().prompt.startsWith(
            QStringLiteral("300 different tiles merged into 256; PSNR ")));
        // 30 * 16 by 10 * 16 = 480 by 160 pixels, the imported picture's size.
        QCOMPARE(editor.state.mapCanvas.size(), QSize(30 * 16, 10 * 16));
    }
}

void TestTileUsageWindow::saveTilesWritesTheSheet_data()
{
    QTest::addColumn<QString>("answer");
    // written is the file expected on disk. An answer without an extension is saved with .png
    // added.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << "tiles.png" << "tiles.png" << QByteArray("png");
    QTest::newRow("BMP") << "tiles.bmp" << "tiles.bmp" << QByteArray("bmp");
    QTest::newRow("no extension") << "tiles" << "tiles.png" << QByteArray("png");
}

void TestTileUsageWindow::saveTilesWritesTheSheet()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QTemporaryDir dir;
    EditorFixture editor;
    useSmallMap(editor);
    editor.host.fileDialog.answers = {dir.filePath(answer)};
    editor.trigger("saveTilesAction");
    QCOMPARE(editor.host.fileDialog.shown.last().mode, FileDialog::Mode::Save);
    // QImageReader reports the format it detects in the file, which checks what was written, not
    // just the name.
    QImageReader reader(dir.filePath(written));
    QTEST(reader.format(), "format");
    // useSmallMap put the numbered sheet in use, so the saved image must equal it.
    QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), NumberedSheet::sheet());
    // A successful save shows no message.
    QVERIFY(editor.host.messageBox.asked.isEmpty());

    // A folder that does not exist: the reason is reported.
    editor.host.fileDialog.answers = {dir.filePath(QStringLiteral("none/tiles.png"))};
    editor.trigger("saveTilesAction");
    QVERIFY(editor.host.messageBox.asked.last().prompt.startsWith(
        QStringLiteral("The tiles could not be saved to ")));
}

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTileUsageWindow)
#include "tst_tileusagewindow.moc"

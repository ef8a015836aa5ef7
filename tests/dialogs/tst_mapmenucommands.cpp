// SPDX-License-Identifier: MIT
// New Map, Resize Map, Fill Map and Clear Map as the user runs them from the
// main window's menus, with the modal dialogs answered by a scripted user.
#include "core/state/EditorState.h"
#include "core/edit/MapCommands.h"
#include "host/QtMessageBox.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/PaintTicks.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/tiles/TilePicker.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Long enough for the 1 ms painting timer to tick several times.
} // namespace

// Each test gets a fresh editor window from init, shown and exposed, and loses it again in
// cleanup.
class TestMapMenuCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newMapReplacesMapAndReturnsHome();
    void wayOutChangesNothing_data();
    void wayOutChangesNothing();
    void shrinkThenGrowKeepsPaintedCells();
    void resizeToSameSizeStillResizes();
    void fillAfterTilePickFillsWholeGrid();
    void fillLeavesShownPickerAlone();
    void clearMap_data();
    void clearMap();
    void clearMapBoxAnswersYesOnEnter();

private:
    using User = std::function<void(QDialog &)>;
    // Runs the menu command; `user` acts on the modal dialog it opens and
    // must close it.
    void runWithDialog(const char *menuItem, const char *dialogName, const User &user);
    static void type(QDialog &dialog, const QString &width, const QString &height);
    static void press(QDialog &dialog, const char *button);
    QScrollBar *bar(const char *name) const { return m_editor->find<QScrollBar>(name); }
    QWidget *canvas() const { return m_editor->find<QWidget>("mapCanvas"); }
    QString panel(const char *name) const { return m_editor->find<QLabel>(name)->text(); }
    QImage tilePicture(int tile) const;
    QImage cellPicture(int column, int row) const;
    void pickTile(int tile);
    void paintCell(int column, int row);
    void scrollAway();

    // m_state points into m_editor and is valid only while that fixture lives.
    std::unique_ptr<EditorFixture> m_editor;
    EditorState *m_state = nullptr;
};

void TestMapMenuCommands::init()
{
    // A new fixture for every test, so no test sees another test's map, panels or dialogs.
    m_editor = std::make_unique<EditorFixture>();
    m_state = &m_editor->state;
    m_editor->window.show();
    // Mouse and key events need the window to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&m_editor->window));
}

void TestMapMenuCommands::cleanup()
{
    // Destroying the fixture closes its window before the next test.
    m_editor.reset();
}

void TestMapMenuCommands::runWithDialog(const char *menuItem, const char *dialogName,
                                        const User &user)
{
    bool opened = false;
    bool leftOpen = false;
    // The timer is set before the menu command runs. The dialog's modal loop starts inside
    // trigger, and the zero timer fires within that loop once the dialog is up.
    QTimer::singleShot(0, &m_editor->window, [&, dialogName] {
        // The dialog is found by its object name among the window's children.
        auto *dialog = m_editor->window.findChild<QDialog *>(QLatin1String(dialogName));
        // If the dialog is missing or hidden, opened stays false and the check below fails.
        if (!dialog || !dialog->isVisible())
            return;
        opened = true;
        user(*dialog);
        // A dialog the script left open would block the test for good.
        if (dialog->isVisible()) {
            leftOpen = true;
            // Rejecting the dialog ends its modal loop, so trigger returns and the failure can be
            // reported.
            dialog->reject();
        }
    });
    m_editor->trigger(menuItem);
    QVERIFY(opened);
    QVERIFY(!leftOpen);
}

void TestMapMenuCommands::type(QDialog &dialog, const QString &width, const QString &height)
{
    QLineEdit *widthField = dialog.findChild<QLineEdit *>(QStringLiteral("widthField"));
    QLineEdit *heightField = dialog.findChild<QLineEdit *>(QStringLiteral("heightField"));
    // Clearing each field first makes the typed text replace what it held.
    widthField->clear();
    QTest::keyClicks(widthField, width);
    heightField->clear();
    QTest::keyClicks(heightField, height);
}

void TestMapMenuCommands::press(QDialog &dialog, const char *button)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// Cuts a tile's 16 x 16 square from the sheet; cellPicture cuts the same square from the canvas
// for comparison.
QImage TestMapMenuCommands::tilePicture(int tile) const
{
    return m_state->map.sheet().image().copy(QRect(Tiles::sheetOrigin(tile), QSize(16, 16)));
}

QImage TestMapMenuCommands::cellPicture(int column, int row) const
{
    return m_state->mapCanvas.image().copy(QRect(Tiles::cellOrigin(column, row), QSize(16, 16)));
}

void TestMapMenuCommands::pickTile(int tile)
{
    auto *sheet = m_editor->window.picker().findChild<QWidget *>(QStringLiteral("tileSheet"));
    // A point 3 pixels inside the tile's square on the sheet widget.
    const QPointF at = QPointF(Tiles::sheetOrigin(tile)) + QPointF(3, 3);
    MouseEvents::move(sheet, at);
    MouseEvents::press(sheet, at);
    MouseEvents::release(sheet, at);
}

void TestMapMenuCommands::paintCell(int column, int row)
{
    // The centre of the cell, 8 pixels into its 16-pixel square.
    const QPointF at = QPointF(Tiles::cellOrigin(column, row)) + QPointF(8, 8);
    PaintTicks ticks(&m_editor->window);
    MouseEvents::move(canvas(), at);
    MouseEvents::press(canvas(), at);
    // One tick between press and release lets the stroke paint the cell before it ends.
    ticks.tick();
    MouseEvents::release(canvas(), at);
}

void TestMapMenuCommands::scrollAway()
{
    // A horizontal value of 7 moves the canvas 700 pixels and a vertical value of 9 moves it 315:
    // 100 and 35 pixels per step.
    bar("horizontalBar")->setValue(7);
    bar("verticalBar")->setValue(9);
    // Later checks compare against this position to tell whether the view went back home.
    QCOMPARE(canvas()->pos(), QPoint(-700, -315));
}

void TestMapMenuCommands::newMapReplacesMapAndReturnsHome()
{
    pickTile(34);
    paintCell(3, 2);
    paintCell(200, 100);
    scrollAway();

    runWithDialog("newMapAction", "newMapDialog", [](QDialog &dialog) {
        type(dialog, QStringLiteral("40"), QStringLiteral("25"));
        press(dialog, "createMapButton");
    });

    QCOMPARE(m_state->map.width(), 40);
    QCOMPARE(m_state->map.height(), 25);
    QCOMPARE(m_state->map.header().widthByte, 40);
    QCOMPARE(m_state->map.header().heightByte, 25);
    // The whole grid is zero, including cell (200,100), which was painted outside the new 40 x 25
    // map.
    QVERIFY(std::all_of(m_state->map.cells().begin(), m_state->map.cells().end(),
                        [](std::uint8_t tile) { return tile == 0; }));
    // 40 x 25 cells of 16 pixels each.
    QCOMPARE(m_state->mapCanvas.size(), QSize(640, 400));
    QCOMPARE(cellPicture(3, 2), tilePicture(0));
    QCOMPARE(cellPicture(39, 24), tilePicture(0));
    QCOMPARE(panel("mapPanel"), QStringLiteral("Map: New map created."));
    QCOMPARE(panel("sizePanel"), QStringLiteral("Size: 40x25"));
    QCOMPARE(bar("horizontalBar")->value(), 0);
    QCOMPARE(bar("verticalBar")->value(), 0);
    QCOMPARE(canvas()->pos(), QPoint(0, 0));
}

// Cancel or the close box after a size the check refused: the map, the
// panels and the view stay as they were, for both size dialogs.
void TestMapMenuCommands::wayOutChangesNothing_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("dialogName");
    QTest::addColumn<QByteArray>("applyButton");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("closeBox");
    const auto addRows = [](const char *name, const QByteArray &action,
                            const QByteArray &dialogName, const QByteArray &applyButton,
                            const QString &width, const QString &height) {
        // Each size dialog gets one row that leaves with Cancel and one that leaves with the close
        // box.
        QTest::addRow("%s, Cancel", name)
            << action << dialogName << applyButton << width << height << false;
        QTest::addRow("%s, close box", name)
            << action << dialogName << applyButton << width << height << true;
    };
    // A width of 0 is refused by the size check.
    addRows("new map", "newMapAction", "newMapDialog", "createMapButton", QStringLiteral("0"),
            QStringLiteral("25"));
    // A height of "x" is not a number and is refused.
    addRows("resize", "resizeMapAction", "resizeMapDialog", "resizeButton", QStringLiteral("40"),
            QStringLiteral("x"));
}

void TestMapMenuCommands::wayOutChangesNothing()
{
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, dialogName);
    QFETCH(QByteArray, applyButton);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, closeBox);
    pickTile(34);
    paintCell(3, 2);
    // As saved: New Map opens its dialog without asking about the changes.
    m_state->history.markSaved();
    scrollAway();
    // A map name set by hand shows whether the panel is left alone.
    m_state->setStatusText(EditorState::MapPanel, QStringLiteral("Map: castle.map"));
    const MapSnapshot before(*m_state);
    const QString mapPanel = panel("mapPanel");
    const QString sizePanel = panel("sizePanel");

    runWithDialog(action.constData(), dialogName.constData(), [&](QDialog &dialog) {
        type(dialog, width, height);
        // Pressing the apply button with a refused size is expected to show a message and keep the
        // dialog open.
        press(dialog, applyButton.constData());
        if (closeBox)
            dialog.close();
        else
            press(dialog, "cancelButton");
    });

    // The test expects exactly one message box, the refusal of the size.
    QCOMPARE(m_editor->host.messageBox.asked.size(), 1);
    QVERIFY(MapSnapshot(*m_state) == before);
    QCOMPARE(panel("mapPanel"), mapPanel);
    QCOMPARE(panel("sizePanel"), sizePanel);
    QCOMPARE(bar("horizontalBar")->value(), 7);
    QCOMPARE(bar("verticalBar")->value(), 9);
    QCOMPARE(canvas()->pos(), QPoint(-700, -315));
}

void TestMapMenuCommands::shrinkThenGrowKeepsPaintedCells()
{
    pickTile(34);
    paintCell(3, 2);
    paintCell(200, 100);
    paintCell(254, 126);
    // The grid of all 32,768 cells, compared again after each resize.
    const auto grid = m_state->map.cells();
    scrollAway();

    runWithDialog("resizeMapAction", "resizeMapDialog", [](QDialog &dialog) {
        type(dialog, QStringLiteral("10"), QStringLiteral("10"));
        press(dialog, "resizeButton");
    });

    // Shrinking keeps every grid cell, including painted cells that now lie outside the map.
    QVERIFY(m_state->map.cells() == grid);
    QCOMPARE(m_state->map.width(), 10);
    QCOMPARE(m_state->map.header().heightByte, 10);
    // 10 x 10 cells of 16 pixels each.
    QCOMPARE(m_state->mapCanvas.size(), QSize(160, 160));
    QCOMPARE(cellPicture(3, 2), tilePicture(34));
    // A resize sets the map panel to its own message and the size panel to the new size.
    QCOMPARE(panel("mapPanel"), QStringLiteral("Map: Map Resized"));
    QCOMPARE(panel("sizePanel"), QStringLiteral("Size: 10x10"));
    // After a resize the view returns to the top-left.
    QCOMPARE(bar("horizontalBar")->value(), 0);
    QCOMPARE(bar("verticalBar")->value(), 0);
    QCOMPARE(canvas()->pos(), QPoint(0, 0));

    runWithDialog("resizeMapAction", "resizeMapDialog", [](QDialog &dialog) {
        type(dialog, QStringLiteral("255"), QStringLiteral("127"));
        press(dialog, "resizeButton");
    });

    QVERIFY(m_state->map.cells() == grid);
    // 255 x 127 cells of 16 pixels; the cells painted before the shrink show again.
    QCOMPARE(m_state->mapCanvas.size(), QSize(4080, 2032));
    QCOMPARE(m_state->map.cell(200, 100), 34);
    QCOMPARE(cellPicture(200, 100), tilePicture(34));
    QCOMPARE(cellPicture(254, 126), tilePicture(34));
    QCOMPARE(cellPicture(3, 2), tilePicture(34));
    // Cell (100,50) was never painted, so it shows tile 0.
    QCOMPARE(cellPicture(100, 50), tilePicture(0));
    QCOMPARE(panel("sizePanel"), QStringLiteral("Size: 255x127"));
}

void TestMapMenuCommands::resizeToSameSizeStillResizes()
{
    // The panels and the scroll are set away from what a resize shows, so the checks below pass
    // only if the resize ran.
    scrollAway();
    m_state->setStatusText(EditorState::MapPanel, QStringLiteral("Map: castle.map"));
    m_state->setStatusText(EditorState::SizePanel, QString());

    runWithDialog("resizeMapAction", "resizeMapDialog", [](QDialog &dialog) {
        type(dialog, QStringLiteral("255"), QStringLiteral("127"));
        press(dialog, "resizeButton");
    });

    QCOMPARE(panel("mapPanel"), QStringLiteral("Map: Map Resized"));
    QCOMPARE(panel("sizePanel"), QStringLiteral("Size: 255x127"));
    QCOMPARE(bar("horizontalBar")->value(), 0);
    QCOMPARE(bar("verticalBar")->value(), 0);
    QCOMPARE(canvas()->pos(), QPoint(0, 0));
}

void TestMapMenuCommands::fillAfterTilePickFillsWholeGrid()
{
    runWithDialog("resizeMapAction", "resizeMapDialog", [](QDialog &dialog) {
        type(dialog, QStringLiteral("10"), QStringLiteral("5"));
        press(dialog, "resizeButton");
    });
    pickTile(34);
    // Picking a tile hides the picker.
    QVERIFY(!m_editor->window.picker().isVisible());
    const QString mapPanel = panel("mapPanel");

    // Fill Map shows the picker again and fills every cell of the grid with the picked tile, not
    // only the cells of the 10 x 5 map.
    m_editor->trigger("fillMapAction");

    QVERIFY(m_editor->window.picker().isVisible());
    QVERIFY(std::all_of(m_state->map.cells().begin(), m_state->map.cells().end(),
                        [](std::uint8_t tile) { return tile == 34; }));
    // Fill changes neither the canvas size nor the map size, and leaves the map panel as it was.
    QCOMPARE(m_state->mapCanvas.size(), QSize(160, 80));
    for (int column = 0; column < 10; ++column)
        for (int row = 0; row < 5; ++row)
            QCOMPARE(cellPicture(column, row), tilePicture(34));
    QCOMPARE(m_state->map.width(), 10);
    QCOMPARE(panel("mapPanel"), mapPanel);
}

void TestMapMenuCommands::fillLeavesShownPickerAlone()
{
    TilePicker &picker = m_editor->window.picker();
    picker.show();
    // A picker the user showed and moved must stay visible in the same place after Fill.
    picker.move(123, 45);
    const QPoint where = picker.pos();

    m_editor->trigger("fillMapAction");

    QVERIFY(picker.isVisible());
    QCOMPARE(picker.pos(), where);
    QVERIFY(std::all_of(m_state->map.cells().begin(), m_state->map.cells().end(),
                        [](std::uint8_t tile) { return tile == 0; }));
}

void TestMapMenuCommands::clearMap_data()
{
    // The scripted user answers the clear question with each button in turn.
    QTest::addColumn<MessageBox::Answer>("answer");
    QTest::newRow("No") << MessageBox::Answer::No;
    QTest::newRow("Yes") << MessageBox::Answer::Yes;
}

void TestMapMenuCommands::clearMap()
{
    QFETCH(MessageBox::Answer, answer);
    runWithDialog("resizeMapAction", "resizeMapDialog", [](QDialog &dialog) {
        type(dialog, QStringLiteral("40"), QStringLiteral("25"));
        press(dialog, "resizeButton");
    });
    pickTile(34);
    paintCell(3, 2);
    m_state->setStatusText(EditorState::MapPanel, QStringLiteral("Map: castle.map"));
    const MapSnapshot before(*m_state);
    // The scripted message box gives this answer to the next question it is asked.
    m_editor->host.messageBox.answers = {answer};

    m_editor->trigger("clearMapAction");

    const auto &asked = m_editor->host.messageBox.asked;
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().prompt, QStringLiteral("Are you sure you want to clear the map?"));
    QCOMPARE(asked.first().title, QStringLiteral("WARNING!!"));
    QCOMPARE(asked.first().buttons, MessageBox::Buttons::YesNo);
    if (answer == MessageBox::Answer::No) {
        // No leaves the map, the canvas and the panels as they were.
        QVERIFY(MapSnapshot(*m_state) == before);
        return;
    }
    QVERIFY(std::all_of(m_state->map.cells().begin(), m_state->map.cells().end(),
                        [](std::uint8_t tile) { return tile == 0; }));
    // Clear keeps the 40 x 25 size; only the cells become 0.
    QCOMPARE(m_state->mapCanvas.size(), QSize(640, 400));
    QCOMPARE(cellPicture(3, 2), tilePicture(0));
    // The map panel keeps its text after clearing.
    QCOMPARE(panel("mapPanel"), QStringLiteral("Map: castle.map"));
    QCOMPARE(panel("sizePanel"), QStringLiteral("Size: 40x25"));
}

void TestMapMenuCommands::clearMapBoxAnswersYesOnEnter()
{
    // The real Qt message box, not the scripted one held by the fixture.
    QtMessageBox box;
    QString shownText;
    // Runs inside the box's modal loop, reads its text through Qt's own label name and presses
    // Return.
    QTimer::singleShot(0, &m_editor->window, [&shownText] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *text = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            shownText = text->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });

    const MessageBox::Answer answer =
        box.show(MainWindowTexts::ClearMapPrompt, MessageBox::Buttons::YesNo,
                 MainWindowTexts::ClearMapTitle);

    // Return answers Yes, so Yes is the box's default button.
    QCOMPARE(answer, MessageBox::Answer::Yes);
    QCOMPARE(shownText, MainWindowTexts::ClearMapPrompt);
}

// Widgets need a full QApplication, so this test uses QTEST_MAIN.
QTEST_MAIN(TestMapMenuCommands)
#include "tst_mapmenucommands.moc"

// SPDX-License-Identifier: MIT
// The main window at start-up: its state, texts, layout and menu bar.
#include "core/state/EditorState.h"
#include "tests/support/MapSetup.h"
#include "core/edit/MapCommands.h"
#include "core/state/WindowPlacement.h"
#include "tests/support/EditorFixture.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/main/tools/Tool.h"
#include "ui/main/tools/ToolBox.h"
#include "ui/tiles/TilePicker.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <list>

// Each test gets a fresh EditorFixture from init. m_state and m_window point into that fixture, so
// they are valid only between init and cleanup.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startUpState();
    void startUpTexts();
    void windowTitles_data();
    void windowTitles();
    void previewHoldsTileZero();
    void pickerExistsHiddenAndOnTop();
    void pickerOpensBelowTheMainWindow();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void menuBarHoldsEveryCommand();
    void menuItemsHaveUniqueLetters();
    void everyShortcutChoosesOneCommand();
    void ctrlCClearsTheMapAfterAsking();
    void itemsWithSecondKeys_data();
    void itemsWithSecondKeys();
    void exitClosesEveryWindow();

private:
    std::unique_ptr<EditorFixture> m_editor;
    EditorState *m_state = nullptr;
    MainWindow *m_window = nullptr;
};

void TestMainWindow::init()
{
    // A new fixture for every test keeps a shown window, a moved frame or a changed map from
    // reaching the next test.
    m_editor = std::make_unique<EditorFixture>();
    m_state = &m_editor->state;
    m_window = &m_editor->window;
}

void TestMainWindow::cleanup()
{
    // Destroying the fixture ends the window and state that the raw pointers refer to; those
    // pointers are left as they are until the next init.
    m_editor.reset();
}

void TestMainWindow::startUpState()
{
    // The start-up map is 255 by 127 cells, and the header's size bytes agree with the map's own
    // dimensions.
    QCOMPARE(m_state->map.width(), 255);
    QCOMPARE(m_state->map.height(), 127);
    QCOMPARE(m_state->map.header().widthByte, 255);
    QCOMPARE(m_state->map.header().heightByte, 127);
    QCOMPARE(m_state->map.header().headerByte1, 254);
    QCOMPARE(m_state->map.header().headerByte2, 79);
    QCOMPARE(m_state->selectedTile, 0);
    // The canvas uses 16 pixels per cell: 255 × 16 = 4080 and 127 × 16 = 2032, matching the widget
    // below.
    QCOMPARE(m_state->mapCanvas.size(), QSize(4080, 2032));
    // Every cell starts as tile 0.
    QVERIFY(std::all_of(m_state->map.cells().begin(), m_state->map.cells().end(),
                        [](auto cell) { return cell == 0; }));
    const QWidget *canvas = m_window->findChild<QWidget *>(QStringLiteral("mapCanvas"));
    QCOMPARE(canvas->size(), QSize(4080, 2032));
    // Clipped within the viewport's two-pixel sunken border.
    QCOMPARE(canvas->parentWidget()->geometry(), QRect(2, 2, 771, 579));
}

void TestMainWindow::startUpTexts()
{
    // Looks up a status-bar label by its object name.
    const auto panel = [this](const char *key) {
        return m_window->findChild<QLabel *>(QLatin1String(key));
    };
    QCOMPARE(panel("mapPanel")->text(), QStringLiteral("Map: Blank Map"));
    QCOMPARE(panel("sizePanel")->text(), QStringLiteral("Size: 255x127"));
    QCOMPARE(panel("cursorPanel")->text(), QStringLiteral("Cursor Location"));
    QCOMPARE(panel("mapPanel")->toolTip(), QStringLiteral("Your current loaded map."));
    QCOMPARE(panel("sizePanel")->toolTip(), QStringLiteral("The current map size."));
    QCOMPARE(panel("cursorPanel")->toolTip(), QStringLiteral("Your cursor location on map."));
    // Fixed widths: the three labels keep these sizes whatever text they hold.
    QCOMPARE(panel("mapPanel")->width(), 427);
    QCOMPARE(panel("sizePanel")->width(), 188);
    QCOMPARE(panel("cursorPanel")->width(), 214);
    // A file name such as "<b>level</b>.map" must show as it is.
    for (const char *key : {"mapPanel", "sizePanel", "cursorPanel"})
        QCOMPARE(panel(key)->textFormat(), Qt::PlainText);
}

void TestMainWindow::windowTitles_data()
{
    QTest::addColumn<bool>("picker");
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << false << QStringLiteral("Tesselwick (v1.0) - Quorvane Labs");
    QTest::newRow("tile picker") << true << QStringLiteral("Using Default TileSet");
}

void TestMainWindow::windowTitles()
{
    QFETCH(bool, picker);
    // picker() returns a TilePicker reference, so it is cast to QWidget* to give the conditional
    // one pointer type.
    QWidget *window = picker ? static_cast<QWidget *>(&m_window->picker()) : m_window;
    // As the window manager shows it: the main window's modified mark is out.
    window->winId();
    QTEST(window->windowHandle()->title(), "title");
}

void TestMainWindow::previewHoldsTileZero()
{
    // The brush preview's first 16 × 16 pixels must equal tile 0 cut from the sheet.
    const QImage brush = m_state->brushPreview.image().copy(0, 0, 16, 16);
    const QImage tileZero = m_state->map.sheet().image().copy(0, 0, 16, 16);
    QCOMPARE(brush, tileZero);
    // (4064, 2016) is the top-left of the last cell, since 254 × 16 and 126 × 16, so the canvas is
    // drawn out to its far corner at start-up.
    QCOMPARE(m_state->mapCanvas.image().copy(4064, 2016, 16, 16), tileZero);
}

void TestMainWindow::pickerExistsHiddenAndOnTop()
{
    TilePicker &picker = m_window->picker();
    QCOMPARE(picker.objectName(), QStringLiteral("tilePicker"));
    QVERIFY(!picker.isVisible());
    // The picker is built at start-up but stays hidden; the stay-on-top flag keeps it above the
    // main window once shown.
    QVERIFY(picker.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestMainWindow::pickerOpensBelowTheMainWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect available = screen->availableGeometry();
    // Where the main window stands when the picker is built, not where it
    // started.
    m_window->move(m_window->frameGeometry().topLeft() + QPoint(40, 30));
    // The frame is read after the move, so the expected place reflects where the window stands
    // now.
    const QRect frame = m_window->frameGeometry();

    const QRect picker = m_window->picker().frameGeometry();
    // The picker's corner must be exactly what WindowPlacement::pickerBelow gives for this frame,
    // the picker's size and the available screen area.
    QCOMPARE(picker.topLeft(),
             WindowPlacement::pickerBelow(frame, picker.size(), available).pickerTopLeft);
    // Either the picker lies wholly below the main window, or it is pushed up until its bottom
    // meets the bottom of the available area.
    QVERIFY(picker.top() > frame.bottom() || picker.bottom() == available.bottom());
    // In both cases it stays within the screen's available area.
    QVERIFY(available.contains(picker));
}

void TestMainWindow::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    // The banner starts 168 pixels left of the window's edge and is wider than the window, so part
    // of it lies outside.
    QTest::newRow("banner") << "banner" << QRect(-168, 0, 1204, 45) << QString() << QString();
    QTest::newRow("viewport") << "viewport" << QRect(16, 56, 775, 583) << QString() << QString();
    QTest::newRow("top") << "topButton" << QRect(792, 56, 17, 19) << "^"
                         << "Jump to Top";
    QTest::newRow("vertical bar") << "verticalBar" << QRect(792, 72, 17, 569) << QString()
                                  << QString();
    QTest::newRow("left") << "leftButton" << QRect(16, 640, 25, 17) << "<<"
                          << "Jump to Left";
    QTest::newRow("horizontal bar")
        << "horizontalBar" << QRect(40, 640, 753, 17) << QString() << QString();
    QTest::newRow("home") << "homeButton" << QRect(792, 640, 17, 17) << "H"
                          << "Home";
}

void TestMainWindow::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    const QWidget *control = m_window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Only buttons carry a caption and tip; other rows hold empty strings that are never checked.
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), tip);
    }
}

void TestMainWindow::menuBarHoldsEveryCommand()
{
    // An empty caption marks a separator, and an empty shortcut means the item has no keys.
    struct Entry
    {
        const char *name;
        const char *caption;
        const char *shortcut;
    };
    // Each inner list starts with the menu itself, followed by its items in order.
    QList<QList<Entry>> expected = {
        {{"fileMenu", "&File", ""},
         {"newMapAction", "&New Map", "Ctrl+N"},
         {"clearMapAction", "&Clear Map", "Ctrl+C"},
         {"resizeMapAction", "&Resize Map", "Ctrl+R"},
         {"fileLoadSeparator", "", ""},
         {"loadMapAction", "&Load Map", "Ctrl+M"},
         {"importPictureAction", "&Import Picture", "Ctrl+Shift+I"},
         {"saveMapAction", "&Save Map", "Ctrl+S"},
         {"saveTilesAction", "Save &Tiles...", ""},
         {"recentMapsMenu", "Recent &Maps", ""},
         {"fileExitSeparator", "", ""},
         {"exitAction", "E&xit", "Ctrl+Q"}},
        {{"editMenu", "&Edit", ""},
         {"undoAction", "&Undo", "Ctrl+Z"},
         {"redoAction", "&Redo", "Ctrl+Y"},
         {"editClipboardSeparator", "", ""},
         {"cutAction", "Cu&t", "Ctrl+X"},
         {"copyAction", "&Copy", "Ctrl+Shift+C"},
         {"pasteAction", "&Paste", "Ctrl+V"},
         {"deleteAction", "&Delete", "Del"},
         {"editSelectSeparator", "", ""},
         {"selectAllAction", "Select &All", "Ctrl+A"},
         {"selectNoneAction", "Select &None", "Ctrl+Shift+A"}},
        {{"viewMenu", "&View", ""},
         {"zoomInAction", "Zoom &In", "Ctrl+="},
         {"zoomOutAction", "Zoom &Out", "Ctrl+-"},
         {"actualSizeAction", "&Actual Size", "Ctrl+0"},
         {"zoomMenu", "&Zoom", ""},
         {"viewGridSeparator", "", ""},
         {"showGridAction", "Show &Grid", "Ctrl+G"},
         {"machineMenu", "&Machine", ""}},
        {{"drawMenu", "&Draw", ""},
         {"brushAction", "&Brush", "B"},
         {"bucketFillAction", "Bucket &Fill", "F"},
         {"rectangleFillAction", "&Rectangle Fill", "P"},
         {"selectAction", "&Select", "R"},
         {"pickTileAction", "&Pick Tile", "I"}},
        {{"toolsMenu", "&Tools", ""},
         {"loadTilesAction", "&Load Tiles", "Ctrl+L"},
         {"showTilesAction", "&Show Tiles", "Ctrl+T"},
         {"tileUsageAction", "Tile &Usage", "Ctrl+U"},
         {"toolsFillSeparator", "", ""},
         {"fillMapAction", "&Fill Map", "Ctrl+F"},
         {"toolsPreviewSeparator", "", ""},
         {"previewAction", "Map &Preview", "Ctrl+P"},
         {"toolsImageSeparator", "", ""},
         {"createImageAction", "Create &Bitmap Image", "Ctrl+B"}},
        {{"aboutMenu", "&About", ""},
         {"helpAction", "&Help", "F1"},
         {"webSiteAction", "&Visit Quorvane.example", ""},
         {"creditsAction", "&Credits", ""}},
    };

    // The Draw menu goes on with every further drawing tool, as it
    // describes itself.
    constexpr qsizetype DrawMenu = 3;
    // The Draw menu's first five items are listed by hand; descriptions from index 5 onward are
    // appended as further expected items.
    constexpr std::size_t FirstTools = 5;
    const auto tools = m_window->findChild<ToolBox *>()->descriptions();
    QVERIFY(tools.size() >= FirstTools);
    // std::list keeps each QByteArray at a fixed address as more are added, so the pointers taken
    // by constData stay valid while the Entry values hold them.
    std::list<QByteArray> texts;
    for (std::size_t t = FirstTools; t < tools.size(); ++t) {
        const char *caption = texts.emplace_back(tools[t]->caption.toLatin1()).constData();
        const char *keys = texts.emplace_back(tools[t]->keys.toLatin1()).constData();
        expected[DrawMenu].append({tools[t]->name, caption, keys});
    }

    const QList<QAction *> menus = m_window->menuBar()->actions();
    // Top-level menus must match in number and order.
    QCOMPARE(menus.size(), expected.size());
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QList<Entry> &entries = expected.at(m);
        QCOMPARE(menus.at(m)->objectName(), QLatin1String(entries.at(0).name));
        QCOMPARE(menus.at(m)->text(), QLatin1String(entries.at(0).caption));
        const QList<QAction *> items = menus.at(m)->menu()->actions();
        // One less than the list's size, because the first entry describes the menu and not an
        // item.
        QCOMPARE(items.size(), entries.size() - 1);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Entry &entry = entries.at(i + 1);
            QCOMPARE(items.at(i)->objectName(), QLatin1String(entry.name));
            // Separators are exactly the entries with an empty caption.
            QCOMPARE(items.at(i)->isSeparator(), *entry.caption == '\0');
            QCOMPARE(items.at(i)->text(), QLatin1String(entry.caption));
            // An empty string gives an empty QKeySequence, which matches an item that has no
            // shortcut.
            QCOMPARE(items.at(i)->shortcut(), QKeySequence(QLatin1String(entry.shortcut)));
            QVERIFY(items.at(i)->isVisible());
        }
    }
}

// Alt and a menu's letter open the menu; then the item's letter chooses it.
void TestMainWindow::menuItemsHaveUniqueLetters()
{
    for (const QAction *menu : m_window->menuBar()->actions()) {
        QSet<QChar> letters;
        // The letters set is reset for each menu, so the same letter may appear in two different
        // menus.
        for (const QAction *item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QString text = item->text();
            // A doubled ampersand shows a literal "&", so it is removed before counting: "Fish &&
            // &Chips" leaves one marker, before "C".
            const QString withoutDoubles = QString(text).remove(QStringLiteral("&&"));
            QCOMPARE(withoutDoubles.count(QLatin1Char('&')), 1);
            const qsizetype at = withoutDoubles.indexOf(QLatin1Char('&'));
            // The marker must be followed by a letter or digit, not end the text.
            QVERIFY2(at + 1 < withoutDoubles.size() && withoutDoubles.at(at + 1).isLetterOrNumber(),
                     qPrintable(text));
            // Letters are compared lower-cased, so "&Copy" and "&cut" in one menu count as a
            // clash.
            const QChar letter = withoutDoubles.at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(menu->text() + QLatin1String(": ") + text));
            letters.insert(letter);
        }
    }
}

// No keys are given to two commands of the window (a tool's plain letter
// included), where neither would run.
void TestMainWindow::everyShortcutChoosesOneCommand()
{
    // owners maps each key sequence to the first action that claims it; any other action claiming
    // the same keys fails the check.
    QHash<QKeySequence, QString> owners;
    for (const QAction *action : m_window->findChildren<QAction *>()) {
        // Every shortcut is checked, so second keys such as Ctrl+Ins count as well as the first.
        for (const QKeySequence &keys : action->shortcuts()) {
            const QString owner = owners.value(keys);
            QVERIFY2(owner.isEmpty() || owner == action->objectName(),
                     qPrintable(keys.toString() + QLatin1String(": ") + owner +
                                QLatin1String(", ") + action->objectName()));
            owners.insert(keys, action->objectName());
        }
    }
    // Plain B must be among the keys, so the tools' single-letter keys are part of the set
    // checked.
    QVERIFY(owners.contains(QKeySequence(Qt::Key_B)));
}

// Ctrl+C is Clear Map's shortcut, not a copy command.
void TestMainWindow::ctrlCClearsTheMapAfterAsking()
{
    m_window->show();
    // The window must be active for the key click to reach its shortcut.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // A non-zero cell, so clearing the map can be seen.
    MapSetup::setCell(m_state->map, 3, 4, 9);

    QTest::keyClick(m_window, Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(m_editor->host.messageBox.asked.size(), 1);
    QCOMPARE(m_editor->host.messageBox.asked.constFirst().prompt, MainWindowTexts::ClearMapPrompt);
    // The cell reads 0 after the single question, so the question was followed by the clear.
    QCOMPARE(m_state->map.cell(3, 4), 0);
}

void TestMainWindow::itemsWithSecondKeys_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("keys");
    // shortcuts() lists the main key first, so order matters in the comparison.
    QTest::newRow("Copy") << QStringLiteral("copyAction")
                          << QStringList({QStringLiteral("Ctrl+Shift+C"),
                                          QStringLiteral("Ctrl+Ins")});
    QTest::newRow("Paste") << QStringLiteral("pasteAction")
                           << QStringList({QStringLiteral("Ctrl+V"),
                                           QStringLiteral("Shift+Ins")});
    QTest::newRow("Zoom In") << QStringLiteral("zoomInAction")
                             << QStringList({QStringLiteral("Ctrl+="), QStringLiteral("Ctrl++")});
    // The drop action has Esc but sits in no menu, so menuBarHoldsEveryCommand never lists it.
    QTest::newRow("Esc, in no menu") << QStringLiteral("dropAction")
                                     << QStringList({QStringLiteral("Esc")});
}

void TestMainWindow::itemsWithSecondKeys()
{
    QFETCH(QString, item);
    QFETCH(QStringList, keys);
    QStringList shortcuts;
    // toString gives the same text form as the table, such as "Shift+Ins".
    for (const QKeySequence &keySequence : m_window->findChild<QAction *>(item)->shortcuts())
        shortcuts.append(keySequence.toString());
    QCOMPARE(shortcuts, keys);
}

void TestMainWindow::exitClosesEveryWindow()
{
    m_window->show();
    // The picker is shown first, so exit is proven to close a window that was open.
    m_window->findChild<QAction *>(QStringLiteral("showTilesAction"))->trigger();
    QVERIFY(m_window->picker().isVisible());

    m_window->findChild<QAction *>(QStringLiteral("exitAction"))->trigger();

    QVERIFY(!m_window->isVisible());
    QVERIFY(!m_window->picker().isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

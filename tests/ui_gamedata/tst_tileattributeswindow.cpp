// SPDX-License-Identifier: MIT
#include "core/state/EditorState.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/NumberedSheet.h"
#include "ui/gamedata/GameDataTexts.h"
#include "ui/gamedata/TileAttributesWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr int Cell = 32;

// The middle of a tile of the window's sheet.
QPointF tileCentre(int column, int row)
{
    return QPointF(column * Cell + Cell / 2, row * Cell + Cell / 2);
}

// The window as Tools > Tile Attributes opens it.
struct Window : EditorFixture
{
    TileAttributesWindow *attributes = nullptr;

    Window()
    {
        state.map.setSheet(NumberedSheet::sheet());
        trigger("tileAttributesAction");
        attributes = window.findChild<TileAttributesWindow *>();
    }

    QWidget *sheet() const { return attributes->findChild<QWidget *>(QStringLiteral("attributeSheet")); }
    QCheckBox *box(int flag) const
    {
        return attributes->findChild<QCheckBox *>(QStringLiteral("flagBox%1").arg(flag));
    }
    QLineEdit *name(int flag) const
    {
        return attributes->findChild<QLineEdit *>(QStringLiteral("flagName%1").arg(flag));
    }
    QString chosen() const
    {
        return attributes->findChild<QLabel *>(QStringLiteral("chosenTiles"))->text();
    }
    void drag(QPoint from, QPoint to) const
    {
        MouseEvents::press(sheet(), tileCentre(from.x(), from.y()));
        MouseEvents::move(sheet(), tileCentre(to.x(), to.y()), Qt::LeftButton);
        MouseEvents::release(sheet(), tileCentre(to.x(), to.y()));
    }
};

} // namespace

class TestTileAttributesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dragChoosesARectangleAndABoxSwitchesItsFlag();
    void keysSwitchFlagsOfTheChosenTiles();
    void renamingChecksTheName();
    void marksFollowTheFlags();
};

// A drag over the sheet chooses the rectangle of tiles under it; a click on
// a flag's box sets the flag on all of them (one step), and the box shows
// the flag partly set once the choice holds tiles without it.
void TestTileAttributesWindow::dragChoosesARectangleAndABoxSwitchesItsFlag()
{
    Window editor;
    QVERIFY(editor.attributes);
    QVERIFY(editor.attributes->isVisible());
    QCOMPARE(editor.attributes->windowTitle(), QStringLiteral("Tile Attributes"));
    QCOMPARE(editor.box(0)->text(), QStringLiteral("&1  solid"));

    editor.drag({3, 1}, {1, 2});
    QCOMPARE(editor.attributes->selection(), QRect(QPoint(1, 1), QPoint(3, 2)));
    QCOMPARE(editor.chosen(), QStringLiteral("Tiles 33 to 67: 6 tiles"));

    editor.box(2)->click();
    for (int tile : {33, 34, 35, 65, 66, 67})
        QCOMPARE(editor.state.gameData.attributes(tile), 0x04);
    QCOMPARE(editor.state.gameData.attributes(36), 0);
    QCOMPARE(editor.state.history.stack().count(), 1);
    QCOMPARE(editor.box(2)->checkState(), Qt::Checked);
    QCOMPARE(editor.box(1)->checkState(), Qt::Unchecked);

    editor.drag({0, 1}, {1, 1});
    QCOMPARE(editor.chosen(), QStringLiteral("Tiles 32 to 33: 2 tiles"));
    QCOMPARE(editor.box(2)->checkState(), Qt::PartiallyChecked);
    // A mixed choice: the box sets the flag on all of them.
    editor.box(2)->click();
    QCOMPARE(editor.state.gameData.attributes(32), 0x04);
    QCOMPARE(editor.box(2)->checkState(), Qt::Checked);
    editor.box(2)->click();
    QCOMPARE(editor.state.gameData.attributes(32), 0);
    QCOMPARE(editor.state.gameData.attributes(33), 0);
    QCOMPARE(editor.state.gameData.attributes(34), 0x04);
    QCOMPARE(editor.box(2)->checkState(), Qt::Unchecked);
    QCOMPARE(editor.state.history.stack().count(), 3);

    editor.state.history.undo();
    QCOMPARE(editor.box(2)->checkState(), Qt::Checked);
    editor.state.history.undo();
    QCOMPARE(editor.box(2)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(editor.state.gameData.attributes(32), 0);
    QCOMPARE(editor.state.gameData.attributes(33), 0x04);
}

// Keys 1 to 8 switch flags 0 to 7 of the chosen tile, each one step; in a
// name field the digits are part of the name.
void TestTileAttributesWindow::keysSwitchFlagsOfTheChosenTiles()
{
    Window editor;
    MouseEvents::press(editor.sheet(), tileCentre(5, 7));
    MouseEvents::release(editor.sheet(), tileCentre(5, 7));
    QCOMPARE(editor.chosen(), QStringLiteral("Tile 229"));

    QTest::keyClick(editor.attributes, Qt::Key_1);
    QTest::keyClick(editor.attributes, Qt::Key_8);
    QCOMPARE(editor.state.gameData.attributes(229), 0x81);
    QCOMPARE(editor.box(7)->checkState(), Qt::Checked);
    QTest::keyClick(editor.attributes, Qt::Key_1);
    QCOMPARE(editor.state.gameData.attributes(229), 0x80);
    QCOMPARE(editor.state.history.stack().count(), 3);
    QTest::keyClick(editor.attributes, Qt::Key_9);
    QCOMPARE(editor.state.history.stack().count(), 3);

    QTest::keyClick(editor.name(6), Qt::Key_End);
    QTest::keyClick(editor.name(6), Qt::Key_2);
    QCOMPARE(editor.name(6)->text(), QStringLiteral("flag62"));
    QCOMPARE(editor.state.gameData.attributes(229), 0x80);

    editor.state.history.undo();
    QCOMPARE(editor.state.gameData.attributes(229), 0x81);
    QCOMPARE(editor.box(0)->checkState(), Qt::Checked);
}

// A good name is taken as one step and shows on the flag's box; a bad one
// is refused with the reason and the field shows the name in use again.
void TestTileAttributesWindow::renamingChecksTheName()
{
    Window editor;
    editor.name(3)->setText(QStringLiteral("spikes"));
    Q_EMIT editor.name(3)->editingFinished();
    QCOMPARE(editor.state.gameData.data().flagNames[3], QStringLiteral("spikes"));
    QCOMPARE(editor.box(3)->text(), QStringLiteral("&4  spikes"));
    QCOMPARE(editor.state.history.stack().undoText(), QStringLiteral("Rename Flag"));

    editor.name(5)->setText(QStringLiteral("spikes"));
    Q_EMIT editor.name(5)->editingFinished();
    QCOMPARE(editor.host.messageBox.asked.size(), 1);
    QCOMPARE(editor.host.messageBox.asked.constFirst().prompt,
             QStringLiteral("The flag cannot be renamed: Two flags are named \"spikes\"."));
    QCOMPARE(editor.state.gameData.data().flagNames[5], QStringLiteral("door"));
    QCOMPARE(editor.name(5)->text(), QStringLiteral("door"));

    editor.name(5)->setText(QStringLiteral("trap door"));
    Q_EMIT editor.name(5)->editingFinished();
    QCOMPARE(editor.host.messageBox.asked.size(), 2);
    QCOMPARE(editor.name(5)->text(), QStringLiteral("door"));

    editor.state.history.undo();
    QCOMPARE(editor.name(3)->text(), QStringLiteral("hazard"));
    QCOMPARE(editor.box(3)->text(), QStringLiteral("&4  hazard"));
}

// The sheet shows each tile's flags as marks in the flags' colours, and
// follows changes of the game data made elsewhere.
void TestTileAttributesWindow::marksFollowTheFlags()
{
    Window editor;
    const QImage before = editor.sheet()->grab().toImage();
    editor.state.gameData.setAttributes(std::vector<AttributeChange>{{40, 0, 0x11}});
    const QImage after = editor.sheet()->grab().toImage();
    // Tile 40 is column 8, row 1: flag 0 marks its corner, flag 4 the
    // place below; tile 41 stays as it was.
    const QPoint corner(8 * Cell, 1 * Cell);
    QCOMPARE(QColor(after.pixel(corner + QPoint(4, 4))), FlagMarkLayout::Colours[0]);
    QCOMPARE(QColor(after.pixel(corner + QPoint(4, 12))), FlagMarkLayout::Colours[4]);
    QCOMPARE(QColor(after.pixel(corner + QPoint(12, 4))), QColor(before.pixel(corner + QPoint(12, 4))));
    QCOMPARE(after.copy(9 * Cell, Cell, Cell, Cell), before.copy(9 * Cell, Cell, Cell, Cell));
}

QTEST_MAIN(TestTileAttributesWindow)
#include "tst_tileattributeswindow.moc"

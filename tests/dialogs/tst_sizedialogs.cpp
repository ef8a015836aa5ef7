// SPDX-License-Identifier: MIT
// The New Map and Resize Map dialogs on their own: layout, fields, focus
// colours, the check's messages and the ways out.
#include "tests/support/MapSetup.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/edit/SizeFieldCheck.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/ScriptedMessageBox.h"
#include "ui/dialogs/NewMapDialog.h"
#include "ui/dialogs/ResizeMapDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Picks which dialog open builds and which button applyButton returns; declared a metatype below
// so it can be a test-data column.
enum Kind { NewMap, ResizeMap };

// Field background while it has focus; White below is the background without focus.
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);
// Text colour of the range labels and the default-size hint.
const QColor Navy(0, 0, 128);

// QPalette::Base is the colour a line edit paints behind its text, which the dialogs switch with
// focus.
QColor backColor(const QLineEdit *field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSizeDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void frame_data();
    void frame();
    void layout_data();
    void layout();
    void fourthCharacterRefused_data();
    void fourthCharacterRefused();
    void focusColours_data();
    void focusColours();
    void fieldTextDarkOnDarkDesktop_data();
    void fieldTextDarkOnDarkDesktop();
    void failedCheck_data();
    void failedCheck();
    void wayOutAfterFailedCheckChangesNothing_data();
    void wayOutAfterFailedCheckChangesNothing();
    void enterAndEscapePressNothing_data();
    void enterAndEscapePressNothing();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void applyingCloses_data();
    void applyingCloses();

private:
    void open(Kind kind);
    void addKinds();
    QLineEdit *field(const char *name) const
    {
        return m_dialog->findChild<QLineEdit *>(QLatin1String(name));
    }
    QPushButton *button(const char *name) const
    {
        return m_dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    QPushButton *applyButton() const
    {
        // The confirming button has a different objectName in each dialog; m_kind is set by open.
        return button(m_kind == NewMap ? "createMapButton" : "resizeButton");
    }
    void fill(const QString &width, const QString &height);

    std::unique_ptr<EditorState> m_state;
    // Held by value and handed to each dialog; init reassigns it so recorded questions and
    // scripted answers do not carry over between tests.
    ScriptedMessageBox m_box;
    std::unique_ptr<QDialog> m_dialog;
    Kind m_kind = NewMap;
};

void TestSizeDialogs::init()
{
    m_state = std::make_unique<EditorState>();
    m_box = ScriptedMessageBox();
    // A map with a tile of its own in every cell, so any change shows.
    MapSetup::setCells(m_state->map, [](int cell) { return cell % 251; });
    // Known status texts, so applyingCloses can see which panels a successful apply rewrites.
    m_state->setStatusText(EditorState::MapPanel, QStringLiteral("Map: castle.map"));
    m_state->setStatusText(EditorState::SizePanel, QStringLiteral("Size: 255x127"));
}

// The dialog goes before the state it was built on; m_box is a member and outlives both resets.
void TestSizeDialogs::cleanup()
{
    m_dialog.reset();
    m_state.reset();
}

// Records the kind for applyButton and waits until the dialog is the active window, since the
// focus and key tests need real keyboard focus. A failed QVERIFY here returns only from open; the
// test itself carries on, already marked failed.
void TestSizeDialogs::open(Kind kind)
{
    m_kind = kind;
    if (kind == NewMap)
        m_dialog = std::make_unique<NewMapDialog>(*m_state, m_box);
    else
        m_dialog = std::make_unique<ResizeMapDialog>(*m_state, m_box);
    m_dialog->show();
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

// Data for the tests that run once per dialog with no other columns.
void TestSizeDialogs::addKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("newMapDialog") << NewMap;
    QTest::newRow("resizeMapDialog") << ResizeMap;
}

// Sets both fields' text directly, with no key events.
void TestSizeDialogs::fill(const QString &width, const QString &height)
{
    field("widthField")->setText(width);
    field("heightField")->setText(height);
}

// New Map is sizable, with minimize and maximize buttons and the default-size hint. Resize Map is
// fixed, with its minimum size equal to its maximum. Both have a close button.
void TestSizeDialogs::frame_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("sizable");
    QTest::newRow("newMapDialog") << NewMap << QStringLiteral("newMapDialog")
                                  << QStringLiteral("New Map") << QSize(262, 186) << true;
    QTest::newRow("resizeMapDialog") << ResizeMap << QStringLiteral("resizeMapDialog")
                                     << QStringLiteral("Resize Map") << QSize(254, 157) << false;
}

void TestSizeDialogs::frame()
{
    QFETCH(Kind, kind);
    QFETCH(bool, sizable);
    open(kind);

    // QTEST compares against the current row's column of that name without a QFETCH.
    QTEST(m_dialog->objectName(), "name");
    QTEST(m_dialog->windowTitle(), "caption");
    QTEST(m_dialog->size(), "client");
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), sizable);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), sizable);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(m_dialog->minimumSize() == m_dialog->maximumSize(), !sizable);
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("defaultSizeHint")) != nullptr, sizable);
}

// One row per control per dialog, named like newMapDialog widthLabel. Labels sit at a negative x,
// starting left of the client area. Points are font sizes, and navy marks the labels whose text is
// drawn in Navy.
void TestSizeDialogs::layout_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("navy");

    struct Control
    {
        const char *name;
        QRect geometry;
        const char *text;
        qreal points;
        bool navy;
    };
    const Control newMap[] = {
        {"widthLabel", {-8, 16, 113, 25}, "Width", 13.5, false},
        {"widthField", {104, 8, 81, 33}, "", 13.5, false},
        {"widthRange", {200, 24, 49, 25}, "1-255", 12, true},
        {"heightLabel", {-8, 64, 113, 33}, "Height", 13.5, false},
        {"heightField", {104, 64, 81, 33}, "", 13.5, false},
        {"heightRange", {200, 72, 49, 25}, "1-127", 12, true},
        {"cancelButton", {40, 112, 89, 33}, "Cancel", 8.25, false},
        {"createMapButton", {144, 112, 97, 33}, "Create New Map", 8.25, false},
        {"defaultSizeHint", {40, 160, 193, 17}, "Default map size is 255x127", 9.75, true},
    };
    const Control resizeMap[] = {
        {"widthLabel", {-16, 16, 113, 25}, "Width", 13.5, false},
        {"widthField", {96, 16, 81, 33}, "", 13.5, false},
        {"widthRange", {192, 24, 49, 25}, "1-255", 12, true},
        {"heightLabel", {-16, 64, 113, 33}, "Height", 13.5, false},
        {"heightField", {96, 64, 81, 33}, "", 13.5, false},
        {"heightRange", {192, 72, 49, 25}, "1-127", 12, true},
        {"cancelButton", {32, 112, 89, 33}, "Cancel", 8.25, false},
        {"resizeButton", {136, 112, 97, 33}, "Resize Map", 8.25, false},
    };
    for (const Control &c : newMap)
        QTest::addRow("newMapDialog %s", c.name)
            << NewMap << QString::fromLatin1(c.name) << c.geometry << QString::fromLatin1(c.text)
            << c.points << c.navy;
    for (const Control &c : resizeMap)
        QTest::addRow("resizeMapDialog %s", c.name)
            << ResizeMap << QString::fromLatin1(c.name) << c.geometry << QString::fromLatin1(c.text)
            << c.points << c.navy;
}

// Every control must be bold. Labels have no filled background. Buttons are neither default nor
// autoDefault, so Enter in a field presses nothing. Fields start empty, take at most three
// characters and centre their text.
void TestSizeDialogs::layout()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, navy);
    open(kind);

    auto *control = m_dialog->findChild<QWidget *>(name);
    QVERIFY(control);
    QTEST(control->geometry(), "geometry");
    QTEST(control->font().pointSizeF(), "points");
    QVERIFY(control->font().bold());
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText) == Navy, navy);
        QVERIFY(!label->autoFillBackground());
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    } else {
        auto *edit = qobject_cast<QLineEdit *>(control);
        QVERIFY(edit);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->maxLength(), 3);
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void TestSizeDialogs::fourthCharacterRefused_data()
{
    addKinds();
}

void TestSizeDialogs::fourthCharacterRefused()
{
    QFETCH(Kind, kind);
    open(kind);

    // maxLength 3 drops each key past the third: 1234 leaves 123 and 5e67 leaves 5e6, so letters
    // get in by typing and are caught only by the check on apply.
    QTest::keyClicks(field("widthField"), QStringLiteral("1234"));
    QTest::keyClicks(field("heightField"), QStringLiteral("5e67"));

    QCOMPARE(field("widthField")->text(), QStringLiteral("123"));
    QCOMPARE(field("heightField")->text(), QStringLiteral("5e6"));
}

void TestSizeDialogs::focusColours_data()
{
    addKinds();
}

// Focus starts in the width field, and Tab cycles width, height, apply button, Cancel, then width
// again. Whichever field has focus is yellow and the other white; moving from height to a button
// turns height white.
void TestSizeDialogs::focusColours()
{
    QFETCH(Kind, kind);
    open(kind);
    QLineEdit *width = field("widthField");
    QLineEdit *height = field("heightField");

    QVERIFY(width->hasFocus());
    QCOMPARE(backColor(width), Yellow);
    QCOMPARE(backColor(height), White);

    QTest::keyClick(m_dialog.get(), Qt::Key_Tab);
    QVERIFY(height->hasFocus());
    QCOMPARE(backColor(width), White);
    QCOMPARE(backColor(height), Yellow);

    QTest::keyClick(m_dialog.get(), Qt::Key_Tab);
    QVERIFY(applyButton()->hasFocus());
    QCOMPARE(backColor(height), White);
    QTest::keyClick(m_dialog.get(), Qt::Key_Tab);
    QVERIFY(button("cancelButton")->hasFocus());
    QTest::keyClick(m_dialog.get(), Qt::Key_Tab);
    QVERIFY(width->hasFocus());
    QCOMPARE(backColor(width), Yellow);
}

void TestSizeDialogs::fieldTextDarkOnDarkDesktop_data()
{
    addKinds();
}

// A dark desktop palette has light text, which would vanish on the fields'
// yellow and white.
void TestSizeDialogs::fieldTextDarkOnDarkDesktop()
{
    QFETCH(Kind, kind);
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    // The dark palette is set before open so the dialog is built under it; the scope guard puts
    // the desktop palette back even when a check below returns early.
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([desktop] { QApplication::setPalette(desktop); });
    open(kind);

    // Both fields keep black text whatever the application palette says.
    for (const char *name : {"widthField", "heightField"})
        QCOMPARE(field(name)->palette().color(QPalette::Text), QColor(Qt::black));
}

// For each dialog there are three rows. A bad width with a bad height still gives only the width
// message and marks only width. Height 128 is one over the 1-127 range. An empty height gives the
// numbers-only message and marks both fields.
void TestSizeDialogs::failedCheck_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("widthYellow");
    QTest::addColumn<bool>("heightYellow");

    for (Kind kind : {NewMap, ResizeMap}) {
        const char *dialog = kind == NewMap ? "newMapDialog" : "resizeMapDialog";
        QTest::addRow("%s width", dialog) << kind << QStringLiteral("0.9") << QStringLiteral("abc")
                                          << SizeFieldCheck::WidthMessage << true << false;
        QTest::addRow("%s height", dialog) << kind << QStringLiteral("40") << QStringLiteral("128")
                                           << SizeFieldCheck::HeightMessage << false << true;
        QTest::addRow("%s numbers only", dialog)
            << kind << QStringLiteral("40") << QString() << SizeFieldCheck::NumbersOnlyMessage
            << true << true;
    }
}

void TestSizeDialogs::failedCheck()
{
    QFETCH(Kind, kind);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, widthYellow);
    QFETCH(bool, heightYellow);
    // The snapshot is taken before the dialog opens, so any change the failed apply made to the
    // map would show.
    const MapSnapshot before(*m_state);
    open(kind);
    fill(width, height);

    QTest::mouseClick(applyButton(), Qt::LeftButton);

    // Expected: one message with only an Ok button under the application title, the offending
    // fields yellow, the dialog still open with the typed text kept, and the map untouched.
    QCOMPARE(m_box.asked.size(), 1);
    QTEST(m_box.asked.first().prompt, "message");
    QCOMPARE(m_box.asked.first().buttons, MessageBox::Buttons::Ok);
    QCOMPARE(m_box.asked.first().title, QStringLiteral("Tesselwick"));
    QCOMPARE(backColor(field("widthField")), widthYellow ? Yellow : White);
    QCOMPARE(backColor(field("heightField")), heightYellow ? Yellow : White);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(field("widthField")->text(), width);
    QCOMPARE(field("heightField")->text(), height);
    QVERIFY(MapSnapshot(*m_state) == before);
}

void TestSizeDialogs::wayOutAfterFailedCheckChangesNothing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("new map, Cancel") << NewMap << false;
    QTest::newRow("new map, close box") << NewMap << true;
    QTest::newRow("resize, Cancel") << ResizeMap << false;
    QTest::newRow("resize, close box") << ResizeMap << true;
}

// Two failed applies in a row each show a message: first width 256, over its range, then height 0.
// Leaving afterwards by Cancel or the close box rejects the dialog and still leaves the map as it
// was.
void TestSizeDialogs::wayOutAfterFailedCheckChangesNothing()
{
    QFETCH(Kind, kind);
    QFETCH(bool, closeBox);
    const MapSnapshot before(*m_state);
    open(kind);
    fill(QStringLiteral("256"), QStringLiteral("10"));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    fill(QStringLiteral("40"), QStringLiteral("0"));
    QTest::mouseClick(applyButton(), Qt::LeftButton);
    QCOMPARE(m_box.asked.size(), 2);

    // QDialog::close rejects the dialog, the same result as Cancel.
    if (closeBox)
        m_dialog->close();
    else
        QTest::mouseClick(button("cancelButton"), Qt::LeftButton);

    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(MapSnapshot(*m_state) == before);
}

void TestSizeDialogs::enterAndEscapePressNothing_data()
{
    addKinds();
}

// Return, Enter and Escape typed into either field do nothing: the dialog stays open, no check
// runs and no message appears.
void TestSizeDialogs::enterAndEscapePressNothing()
{
    QFETCH(Kind, kind);
    const MapSnapshot before(*m_state);
    open(kind);
    fill(QStringLiteral("40"), QStringLiteral("25"));

    for (QLineEdit *edit : {field("widthField"), field("heightField")}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::keyClick(edit, Qt::Key_Escape);
    }

    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_box.asked.isEmpty());
    QVERIFY(MapSnapshot(*m_state) == before);
}

void TestSizeDialogs::enterPressesFocusedButton_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("apply");
    QTest::newRow("new map, Create New Map") << NewMap << true;
    QTest::newRow("new map, Cancel") << NewMap << false;
    QTest::newRow("resize, Resize Map") << ResizeMap << true;
    QTest::newRow("resize, Cancel") << ResizeMap << false;
}

// Tabbing to a button and pressing Enter presses it, as a click would.
void TestSizeDialogs::enterPressesFocusedButton()
{
    QFETCH(Kind, kind);
    QFETCH(bool, apply);
    open(kind);
    fill(QStringLiteral("40"), QStringLiteral("25"));
    // Focus is set directly on the button rather than reached by Tab.
    QPushButton *pressed = apply ? applyButton() : button("cancelButton");
    pressed->setFocus();

    QTest::keyClick(pressed, Qt::Key_Return);

    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(apply ? QDialog::Accepted : QDialog::Rejected));
    // The fresh map is 255 wide, so a cancelled dialog leaves 255 and an applied one gives 40.
    QCOMPARE(m_state->map.width(), apply ? 40 : 255);
}

void TestSizeDialogs::applyingCloses_data()
{
    addKinds();
}

void TestSizeDialogs::applyingCloses()
{
    QFETCH(Kind, kind);
    const auto grid = m_state->map.cells();
    open(kind);
    // A leading space and a fractional height are both accepted: " 40" reads as 40 and "2.5" as 2.
    fill(QStringLiteral(" 40"), QStringLiteral("2.5"));

    QTest::mouseClick(applyButton(), Qt::LeftButton);

    QVERIFY(m_box.asked.isEmpty());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_state->map.width(), 40);
    QCOMPARE(m_state->map.height(), 2);
    // The canvas is 16 pixels per cell here: 40 times 16 gives 640, and 2 times 16 gives 32.
    QCOMPARE(m_state->mapCanvas.size(), QSize(640, 32));
    QCOMPARE(m_state->statusText(EditorState::SizePanel), QStringLiteral("Size: 40x2"));
    // New Map fills every cell with tile 0. Resize Map leaves the cell store equal to the copy
    // taken before, changing only width and height.
    if (kind == NewMap) {
        QVERIFY(std::all_of(m_state->map.cells().begin(), m_state->map.cells().end(),
                            [](std::uint8_t tile) { return tile == 0; }));
        QCOMPARE(m_state->statusText(EditorState::MapPanel),
                 QStringLiteral("Map: New map created."));
    } else {
        QVERIFY(m_state->map.cells() == grid);
        QCOMPARE(m_state->statusText(EditorState::MapPanel), QStringLiteral("Map: Map Resized"));
    }
}

QTEST_MAIN(TestSizeDialogs)
#include "tst_sizedialogs.moc"

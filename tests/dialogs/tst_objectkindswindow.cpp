// SPDX-License-Identifier: MIT
// Tools > Object Kinds as a user drives it: adding, renaming and removing
// kinds and their properties, applied as one undo step or refused.
#include "core/edit/ObjectEdits.h"
#include "core/history/StepNames.h"
#include "core/state/EditorState.h"
#include "tests/support/ScriptedMessageBox.h"
#include "ui/dialogs/ObjectKindsWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

using namespace Qt::StringLiterals;

namespace {

// Kind with id 7 and one property, listed first; init places one object of this id at the origin,
// and the window shows this kind's fields on opening.
ObjectKind coin()
{
    return {u"coin"_s, 7, QColor(Qt::yellow), {{u"value"_s, 10}}};
}

// Kind with id 3 and no properties; init places two objects of this id, which is why removing it
// names 2 objects.
ObjectKind enemy()
{
    return {u"enemy"_s, 3, QColor(Qt::red), {}};
}

} // namespace

class TestObjectKindsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh state with both kinds and three objects; setKinds returns
    // std::nullopt when it accepts the list. History is cleared after placing, so tests count only
    // the steps the window makes. The window is built last so it reads the finished state.
    void init()
    {
        m_state = std::make_unique<EditorState>();
        QCOMPARE(ObjectEdits::setKinds(*m_state, {coin(), enemy()}), std::nullopt);
        ObjectEdits::placeObject(*m_state, 7, QPoint(0, 0));
        ObjectEdits::placeObject(*m_state, 3, QPoint(16, 0));
        ObjectEdits::placeObject(*m_state, 3, QPoint(32, 0));
        m_state->history.clear();
        m_messages = std::make_unique<ScriptedMessageBox>();
        m_window = std::make_unique<ObjectKindsWindow>(*m_state, *m_messages);
        m_window->show();
    }

    // Resets in reverse order of creation, so the window, built on the state and message box, goes
    // before either of them.
    void cleanup()
    {
        m_window.reset();
        m_messages.reset();
        m_state.reset();
    }

    void listsTheKinds()
    {
        QCOMPARE(names(), (QStringList{u"coin"_s, u"enemy"_s}));
        QCOMPARE(find<QLineEdit>("kindName")->text(), u"coin"_s);
        QCOMPARE(find<QSpinBox>("kindId")->value(), 7);
        QCOMPARE(find<QTableWidget>("propertyTable")->item(0, 0)->text(), u"value"_s);
    }

    // A kind added with a property, and nothing changes before Apply.
    void addAppliesAsOneStep()
    {
        // Add changes only the window's list; the game data keeps two kinds until Apply.
        click("addKindButton");
        QCOMPARE(names().size(), 3);
        QCOMPARE(m_state->gameData.data().kinds.size(), std::size_t(2));
        QTest::keyClicks(selectAllOf("kindName"), u"gem"_s);
        click("addPropertyButton");
        // The window names the new property property1, so only its value in column 1 is set here.
        find<QTableWidget>("propertyTable")->item(0, 1)->setData(Qt::EditRole, 5);
        click("applyButton");

        const auto &kinds = m_state->gameData.data().kinds;
        QCOMPARE(kinds.size(), std::size_t(3));
        QCOMPARE(kinds.back().name, u"gem"_s);
        // No id was entered, so the new kind keeps id 0.
        QCOMPARE(kinds.back().id, 0);
        QCOMPARE(kinds.back().properties, (std::vector<KindProperty>{{u"property1"_s, 5}}));
        QCOMPARE(m_state->history.stack().count(), 1);
        // Undoing the single EditKinds step also drops the added row from the window's list, so
        // the list follows the game data.
        QCOMPARE(m_state->history.stack().text(0), StepNames::EditKinds);
        m_state->history.undo();
        QCOMPARE(names(), (QStringList{u"coin"_s, u"enemy"_s}));
    }

    // Renaming and renumbering a kind keeps its objects, with the new id.
    void renameKeepsTheObjects()
    {
        // Name and id are changed in the form; the list row shows the new name at once, before
        // Apply.
        QTest::keyClicks(selectAllOf("kindName"), u"gold_coin"_s);
        find<QSpinBox>("kindId")->setValue(9);
        QCOMPARE(names().first(), u"gold_coin"_s);
        click("applyButton");
        QCOMPARE(m_state->gameData.data().kinds.front().name, u"gold_coin"_s);
        // The coin placed at the origin comes first in objects. After renumbering 7 to 9 it
        // carries kind 9, none of the three objects is lost, and no question is asked.
        QCOMPARE(m_state->gameData.objects().front().kind, 9);
        QCOMPARE(m_state->gameData.objects().size(), std::size_t(3));
        QVERIFY(m_messages->asked.isEmpty());
    }

    // Each row's problem text is matched as a substring of the prompt: a name with a space, a name
    // already used by enemy, and an empty name.
    void badNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::newRow("space") << u"gold coin"_s << u"\"gold coin\" is not a name"_s;
        QTest::newRow("taken") << u"enemy"_s << u"Two kinds are named \"enemy\""_s;
        QTest::newRow("empty") << QString() << u"\"\" is not a name"_s;
    }

    void badNameIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        QLineEdit *field = selectAllOf("kindName");
        // Typing an empty string sends no keys, so the empty row clears the selected text with
        // Delete instead.
        if (name.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, name);
        click("applyButton");
        // A refused Apply shows one message, leaves the first kind named coin and puts no step on
        // the history.
        QCOMPARE(m_messages->asked.size(), 1);
        QVERIFY2(m_messages->asked.first().prompt.contains(problem),
                 qPrintable(m_messages->asked.first().prompt));
        QCOMPARE(m_state->gameData.data().kinds.front().name, u"coin"_s);
        QCOMPARE(m_state->history.stack().count(), 0);
    }

    void removeWithObjects_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("objectsLeft");
        // Answers travel as int; Yes leaves only the coin object, and No keeps all three.
        QTest::newRow("yes") << int(MessageBox::Answer::Yes) << 1;
        QTest::newRow("no") << int(MessageBox::Answer::No) << 3;
    }

    // Removing the kind two objects use asks first, naming how many go.
    void removeWithObjects()
    {
        QFETCH(int, answer);
        QFETCH(int, objectsLeft);
        // Row 1 is enemy, id 3, used by the two objects at x 16 and 32.
        find<QListWidget>("kindList")->setCurrentRow(1);
        click("removeKindButton");
        // The answer is scripted after Remove and before Apply, since the question comes only when
        // Apply finds objects of the removed kind.
        m_messages->answers = {MessageBox::Answer(answer)};
        click("applyButton");
        QCOMPARE(m_messages->asked.size(), 1);
        QCOMPARE(m_messages->asked.first().prompt,
                 u"Removing enemy also removes 2 objects on the map. Remove?"_s);
        QCOMPARE(m_state->gameData.objects().size(), std::size_t(objectsLeft));
        // Only the Yes row removed anything; one undo brings both enemy objects back.
        if (objectsLeft == 1) {
            m_state->history.undo();
            QCOMPARE(m_state->gameData.objects().size(), std::size_t(3));
        }
    }

    void selectingChoosesTheKind()
    {
        // Selecting row 1 emits kindChosen once, carrying that kind's id as std::uint8_t, here
        // enemy's 3.
        QSignalSpy chosen(m_window.get(), &ObjectKindsWindow::kindChosen);
        find<QListWidget>("kindList")->setCurrentRow(1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<std::uint8_t>(), 3);
    }

private:
    // Looks up a window child of type T by objectName; gives null when none matches.
    template <typename T> T *find(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }
    void click(const char *name) const { find<QPushButton>(name)->click(); }
    // Focus plus select-all makes the next keyClicks replace the field's text instead of appending
    // to it.
    QLineEdit *selectAllOf(const char *name) const
    {
        auto *field = find<QLineEdit>(name);
        field->setFocus();
        field->selectAll();
        return field;
    }
    // List texts in row order, for comparing against the expected kinds.
    QStringList names() const
    {
        QStringList names;
        const auto *list = find<QListWidget>("kindList");
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    std::unique_ptr<EditorState> m_state;
    std::unique_ptr<ScriptedMessageBox> m_messages;
    std::unique_ptr<ObjectKindsWindow> m_window;
};

QTEST_MAIN(TestObjectKindsWindow)
#include "tst_objectkindswindow.moc"

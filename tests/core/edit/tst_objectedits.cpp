// SPDX-License-Identifier: MIT
#include "core/edit/ObjectEdits.h"
#include "core/history/StepNames.h"
#include "core/state/EditorState.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Objects in these tests are written as "kind@x,y" with their values after
// a colon ("7@16,32:10,2"), a list of them separated by spaces; the edits
// of a row as words: "p7@16,32" places a kind, "m1@0,8" moves an index,
// "e0=5,6" edits an index's values, "d2" deletes an index.
namespace {

// Coin has id 7 and two properties whose defaults, 10 and 2, become a placed coin's values.
ObjectKind coin()
{
    return {u"coin"_s, 7, QColor(Qt::yellow), {{u"value"_s, 10}, {u"sound"_s, 2}}};
}

// Start has id 0 and no properties, so its objects are written without values.
ObjectKind start()
{
    return {u"start"_s, 0, QColor(Qt::blue), {}};
}

// Enemy has id 3 and one property defaulting to 1.
ObjectKind enemy()
{
    return {u"enemy"_s, 3, QColor(Qt::red), {{u"speed"_s, 1}}};
}

QPoint pointOf(const QString &text)
{
    // Splits x,y on the comma, e.g. 16,32 gives (16, 32); negative numbers such as -1,0 parse too.
    const QStringList xy = text.split(u',');
    return QPoint(xy.at(0).toInt(), xy.at(1).toInt());
}

std::vector<std::uint8_t> valuesOf(const QString &text)
{
    std::vector<std::uint8_t> values;
    // Empty parts are skipped, so an empty text gives no values; each number is narrowed to a
    // byte.
    for (const QString &value : text.split(u',', Qt::SkipEmptyParts))
        values.push_back(std::uint8_t(value.toInt()));
    return values;
}

QString written(const std::vector<MapObject> &objects)
{
    QStringList words;
    for (const MapObject &object : objects) {
        QStringList values;
        for (std::uint8_t value : object.values)
            values << QString::number(value);
        // Values follow a colon only when there are any, as in the notation above.
        QString word =
            u"%1@%2,%3"_s.arg(object.kind).arg(object.position.x()).arg(object.position.y());
        if (!values.isEmpty())
            word += u':' + values.join(u',');
        words << word;
    }
    // An empty list gives an empty string.
    return words.join(u' ');
}

// Runs one edit word; returns whether the edit changed anything.
bool runEdit(EditorState &state, const QString &word)
{
    // The first letter picks the edit and the rest is its operand, e.g. m1@0,8 gives index 1 and
    // point (0, 8).
    const QString rest = word.mid(1);
    switch (word.at(0).unicode()) {
    case u'p': {
        const QStringList parts = rest.split(u'@');
        // placeObject returns a value only when something was placed, which counts as a change.
        return ObjectEdits::placeObject(state, std::uint8_t(parts.at(0).toInt()),
                                        pointOf(parts.at(1)))
            .has_value();
    }
    case u'm': {
        const QStringList parts = rest.split(u'@');
        return ObjectEdits::moveObject(state, parts.at(0).toInt(), pointOf(parts.at(1)));
    }
    case u'e': {
        const QStringList parts = rest.split(u'=');
        return ObjectEdits::editObject(state, parts.at(0).toInt(), valuesOf(parts.at(1)));
    }
    case u'd':
        return ObjectEdits::deleteObject(state, rest.toInt());
    }
    // Reached only for a letter that no case handles, since each case returns.
    qFatal("unknown edit");
}

void prepare(EditorState &state)
{
    // Ids 7, 0 and 3 exist, and kind 9 in the rows below matches none; clearing the history keeps
    // setting the kinds from counting as a step.
    state.gameData.setKinds({coin(), start(), enemy()}, {});
    state.history.clear();
}

} // namespace

class TestObjectEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsKeepThePlacingOrder_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("stepNames");

        auto row = [](const char *name, const QString &edits, const QString &after,
                      const QStringList &steps) { QTest::newRow(name) << edits << after << steps; };
        // 4095,2047 is the last point accepted, since 4096 and 2048 are refused below; the kinds'
        // defaults fill the values.
        row("place takes the kind's defaults", u"p7@16,32 p0@0,0 p3@4095,2047"_s,
            u"7@16,32:10,2 0@0,0 3@4095,2047:1"_s,
            {StepNames::PlaceObject, StepNames::PlaceObject, StepNames::PlaceObject});
        // The moved object keeps index 0, ahead of the one placed after it.
        row("move keeps the index", u"p7@16,32 p0@0,0 m0@100,7"_s, u"7@100,7:10,2 0@0,0"_s,
            {StepNames::PlaceObject, StepNames::PlaceObject, StepNames::MoveObject});
        // Deleting index 1 closes the gap and keeps the other two in order.
        row("delete in the middle", u"p7@16,32 p0@0,0 p3@8,8 d1"_s, u"7@16,32:10,2 3@8,8:1"_s,
            {StepNames::PlaceObject, StepNames::PlaceObject, StepNames::PlaceObject,
             StepNames::DeleteObject});
        row("delete the first then place", u"p7@16,32 p0@0,0 d0 p3@8,8"_s, u"0@0,0 3@8,8:1"_s,
            {StepNames::PlaceObject, StepNames::PlaceObject, StepNames::DeleteObject,
             StepNames::PlaceObject});
        // Any byte value from 0 to 255 is accepted.
        row("edit values", u"p7@16,32 p3@8,8 e0=255,0 e1=9"_s, u"7@16,32:255,0 3@8,8:9"_s,
            {StepNames::PlaceObject, StepNames::PlaceObject, StepNames::EditObject,
             StepNames::EditObject});
        // Moving to the same point, writing the same values, giving a values list of the wrong
        // length and naming indexes with no object all change nothing and record nothing.
        row("nothing changes, no step", u"p7@16,32 m0@16,32 e0=10,2 e0=1 d5 m3@0,0"_s,
            u"7@16,32:10,2"_s, {StepNames::PlaceObject});
        // Kind 9 does not exist, and x -1, x 4096 and y 2048 fall outside the grid.
        row("outside the grid or of no kind, no step", u"p9@0,0 p7@-1,0 p7@4096,0 p7@0,2048"_s,
            QString(), {});
        // The refused move leaves the object where it was and adds no step.
        row("a move outside the grid stays", u"p0@0,0 m0@0,2048"_s, u"0@0,0"_s,
            {StepNames::PlaceObject});
    }

    // Each edit is one step; undoing them one by one gives back each state
    // before, objects at their own indexes, and redoing gives each after.
    void editsKeepThePlacingOrder()
    {
        QFETCH(QString, edits);
        QFETCH(QString, after);
        QFETCH(QStringList, stepNames);

        EditorState state;
        prepare(state);
        // states[0] is the empty start; an entry is added after each edit that changed something,
        // so there is one entry per step.
        std::vector<std::vector<MapObject>> states{state.gameData.objects()};
        for (const QString &word : edits.split(u' ')) {
            if (runEdit(state, word))
                states.push_back(state.gameData.objects());
        }
        QCOMPARE(written(state.gameData.objects()), after);
        QCOMPARE(state.history.stack().count(), stepNames.size());
        // Each step is named after the edit that made it, in order.
        for (int i = 0; i < stepNames.size(); ++i)
            QCOMPARE(state.history.stack().text(i), stepNames.at(i));

        // Starts one from the end because the last entry is the current state; each undo must give
        // the entry before it.
        for (auto expected = states.rbegin() + 1; expected != states.rend(); ++expected) {
            state.history.undo();
            QCOMPARE(written(state.gameData.objects()), written(*expected));
        }
        // Redo walks forward from the entry after the start, through the same states in order.
        for (auto expected = states.begin() + 1; expected != states.end(); ++expected) {
            state.history.redo();
            QCOMPARE(written(state.gameData.objects()), written(*expected));
        }
    }

    // The model reports the one object each step touched, at its index.
    void stepsReportTheObjectTheyTouch()
    {
        EditorState state;
        prepare(state);
        // Placed before connecting, so these three placements are not reported.
        ObjectEdits::placeObject(state, 0, QPoint(0, 0));
        ObjectEdits::placeObject(state, 0, QPoint(16, 0));
        ObjectEdits::placeObject(state, 0, QPoint(32, 0));
        std::vector<int> reported;
        connect(&state.gameData, &GameDataModel::changed, this, [&](const GameDataChange &change) {
            QVERIFY(change.has(GameDataChange::Objects));
            reported.push_back(change.object);
        });
        // Deleting index 1, undoing that delete and moving index 2 must report 1, 1 and 2: the
        // undo reports the index the object came back to.
        ObjectEdits::deleteObject(state, 1);
        state.history.undo();
        ObjectEdits::moveObject(state, 2, QPoint(48, 48));
        QCOMPARE(reported, (std::vector<int>{1, 1, 2}));
    }

    void kindsAreOneStepAndObjectsFollow_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("after");

        // 0: coin renamed with a property added; 1: enemy removed; 2: no change.
        QTest::newRow("property added keeps values") << 0 << u"7@0,0:5,2,4 3@8,8:1 7@9,9:10,2,4"_s;
        // Removing enemy, id 3, removes the object at (8, 8), and the others keep their order.
        QTest::newRow("removed kind takes its objects") << 1 << u"7@0,0:5,2 7@9,9:10,2"_s;
    }

    void kindsAreOneStepAndObjectsFollow()
    {
        QFETCH(int, change);
        QFETCH(QString, after);

        EditorState state;
        prepare(state);
        ObjectEdits::placeObject(state, 7, QPoint(0, 0));
        ObjectEdits::placeObject(state, 3, QPoint(8, 8));
        ObjectEdits::placeObject(state, 7, QPoint(9, 9));
        // Gives the first coin values that differ from the defaults, to show that setKinds keeps
        // them.
        ObjectEdits::editObject(state, 0, {5, 2});
        const GameData before = state.gameData.data();
        // Steps so far, so the kinds change can be found as the next one.
        const int steps = state.history.stack().count();

        std::vector<ObjectKind> kinds = before.kinds;
        if (change == 0) {
            kinds[0].name = u"gem"_s;
            kinds[0].properties.push_back({u"shine"_s, 4});
        } else {
            // Index 2 is enemy, since prepare lists coin, start and enemy.
            kinds.erase(kinds.begin() + 2);
        }
        // Exactly one object of kind 3 exists before the change.
        QCOMPARE(ObjectEdits::objectsOfKind(state, 3), 1);
        QCOMPARE(ObjectEdits::setKinds(state, kinds), std::nullopt);
        QCOMPARE(state.gameData.data().kinds, kinds);
        QCOMPARE(written(state.gameData.objects()), after);
        QCOMPARE(state.history.stack().count(), steps + 1);
        QCOMPARE(state.history.stack().text(steps), StepNames::EditKinds);

        state.history.undo();
        // Undo brings back the kinds and the objects together, removed objects included.
        QCOMPARE(state.gameData.data(), before);
        state.history.redo();
        QCOMPARE(state.gameData.data().kinds, kinds);
        QCOMPARE(written(state.gameData.objects()), after);
    }

    void kindsRefusedChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("problem");

        // A space makes the name invalid.
        QTest::newRow("bad name") << u"two words"_s << 9 << u"is not a name"_s;
        // The name coin is already taken by the kind with id 7.
        QTest::newRow("name twice") << u"coin"_s << 9 << u"Two kinds are named"_s;
        // The name gem is new, but id 7 is coin's.
        QTest::newRow("id twice") << u"gem"_s << 7 << u"Two kinds have the id 7"_s;
    }

    void kindsRefusedChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(QString, problem);

        EditorState state;
        prepare(state);
        std::vector<ObjectKind> kinds = state.gameData.data().kinds;
        kinds.push_back({name, std::uint8_t(id), QColor(Qt::green), {}});
        const auto refused = ObjectEdits::setKinds(state, kinds);
        QVERIFY(refused);
        // The message must contain the expected part; on failure the whole message is printed.
        QVERIFY2(refused->contains(problem), qPrintable(*refused));
        QCOMPARE(state.gameData.data().kinds.size(), std::size_t(3));
        QCOMPARE(state.history.stack().count(), 0);
        // Setting the same kinds again is accepted but records no step.
        QCOMPARE(ObjectEdits::setKinds(state, state.gameData.data().kinds), std::nullopt);
        QCOMPARE(state.history.stack().count(), 0);
    }

    // A kind given another id keeps its objects, which take the new id; a
    // swap of two ids swaps nothing else.
    void kindsRenumberedKeepTheirObjects()
    {
        EditorState state;
        prepare(state);
        ObjectEdits::placeObject(state, 7, QPoint(0, 0));
        ObjectEdits::placeObject(state, 3, QPoint(8, 8));
        ObjectEdits::placeObject(state, 0, QPoint(9, 9));
        std::vector<ObjectKind> kinds = state.gameData.data().kinds;
        // Coin takes id 3 and enemy id 7, and start is dropped.
        kinds[0].id = 3; // coin
        kinds[2].id = 7; // enemy
        kinds.erase(kinds.begin() + 1);
        // With {7, 3} given, coin's object becomes 3 with its values 10 and 2, enemy's becomes 7
        // with its value 1, and the start object at (9, 9) goes with its kind.
        QCOMPARE(ObjectEdits::setKinds(state, kinds, {7, 3}), std::nullopt);
        QCOMPARE(written(state.gameData.objects()), u"3@0,0:10,2 7@8,8:1"_s);
        state.history.undo();
        // Undo restores the old ids and the removed start object in its place.
        QCOMPARE(written(state.gameData.objects()), u"7@0,0:10,2 3@8,8:1 0@9,9"_s);
    }

    // A state that keeps no history (the command-line tool) still edits.
    void editsWithoutRecording()
    {
        EditorState state;
        prepare(state);
        // With recording off, edits still change the objects but the stack keeps no step.
        state.history.setRecording(false);
        ObjectEdits::placeObject(state, 0, QPoint(1, 2));
        ObjectEdits::placeObject(state, 7, QPoint(3, 4));
        // Deletes the start object at index 0, leaving the coin with its default values.
        ObjectEdits::deleteObject(state, 0);
        QCOMPARE(written(state.gameData.objects()), u"7@3,4:10,2"_s);
        QCOMPARE(state.history.stack().count(), 0);
    }
};

// Runs under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestObjectEdits)
#include "tst_objectedits.moc"

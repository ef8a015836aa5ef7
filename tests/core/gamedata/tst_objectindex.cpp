// SPDX-License-Identifier: MIT
#include "core/gamedata/ObjectIndex.h"

#include <QRandomGenerator>
#include <QTest>

#include <optional>

namespace {

// What the index answers, found by looking at every object.
std::optional<int> everyObjectAt(const GameDataModel &model, QPoint point, int side)
{
    // Tries each object in order and keeps the last hit, so a later object covers an earlier one,
    // as the index must answer.
    std::optional<int> found;
    for (int i = 0; i < int(model.objects().size()); ++i)
        if (QRect(model.objects()[std::size_t(i)].position, QSize(side, side)).contains(point))
            found = i;
    return found;
}

void place(GameDataModel &model, QPoint position)
{
    // Appends at the end, so the new object sits on top of all others.
    model.insertObject(int(model.objects().size()), {position, 0, {}});
}

} // namespace

class TestObjectIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A marker covers side pixels from its position: with side 14, object 0 covers x and y 100 to
    // 113.
    void hitsTheMarker_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("expected");

        // Objects: 0 at 100,100; 1 at 63,63 (a block's last pixel); 2 at
        // 105,105 over 0; 3 at 4095,2047 (the grid's last pixel).
        QTest::newRow("top-left corner") << QPoint(100, 100) << 14 << 0;
        // 113 is 100 + 14 - 1, the marker's last column, and 104 is inside its rows.
        QTest::newRow("bottom-right corner") << QPoint(113, 104) << 14 << 0;
        QTest::newRow("just right of it") << QPoint(114, 100) << 14 << -1;
        QTest::newRow("just above it") << QPoint(100, 99) << 14 << -1;
        // (110, 110) lies in object 0 (100 to 113) and object 2 (105 to 118); object 2 is later,
        // so it wins.
        QTest::newRow("later one on top") << QPoint(110, 110) << 14 << 2;
        QTest::newRow("overlap's bottom-right") << QPoint(118, 118) << 14 << 2;
        // Object 1 spans 63 to 76, so the hit at 70 lies in the next block from where the object
        // is placed.
        QTest::newRow("across a block's edge") << QPoint(70, 70) << 14 << 1;
        // At side 56, objects 0, 1 and 2 all cover (118, 118), and object 2 is the latest of them.
        QTest::newRow("large marker across blocks") << QPoint(63 + 55, 63 + 55) << 56 << 2;
        // Object 1 covers x 63 to 118 at side 56; the others start at y 100 or more, so only it
        // holds row 63.
        QTest::newRow("large marker's corner") << QPoint(63 + 55, 63) << 56 << 1;
        QTest::newRow("large marker just past") << QPoint(63 + 56, 63) << 56 << -1;
        // A side-3 marker at the grid's last pixel runs past the grid, yet the point 4095, 2047
        // still hits it.
        QTest::newRow("last pixel of the grid") << QPoint(4095, 2047) << 3 << 3;
        QTest::newRow("left of the last pixel") << QPoint(4094, 2047) << 3 << -1;
        // With side 1, object 0 covers only (100, 100).
        QTest::newRow("one pixel marker") << QPoint(101, 100) << 1 << -1;
    }

    void hitsTheMarker()
    {
        QFETCH(QPoint, point);
        QFETCH(int, side);
        QFETCH(int, expected);

        GameDataModel model;
        ObjectIndex index(model);
        for (QPoint position :
             {QPoint(100, 100), QPoint(63, 63), QPoint(105, 105), QPoint(4095, 2047)})
            place(model, position);
        const std::optional<int> found = index.objectAt(point, side);
        QCOMPARE(found.value_or(-1), expected);
    }

    // After moves, removals, insertions in the middle and replaced kinds,
    // the index answers as looking at every object does, in order.
    void followsEveryChange()
    {
        // The seed is printed so a failing run can be told apart and repeated.
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        GameDataModel model;
        ObjectIndex index(model);
        auto anywhere = [&] { return QPoint(random.bounded(300), random.bounded(200)); };
        for (int step = 0; step < 600; ++step) {
            const int count = int(model.objects().size());
            // Kinds 0 and 1 both append, so appending is twice as likely as each other change; an
            // empty model can only append.
            const int what = count == 0 ? 0 : random.bounded(6);
            const int at = count == 0 ? 0 : random.bounded(count);
            if (what <= 1)
                place(model, anywhere());
            else if (what == 2)
                model.setObject(at, {anywhere(), 0, {}});
            else if (what == 3)
                model.removeObject(at);
            else if (what == 4)
                model.insertObject(at, {anywhere(), 0, {}});
            else
                model.setKinds({}, std::vector<MapObject>(model.objects().begin(),
                                                          model.objects().begin() + at));
            // Side and point change every step, so one index is asked at many marker sizes.
            const int side = 1 + random.bounded(60);
            const QPoint point = anywhere();
            QCOMPARE(index.objectAt(point, side), everyObjectAt(model, point, side));

            // Width or height may be 0; such an area intersects nothing, and the index must then
            // return an empty list.
            const QRect area(anywhere(), QSize(random.bounded(120), random.bounded(120)));
            std::vector<int> expected;
            for (int i = 0; i < int(model.objects().size()); ++i)
                if (QRect(model.objects()[std::size_t(i)].position, QSize(side, side))
                        .intersects(area))
                    expected.push_back(i);
            // objectsIn must list every marker that touches the area, in ascending index order.
            QCOMPARE(index.objectsIn(area, side), expected);
        }
    }

    // The index is built after an object exists, so it must read the model's current objects, not
    // only later changes.
    void startsFromTheModel()
    {
        GameDataModel model;
        place(model, QPoint(20, 30));
        ObjectIndex index(model);
        // The side-4 marker at (20, 30) covers 20 to 23 and 30 to 33, so it holds (21, 31).
        QCOMPARE(index.objectAt(QPoint(21, 31), 4), std::optional<int>(0));
    }
};

QTEST_GUILESS_MAIN(TestObjectIndex)
#include "tst_objectindex.moc"

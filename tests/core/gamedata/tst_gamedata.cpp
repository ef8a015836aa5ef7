// SPDX-License-Identifier: MIT
#include "core/gamedata/GameData.h"
#include "core/gamedata/GameDataFile.h"
#include "core/gamedata/GameDataModel.h"

#include <QTest>

#include <numeric>

namespace {

// Kind id 7 with two properties; the number beside each name is what objects get when the property
// is new to their kind, as objectsFollowTheirKinds shows.
ObjectKind coinKind()
{
    return {QStringLiteral("coin"), 7, QColor(0xe0, 0xc0, 0x20),
            {{QStringLiteral("value"), 10}, {QStringLiteral("sound"), 2}}};
}

// Kind id 0 with no properties, so its objects are written with no values after their position.
ObjectKind startKind()
{
    return {QStringLiteral("start"), 0, QColor(0x20, 0x80, 0xff), {}};
}

// Covers each part of the data: two tiles' attributes, one renamed flag, two kinds and objects at
// the grid's first and last pixel and with the extreme values 255 and 0.
GameData sample()
{
    GameData data;
    data.attributes[0] = 0x01;
    // The attribute is written as hex, so this one appears as "tile 200 0x84" in the text.
    data.attributes[200] = 0x84;
    data.flagNames[6] = QStringLiteral("slippery");
    data.kinds = {coinKind(), startKind()};
    data.objects = {{QPoint(32, 48), 7, {10, 2}},
                    {QPoint(4095, 2047), 0, {}},
                    {QPoint(0, 0), 7, {255, 0}}};
    return data;
}

} // namespace

class TestGameData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The round trip must give back equal data, and the written text must also hold the expected
    // lines, so a change to the line format fails here even if encode and decode change together.
    void fileKeepsEverythingInOrder()
    {
        const GameData data = sample();
        const QByteArray text = GameDataFile::encode(data);
        QString problem;
        const auto back = GameDataFile::decode(text, &problem);
        QVERIFY2(back, qPrintable(problem));
        QCOMPARE(*back, data);
        QVERIFY(text.startsWith("Tesselwick game data 1\n"));
        QVERIFY(text.contains("\ntile 200 0x84\n"));
        QVERIFY(text.contains("\nkind 7 coin #e0c020 value=10 sound=2\n"));
        // Objects keep their stored order, each written as kind id, x, y, then one value per
        // property of its kind.
        QVERIFY(text.contains("\nobject 7 32 48 10 2\nobject 0 4095 2047\nobject 7 0 0 255 0\n"));
    }

    // A default GameData counts as empty and survives a round trip; naming even one flag makes it
    // non-empty.
    void emptyDataIsEmptyAndReadsBack()
    {
        const GameData data;
        QVERIFY(data.isEmpty());
        const auto back = GameDataFile::decode(GameDataFile::encode(data));
        QVERIFY(back);
        QCOMPARE(*back, data);
        QVERIFY(!sample().isEmpty());
        GameData renamed;
        renamed.flagNames[0] = QStringLiteral("wall");
        QVERIFY(!renamed.isEmpty());
    }

    // Before the mark, comment lines and blank lines are skipped. CRLF endings, indented comments
    // and a decimal attribute are accepted. With no "flags" line the default names are used.
    void commentsBlankLinesAndMissingFlags()
    {
        const auto data = GameDataFile::decode("# made by a script\n\nTesselwick game data 1\r\n"
                                               "tile 3 5\r\n\n  # note\nkind 1 door #102030\n");
        QVERIFY(data);
        // The text gave 5 in decimal, while encode writes hex, so decode must take both.
        QCOMPARE(data->attributes[3], 5);
        QCOMPARE(data->flagNames, GameRules::defaultFlagNames());
        QCOMPARE(data->kinds.size(), 1u);
    }

    void damagedFilesNameTheProblem_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        const QByteArray mark = "Tesselwick game data 1\n";
        QTest::newRow("empty") << QByteArray() << "it is empty";
        QTest::newRow("not ours") << QByteArray("solid 1\n")
                                  << "line 1: it is not a Tesselwick game data file";
        QTest::newRow("newer") << QByteArray("Tesselwick game data 2\n")
                               << "line 1: it was written by a newer version of Tesselwick "
                                  "(format 2)";
        QTest::newRow("unknown word") << mark + "sprite 1\n"
                                      << "line 2: \"sprite\" is not a word of the format";
        QTest::newRow("tile out of range") << mark + "tile 256 1\n"
                                           << "line 2: A tile must be a number from 0 to 255";
        QTest::newRow("tile twice") << mark + "tile 4 1\ntile 4 2\n"
                                    << "line 3: tile 4 is given twice";
        QTest::newRow("seven flags") << mark + "flags a b c d e f g\n"
                                     << "line 2: \"flags\" names exactly 8 flags";
        QTest::newRow("flag named twice") << mark + "flags a b c d e f g a\n"
                                          << "line 2: Two flags are named \"a\"";
        QTest::newRow("bad colour") << mark + "kind 1 coin red\n"
                                    << "line 2: A kind's colour is written #rrggbb";
        QTest::newRow("kind ids twice") << mark + "kind 1 a #000000\nkind 1 b #000000\n"
                                        << "Two kinds have the id 1";
        QTest::newRow("unknown kind") << mark + "object 3 0 0\n"
                                      << "line 2: the object: no kind has the id 3";
        // The coin kind declares one property (v), so an object of it with no values after its
        // position is refused.
        QTest::newRow("values missing") << mark + "kind 1 coin #000000 v=1\nobject 1 0 0\n"
                                        << "line 3: the object: a coin has 1 properties, not 0";
        // The grid ends at x 4095, so 4096 is the first column outside it.
        QTest::newRow("outside the grid") << mark + "kind 1 coin #000000\nobject 1 4096 0\n"
                                          << "line 3: the object: the position 4096, 0 is "
                                             "outside the map's grid";
        QTest::newRow("value too big") << mark + "kind 1 coin #000000 v=1\nobject 1 0 0 256\n"
                                       << "line 3: A property's value must be a number from 0 "
                                          "to 255";
    }

    void damagedFilesNameTheProblem()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        QString found;
        // decode returns nothing and fills the problem string with its message.
        QVERIFY(!GameDataFile::decode(text, &found));
        QCOMPARE(found, problem);
    }

    // A ".map" ending is replaced in any case. Any other name gets ".gamedata" appended. Only the
    // last ".map" is replaced, and the folder is kept.
    void fileIsNamedAfterTheMap_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("data");
        QTest::newRow("map") << "/levels/level1.map" << "/levels/level1.gamedata";
        QTest::newRow("capitals") << "L1.MAP" << "L1.gamedata";
        QTest::newRow("other name") << "level1.bin" << "level1.bin.gamedata";
        QTest::newRow("dots") << "a.map.map" << "a.map.gamedata";
    }

    void fileIsNamedAfterTheMap()
    {
        QFETCH(QString, map);
        QFETCH(QString, data);
        QCOMPARE(GameDataFile::pathBeside(map), data);
    }

    // Tile attributes move with their tiles. moved[to[t]] takes attributes[t], so 0x82 at tile 9
    // goes to 0 and 0x01 at tile 5 goes to 1.
    void compactTakesTheFlagsWithTheirTiles()
    {
        GameData::Attributes attributes{};
        attributes[5] = 0x01;
        attributes[9] = 0x82;
        // The mapping must be a permutation: 9 and 5 take 0 and 1, and the other 254 tiles take 2
        // to 255 in order.
        std::array<std::uint8_t, 256> to{};
        // Tiles 9 and 5 are used, in that order: they become 0 and 1.
        to[9] = 0;
        to[5] = 1;
        int next = 2;
        for (int tile = 0; tile < 256; ++tile)
            if (tile != 9 && tile != 5)
                to[tile] = static_cast<std::uint8_t>(next++);
        const GameData::Attributes moved = GameRules::renumbered(attributes, to);
        QCOMPARE(moved[0], 0x82);
        QCOMPARE(moved[1], 0x01);
        // 0x82 + 0x01 = 0x83, so no other attribute was set or duplicated by the move.
        QCOMPARE(std::accumulate(moved.begin(), moved.end(), 0), 0x83);
    }

    // Kind 0 is gone, so its object is dropped. The coin object's values are matched by property
    // name in the new order: speed is new and takes 4, value keeps 99, sound's 2 is lost.
    void objectsFollowTheirKinds()
    {
        const std::vector<ObjectKind> before = {coinKind(), startKind()};
        ObjectKind coin = coinKind();
        // value stays, sound goes, speed is new.
        coin.properties = {{QStringLiteral("speed"), 4}, {QStringLiteral("value"), 1}};
        const std::vector<ObjectKind> after = {coin};
        const std::vector<MapObject> objects = {{QPoint(1, 2), 0, {}},
                                                {QPoint(3, 4), 7, {99, 2}}};
        const std::vector<MapObject> kept = GameRules::objectsForKinds(objects, before, after);
        QCOMPARE(kept.size(), 1u);
        QCOMPARE(kept[0].position, QPoint(3, 4));
        // The order follows the new property list (speed, value), not the old (value, sound).
        QCOMPARE(kept[0].values, (std::vector<std::uint8_t>{4, 99}));
    }

    // Each row gives a kind's name, its number of properties, and whether the kind should pass.
    void kindRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("properties");
        QTest::addColumn<bool>("sound");
        QTest::newRow("plain") << "enemy_2" << 8 << true;
        QTest::newRow("space") << "big enemy" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("nine properties") << "enemy" << 9 << false;
        // A 33-letter name is one past what an accepted name may have here.
        QTest::newRow("long") << QString(33, u'a') << 0 << false;
    }

    void kindRules()
    {
        QFETCH(QString, name);
        QFETCH(int, properties);
        QFETCH(bool, sound);
        ObjectKind kind{name, 1, Qt::red, {}};
        for (int i = 0; i < properties; ++i)
            kind.properties.push_back({QStringLiteral("p%1").arg(i), 0});
        // kindsProblem returns no problem exactly for the kinds expected to pass.
        QCOMPARE(!GameRules::kindsProblem({kind}).has_value(), sound);
    }

    void modelReportsWhatChanged()
    {
        GameDataModel model;
        std::vector<std::pair<unsigned, std::vector<std::uint8_t>>> reports;
        connect(&model, &GameDataModel::changed, this, [&](const GameDataChange &change) {
            // Parts and tiles are copied into the list so they can be checked after the signal
            // returns.
            reports.push_back({change.parts, {change.tiles.begin(), change.tiles.end()}});
        });
        const std::vector<AttributeChange> wanted = {{4, 0, 1}, {5, 0, 0}, {6, 0, 3}};
        // The entry for tile 5 changes nothing, so only tiles 4 and 6 yield changes and are
        // reported.
        const std::vector<AttributeChange> changes = model.setAttributes(wanted);
        QCOMPARE(changes.size(), 2u);
        QCOMPARE(reports.back().second, (std::vector<std::uint8_t>{4, 6}));
        model.revert(changes);
        QCOMPARE(model.attributes(4), 0);
        QCOMPARE(model.attributes(6), 0);
        model.reapply(changes);
        QCOMPARE(model.attributes(6), 3);
        const auto count = reports.size();
        // Setting values already held returns no changes and sends no signal, so the report count
        // stays put.
        QVERIFY(model.setAttributes(wanted).empty());
        QCOMPARE(reports.size(), count);

        model.replace(sample());
        QCOMPARE(reports.back().first, unsigned(GameDataChange::Attributes | GameDataChange::FlagNames
                                               | GameDataChange::Kinds | GameDataChange::Objects));
        // Removing object 1 shifts the object at (0, 0) down to index 1; inserting object 1 back
        // restores the sample exactly.
        model.removeObject(1);
        QCOMPARE(model.objects().size(), 2u);
        QCOMPARE(model.objects()[1].position, QPoint(0, 0));
        model.insertObject(1, sample().objects[1]);
        QCOMPARE(model.data(), sample());
    }
};

QTEST_GUILESS_MAIN(TestGameData)
#include "tst_gamedata.moc"

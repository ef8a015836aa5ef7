// SPDX-License-Identifier: MIT
#include "core/map/MapModel.h"
#include "core/map/MapShape.h"
#include "core/state/EditorState.h"
#include "tests/support/MapSetup.h"
#include "tests/support/NumberedSheet.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

// One report of the model, kept past its emission.
struct Report
{
    // MapChange part bits (Cells, Size, Header, Sheet) named in the emission.
    unsigned parts = 0;
    // Copy of the cell indices the change listed; in the rows below, fills, blanks and loads
    // report Cells with this list empty.
    std::vector<std::uint16_t> cells;
    friend bool operator==(const Report &, const Report &) = default;
};

// Runs change on map and collects every changed emission it causes, in order.
std::vector<Report> reportsOf(MapModel &map, const std::function<void(MapModel &)> &change)
{
    std::vector<Report> reports;
    // The cells are copied out at once, since the report is only kept past its emission through
    // this copy.
    const auto connection = QObject::connect(&map, &MapModel::changed, [&](const MapChange &c) {
        reports.push_back({c.parts, {c.cells.begin(), c.cells.end()}});
    });
    change(map);
    // The lambda holds the local vector by reference, so without the disconnect a later emission
    // would write into a destroyed vector.
    QObject::disconnect(connection);
    return reports;
}

constexpr unsigned Cells = MapChange::Cells;
constexpr unsigned Size = MapChange::Size;
constexpr unsigned Header = MapChange::Header;
constexpr unsigned Sheet = MapChange::Sheet;

// Turns a braced list into the vector that MapModel::place takes, so the rows below can be written
// inline.
std::vector<CellPlacement> placements(std::initializer_list<CellPlacement> list)
{
    return list;
}

} // namespace

// Registers the column types so QTest::addColumn and QFETCH can hold them.
Q_DECLARE_METATYPE(std::function<void(MapModel &)>)
Q_DECLARE_METATYPE(std::vector<Report>)

class TestMapModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachChangeReportsWhatChanged_data();
    void eachChangeReportsWhatChanged();
    void undoingCellsReportsThemLastFirst();
    void sizeRules_data();
    void sizeRules();
    void canvasIsDrawnOnlyWhereTheMapChanged();
};

// The map holds tile 5 at cell (1, 0) before each change.
void TestMapModel::eachChangeReportsWhatChanged_data()
{
    using Change = std::function<void(MapModel &)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<std::vector<Report>>("expected");

    const MapModel::Grid grid{};
    // Cell 1 already holds tile 5, so it is left out; the other two are reported in the order
    // given, 300 before 2.
    QTest::newRow("cells, one of them already holding its tile")
        << Change([](MapModel &m) { m.place(placements({{1, 5}, {300, 7}, {2, 9}})); })
        << std::vector<Report>{{Cells, {300, 2}}};
    QTest::newRow("cells that all hold their tiles already")
        << Change([](MapModel &m) { m.place(placements({{1, 5}})); }) << std::vector<Report>{};
    // fill reports the Cells part with no indices, unlike place, which lists each changed cell.
    QTest::newRow("fill") << Change([](MapModel &m) { m.fill(3); })
                          << std::vector<Report>{{Cells, {}}};
    QTest::newRow("resize: size, bytes and canvas")
        << Change([](MapModel &m) { m.resize({10, 5}); })
        << std::vector<Report>{{Size | Header, {}}};
    // A new MapModel is already 255 by 127, so this resize changes nothing and emits nothing.
    QTest::newRow("resize to the size it has")
        << Change([](MapModel &m) { m.resize({255, 127}); }) << std::vector<Report>{};
    QTest::newRow("Clear Map at the map's own canvas")
        << Change([](MapModel &m) { m.blank(); }) << std::vector<Report>{{Cells, {}}};
    QTest::newRow("New Map") << Change([](MapModel &m) { m.makeBlank({4, 4}); })
                             << std::vector<Report>{{Cells | Size | Header, {}}};
    // Only Cells and Size are reported, so the start-up header bytes are the header a new model
    // already holds.
    QTest::newRow("load the start-up bytes, which give the whole grid")
        << Change([grid](MapModel &m) { m.load(MapShape::StartUpHeader, grid); })
        << std::vector<Report>{{Cells | Size, {}}};
    QTest::newRow("load a full-width file")
        << Change([grid](MapModel &m) { m.load({1, 2, 255, 9}, grid); })
        << std::vector<Report>{{Cells | Size | Header, {}}};
    QTest::newRow("sheet") << Change([](MapModel &m) { m.setSheet(NumberedSheet::sheet()); })
                           << std::vector<Report>{{Sheet, {}}};
    QTest::newRow("header bytes only")
        << Change([](MapModel &m) { MapSetup::setHeader(m, {9, 9, 255, 127}); })
        << std::vector<Report>{{Header, {}}};
}

void TestMapModel::eachChangeReportsWhatChanged()
{
    QFETCH(std::function<void(MapModel &)>, change);
    QFETCH(std::vector<Report>, expected);
    MapModel map;
    // The setup placement runs before reportsOf connects, so its own report is not counted.
    map.place(placements({{1, 5}}));

    const std::vector<Report> reports = reportsOf(map, change);

    // Comparing the counts first keeps the loop from indexing past the shorter vector.
    QCOMPARE(reports.size(), expected.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        QCOMPARE(reports[i].parts, expected[i].parts);
        QCOMPARE(reports[i].cells, expected[i].cells);
    }
}

// A cell changed twice gets its first tile back, and each cell is named.
void TestMapModel::undoingCellsReportsThemLastFirst()
{
    MapModel map;
    // Each place returns one CellChange per cell it changed: here cell 7, then cells 7 and 8.
    std::vector<CellChange> changes = map.place(placements({{7, 1}}));
    const std::vector<CellChange> more = map.place(placements({{7, 2}, {8, 3}}));
    changes.insert(changes.end(), more.begin(), more.end());

    const std::vector<Report> undone =
        reportsOf(map, [&changes](MapModel &m) { m.revert(changes); });
    QCOMPARE(map.cell(7, 0), 0);
    QCOMPARE(map.cell(8, 0), 0);
    // Revert walks the list backwards, 8, 7, 7, so cell 7 passes through tile 1 on its way back to
    // 0.
    QCOMPARE(undone, (std::vector<Report>{{Cells, {8, 7, 7}}}));

    const std::vector<Report> redone =
        reportsOf(map, [&changes](MapModel &m) { m.reapply(changes); });
    QCOMPARE(map.cell(7, 0), 2);
    QCOMPARE(map.cell(8, 0), 3);
    // Reapply walks forwards, so cell 7 ends on the later tile, 2.
    QCOMPARE(redone, (std::vector<Report>{{Cells, {7, 7, 8}}}));
}

void TestMapModel::sizeRules_data()
{
    QTest::addColumn<int>("widthByte");
    QTest::addColumn<int>("heightByte");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("ordinary") << 10 << 5 << QSize(10, 5) << QSize(160, 80);
    // Zero bytes are raised to one cell each way, giving a 16 by 16 canvas.
    QTest::newRow("zero bytes held to one cell") << 0 << 0 << QSize(1, 1) << QSize(16, 16);
    // The height is capped at the 128 grid rows, and the canvas follows the capped height: 128 *
    // 16 = 2048.
    QTest::newRow("more rows than the grid") << 10 << 200 << QSize(10, 128) << QSize(160, 2048);
    // With width byte 255 the map is the whole grid and the canvas is (byte + 1) * 16 each way:
    // 256 * 16 = 4096 wide, 128 * 16 = 2048 high.
    QTest::newRow("width byte 255: the whole grid")
        << 255 << 127 << QSize(256, 128) << QSize(4096, 2048);
    // Height byte 9 gives (9 + 1) * 16 = 160 canvas rows, while the map itself stays 128 rows.
    QTest::newRow("width byte 255, a low height byte")
        << 255 << 9 << QSize(256, 128) << QSize(4096, 160);
    // Height byte 200 gives 201 * 16 = 3216 rows, past the 2048 that the grid fills.
    QTest::newRow("width byte 255, a canvas below the grid")
        << 255 << 200 << QSize(256, 128) << QSize(4096, 3216);
}

// What Load Map makes of the bytes, and the bytes that store a size: a
// map read back at its size gives the same bytes again.
void TestMapModel::sizeRules()
{
    QFETCH(int, widthByte);
    QFETCH(int, heightByte);
    QFETCH(QSize, size);
    QFETCH(QSize, canvas);
    // Whatever the first two bytes hold, header() must hand them back unchanged along with the
    // size bytes.
    const MapHeader header{0xFE, 0x4F, std::uint8_t(widthByte), std::uint8_t(heightByte)};

    MapModel map;
    map.load(header, MapModel::Grid{});
    QCOMPARE(QSize(map.width(), map.height()), size);
    QCOMPARE(map.pictureSize(), canvas);
    // Loading keeps all four bytes as given, even where the size made from them is capped or
    // raised.
    QCOMPARE(map.header(), header);

    const MapSize read{size.width(), size.height()};
    // Rebuilds bytes from the size Load Map produced and checks that they decode to that same
    // size.
    const MapHeader stored = MapShape::headerReadingBackAs(read);
    QCOMPARE(MapShape::sizeFromBytes(stored.widthByte, stored.heightByte), read);
    QVERIFY(MapShape::readsBackAs(read));
    // 255 columns can only be stored as the whole grid.
    QVERIFY(!MapShape::readsBackAs({255, 127}));
}

void TestMapModel::canvasIsDrawnOnlyWhereTheMapChanged()
{
    EditorState state;
    state.map.setSheet(NumberedSheet::sheet());
    // Whatever is still waiting to be drawn is drawn now.
    state.mapCanvas.image();
    std::vector<QRect> drawn;
    QObject::connect(&state.mapCanvas, &Surface::drawn,
                     [&drawn](const QRect &rect) { drawn.push_back(rect); });

    // index(3, 2) covers pixels (48, 32) to (63, 47), and index(9, 0) starts at x = 9 * 16 = 144;
    // only those two cells are drawn, in placement order.
    state.map.place(placements({{MapModel::index(3, 2), 40}, {MapModel::index(9, 0), 41}}));
    QCOMPARE(drawn, (std::vector<QRect>{QRect(48, 32, 16, 16), QRect(144, 0, 16, 16)}));
    QCOMPARE(state.mapCanvas.image().pixel(50, 34), NumberedSheet::tileColour(40));

    drawn.clear();
    MapSetup::setHeader(state.map, {1, 2, 255, 127});
    // Header bytes alone change no pixel, so nothing is drawn.
    QVERIFY(drawn.empty());

    state.map.resize({20, 10});
    QCOMPARE(state.mapCanvas.size(), QSize(320, 160));
    // After a resize, the canvas must equal one redrawn from scratch at the new size.
    QCOMPARE(MapSetup::redrawnCanvas(state), state.mapCanvas.image());
}

QTEST_APPLESS_MAIN(TestMapModel)
#include "tst_mapmodel.moc"

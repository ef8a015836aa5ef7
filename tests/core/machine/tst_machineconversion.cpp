// SPDX-License-Identifier: MIT
#include "core/edit/TileSetFile.h"
#include "core/machine/Conversion.h"
#include "core/map/MapModel.h"
#include "core/render/TileGeometry.h"
#include "resources/BuiltInArt.h"

#include <QTest>

#include <cmath>
#include <random>
#include <set>

using Machine::Model;
using Machine::TilePicture;

// Registering Model as a metatype lets it serve as a QTest data column through addColumn<Model>
// and QFETCH.
Q_DECLARE_METATYPE(Machine::Model)

class TestMachineConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fittingSheetConvertsWithoutLoss_data();
    void fittingSheetConvertsWithoutLoss();
    void limitExceededByOneNamesItsTiles_data();
    void limitExceededByOneNamesItsTiles();
    void fitStaysWithinTheBudget_data();
    void fitStaysWithinTheBudget();
    void sameInputGivesSameBytes_data();
    void sameInputGivesSameBytes();
    void bytesFollowTheMachinesLayout_data();
    void bytesFollowTheMachinesLayout();
    void usedTilesAreThoseOfTheMapsOwnCells();
};

namespace {

// A tile is Side by Side pixels, made of four 8 by 8 parts. partPixel uses Side as the row stride
// of the 256 numbers.
constexpr int Side = Tiles::TileSize;
// This backdrop number stands for NES palette entry 0 in every tile drawn here, and the first byte
// of the converted NES palette must equal it.
constexpr std::uint8_t Backdrop = 0x0F;
// Four NES palettes of colours the conversion picks, and a fifth.
constexpr std::array<std::array<std::uint8_t, 3>, 5> NesTriples{{
    {0x01, 0x11, 0x21},
    {0x06, 0x16, 0x26},
    {0x0A, 0x1A, 0x2A},
    {0x00, 0x10, 0x30},
    {0x03, 0x13, 0x23},
}};

// Tiles the fixture never draws stay black, and the noise test overwrites every pixel.
QImage blankSheet()
{
    QImage sheet(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    return sheet;
}

// Each pixel's colour number goes through the model's colour table, in row-major order within the
// tile's square of the sheet. A nonzero nudge moves each channel toward the middle: below 128 it
// goes up, otherwise down. With nudge 3, channel 0 becomes 3 and 255 becomes 252, so the value
// never leaves 0..255.
void drawTile(QImage &sheet, Model model, int tile, const TilePicture &numbers, int nudge = 0)
{
    const auto table = Machine::colours(model);
    const QPoint origin = Tiles::sheetOrigin(tile);
    for (int i = 0; i < Side * Side; ++i) {
        const QRgb rgb = table[numbers[i]];
        const auto shifted = [&](int channel) {
            return channel < 128 ? channel + nudge : channel - nudge;
        };
        sheet.setPixel(origin.x() + i % Side, origin.y() + i / Side,
                       qRgb(shifted(qRed(rgb)), shifted(qGreen(rgb)), shifted(qBlue(rgb))));
    }
}

// Pixel i of 8 x 8 part p of a tile, as an index into its 256 pixels.
int partPixel(int part, int i)
{
    // Parts are 0 top-left, 1 top-right, 2 bottom-left and 3 bottom-right. For part 3 and i = 9:
    // ((1 * 8) + 1) * 16 + 8 + 1 = 153.
    return ((part / 2) * 8 + i / 8) * Side + (part % 2) * 8 + i % 8;
}

// A tile drawn only in a machine's colours and within its limits: NES
// the backdrop and one palette's three colours, MSX two colours in each
// 8-pixel row, Game Boy any shades.
TilePicture randomTile(Model model, std::mt19937 &random, int nesPalette)
{
    TilePicture tile{};
    switch (model) {
    case Model::Nes: {
        const auto &triple = NesTriples[nesPalette];
        for (int i = 0; i < Side * Side; ++i) {
            // The first four pixels are entries 0, 1, 2 and 3. Every NES tile therefore shows the
            // backdrop and all three colours of its palette, which forces the conversion to give
            // the tile that palette.
            const unsigned entry = i < 4 ? i : random() % 4;
            tile[i] = entry == 0 ? Backdrop : triple[entry - 1];
        }
        break;
    }
    case Model::GameBoy:
        for (std::uint8_t &shade : tile)
            shade = static_cast<std::uint8_t>(random() % 4);
        break;
    case Model::Msx:
        for (int part = 0; part < 4; ++part)
            for (int row = 0; row < 8; ++row) {
                // a lies in 1..15. b - 1 is (a + r) % 15 for r in 0..13, which can never equal a -
                // 1, so b always differs from a and is never 0. For example, a = 15 and r = 0 give
                // b = 1. A row may still show only one of the two.
                const int a = 1 + static_cast<int>(random() % 15);
                const int b = 1 + static_cast<int>((a + random() % 14) % 15);
                for (int x = 0; x < 8; ++x)
                    tile[partPixel(part, row * 8 + x)] =
                        static_cast<std::uint8_t>(random() % 2 ? a : b);
            }
        break;
    }
    return tile;
}

struct Fixture
{
    // The sheet starts all black and is the only input convert sees.
    QImage sheet = blankSheet();
    // These flags are passed to convert as the tiles to convert. Tiles left false must come out
    // with all-zero pattern indices.
    std::array<bool, 256> used{};
    // These are the colour numbers last put into each tile. They are what shownTile must give
    // back, and distinctParts reads them.
    std::array<TilePicture, 256> drawn{};

    // Sheet, drawn and used are updated together, so putting a tile again replaces its earlier
    // content everywhere.
    void put(Model model, int tile, const TilePicture &numbers, int nudge = 0)
    {
        drawTile(sheet, model, tile, numbers, nudge);
        drawn[tile] = numbers;
        used[tile] = true;
    }
};

// Tiles 0..count-1 of random fitting content, NES tiles in turn of each
// of the four palettes.
Fixture fittingTiles(Model model, int count, int nudge = 0)
{
    // The fixed seed makes the random tiles, and so the count of 256 distinct parts, the same on
    // every run.
    std::mt19937 random(20261212);
    Fixture fixture;
    for (int tile = 0; tile < count; ++tile)
        fixture.put(model, tile, randomTile(model, random, tile % 4), nudge);
    return fixture;
}

// Collects the colour numbers of each 8 by 8 part of each used tile. The set drops repeats, giving
// the number of patterns a lossless conversion needs.
std::set<std::array<std::uint8_t, 64>> distinctParts(const Fixture &fixture)
{
    std::set<std::array<std::uint8_t, 64>> parts;
    for (int tile = 0; tile < 256; ++tile)
        for (int part = 0; fixture.used[tile] && part < 4; ++part) {
            std::array<std::uint8_t, 64> block{};
            for (int i = 0; i < 64; ++i)
                block[i] = fixture.drawn[tile][partPixel(part, i)];
            parts.insert(block);
        }
    return parts;
}

QImage builtInSheet()
{
    // The built-in art is set up before the picture is looked up. Its sheet is the realistic input
    // of the fit and repeatability tests.
    initBuiltInArt();
    return builtInPicture(TileSetFile::BuiltInSheetResource);
}

// Marks all 256 tiles as used, so convert takes the whole sheet into account.
std::array<bool, 256> allTiles()
{
    std::array<bool, 256> used{};
    used.fill(true);
    return used;
}

} // namespace

// Each model gets three rows: exact colours, every channel nudged by 3, and copies of tiles that
// must share patterns.
void TestMachineConversion::fittingSheetConvertsWithoutLoss_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("nudge");
    QTest::addColumn<bool>("repeats");
    for (const Model model : Machine::AllModels) {
        const QByteArray name = Machine::name(model).toUtf8();
        QTest::newRow(name + " exact colours") << model << 0 << false;
        QTest::newRow(name + " colours a little off") << model << 3 << false;
        QTest::newRow(name + " tiles repeated") << model << 0 << true;
    }
}

void TestMachineConversion::fittingSheetConvertsWithoutLoss()
{
    QFETCH(Model, model);
    QFETCH(int, nudge);
    QFETCH(bool, repeats);
    // 64 tiles of four distinct parts each: exactly the 256 patterns.
    Fixture fixture = fittingTiles(model, 64, nudge);
    // Tiles 0..31 are copied to 100, 103, ..., 193. These lie clear of 0..63 and add no new parts,
    // so the distinct count stays at 256.
    if (repeats)
        for (int tile = 0; tile < 32; ++tile)
            fixture.put(model, 100 + 3 * tile, fixture.drawn[tile], nudge);
    // This checks the fixture itself. If random parts had collided, the later counts would not
    // test the limit.
    QCOMPARE(distinctParts(fixture).size(), 256U);

    const Machine::Result result = Machine::convert(fixture.sheet, fixture.used, model);
    QVERIFY2(result.conversion.has_value(), qPrintable(result.failure));
    const Machine::Conversion &conversion = *result.conversion;
    QCOMPARE(conversion.patternCount, 256);
    QCOMPARE(conversion.patterns.size(), 256 * Machine::bytesPerPattern(model));
    // PSNR above 1000 must hold with exact colours and must not hold with nudged ones. This shows
    // that the small colour errors are measured even though the colour numbers are recovered.
    QCOMPARE(conversion.psnr > 1000, nudge == 0);
    // Used tiles must come back with exactly the drawn numbers. Unused tiles must point all four
    // parts at pattern 0.
    for (int tile = 0; tile < 256; ++tile) {
        if (fixture.used[tile])
            QCOMPARE(Machine::shownTile(conversion, tile), fixture.drawn[tile]);
        else
            QCOMPARE(conversion.metatiles[tile].patterns, (std::array<std::uint8_t, 4>{}));
    }
    if (repeats)
        QCOMPARE(conversion.metatiles[100].patterns, conversion.metatiles[0].patterns);
    switch (model) {
    case Model::Nes:
        // The NES palette is 32 bytes with the backdrop first. Its second 16 bytes repeat the
        // first 16, and four palettes are counted.
        QCOMPARE(conversion.palette.size(), 32);
        QCOMPARE(conversion.palette[0], char(Backdrop));
        QCOMPARE(conversion.palette.mid(16), conversion.palette.first(16));
        QCOMPARE(conversion.paletteCount, 4);
        break;
    case Model::GameBoy:
        QCOMPARE(conversion.palette, QByteArray(1, char(0xE4)));
        break;
    case Model::Msx:
        // MSX keeps one colour byte for each pattern byte and has no palette table.
        QCOMPARE(conversion.colours.size(), conversion.patterns.size());
        QVERIFY(conversion.palette.isEmpty());
        break;
    }
}

void TestMachineConversion::limitExceededByOneNamesItsTiles_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("expected");
    // The one tile that breaks the limit.
    QTest::addColumn<int>("tile");
    const QString patterns = QStringLiteral("257 patterns, 1 over the 256 it holds; tiles whose "
                                            "patterns come after the first 256: 200");
    for (const Model model : Machine::AllModels)
        QTest::newRow(Machine::name(model).toUtf8() + " 257 patterns")
            << model << QStringLiteral("patterns") << patterns << 200;
    QTest::newRow("nes fifth palette")
        << Model::Nes << QStringLiteral("palettes")
        << QStringLiteral("5 palettes, 1 over the 4 it holds; tiles that need a palette past "
                          "the fourth: 14")
        << 14;
    QTest::newRow("nes five colours in a tile")
        << Model::Nes << QStringLiteral("tile colours")
        << QStringLiteral("more colours in a tile besides the backdrop than the 3 of a palette: "
                          "tile 13 (4 colours, 1 over)")
        << 13;
    QTest::newRow("msx three colours in a row")
        << Model::Msx << QStringLiteral("row colours")
        << QStringLiteral("more colours in an 8-pixel row of a pattern than its 2: "
                          "tile 9 (3 colours, 1 over)")
        << 9;
}

void TestMachineConversion::limitExceededByOneNamesItsTiles()
{
    QFETCH(Model, model);
    QFETCH(QString, limit);
    QFETCH(QString, expected);
    QFETCH(int, tile);
    Fixture fixture;
    std::mt19937 random(7);
    // The 64 fitting tiles use up the 256 patterns. Tile 200 copies tile 0 with its top-left part
    // replaced by one from another seed, so tile 200 alone brings the 257th pattern.
    if (limit == QLatin1String("patterns")) {
        fixture = fittingTiles(model, 64);
        // One more part of its own, three parts that tile 0 has.
        TilePicture extra = fixture.drawn[0];
        const TilePicture fresh = randomTile(model, random, 0);
        for (int i = 0; i < 64; ++i)
            extra[partPixel(0, i)] = fresh[partPixel(0, i)];
        fixture.put(model, 200, extra);
    } else if (limit == QLatin1String("palettes")) {
        for (int palette = 0; palette < 5; ++palette)
            fixture.put(model, 10 + palette, randomTile(model, random, palette));
    } else if (limit == QLatin1String("tile colours")) {
        for (int palette = 0; palette < 4; ++palette)
            fixture.put(model, 10 + palette, randomTile(model, random, palette));
        // Tile 13 uses the fourth triple. One pixel set to a colour outside it gives four
        // non-backdrop colours.
        TilePicture crowded = fixture.drawn[13];
        crowded[255] = 0x31;
        fixture.put(model, 13, crowded);
    } else {
        // The palette argument is ignored for MSX tiles. Tile 9 then gets a row of 2, 3, 4, 2, 3,
        // 4, 2, 3, which is three colours.
        for (int tile = 0; tile < 10; ++tile)
            fixture.put(model, tile, randomTile(model, random, 0));
        TilePicture crowded = fixture.drawn[9];
        // Colours 2, 3 and 4 in row 5 of the bottom-right part.
        for (int x = 0; x < 8; ++x)
            crowded[partPixel(3, 5 * 8 + x)] = static_cast<std::uint8_t>(2 + x % 3);
        fixture.put(model, 9, crowded);
    }

    // Without the option, convert must refuse. The message must name the machine, hold the
    // expected text and contain exactly one line break.
    const Machine::Result refused = Machine::convert(fixture.sheet, fixture.used, model);
    QVERIFY(!refused.conversion);
    QVERIFY2(refused.failure.contains(Machine::title(model)), qPrintable(refused.failure));
    QVERIFY2(refused.failure.contains(expected), qPrintable(refused.failure));
    QCOMPARE(refused.failure.count(QLatin1Char('\n')), 1);
    // Only the one breaking tile may be flagged. The counts of patterns and palettes needed report
    // the value one over each limit.
    std::array<bool, 256> over{};
    over[tile] = true;
    QCOMPARE(refused.overLimit, over);
    if (limit == QLatin1String("patterns"))
        QCOMPARE(refused.patternsNeeded, 257);
    if (limit == QLatin1String("palettes"))
        QCOMPARE(refused.palettesNeeded, 5);

    // With the option given as {true}, the same input must convert and fit within 256 patterns and
    // 4 palettes, with a finite PSNR.
    const Machine::Result fitted = Machine::convert(fixture.sheet, fixture.used, model, {true});
    QVERIFY2(fitted.conversion.has_value(), qPrintable(fitted.failure));
    QVERIFY(fitted.conversion->patternCount <= 256);
    QVERIFY(fitted.conversion->paletteCount <= 4);
    QVERIFY(std::isfinite(fitted.conversion->psnr));
}

void TestMachineConversion::fitStaysWithinTheBudget_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<bool>("noise");
    for (const Model model : Machine::AllModels) {
        QTest::newRow(Machine::name(model).toUtf8() + " built-in sheet") << model << false;
        QTest::newRow(Machine::name(model).toUtf8() + " noise") << model << true;
    }
}

void TestMachineConversion::fitStaysWithinTheBudget()
{
    QFETCH(Model, model);
    QFETCH(bool, noise);
    QImage sheet = builtInSheet();
    // The noise sheet gives every pixel random red, green and blue with alpha forced opaque, so no
    // tile fits any machine.
    if (noise) {
        std::mt19937 random(99);
        sheet = blankSheet();
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                sheet.setPixel(x, y, random() | 0xFF000000);
    }
    // Both sheets exceed the limits, so plain conversion must be refused before fitting is tried.
    const Machine::Result refused = Machine::convert(sheet, allTiles(), model);
    QVERIFY(!refused.conversion);
    const Machine::Result result = Machine::convert(sheet, allTiles(), model, {true});
    QVERIFY2(result.conversion.has_value(), qPrintable(result.failure));
    const Machine::Conversion &conversion = *result.conversion;
    qInfo("%s: %d patterns, PSNR %.2f dB", qPrintable(Machine::title(model)),
          conversion.patternCount, conversion.psnr);

    QVERIFY(conversion.patternCount <= 256);
    QCOMPARE(conversion.patterns.size(), conversion.patternCount * Machine::bytesPerPattern(model));
    QVERIFY(conversion.paletteCount <= 4);
    QVERIFY(std::isfinite(conversion.psnr));
    // The floors are 10 dB for the built-in sheet and 5 dB for noise, which can only be roughly
    // approximated.
    QVERIFY2(conversion.psnr > (noise ? 5.0 : 10.0), qPrintable(QString::number(conversion.psnr)));
    // Every pattern index must fall below patternCount, and every palette must be one of the four.
    for (const Machine::Metatile &metatile : conversion.metatiles) {
        for (const std::uint8_t pattern : metatile.patterns)
            QVERIFY(pattern < conversion.patternCount);
        QVERIFY(metatile.palette < 4);
    }
    // On MSX, neither half of a colour byte may be colour 0.
    if (model == Model::Msx)
        for (const char byte : conversion.colours)
            QVERIFY((byte & 0x0F) != 0 && (byte & 0xF0) != 0);
}

void TestMachineConversion::sameInputGivesSameBytes_data()
{
    QTest::addColumn<Model>("model");
    for (const Model model : Machine::AllModels)
        QTest::newRow(Machine::name(model).toUtf8()) << model;
}

// The same pixels stored in ARGB32 must give identical bytes, metatiles and PSNR. The result
// depends on pixel values, not on the image format.
void TestMachineConversion::sameInputGivesSameBytes()
{
    QFETCH(Model, model);
    const QImage sheet = builtInSheet();
    // The same pixels in another format of picture.
    const QImage other = sheet.convertToFormat(QImage::Format_ARGB32);
    const auto first = Machine::convert(sheet, allTiles(), model, {true}).conversion;
    const auto second = Machine::convert(other, allTiles(), model, {true}).conversion;
    QVERIFY(first && second);
    QCOMPARE(second->patterns, first->patterns);
    QCOMPARE(second->colours, first->colours);
    QCOMPARE(second->palette, first->palette);
    for (int tile = 0; tile < 256; ++tile) {
        QCOMPARE(second->metatiles[tile].patterns, first->metatiles[tile].patterns);
        QCOMPARE(second->metatiles[tile].palette, first->metatiles[tile].palette);
    }
    QCOMPARE(second->psnr, first->psnr);
}

void TestMachineConversion::bytesFollowTheMachinesLayout_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("colours");
    // The top-left part: row 0 numbers 0, 1, 2, 3, 0, 1, 2, 3 of the
    // machine's colours (MSX: colours 15 and 4 alternating), the other rows
    // the first colour (MSX: 4).
    QTest::newRow("nes planes one after the other")
        << Model::Nes << QByteArray::fromHex("55000000000000003300000000000000") << QByteArray();
    // Game Boy interleaves the planes, so row 0 gives 0x55 and then 0x33, and the remaining rows
    // are zero.
    QTest::newRow("gb planes row by row")
        << Model::GameBoy << QByteArray::fromHex("55330000000000000000000000000000")
        << QByteArray();
    // On MSX, colour 15 is set at pixels 0, 2, 4 and 6, giving 10101010 = 0xAA with colour byte
    // 0xF4. The all-4 rows have bits 0 and colour byte 0x44.
    QTest::newRow("msx higher colour is foreground")
        << Model::Msx << QByteArray::fromHex("aa00000000000000")
        << QByteArray::fromHex("f444444444444444");
}

void TestMachineConversion::bytesFollowTheMachinesLayout()
{
    QFETCH(Model, model);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, colours);
    TilePicture tile{};
    // These four numbers are entries 0..3 of the first palette, so a tile number i % 4 in row 0 is
    // entry i % 4.
    const std::array<std::uint8_t, 4> nes{Backdrop, 0x01, 0x11, 0x21};
    for (int i = 0; i < Side * Side; ++i) {
        const bool firstRow = i < 8;
        switch (model) {
        case Model::Nes:
            tile[i] = nes[firstRow ? i % 4 : 0];
            break;
        case Model::GameBoy:
            tile[i] = static_cast<std::uint8_t>(firstRow ? i % 4 : 0);
            break;
        case Model::Msx:
            tile[i] = firstRow && i % 2 == 0 ? 15 : 4;
            break;
        }
    }
    Fixture fixture;
    // Only tile 5 is used, so its parts are the only patterns.
    fixture.put(model, 5, tile);
    const auto conversion = Machine::convert(fixture.sheet, fixture.used, model).conversion;
    QVERIFY(conversion);
    // This is the top-left part's pattern index. Multiplied by the pattern size, it slices that
    // part's bytes from the pattern and colour tables.
    const int first = conversion->metatiles[5].patterns[0];
    const int size = Machine::bytesPerPattern(model);
    QCOMPARE(conversion->patterns.mid(first * size, size), pattern);
    if (model == Model::Msx)
        QCOMPARE(conversion->colours.mid(first * size, size), colours);
    // The other three parts are one pattern of the first colour only.
    QCOMPARE(conversion->patternCount, 2);
    // Parts 1 and 3 are both plain first colour, so they must share the second pattern.
    QCOMPARE(conversion->metatiles[5].patterns[1], conversion->metatiles[5].patterns[3]);
}

void TestMachineConversion::usedTilesAreThoseOfTheMapsOwnCells()
{
    MapModel map;
    // The cell at (9, 4) lies inside the 10 by 5 blank map, while (10, 4) and (2, 5) lie past its
    // edges. Only tile 7 is added to the blank cells' tile 0.
    map.makeBlank({10, 5});
    const std::array<CellPlacement, 3> cells{{
        {MapModel::index(9, 4), 7},
        {MapModel::index(10, 4), 8},
        {MapModel::index(2, 5), 9},
    }};
    map.place(cells);
    const std::array<bool, 256> used = Machine::usedTiles(map);
    QVERIFY(used[0]);
    QVERIFY(used[7]);
    QVERIFY(!used[8]);
    QVERIFY(!used[9]);
    QCOMPARE(std::count(used.begin(), used.end(), true), 2);
}

// This runs the tests without a GUI application object, which is enough for QImage drawing.
QTEST_GUILESS_MAIN(TestMachineConversion)
#include "tst_machineconversion.moc"

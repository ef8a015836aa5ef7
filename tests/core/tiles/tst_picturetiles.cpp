// SPDX-License-Identifier: MIT
#include "core/tiles/PictureImport.h"
#include "core/tiles/PictureTiles.h"
#include "core/tiles/TileMerge.h"
#include "tests/support/TilePictures.h"

#include <QBuffer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using PictureTiles::SizeCheck;
using Tiles::TileSize;

// Qt Test runs each private slot as a test. A slot ending in _data fills a table of rows, and the
// slot of the same name without that ending runs once for each row.
class TestPictureTiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkSize_data();
    void checkSize();
    void cut_data();
    void cut();
    void tilesDifferingInOnePixelStayApart();
    void planKeepsFirstAppearanceOrderAndBlackRest();
    void planRefusesMoreThan256WithoutMerge();
    void sizeBytes_data();
    void sizeBytes();
    void mergeKeepsEachCellInItsGroup();
    void readRefuses_data();
    void readRefuses();
};

// Registering the two enums as metatypes lets them be columns of the data tables and be read back
// by QFETCH and QTEST.
Q_DECLARE_METATYPE(PictureTiles::SizeCheck)
Q_DECLARE_METATYPE(PictureImport::Picture::Status)

void TestPictureTiles::checkSize_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<SizeCheck>("check");
    // With 16-pixel tiles, as the messages in readRefuses_data state, 4096 x 2048 is 256 columns
    // by 128 rows, the largest size expected to fit; 4064 pixels is 254 columns.
    QTest::newRow("one tile") << QSize(16, 16) << SizeCheck::Fits;
    QTest::newRow("whole grid") << QSize(4096, 2048) << SizeCheck::Fits;
    QTest::newRow("254 columns") << QSize(4064, 32) << SizeCheck::Fits;
    // 4080 pixels make 255 columns, which gets its own result rather than Fits: sizeBytes below
    // shows that a width byte of 255 reads back as the full 256 columns, so 255 columns cannot be
    // written as such.
    QTest::newRow("255 columns") << QSize(4080, 32) << SizeCheck::Width255;
    QTest::newRow("257 columns") << QSize(4112, 16) << SizeCheck::TooLarge;
    QTest::newRow("129 rows") << QSize(16, 2064) << SizeCheck::TooLarge;
    QTest::newRow("width not whole tiles") << QSize(17, 16) << SizeCheck::NotWholeTiles;
    QTest::newRow("height not whole tiles") << QSize(32, 40) << SizeCheck::NotWholeTiles;
    // 5000 is both wider than 4096 and not a multiple of 16 (312.5 tiles), and the row expects the
    // whole-tiles result to win over the size result.
    QTest::newRow("too large and not whole") << QSize(5000, 16) << SizeCheck::NotWholeTiles;
    // A zero width counts as not whole tiles, not as an empty picture that fits.
    QTest::newRow("empty") << QSize(0, 16) << SizeCheck::NotWholeTiles;
}

void TestPictureTiles::checkSize()
{
    QFETCH(QSize, pixels);
    // QTEST compares the result with the row's "check" column, found by its name.
    QTEST(PictureTiles::checkSize(pixels), "check");
}

void TestPictureTiles::cut_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("distinct");
    QTest::newRow("one tile") << 1 << 1 << 1;
    QTest::newRow("all the same") << 12 << 7 << 1;
    QTest::newRow("all different") << 10 << 6 << 60;
    // 20 x 14 is 280 cells: the first 256 cells take keys 0 to 255 and the remaining 24 repeat key
    // 255, so the last tile is used 25 times.
    QTest::newRow("exactly 256, then repeats") << 20 << 14 << 256;
    QTest::newRow("257") << 20 << 14 << 257;
    // The whole grid of 32,768 cells holds 300 different tiles here, more than the 256 a sheet
    // holds; cut itself still counts them all.
    QTest::newRow("whole grid, 300 tiles") << 256 << 128 << 300;
}

void TestPictureTiles::cut()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, distinct);
    const QImage picture = TilePictures::distinctTiles(columns, rows, distinct);
    const PictureTiles::Cut cut = PictureTiles::cut(picture);

    QCOMPARE(cut.columns, columns);
    QCOMPARE(cut.rows, rows);
    QCOMPARE(cut.distinctCount(), distinct);
    // The tiles are numbered in the order they first appear, row by row:
    // with keys counted up the same way, each cell's tile is its key.
    for (int index = 0; index < columns * rows; ++index)
        QCOMPARE(cut.cells[index], std::min(index, distinct - 1));
    // The use counts of all distinct tiles must add up to the number of cells, so no cell is
    // counted twice or missed.
    int cells = 0;
    for (const int uses : cut.uses)
        cells += uses;
    QCOMPARE(cells, columns * rows);
    // Every key before the last appears once, so the last tile takes all the remaining cells: for
    // 280 cells and 256 tiles that is 280 - 256 + 1 = 25 uses.
    QCOMPARE(cut.uses.back(), columns * rows - distinct + 1);
    // Drawing the cells back from the distinct tiles must give the picture pixel for pixel, so cut
    // loses nothing.
    QCOMPARE(PictureTiles::draw(cut.columns, cut.rows, cut.cells, cut.distinct), picture);
}

void TestPictureTiles::tilesDifferingInOnePixelStayApart()
{
    // All three tiles start with the same key, which would make them a single tile.
    QImage picture = TilePictures::picture(3, 1, [](int, int) { return 5; });
    // The last pixel of the middle tile and the first of the last one.
    picture.setPixel(2 * TileSize - 1, TileSize - 1, qRgb(1, 2, 3));
    // The two changed pixels share a colour but sit at opposite corners. The middle and last tiles
    // therefore differ from the first tile and from each other, so every pixel and its position
    // must count in the comparison.
    picture.setPixel(2 * TileSize, 0, qRgb(1, 2, 3));
    const PictureTiles::Cut cut = PictureTiles::cut(picture);
    QCOMPARE(cut.distinctCount(), 3);
    QCOMPARE(PictureTiles::draw(cut.columns, cut.rows, cut.cells, cut.distinct), picture);
}

void TestPictureTiles::planKeepsFirstAppearanceOrderAndBlackRest()
{
    // Keys 3, 1, 3, 2 ...: three tiles, first seen in that order.
    const int keys[] = {3, 1, 3, 2, 1, 2};
    const QImage picture =
        TilePictures::picture(3, 2, [&keys](int column, int row) { return keys[row * 3 + column]; });
    // false asks for no merging; with three distinct tiles the plan needs none.
    const auto plan = PictureImport::plan(PictureTiles::cut(picture), false);
    QVERIFY(plan);
    QCOMPARE(plan->distinctCount, 3);
    QVERIFY(!plan->merged);
    // Without merging every cell keeps its exact tile, so the error is zero and the PSNR is
    // infinite.
    QVERIFY(std::isinf(plan->psnr));
    // Keys 3, 1, 3, 2, 1, 2 become indexes by first appearance: 3 becomes 0, 1 becomes 1 and 2
    // becomes 2.
    const std::vector<std::uint8_t> cells{0, 1, 0, 2, 1, 2};
    QCOMPARE(plan->cells, cells);
    QCOMPARE(plan->sheet.size(), QSize(Tiles::SheetWidth, Tiles::SheetHeight));
    const int sheetKeys[] = {3, 1, 2};
    for (int tile = 0; tile < 3; ++tile)
        QCOMPARE(plan->sheet.copy(QRect(Tiles::sheetOrigin(tile), QSize(TileSize, TileSize))),
                 TilePictures::picture(1, 1, [&](int, int) { return sheetKeys[tile]; }));
    // Sheet slots past the distinct tiles must be black, up to Tiles::TileCount.
    QImage black(TileSize, TileSize, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (int tile = 3; tile < Tiles::TileCount; ++tile)
        QCOMPARE(plan->sheet.copy(QRect(Tiles::sheetOrigin(tile), QSize(TileSize, TileSize))),
                 black);
}

void TestPictureTiles::planRefusesMoreThan256WithoutMerge()
{
    const PictureTiles::Cut cut = PictureTiles::cut(TilePictures::distinctTiles(20, 14, 257));
    // Without merging, 257 tiles cannot fit a 256-tile sheet, and plan returns nothing.
    QVERIFY(!PictureImport::plan(cut, false));
    const auto merged = PictureImport::plan(cut, true);
    QVERIFY(merged);
    QVERIFY(merged->merged);
    // distinctCount keeps the count from before merging, 257, while the cells use no index above
    // 255.
    QCOMPARE(merged->distinctCount, 257);
    QCOMPARE(*std::max_element(merged->cells.begin(), merged->cells.end()), 255);
    QVERIFY(merged->psnr > 0 && std::isfinite(merged->psnr));
    // The message shows the PSNR with one decimal, as arg formats it with 'f' and a precision of
    // 1.
    QCOMPARE(merged->mergedText(),
             QStringLiteral("257 different tiles merged into 256; PSNR %1 dB against the picture.")
                 .arg(merged->psnr, 0, 'f', 1));
}

void TestPictureTiles::sizeBytes_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("widthByte");
    QTest::addColumn<int>("heightByte");
    QTest::addColumn<int>("mapWidth");
    QTest::addColumn<int>("mapHeight");
    // Below 255 columns both bytes are the counts themselves and read back unchanged.
    QTest::newRow("one tile") << 1 << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("254 columns") << 254 << 128 << 254 << 128 << 254 << 128;
    // At full width the width byte is 255 and the height byte is rows - 1, here 9. Such a header
    // reads back as the whole 256 x 128 grid, whatever its height byte.
    QTest::newRow("full width, 10 rows") << 256 << 10 << 255 << 9 << 256 << 128;
    QTest::newRow("whole grid") << 256 << 128 << 255 << 127 << 256 << 128;
    QTest::newRow("full width, one row") << 256 << 1 << 255 << 0 << 256 << 128;
}

void TestPictureTiles::sizeBytes()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    // A default Plan with only columns and rows set is enough, as header() is expected to derive
    // both bytes from these two.
    PictureImport::Plan plan;
    plan.columns = columns;
    plan.rows = rows;
    const MapHeader header = plan.header();
    QTEST(int(header.widthByte), "widthByte");
    QTEST(int(header.heightByte), "heightByte");
    // sizeFromBytes is fed the header's own bytes, so writing a size and reading it back must
    // agree.
    const MapSize read = MapShape::sizeFromBytes(header.widthByte, header.heightByte);
    QTEST(read.width, "mapWidth");
    QTEST(read.height, "mapHeight");
}

// 200 base tiles of random pixels, far apart from each other, and 1,000
// variants of them with every channel moved by at most 4, all shuffled over a
// picture of 1,200 cells.
void TestPictureTiles::mergeKeepsEachCellInItsGroup()
{
    // 200 bases plus 1,000 variants make 1,200 tiles, one for each of the 40 x 30 cells.
    constexpr int Bases = 200;
    constexpr int Variants = 1000;
    constexpr int Columns = 40;
    constexpr int Rows = 30;
    // An unset variable gives a fresh random seed; setting it to the logged value repeats a
    // failing run.
    const QByteArray fixedSeed = qgetenv("TESSELWICK_MERGE_SEED");
    const quint32 seed =
        fixedSeed.isEmpty() ? QRandomGenerator::global()->generate() : fixedSeed.toUInt();
    qInfo("seed %u (TESSELWICK_MERGE_SEED=%u repeats this run)", seed, seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> noise(-4, 4);

    std::vector<std::array<QRgb, PictureTiles::TilePixels>> tiles(Bases + Variants);
    std::vector<int> baseOf(Bases + Variants);
    for (int base = 0; base < Bases; ++base) {
        for (QRgb &pixel : tiles[base])
            pixel = qRgb(channel(random), channel(random), channel(random));
        baseOf[base] = base;
    }
    const auto nudge = [&](int value) { return std::clamp(value + noise(random), 0, 255); };
    for (int variant = Bases; variant < Bases + Variants; ++variant) {
        // variant % Bases gives each base five variants, so each group holds six tiles.
        const int base = variant % Bases;
        baseOf[variant] = base;
        for (int pixel = 0; pixel < PictureTiles::TilePixels; ++pixel) {
            const QRgb from = tiles[base][pixel];
            tiles[variant][pixel] = qRgb(nudge(qRed(from)), nudge(qGreen(from)), nudge(qBlue(from)));
        }
    }
    // A shuffled 0..1199 puts each tile in exactly one cell and spreads the groups over the
    // picture.
    std::vector<int> order(Bases + Variants);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);

    QImage picture(Columns * TileSize, Rows * TileSize, QImage::Format_RGB32);
    // Cell c sits at column c % 40 and row c / 40. Pixel p of a tile sits at x = p % TileSize and
    // y = p / TileSize, the same row-major order that the tile arrays use.
    for (int cell = 0; cell < Columns * Rows; ++cell)
        for (int pixel = 0; pixel < PictureTiles::TilePixels; ++pixel)
            picture.setPixel((cell % Columns) * TileSize + pixel % TileSize,
                             (cell / Columns) * TileSize + pixel / TileSize,
                             tiles[order[cell]][pixel]);

    // 1,200 distinct tiles must be merged to fit the 256 slots of the sheet.
    const auto plan = PictureImport::plan(PictureTiles::cut(picture), true);
    QVERIFY(plan);
    QCOMPARE(plan->distinctCount, Bases + Variants);

    double squaredError = 0;
    for (int cell = 0; cell < Columns * Rows; ++cell) {
        const QPoint sheetAt = Tiles::sheetOrigin(plan->cells[cell]);
        // The cell's base, found through its shuffled tile, defines the group the cell belongs to.
        const auto &base = tiles[baseOf[order[cell]]];
        for (int pixel = 0; pixel < PictureTiles::TilePixels; ++pixel) {
            const QRgb merged =
                plan->sheet.pixel(sheetAt.x() + pixel % TileSize, sheetAt.y() + pixel / TileSize);
            const QRgb original = tiles[order[cell]][pixel];
            // A tile of the cell's own group is within 4 of its base.
            const int apart = std::max({std::abs(qRed(merged) - qRed(base[pixel])),
                                        std::abs(qGreen(merged) - qGreen(base[pixel])),
                                        std::abs(qBlue(merged) - qBlue(base[pixel]))});
            // Variants moved at most 4 per channel away from their base. A shown tile further than
            // 4 from the base in any channel is therefore taken to come from another group.
            if (apart > 4)
                QFAIL(qPrintable(QStringLiteral("cell %1 shows a tile of another group").arg(cell)));
            // The squared error is summed per channel against the cell's own original tile, not
            // against its base.
            for (const int d : {qRed(merged) - qRed(original), qGreen(merged) - qGreen(original),
                                qBlue(merged) - qBlue(original)})
                squaredError += double(d) * d;
        }
    }
    // The sample count is cells times pixels per tile times 3 channels.
    const double psnr =
        TileMerge::psnr(squaredError, double(Columns) * Rows * PictureTiles::TilePixels * 3);
    qInfo("PSNR %.2f dB", psnr);
    QVERIFY2(psnr >= 39.0, qPrintable(QString::number(psnr)));
    // The plan's own PSNR must equal this recount, so the plan measures its error against the
    // whole picture.
    QVERIFY(std::abs(plan->psnr - psnr) < 1e-9);
}

void TestPictureTiles::readRefuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<PictureImport::Picture::Status>("status");
    QTest::addColumn<QString>("problem");
    // Saves a dark cyan picture of the given size into memory in the given format, giving the
    // bytes of a file.
    const auto encoded = [](QSize size, const char *format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    using Status = PictureImport::Picture::Status;
    QTest::newRow("fits, PNG") << encoded(QSize(64, 32), "PNG") << Status::Loaded << QString();
    // 4096 x 16 is 256 columns and one row, the full width, which loads.
    QTest::newRow("fits, BMP") << encoded(QSize(4096, 16), "BMP") << Status::Loaded << QString();
    QTest::newRow("not whole tiles")
        << encoded(QSize(40, 32), "PNG") << Status::NotWholeTiles
        << QStringLiteral(
               "The picture is 40 x 32 pixels: its width and height must be multiples of 16.");
    QTest::newRow("too wide") << encoded(QSize(4112, 16), "BMP") << Status::TooLarge
                              << QStringLiteral("The picture is 4112 x 16 pixels, larger than a "
                                                "whole map of 256 x 128 tiles (4096 x 2048 pixels).");
    QTest::newRow("too tall") << encoded(QSize(16, 2064), "PNG") << Status::TooLarge
                              << QStringLiteral("The picture is 16 x 2064 pixels, larger than a "
                                                "whole map of 256 x 128 tiles (4096 x 2048 pixels).");
    QTest::newRow("255 columns") << encoded(QSize(4080, 16), "PNG") << Status::Width255
                                 << PictureImport::Width255Message;
    // Cutting a valid file down to its first bytes gives data that starts correctly but cannot be
    // decoded.
    QTest::newRow("cut short PNG") << encoded(QSize(64, 64), "PNG").left(80) << Status::Damaged
                                   << PictureImport::DamagedMessage;
    QTest::newRow("cut short BMP") << encoded(QSize(64, 64), "BMP").left(200) << Status::Damaged
                                   << PictureImport::DamagedMessage;
    // Bytes in no picture format are reported the same way as a damaged file.
    QTest::newRow("no picture") << QByteArray("plain text") << Status::Damaged
                                << PictureImport::DamagedMessage;
}

void TestPictureTiles::readRefuses()
{
    QFETCH(QByteArray, file);
    // read takes any QIODevice, so the bytes are read through a buffer instead of a file.
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const PictureImport::Picture picture = PictureImport::read(buffer);
    QTEST(picture.status, "status");
    QTEST(picture.problem(), "problem");
    // An image is kept only when loading succeeded; every refusal leaves it null.
    QCOMPARE(picture.image.isNull(), picture.status != PictureImport::Picture::Status::Loaded);
}

// QImage needs no windowing system, so this test runs with a GUI-less application.
QTEST_GUILESS_MAIN(TestPictureTiles)
#include "tst_picturetiles.moc"

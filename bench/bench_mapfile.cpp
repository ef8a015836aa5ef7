// SPDX-License-Identifier: MIT
// Loading and saving map files and loading tile sets, beside the full redraw
// that every load ends with, measured in the same run; and Save Map of a map
// with game data beside Save Map of the map alone.
#include "core/map/CanvasDrawing.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/edit/TileSetFile.h"
#include "mapfile/GameDataBeside.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapFileIO.h"
#include "mapfile/MapLoading.h"

#include <QImage>
#include <QTemporaryDir>

#include <chrono>

#include <benchmark/benchmark.h>

namespace {

// A full-width file: 256 x 128 map, 4096 x 2048 canvas, every cell drawn.
QByteArray fullWidthFile()
{
    MapModel::Grid cells{};
    for (int i = 0; i < Tiles::GridCells; ++i)
        cells[i] = static_cast<std::uint8_t>(i * 7);
    MapModel map;
    map.load({MapShape::StartUpHeaderByte1, MapShape::StartUpHeaderByte2, MapFile::FullWidthByte, 127},
             cells);
    return MapFile::encode(map);
}

void BM_FullRedraw(benchmark::State &run)
{
    EditorState state;
    MapFile::applyLoadedMap(state, MapFile::decode(fullWidthFile()));
    for (auto _ : run) {
        drawMap(state.map, state.mapCanvas);
        state.mapCanvas.takeDirty();
        // The grid is drawn when its pixels are asked for: ask for all of them.
        benchmark::DoNotOptimize(state.mapCanvas.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_DecodeAndRedraw(benchmark::State &run)
{
    EditorState state;
    const QByteArray file = fullWidthFile();
    for (auto _ : run) {
        MapFile::applyLoadedMap(state, MapFile::decode(file));
        state.mapCanvas.takeDirty();
        // The grid is drawn when its pixels are asked for: ask for all of them.
        benchmark::DoNotOptimize(state.mapCanvas.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeAndRedraw)->Unit(benchmark::kMillisecond);

// Load Map without the dialog: the file read whole, decoded and drawn.
void BM_ReadDecodeAndRedraw(benchmark::State &run)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.map"));
    const FileResult saved = MapFile::save(path, fullWidthFile());
    if (!saved.succeeded()) {
        run.SkipWithError(qPrintable(saved.reason()));
        return;
    }
    EditorState state;
    for (auto _ : run) {
        QByteArray bytes;
        const FileResult read = MapFile::read(path, &bytes);
        if (!read.succeeded()) {
            run.SkipWithError(qPrintable(read.reason()));
            break;
        }
        MapFile::applyLoadedMap(state, MapFile::decode(bytes));
        state.mapCanvas.takeDirty();
        // The grid is drawn when its pixels are asked for: ask for all of them.
        benchmark::DoNotOptimize(state.mapCanvas.image().constBits());
    }
}
BENCHMARK(BM_ReadDecodeAndRedraw)->Unit(benchmark::kMillisecond);

// Save Map without the dialog: encoded, written to a temporary file, synced
// and renamed over the last save.
void BM_EncodeAndSave(benchmark::State &run)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.map"));
    EditorState state;
    MapFile::applyLoadedMap(state, MapFile::decode(fullWidthFile()));
    for (auto _ : run) {
        const FileResult saved = MapFile::save(path, MapFile::encode(state.map));
        if (!saved.succeeded()) {
            run.SkipWithError(qPrintable(saved.reason()));
            break;
        }
    }
}
BENCHMARK(BM_EncodeAndSave)->Unit(benchmark::kMillisecond);

// A level's game data: a quarter of the tiles flagged, four kinds, two of
// them with properties, and a thousand objects over the whole grid.
GameData levelGameData()
{
    GameData data;
    for (int tile = 0; tile < GameRules::TileCount; tile += 4)
        data.attributes[tile] = static_cast<std::uint8_t>(tile | 1);
    data.kinds = {{QStringLiteral("start"), 0, QColor(Qt::blue), {}},
                  {QStringLiteral("coin"), 1, QColor(Qt::yellow), {{QStringLiteral("value"), 10}}},
                  {QStringLiteral("enemy"), 2, QColor(Qt::red),
                   {{QStringLiteral("speed"), 2}, {QStringLiteral("hp"), 3}}},
                  {QStringLiteral("exit"), 3, QColor(Qt::green), {}}};
    for (int i = 0; i < 1000; ++i) {
        const ObjectKind &kind = data.kinds[std::size_t(i % 4)];
        data.objects.push_back(data.newObject(kind, QPoint(i * 37 % 4096, i * 53 % 2048)));
    }
    return data;
}

// Save Map of a map with game data (the map file and the game data file
// written as one) beside Save Map of the map alone, in the same loop.
void BM_SaveWithGameData(benchmark::State &run)
{
    using Clock = std::chrono::steady_clock;
    QTemporaryDir dir;
    const QString alone = dir.filePath(QStringLiteral("alone.map"));
    const QString withData = dir.filePath(QStringLiteral("level.map"));
    EditorState state;
    MapFile::applyLoadedMap(state, MapFile::decode(fullWidthFile()));
    const GameData data = levelGameData();
    Clock::duration aloneTime{}, withDataTime{};
    for (auto _ : run) {
        const auto start = Clock::now();
        const FileResult savedAlone = GameDataBeside::save(alone, MapFile::encode(state.map), nullptr);
        const auto middle = Clock::now();
        const FileResult savedBoth = GameDataBeside::save(withData, MapFile::encode(state.map), &data);
        withDataTime += Clock::now() - middle;
        aloneTime += middle - start;
        if (!savedAlone.succeeded() || !savedBoth.succeeded()) {
            run.SkipWithError("a save failed");
            break;
        }
    }
    run.counters["vs_map_alone"] = std::chrono::duration<double>(withDataTime).count() /
                                   std::chrono::duration<double>(aloneTime).count();
}
BENCHMARK(BM_SaveWithGameData)->Unit(benchmark::kMillisecond);

// Load Tiles without the dialog: a 512 x 128 bitmap read, put on the sheet
// and the 4080 x 2032 start-up canvas redrawn from it.
void BM_LoadTilesAndRedraw(benchmark::State &run)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiles.bmp"));
    QImage sheet(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixel(x, y, qRgb(x % 256, y * 2, (x + y) % 256));
    sheet.save(path, "BMP");
    EditorState state;
    resetMap(state);
    for (auto _ : run) {
        const TileSetFile::Result read = TileSetFile::read(path);
        if (read.status != TileSetFile::Result::Status::Loaded) {
            run.SkipWithError("tile set not read");
            break;
        }
        TileSetFile::useTileSheet(state, read.picture, QStringLiteral("tiles.bmp"));
        state.mapCanvas.takeDirty();
        // The grid is drawn when its pixels are asked for: ask for all of them.
        benchmark::DoNotOptimize(state.mapCanvas.image().constBits());
        state.map.sheet().takeDirty();
    }
}
BENCHMARK(BM_LoadTilesAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: MIT
// One painting tick as the user sees it: the brush stored in a cell, the
// canvas drawn there and the changed cell repainted on screen; and the same
// with the tile counts of Tile Usage kept current; and finding the object
// under the pointer among 10,000, beside the tick.
#include "core/edit/MapCommands.h"
#include "core/edit/Painting.h"
#include "core/gamedata/ObjectIndex.h"
#include "core/state/EditorState.h"
#include "core/state/MapRoutines.h"
#include "core/tiles/TileUsage.h"
#include "host/SurfaceView.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

void paintTicks(benchmark::State &run, bool countTiles)
{
    EditorState state;
    MapCommands::resetToStartUp(state);
    SurfaceView canvas(state.mapCanvas);
    canvas.show();
    QCoreApplication::processEvents();
    std::unique_ptr<TileUsage> usage = countTiles ? std::make_unique<TileUsage>(state) : nullptr;
    int tick = 0;
    for (auto _ : run) {
        // Another tile each pass over the 40 cells, so every tick stores one.
        state.selectedTile = static_cast<std::int16_t>(34 + tick / 40 % 2);
        state.pointerCell = QPoint(tick % 40, 20);
        ++tick;
        Painting::paintTick(state);
        if (usage)
            usage->update();
        // Repaint now instead of at the next event, so the paint is measured.
        canvas.repaint(state.mapCanvas.takeDirty());
    }
}

void BM_PaintTickWithRepaint(benchmark::State &run)
{
    paintTicks(run, false);
}
BENCHMARK(BM_PaintTickWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_PaintTickWithTileUsage(benchmark::State &run)
{
    paintTicks(run, true);
}
BENCHMARK(BM_PaintTickWithTileUsage)->Unit(benchmark::kMicrosecond);

constexpr int ManyObjects = 10000;
// A marker's side in map pixels at the smallest zoom, where it covers most.
constexpr int WidestMarker = 56;

void BM_ObjectUnderPointerVsPaintTick(benchmark::State &run)
{
    using Clock = std::chrono::steady_clock;
    EditorState state;
    MapCommands::resetToStartUp(state);
    SurfaceView canvas(state.mapCanvas);
    canvas.show();
    QCoreApplication::processEvents();
    QRandomGenerator random(1);
    std::vector<MapObject> objects;
    for (int i = 0; i < ManyObjects; ++i)
        objects.push_back({QPoint(random.bounded(Tiles::GridColumns * Tiles::TileSize),
                                  random.bounded(Tiles::GridRows * Tiles::TileSize)),
                           0, {}});
    state.gameData.setKinds({{QStringLiteral("coin"), 0, QColor(Qt::yellow), {}}}, objects);
    ObjectIndex index(state.gameData);
    Clock::duration tickTime{}, findTime{};
    int tick = 0;
    for (auto _ : run) {
        state.selectedTile = static_cast<std::int16_t>(34 + tick / 40 % 2);
        state.pointerCell = QPoint(tick % 40, 20);
        ++tick;
        const auto start = Clock::now();
        Painting::paintTick(state);
        canvas.repaint(state.mapCanvas.takeDirty());
        const auto painted = Clock::now();
        const QPoint pointer(random.bounded(Tiles::GridColumns * Tiles::TileSize),
                             random.bounded(Tiles::GridRows * Tiles::TileSize));
        benchmark::DoNotOptimize(index.objectAt(pointer, WidestMarker));
        findTime += Clock::now() - painted;
        tickTime += painted - start;
    }
    run.counters["vs_paint_tick"] = std::chrono::duration<double>(findTime).count()
        / std::chrono::duration<double>(tickTime).count();
}
BENCHMARK(BM_ObjectUnderPointerVsPaintTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

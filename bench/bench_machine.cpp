// SPDX-License-Identifier: MIT
// The machine conversion of a full map whose tiles fit each machine (all
// 32,768 cells, 256 tiles, 256 patterns), beside the full redraw of the
// same map, and --fit of the whole built-in sheet.
#include "core/edit/TileSetFile.h"
#include "core/machine/Conversion.h"
#include "core/map/CanvasDrawing.h"
#include "core/state/EditorState.h"
#include "resources/BuiltInArt.h"
#include "tests/support/MapSetup.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

constexpr int Side = Tiles::TileSize;
constexpr std::array<std::array<int, 3>, 4> NesPalettes{
    {{0x01, 0x11, 0x21}, {0x06, 0x16, 0x26}, {0x0A, 0x1A, 0x2A}, {0x00, 0x10, 0x30}}};
constexpr int NesBackdrop = 0x0F;

using Pattern = std::array<int, 64>;

// 256 patterns of the machine's codes: palette entries, shades, or MSX
// colours two to a row.
std::vector<Pattern> patterns(Machine::Model model)
{
    // A fixed seed keeps the 256 patterns, and so every sheet built from them, the same from run
    // to run.
    std::mt19937 random(5);
    std::vector<Pattern> all(256);
    for (Pattern &pattern : all)
        for (int row = 0; row < 8; ++row) {
            const int a = 1 + static_cast<int>(random() % 15);
            // With a in 1 to 15 and r in 0 to 13, b - 1 = (a + r) mod 15 can never be a - 1, so b
            // always differs from a; e.g. a = 3, r = 13 gives b = 2.
            const int b = 1 + (a + static_cast<int>(random() % 14)) % 15;
            for (int x = 0; x < 8; ++x) {
                // Code is 0 to 3: NES and Game Boy store it as it is, while MSX turns odd codes
                // into a and even ones into b, so each MSX row holds at most two colours.
                const int code = static_cast<int>(random() % 4);
                pattern[row * 8 + x] = model == Machine::Model::Msx ? (code % 2 ? a : b) : code;
            }
        }
    return all;
}

// Tile t is made of patterns 4t .. 4t + 3 (mod 256), NES tiles in turn of
// each palette: 256 tiles that fit, with exactly 256 patterns.
QImage fittingSheet(Machine::Model model)
{
    const auto table = Machine::colours(model);
    const std::vector<Pattern> codes = patterns(model);
    QImage sheet(Tiles::SheetWidth, Tiles::SheetHeight, QImage::Format_RGB32);
    for (int tile = 0; tile < Tiles::TileCount; ++tile) {
        const QPoint origin = Tiles::sheetOrigin(tile);
        for (int part = 0; part < 4; ++part) {
            // The four parts of tile t take patterns 4t, 4t + 65, 4t + 130 and 4t + 195 mod 256,
            // so part p always comes from a pattern whose index is p mod 4 and each of the 256
            // patterns is used; e.g. tile 1, part 2 takes pattern 134.
            const Pattern &pattern = codes[(tile * 4 + part * 65) % 256];
            for (int i = 0; i < 64; ++i) {
                int colour = pattern[i];
                if (model == Machine::Model::Nes)
                    colour = colour == 0 ? NesBackdrop : NesPalettes[tile % 4][colour - 1];
                // The four 8 x 8 patterns form a 2 x 2 block: part % 2 picks the column and part /
                // 2 the row, so part 3 lands at (8, 8) from the tile's origin.
                sheet.setPixel(origin.x() + (part % 2) * 8 + i % 8,
                               origin.y() + (part / 2) * 8 + i / 8, table[colour]);
            }
        }
    }
    return sheet;
}

void prepareFullMap(EditorState &state, const QImage &sheet)
{
    state.map.setSheet(sheet);
    MapSetup::setSize(state.map, 256, 128);
    MapSetup::setCells(state.map, [](int i) { return i * 7; });
}

void BM_FullRedraw(benchmark::State &run)
{
    EditorState state;
    prepareFullMap(state, fittingSheet(Machine::Model::Nes));
    for (auto _ : run) {
        drawMap(state.map, state.mapCanvas);
        state.mapCanvas.takeDirty();
        benchmark::DoNotOptimize(state.mapCanvas.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_ConvertFullMap(benchmark::State &run)
{
    // The benchmark argument is the model's enum value, cast to int where it was registered.
    const auto model = static_cast<Machine::Model>(run.range(0));
    EditorState state;
    prepareFullMap(state, fittingSheet(model));
    for (auto _ : run) {
        const Machine::Result result =
            Machine::convert(state.map.sheet().image(), Machine::usedTiles(state.map), model);
        // All 256 patterns are used, so a fitting conversion reports exactly 256; any other count
        // is taken as the tiles not fitting.
        if (!result.conversion || result.conversion->patternCount != 256)
            run.SkipWithError("the tiles do not fit");
        benchmark::DoNotOptimize(result.conversion->patterns.constData());
    }
    run.SetLabel(Machine::name(model).toStdString());
}
BENCHMARK(BM_ConvertFullMap)
    ->Arg(static_cast<int>(Machine::Model::Nes))
    ->Arg(static_cast<int>(Machine::Model::GameBoy))
    ->Arg(static_cast<int>(Machine::Model::Msx))
    ->Unit(benchmark::kMillisecond);

void BM_FitBuiltInSheet(benchmark::State &run)
{
    const auto model = static_cast<Machine::Model>(run.range(0));
    initBuiltInArt();
    const QImage sheet = builtInPicture(TileSetFile::BuiltInSheetResource);
    std::array<bool, 256> used{};
    // Every tile counts as used, so the whole sheet is fitted.
    used.fill(true);
    double psnr = 0;
    for (auto _ : run) {
        const Machine::Result result = Machine::convert(sheet, used, model, {true});
        psnr = result.conversion->psnr;
        benchmark::DoNotOptimize(result.conversion->patterns.constData());
    }
    run.SetLabel(Machine::name(model).toStdString());
    // The input is the same on every iteration, so the PSNR from the last pass stands for all of
    // them.
    run.counters["PSNR_dB"] = psnr;
}
BENCHMARK(BM_FitBuiltInSheet)
    ->Arg(static_cast<int>(Machine::Model::Nes))
    ->Arg(static_cast<int>(Machine::Model::GameBoy))
    ->Arg(static_cast<int>(Machine::Model::Msx))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

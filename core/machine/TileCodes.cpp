// SPDX-License-Identifier: MIT
#include "core/machine/TileCodes.h"

#include "core/render/TileGeometry.h"

#include <algorithm>
#include <limits>

namespace Machine::TileCodes {

namespace {

constexpr int Side = PatternSize;
constexpr int TilePixels = Tiles::TileSize * Tiles::TileSize;

using Pixels = std::array<QRgb, TilePixels>;

// Reads the sheet's scan lines as QRgb words, which needs the 32-bit sheet the header asks for.
Pixels pixelsOf(const QImage &sheet, int tile)
{
    Pixels pixels{};
    const QPoint origin = Tiles::sheetOrigin(tile);
    for (int y = 0; y < Tiles::TileSize; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(sheet.constScanLine(origin.y() + y));
        std::copy_n(row + origin.x(), Tiles::TileSize, pixels.begin() + y * Tiles::TileSize);
    }
    return pixels;
}

// Pixel i of part p, as the index into the tile's 256 pixels.
int tilePixel(int part, int i)
{
    const int x = (part % 2) * Side + i % Side;
    const int y = (part / 2) * Side + i / Side;
    return y * Tiles::TileSize + x;
}

template <typename CodeOf> PatternSet::Parts partsOf(CodeOf codeOf)
{
    PatternSet::Parts parts{};
    for (int part = 0; part < PartsPerTile; ++part)
        for (int i = 0; i < Side * Side; ++i)
            parts[part][i] = codeOf(tilePixel(part, i));
    return parts;
}

// Each pixel takes its nearest shade. The Game Boy path checks no limits and ignores fit.
void codeGameBoy(const QImage &sheet, const std::vector<int> &tiles, ColourMatch &match,
                 Coded &coded)
{
    for (const int tile : tiles) {
        const Pixels pixels = pixelsOf(sheet, tile);
        coded.parts.push_back(partsOf([&](int i) { return match.nearest(pixels[i]); }));
    }
}

// The two colours that show a row of true colours with the least summed
// error; the first pair of equal error.
std::pair<int, int> bestPair(const QRgb *row, ColourMatch &match)
{
    std::pair<int, int> best{1, 1};
    float least = std::numeric_limits<float>::max();
    const int count = static_cast<int>(colours(Model::Msx).size());
    for (int a = 1; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            float sum = 0;
            for (int x = 0; x < Side; ++x)
                sum += std::min(match.error(row[x], a), match.error(row[x], b));
            if (sum < least) {
                least = sum;
                best = {a, b};
            }
        }
    return best;
}

void codeMsx(const QImage &sheet, const std::vector<int> &tiles, bool fit, ColourMatch &match,
             Coded &coded)
{
    for (const int tile : tiles) {
        const Pixels pixels = pixelsOf(sheet, tile);
        // Every pixel starts at its nearest colour. Only rows with more than MsxRowColours
        // distinct colours are changed or reported.
        PatternSet::Parts parts = partsOf([&](int i) { return match.nearest(pixels[i]); });
        int mostInRow = 0;
        for (int part = 0; part < PartsPerTile; ++part)
            for (int y = 0; y < Side; ++y) {
                std::uint8_t *row = parts[part].data() + y * Side;
                std::array<std::uint8_t, Side> sorted{};
                std::copy_n(row, Side, sorted.begin());
                std::sort(sorted.begin(), sorted.end());
                // Sorting first makes unique count distinct codes. For example, 1 1 4 4 4 6 6 6
                // gives 3.
                const int distinct =
                    static_cast<int>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
                if (distinct <= MsxRowColours)
                    continue;
                mostInRow = std::max(mostInRow, distinct);
                if (!fit)
                    continue;
                std::array<QRgb, Side> truth{};
                for (int x = 0; x < Side; ++x)
                    truth[x] = pixels[tilePixel(part, y * Side + x)];
                const auto [a, b] = bestPair(truth.data(), match);
                // Each pixel of a crowded row takes whichever of the pair has less error on its
                // true colour. On equal error it takes a.
                for (int x = 0; x < Side; ++x)
                    row[x] = static_cast<std::uint8_t>(
                        match.error(truth[x], a) <= match.error(truth[x], b) ? a : b);
            }
        // Without fit the rows stay crowded. The tile is reported with the most colours found in
        // any of its crowded rows.
        if (mostInRow > 0 && !fit)
            coded.crowdedRows.push_back({tile, mostInRow});
        coded.parts.push_back(parts);
    }
}

// Counts each distinct colour once, in ascending value, by sorting and measuring runs. The pixels
// are taken by value, so the caller's order is untouched.
std::vector<std::pair<QRgb, int>> trueColours(Pixels pixels)
{
    std::vector<std::pair<QRgb, int>> counted;
    std::sort(pixels.begin(), pixels.end());
    for (auto run = pixels.begin(); run != pixels.end();) {
        const auto end = std::find_if(run, pixels.end(), [&](QRgb c) { return c != *run; });
        counted.push_back({*run, static_cast<int>(end - run)});
        run = end;
    }
    return counted;
}

void codeNes(const QImage &sheet, const std::vector<int> &tiles, bool fit, ColourMatch &match,
             Coded &coded)
{
    // A first pass keeps every tile's pixels and nearest master colours. The palettes must be
    // chosen from all tiles before any tile can be coded.
    std::vector<Pixels> allPixels;
    std::vector<std::array<std::uint8_t, TilePixels>> allNearest;
    std::vector<NesPalettes::TileColours> colours;
    for (const int tile : tiles) {
        allPixels.push_back(pixelsOf(sheet, tile));
        std::array<std::uint8_t, TilePixels> &nearest = allNearest.emplace_back();
        NesPalettes::TileColours tileColours;
        tileColours.tile = tile;
        for (int i = 0; i < TilePixels; ++i) {
            nearest[i] = match.nearest(allPixels.back()[i]);
            ++tileColours.nearest[nearest[i]];
        }
        // The true colours count only when palettes are fitted to them.
        if (fit)
            tileColours.pixels = trueColours(allPixels.back());
        colours.push_back(std::move(tileColours));
    }
    // Fitting works on the true colours gathered above. Plan uses only the nearest-colour counts.
    coded.nes = fit ? NesPalettes::fit(colours, match) : NesPalettes::plan(colours);
    // Counts the plan's palettes, which can exceed four when plan is used and the tiles need more.
    coded.palettesNeeded = static_cast<int>(coded.nes.palettes.size());
    // Only the plan's results are reported as crowded or past the last palette.
    if (!fit) {
        coded.crowdedTiles = coded.nes.crowdedTiles;
        coded.tilesPastPalettes = coded.nes.tilesPastLastPalette(colours);
    }
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        const Pixels &pixels = allPixels[t];
        const auto &nearest = allNearest[t];
        const int palette = coded.nes.paletteOf[t];
        // The entry of each master colour the palette shows as it is; the
        // others are weighed on their true colour.
        std::array<int, 64> shown;
        // -1 marks master colours this palette cannot show exactly. The backdrop is entry 0, and
        // palette colours are entries 1 to count.
        shown.fill(-1);
        shown[coded.nes.backdrop] = 0;
        const NesPalettes::Palette &entries = coded.nes.palettes[palette];
        for (int entry = 0; entry < entries.count; ++entry)
            shown[entries.colours[entry]] = entry + 1;
        coded.parts.push_back(partsOf([&](int i) {
            const int entry = shown[nearest[i]];
            // A pixel whose nearest colour is shown takes that entry. Any other pixel goes to
            // entryFor, which weighs its true colour.
            return entry >= 0
                       ? static_cast<std::uint8_t>(entry)
                       : NesPalettes::entryFor(coded.nes, palette, nearest[i], pixels[i], match);
        }));
    }
}

} // namespace

// parts holds one entry per tile given, in the order given, whichever model codes them.
Coded code(Model model, const QImage &sheet, const std::vector<int> &tiles, bool fit,
           ColourMatch &match)
{
    Coded coded;
    coded.parts.reserve(tiles.size());
    switch (model) {
    case Model::Nes:
        codeNes(sheet, tiles, fit, match, coded);
        break;
    case Model::GameBoy:
        codeGameBoy(sheet, tiles, match, coded);
        break;
    case Model::Msx:
        codeMsx(sheet, tiles, fit, match, coded);
        break;
    }
    return coded;
}

} // namespace Machine::TileCodes

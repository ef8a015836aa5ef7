// SPDX-License-Identifier: MIT
#include "core/machine/Conversion.h"

#include "core/machine/ColourMatch.h"
#include "core/machine/PatternBytes.h"
#include "core/machine/TileCodes.h"
#include "core/map/MapModel.h"
#include "core/render/TileGeometry.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace Machine {

namespace {

const QString FailureHeading = QStringLiteral("The tiles the map uses do not fit the %1:");
const QString PatternsOver =
    QStringLiteral("- %1 patterns, %2 over the %3 it holds; tiles whose patterns come after "
                   "the first %3: %4");
const QString PalettesOver =
    QStringLiteral("- %1 palettes, %2 over the %3 it holds; tiles that need a palette past "
                   "the fourth: %4");
const QString TileColoursOver =
    QStringLiteral("- more colours in a tile besides the backdrop than the %1 of a palette: %2");
const QString RowColoursOver =
    QStringLiteral("- more colours in an 8-pixel row of a pattern than its %1: %2");
// One tile of a list of crowded tiles: its number, its colours, how many over.
const QString CrowdedTile = QStringLiteral("tile %1 (%2 colours, %3 over)");
const QString ListSeparator = QStringLiteral(", ");

// Each palette group holds a backdrop byte and then its colours, so colour i of palette p sits at
// byte p * 4 + 1 + i.
constexpr int PaletteGroupBytes = 4;
// The largest channel value, used as the peak signal of the PSNR.
constexpr int Peak = 255;

QString tileList(const std::vector<int> &tiles)
{
    QStringList texts;
    for (const int tile : tiles)
        texts.append(QString::number(tile));
    return texts.join(ListSeparator);
}

// For example, tile 7 with 5 colours against a limit of 3 reads "tile 7 (5 colours, 2 over)".
QString crowdedList(const std::vector<TileCodes::Crowded> &tiles, int limit)
{
    QStringList texts;
    for (const auto &[tile, count] : tiles)
        texts.append(CrowdedTile.arg(tile).arg(count).arg(count - limit));
    return texts.join(ListSeparator);
}

// Gives one line for each limit exceeded, in a fixed order, under a heading naming the machine. An
// empty result means every limit holds, which convert() takes as success.
QString failureText(Model model, const TileCodes::Coded &coded, const std::vector<int> &tiles,
                    const PatternSet::Numbered &numbered)
{
    QStringList lines;
    if (!coded.crowdedTiles.empty()) {
        lines.append(TileColoursOver.arg(NesPaletteColours)
                         .arg(crowdedList(coded.crowdedTiles, NesPaletteColours)));
    }
    if (!coded.tilesPastPalettes.empty())
        lines.append(PalettesOver.arg(coded.palettesNeeded)
                         .arg(coded.palettesNeeded - NesPaletteCount)
                         .arg(NesPaletteCount)
                         .arg(tileList(coded.tilesPastPalettes)));
    if (!coded.crowdedRows.empty())
        lines.append(
            RowColoursOver.arg(MsxRowColours).arg(crowdedList(coded.crowdedRows, MsxRowColours)));
    const int patterns = static_cast<int>(numbered.patterns.size());
    // Only the first tile to use each surplus pattern is listed. Consecutive repeats are dropped,
    // so a tile that brings several surplus patterns in a row appears once.
    if (patterns > MaxPatterns) {
        std::vector<int> past;
        for (int n = MaxPatterns; n < patterns; ++n) {
            const int tile = tiles[numbered.firstTile[n]];
            if (past.empty() || past.back() != tile)
                past.push_back(tile);
        }
        lines.append(PatternsOver.arg(patterns)
                         .arg(patterns - MaxPatterns)
                         .arg(MaxPatterns)
                         .arg(tileList(past)));
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(FailureHeading.arg(title(model)));
    return lines.join(QLatin1Char('\n'));
}

// Marks every tile behind any excess. For patterns this is every tile that uses a number at or
// past MaxPatterns, which can be more tiles than the failure text lists.
std::array<bool, 256> tilesOverLimit(const TileCodes::Coded &coded, const std::vector<int> &tiles,
                                     const PatternSet::Numbered &numbered)
{
    std::array<bool, 256> over{};
    for (const auto &[tile, count] : coded.crowdedTiles)
        over[tile] = true;
    for (const auto &[tile, count] : coded.crowdedRows)
        over[tile] = true;
    for (const int tile : coded.tilesPastPalettes)
        over[tile] = true;
    for (std::size_t t = 0; t < tiles.size(); ++t)
        for (const int pattern : numbered.numbers[t])
            if (pattern >= MaxPatterns)
                over[tiles[t]] = true;
    return over;
}

// How far apart two pattern codes look: for the NES a palette entry is
// different or not, as the palettes differ from tile to tile.
PatternSet::CodeDistances codeDistances(Model model, const ColourMatch &match)
{
    PatternSet::CodeDistances distances{};
    const int count =
        model == Model::Nes ? NesPaletteColours + 1 : static_cast<int>(colours(model).size());
    for (int x = 0; x < count; ++x)
        for (int y = 0; y < count; ++y)
            distances[x][y] = model == Model::Nes ? (x == y ? 0.0F : 1.0F) : match.between(x, y);
    return distances;
}

QByteArray nesPalette(const NesPalettes::Plan &plan)
{
    // Every byte starts as the backdrop. This fills each group's first byte and all groups of
    // palettes that are missing.
    QByteArray bytes(NesPaletteBytes, static_cast<char>(plan.backdrop));
    // Only the first NesPaletteCount palettes are written, even when the plan holds more.
    const int shown = std::min<int>(NesPaletteCount, static_cast<int>(plan.palettes.size()));
    for (int p = 0; p < shown; ++p)
        for (int i = 0; i < NesPaletteColours; ++i)
            bytes[p * PaletteGroupBytes + 1 + i] = static_cast<char>(plan.palettes[p].colours[i]);
    // The sprite palettes repeat the background ones.
    for (int i = NesPaletteBytes / 2; i < NesPaletteBytes; ++i)
        bytes[i] = bytes[i - NesPaletteBytes / 2];
    return bytes;
}

// Sums the squared R, G and B differences between the sheet and the colours the conversion shows,
// over every used tile. It then gives 10 log10(255² / mean). For example, a mean of 65.025 gives
// 10 log10(1000) = 30 dB.
double psnrOf(const Conversion &conversion, const QImage &sheet, const std::vector<int> &tiles)
{
    const auto table = colours(conversion.model);
    double squares = 0;
    for (const int tile : tiles) {
        const TilePicture shown = shownTile(conversion, tile);
        const QPoint origin = Tiles::sheetOrigin(tile);
        for (int y = 0; y < Tiles::TileSize; ++y) {
            // The image is RGB32, so each scan line reads as QRgb values.
            const auto *row = reinterpret_cast<const QRgb *>(sheet.constScanLine(origin.y() + y));
            for (int x = 0; x < Tiles::TileSize; ++x) {
                const QRgb truth = row[origin.x() + x];
                const QRgb seen = table[shown[y * Tiles::TileSize + x]];
                const int dr = qRed(truth) - qRed(seen);
                const int dg = qGreen(truth) - qGreen(seen);
                const int db = qBlue(truth) - qBlue(seen);
                squares += dr * dr + dg * dg + db * db;
            }
        }
    }
    // An exact match, or no used tiles, returns infinity here, before the division below could
    // divide by zero.
    if (squares == 0)
        return std::numeric_limits<double>::infinity();
    const double mean = squares / (3.0 * Tiles::TileSize * Tiles::TileSize * tiles.size());
    return 10.0 * std::log10(Peak * Peak / mean);
}

} // namespace

Result convert(const QImage &sheet, const std::array<bool, 256> &usedTiles, Model model,
               Options options)
{
    // Pixels past the edge of a smaller sheet read as black.
    const QImage image = sheet.convertToFormat(QImage::Format_RGB32)
                             .copy(0, 0, Tiles::SheetWidth, Tiles::SheetHeight);
    // The used tile numbers in ascending order. A position t in this list indexes coded's and
    // numbered's per-tile data.
    std::vector<int> tiles;
    for (int t = 0; t < Tiles::TileCount; ++t)
        if (usedTiles[t])
            tiles.push_back(t);

    ColourMatch match(model);
    const TileCodes::Coded coded = TileCodes::code(model, image, tiles, options.fit, match);
    PatternSet::Numbered numbered = PatternSet::number(coded.parts);
    Result result;
    // Recorded before any merge, so it reports what the tiles need rather than what the conversion
    // keeps.
    result.patternsNeeded = static_cast<int>(numbered.patterns.size());
    result.palettesNeeded = coded.palettesNeeded;
    // Without fit, an excess returns only the counts, the marked tiles and the failure text, with
    // no conversion. With fit, the only step taken here is merging patterns down to MaxPatterns by
    // how alike their codes look.
    if (!options.fit) {
        result.overLimit = tilesOverLimit(coded, tiles, numbered);
        result.failure = failureText(model, coded, tiles, numbered);
        if (!result.failure.isEmpty())
            return result;
    } else if (numbered.patterns.size() > static_cast<std::size_t>(MaxPatterns)) {
        numbered = PatternSet::merge(numbered, MaxPatterns, codeDistances(model, match));
    }

    Conversion conversion;
    conversion.model = model;
    const PatternBytes::Tables tables = PatternBytes::encode(model, numbered.patterns);
    conversion.patterns = tables.patterns;
    conversion.colours = tables.colours;
    conversion.patternCount = static_cast<int>(numbered.patterns.size());
    // The NES gets its palette bytes and the Game Boy a single identity byte; other models keep an
    // empty palette.
    if (model == Model::Nes) {
        conversion.palette = nesPalette(coded.nes);
        conversion.paletteCount = static_cast<int>(coded.nes.palettes.size());
    } else if (model == Model::GameBoy) {
        conversion.palette = QByteArray(1, static_cast<char>(GameBoyIdentityPalette));
    }
    // Only used tiles get metatiles; the rest keep their defaults.
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        Metatile &metatile = conversion.metatiles[tiles[t]];
        for (int part = 0; part < PartsPerTile; ++part)
            metatile.patterns[part] = static_cast<std::uint8_t>(numbered.numbers[t][part]);
        if (model == Model::Nes)
            metatile.palette = static_cast<std::uint8_t>(coded.nes.paletteOf[t]);
    }
    // Measured after any merge, so it shows what fitting cost.
    conversion.psnr = psnrOf(conversion, image, tiles);
    result.conversion = conversion;
    return result;
}

// Only cells inside shownCells() count. Each cell's tile number indexes the 256 flags directly.
std::array<bool, 256> usedTiles(const MapModel &map)
{
    std::array<bool, 256> used{};
    const QRect cells = map.shownCells();
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column)
            used[map.cell(column, row)] = true;
    return used;
}

} // namespace Machine

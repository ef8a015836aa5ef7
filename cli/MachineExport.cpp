// SPDX-License-Identifier: MIT
#include "cli/MachineExport.h"

#include "cli/AssemblerDialects.h"
#include "cli/ExportWriters.h"
#include "cli/Formats.h"
#include "cli/SourceFormats.h"
#include "cli/SymbolNames.h"

#include <cmath>

namespace MachineExport {

namespace {

const QString PatternsPart = QStringLiteral("patterns");
const QString PalettePart = QStringLiteral("palette");
const QString ColoursPart = QStringLiteral("colours");
const QString MetatilesPart = QStringLiteral("metatiles");
const QString AttributesPart = QStringLiteral("attributes");
const QString MapPart = QStringLiteral("map");
const QString ReportSuffix = QStringLiteral("_report.txt");
const QString BinSuffix = QStringLiteral(".bin");

const QString PatternsSummary = QStringLiteral("%1 patterns: %2, %3 bytes each");
const QString NesPaletteSummary =
    QStringLiteral("%1 palettes for $3F00: backdrop, 4 background palettes, 4 sprite palettes");
const QString GameBoyPaletteSummary = QStringLiteral("%1 background palette register (BGP)");
const QString MsxColoursSummary =
    QStringLiteral("%1 colour table, 8 bytes a pattern: foreground << 4 | background");
const QString MetatilesSummary =
    QStringLiteral("%1 metatiles: 256 bytes each of the patterns top-left, top-right, "
                   "bottom-left, bottom-right%2");
const QString NesMetatilePalettes = QStringLiteral(", then of the palettes");
const QString AttributesSummary =
    QStringLiteral("NES attribute tables: %1 screens of 16 x 15 tiles in reading order, "
                   "64 bytes each");
const QString ReportLine = QStringLiteral("%1: %2 of %3 patterns%4, PSNR %5");
const QString PaletteReport = QStringLiteral(", %1 of %2 palettes");
const QString Lossless = QStringLiteral("infinite (every pixel keeps its colour)");
const QString Decibels = QStringLiteral("%1 dB");

const QStringList SixFiveOhTwoDialects = {AssemblerDialects::Ca65, AssemblerDialects::Tass64,
                                          AssemblerDialects::Acme, AssemblerDialects::Dasm,
                                          AssemblerDialects::Xa,   AssemblerDialects::KickAss};
const QStringList GameBoyDialects = {AssemblerDialects::Rgbds, AssemblerDialects::Sdas,
                                     AssemblerDialects::Z80};
const QStringList MsxDialects = {AssemblerDialects::Z80, AssemblerDialects::Sdas,
                                 AssemblerDialects::Rgbds};

// An NES screen is 16 tiles across and 15 down. Its attribute table is 8 bytes across, each byte
// covering 2 x 2 tiles, for 64 bytes in all.
constexpr int ScreenColumns = 16;
constexpr int ScreenRows = 15;
constexpr int AttributeBytes = 64;
constexpr int AttributeColumns = 8;
// The NES palette part is written four values to a source line.
constexpr int PaletteLine = 4;
// Each metatile block holds one byte for each of the 256 metatiles.
constexpr int MetatileBlock = 256;

// One part that the machine writes: a name used for its symbol and its bin file, a summary handed
// to the source writers, and one or more blocks of bytes.
struct Part
{
    QString name;
    QString summary;
    std::vector<QByteArray> blocks;
    // Values a source line holds.
    int lineLength = 0;
};

// Builds block number which, one byte per metatile. For which below Machine::PartsPerTile the byte
// is that pattern slot of each metatile, and for which equal to it the byte is the metatile's
// palette, the extra block that only NES asks for. For example, which 0 gives bytes[tile] =
// metatiles[tile].patterns[0].
QByteArray metatileBlock(const Machine::Conversion &conversion, int which)
{
    QByteArray bytes(MetatileBlock, 0);
    for (int tile = 0; tile < MetatileBlock; ++tile) {
        const Machine::Metatile &metatile = conversion.metatiles[tile];
        bytes[tile] = static_cast<char>(which < Machine::PartsPerTile ? metatile.patterns[which]
                                                                      : metatile.palette);
    }
    return bytes;
}

// The machine's parts before the map's cells, in the order every format
// writes them.
std::vector<Part> machineParts(const Job &job)
{
    const Machine::Conversion &conversion = job.conversion;
    const Machine::Model model = conversion.model;
    const QString machine = Machine::title(model);
    const int size = Machine::bytesPerPattern(model);
    std::vector<Part> parts;
    // The patterns form a single block. Its line length is one pattern's bytes, so each source
    // line holds one pattern.
    parts.push_back({PatternsPart,
                     PatternsSummary.arg(machine).arg(conversion.patternCount).arg(size),
                     {conversion.patterns},
                     size});
    // The second part depends on the machine: the NES palettes at four values a line, the Game
    // Boy's single palette register at one value a line, or MSX's colour table at
    // Machine::PatternSize values a line.
    switch (model) {
    case Machine::Model::Nes:
        parts.push_back(
            {PalettePart, NesPaletteSummary.arg(machine), {conversion.palette}, PaletteLine});
        break;
    case Machine::Model::GameBoy:
        parts.push_back({PalettePart, GameBoyPaletteSummary.arg(machine), {conversion.palette}, 1});
        break;
    case Machine::Model::Msx:
        parts.push_back({ColoursPart,
                         MsxColoursSummary.arg(machine),
                         {conversion.colours},
                         Machine::PatternSize});
        break;
    }
    const bool nes = model == Machine::Model::Nes;
    Part metatiles{MetatilesPart,
                   MetatilesSummary.arg(machine, nes ? NesMetatilePalettes : QString()),
                   {},
                   MetatileBlock};
    // NES gets one block more than the parts of a tile, holding its palettes; the other machines
    // write only the pattern blocks.
    for (int which = 0; which < Machine::PartsPerTile + (nes ? 1 : 0); ++which)
        metatiles.blocks.push_back(metatileBlock(conversion, which));
    parts.push_back(metatiles);
    // Only NES writes attribute tables, one 64-byte block per screen.
    if (nes) {
        const std::vector<QByteArray> screens = nesAttributes(conversion, job.map.cells);
        parts.push_back(
            {AttributesPart, AttributesSummary.arg(screens.size()), screens, AttributeColumns});
    }
    return parts;
}

// A non-empty --symbol wins. Otherwise the symbol is made from the map's file name by SymbolNames.
QString symbolOf(const Job &job)
{
    const ExportOptions &options = job.map.options;
    return options.symbol.isEmpty() ? SymbolNames::fromFileName(job.map.mapName) : options.symbol;
}

// A part by its name, as the source writers take it.
struct NamedData
{
    QString name;
    SourceFormats::Data data;
};

// Every part, the map's cells last.
std::vector<NamedData> sourceParts(const Job &job)
{
    const QByteArray symbol = symbolOf(job).toUtf8();
    std::vector<NamedData> all;
    for (const Part &part : machineParts(job)) {
        SourceFormats::Data data;
        data.mapName = job.map.mapName;
        data.summary = part.summary;
        // Each part's label is the symbol, an underscore and the part's name, as in
        // level1_patterns or level1_map.
        data.symbol = symbol + '_' + part.name.toUtf8();
        data.blocks = part.blocks;
        data.lineLength = part.lineLength;
        const qsizetype bytes = part.blocks.front().size();
        // The block is shown as lineLength columns by as many whole rows as it fills. For example,
        // a 4096-byte pattern block at 16 bytes a pattern is 16 x 256.
        data.blockCells = QSize(part.lineLength, static_cast<int>(bytes / part.lineLength));
        // A part with several blocks is marked split, and its blocks are counted as screens in one
        // row: the NES metatiles (PartsPerTile + 1 blocks) or the attribute screens.
        data.split = part.blocks.size() > 1;
        data.screens = QSize(static_cast<int>(part.blocks.size()), 1);
        all.push_back({part.name, std::move(data)});
    }
    // The map's cells keep the data the export already laid out, and only their symbol changes, so
    // they come last under symbol_map.
    SourceFormats::Data cells = job.map.data;
    cells.symbol = symbol + '_' + MapPart.toUtf8();
    all.push_back({MapPart, std::move(cells)});
    return all;
}

// Takes the parts by value and moves each Data out, dropping the names but keeping the order.
std::vector<SourceFormats::Data> dataOf(std::vector<NamedData> parts)
{
    std::vector<SourceFormats::Data> all;
    for (NamedData &part : parts)
        all.push_back(std::move(part.data));
    return all;
}

QString base(const Job &job)
{
    return job.map.output;
}

// The report goes beside the other files as output + "_report.txt", holding report()'s line and a
// newline in UTF-8.
MapExport::File reportFile(const Job &job)
{
    return {base(job) + ReportSuffix, (report(job.conversion) + QLatin1Char('\n')).toUtf8()};
}

// Without --dialect this is the machine's first dialect: AssemblerDialects::Ca65 for NES, Rgbds
// for the Game Boy and Z80 for MSX.
QString dialectOf(const Job &job)
{
    const QString given = job.map.options.dialect;
    return given.isEmpty() ? dialects(job.conversion.model).constFirst() : given;
}

} // namespace

// Writes one file per part, named output_part.bin (output_patterns.bin through output_map.bin)
// with its blocks end to end, then the report. namedPaths builds the same names and has to follow
// any change here.
Written bin(const Job &job)
{
    std::vector<MapExport::File> files;
    for (const NamedData &part : sourceParts(job)) {
        QByteArray bytes;
        for (const QByteArray &block : part.data.blocks)
            bytes += block;
        files.push_back({base(job) + QLatin1Char('_') + part.name + BinSuffix, bytes});
    }
    files.push_back(reportFile(job));
    return files;
}

Written assembler(const Job &job)
{
    const std::vector<SourceFormats::Data> parts = dataOf(sourceParts(job));
    const QString dialect = dialectOf(job);
    // Every part is checked before anything is built, so a dialect that cannot hold any one of
    // them returns a usage error and no files at all.
    for (const SourceFormats::Data &data : parts)
        if (const QString problem = AssemblerDialects::problemWith(data, dialect);
            !problem.isEmpty())
            return Failure::usage(problem);
    return std::vector<MapExport::File>{
        {base(job) + QLatin1Char('.') + Formats::Asm, AssemblerDialects::write(parts, dialect)},
        reportFile(job)};
}

// Each part's C source and header are appended in part order, so all the parts share one .c file
// and one .h file, with the report after them.
Written c(const Job &job)
{
    QByteArray source;
    QByteArray header;
    for (const SourceFormats::Data &data : dataOf(sourceParts(job))) {
        const SourceFormats::CSource part = SourceFormats::writeC(data);
        source += part.source;
        header += part.header;
    }
    return std::vector<MapExport::File>{{base(job) + QLatin1Char('.') + Formats::C, source},
                                        {base(job) + Formats::HeaderSuffix, header},
                                        reportFile(job)};
}

// MSX breaks out of the switch to the final return, which also serves any model the switch does
// not name.
QStringList dialects(Machine::Model model)
{
    switch (model) {
    case Machine::Model::Nes:
        return SixFiveOhTwoDialects;
    case Machine::Model::GameBoy:
        return GameBoyDialects;
    case Machine::Model::Msx:
        break;
    }
    return MsxDialects;
}

// The paths an export --machine writes, worked out without writing anything. For bin there is one
// path per part in machineParts order plus the map; for c, the source and the header; for any
// other format, one file with that extension. The report always comes last.
QStringList namedPaths(const QString &format, Machine::Model model, const QString &base)
{
    QStringList paths;
    if (format == Formats::Bin) {
        QStringList parts = {PatternsPart, model == Machine::Model::Msx ? ColoursPart : PalettePart,
                             MetatilesPart};
        if (model == Machine::Model::Nes)
            parts.append(AttributesPart);
        parts.append(MapPart);
        for (const QString &part : parts)
            paths.append(base + QLatin1Char('_') + part + BinSuffix);
    } else if (format == Formats::C) {
        paths = {base + QLatin1Char('.') + Formats::C, base + Formats::HeaderSuffix};
    } else {
        paths = {base + QLatin1Char('.') + format};
    }
    paths.append(base + ReportSuffix);
    return paths;
}

// The line reads like "title: n of Machine::MaxPatterns patterns, k of Machine::NesPaletteCount
// palettes, PSNR x dB". The palette clause appears only for NES.
QString report(const Machine::Conversion &conversion)
{
    const bool nes = conversion.model == Machine::Model::Nes;
    const QString palettes =
        nes ? PaletteReport.arg(conversion.paletteCount).arg(Machine::NesPaletteCount) : QString();
    // An infinite PSNR means no pixel changed, so it is written as text rather than a number.
    // Otherwise the value has two decimals, as in "38.25 dB".
    const QString psnr =
        std::isinf(conversion.psnr) ? Lossless : Decibels.arg(conversion.psnr, 0, 'f', 2);
    return ReportLine.arg(Machine::title(conversion.model))
        .arg(conversion.patternCount)
        .arg(Machine::MaxPatterns)
        .arg(palettes, psnr);
}

std::vector<QByteArray> nesAttributes(const Machine::Conversion &conversion, const MapCells &cells)
{
    // Screens across and down round up, so a partial screen at the edge still gets its own table.
    // A 40 x 30 map is (40+15)/16 = 3 by (30+14)/15 = 2 screens, six tables in reading order.
    const int across = (cells.width + ScreenColumns - 1) / ScreenColumns;
    const int down = (cells.height + ScreenRows - 1) / ScreenRows;
    // Tiles beyond the map's edge, inside a partial screen, take the palette of metatile 0.
    const auto paletteAt = [&](int column, int row) {
        const bool inside = column < cells.width && row < cells.height;
        const int tile =
            inside ? cells.cells[static_cast<std::size_t>(row * cells.width + column)] : 0;
        return conversion.metatiles[tile].palette;
    };
    std::vector<QByteArray> screens;
    for (int screenRow = 0; screenRow < down; ++screenRow)
        for (int screenColumn = 0; screenColumn < across; ++screenColumn) {
            QByteArray bytes(AttributeBytes, 0);
            const int left = screenColumn * ScreenColumns;
            const int top = screenRow * ScreenRows;
            // Byte i covers the 2 x 2 tiles starting at column left + (i % 8) * 2 and row top + (i
            // / 8) * 2, so byte 9 starts two tiles right of and two tiles below the screen's
            // corner.
            for (int i = 0; i < AttributeBytes; ++i) {
                const int column = left + (i % AttributeColumns) * 2;
                const int row = top + (i / AttributeColumns) * 2;
                int byte = 0;
                // The quarters go top-left, top-right, bottom-left, bottom-right into bits 0-1,
                // 2-3, 4-5 and 6-7. In the last row of bytes (i / 8 == 7, row offset 14), the
                // bottom pair would fall on row offset 15, outside the screen, so those bits stay
                // 0.
                for (int quarter = 0; quarter < 4; ++quarter) {
                    const int dx = quarter % 2;
                    const int dy = quarter / 2;
                    // The last row of bytes covers the top half of its area.
                    if (row + dy - top < ScreenRows)
                        byte |= paletteAt(column + dx, row + dy) << (2 * quarter);
                }
                bytes[i] = static_cast<char>(byte);
            }
            screens.push_back(bytes);
        }
    return screens;
}

} // namespace MachineExport

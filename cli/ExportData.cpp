// SPDX-License-Identifier: MIT
#include "cli/ExportData.h"

#include "cli/ObjectTables.h"
#include "cli/RunLength.h"

#include <cstdlib>

namespace ExportData {

namespace {

using MapExport::Laid;
using MapExport::Source;

// The tiles of one row of the tile sheet: a line of the attribute table.
constexpr int SheetRowTiles = 32;

// The words of a grid's summary that tell its values apart.
struct GridWords
{
    // each describes how values are stored ("one byte a tile"); values is the noun put before the
    // offset, as in "tile numbers +3".
    QString each;
    QString values;
};

const GridWords CellWords{QStringLiteral("one byte a tile"), QStringLiteral("tile numbers")};
const GridWords FlagWords{QStringLiteral("one byte of flags a cell"), QStringLiteral("flags")};

// Callers must check that region is set first; QRect(2,3,10,5) gives ", region 2,3 of 10 x 5".
QString regionText(const ExportOptions &options)
{
    return QStringLiteral(", region %1,%2 of %3 x %4")
        .arg(options.region->x())
        .arg(options.region->y())
        .arg(options.region->width())
        .arg(options.region->height());
}

// count is the number of blocks and screens is the grid of screens, as in "in 6 screens of 16 x 12
// (3 across, 2 down)".
QString screensText(const ExportOptions &options, std::size_t count, QSize screens)
{
    return QStringLiteral("in %1 screens of %2 x %3 (%4 across, %5 down)")
        .arg(count)
        .arg(options.screens->width())
        .arg(options.screens->height())
        .arg(screens.width())
        .arg(screens.height());
}

// The parts are joined with commas, for example "64 x 32 tiles, one byte a tile, row by row, tile
// numbers +3 modulo 256, run-length packed"; the region text joins the size part rather than
// standing on its own.
QString gridSummary(const Source &source, const MapLayout::Blocks &laid, const GridWords &words)
{
    const ExportOptions &options = source.options;
    QStringList parts;
    parts.append(QStringLiteral("%1 x %2 tiles").arg(source.cells.width).arg(source.cells.height));
    if (options.region)
        parts.last() += regionText(options);
    parts.append(words.each);
    parts.append(options.order == ExportOptions::Order::Columns ? QStringLiteral("column by column")
                                                                : QStringLiteral("row by row"));
    if (options.screens)
        parts.append(screensText(options, laid.blocks.size(), laid.screens));
    // The sign is written separately from the absolute value, so an offset of -4 reads "tile
    // numbers -4".
    if (options.offset != 0)
        parts.append(QStringLiteral("%1 %2%3%4")
                         .arg(words.values)
                         .arg(options.offset > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                         .arg(std::abs(options.offset))
                         .arg(options.wrap ? QStringLiteral(" modulo 256") : QString()));
    if (options.rle)
        parts.append(QStringLiteral("run-length packed"));
    return parts.join(QStringLiteral(", "));
}

// One byte per cell, in the order the block stores its cells.
QByteArray bytesOf(const MapCells &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.cells.data()),
                      static_cast<qsizetype>(block.cells.size()));
}

// The symbol written comes from source.label, while the constants are named from source.symbol.
SourceFormats::Data named(const Source &source, const QString &summary,
                          std::vector<SourceFormats::Constant> constants)
{
    SourceFormats::Data data;
    data.mapName = source.mapName;
    data.summary = summary;
    data.symbol = source.label;
    data.constants = std::move(constants);
    return data;
}

// One constant per flag bit, with the value 1 << bit, so bit 0 gives SYMBOL_name = 1 and bit 3
// gives 8.
std::vector<SourceFormats::Constant> flagConstants(const Source &source)
{
    std::vector<SourceFormats::Constant> constants;
    for (int bit = 0; bit < GameRules::FlagCount; ++bit)
        constants.push_back({source.symbol + '_' + source.gameData.flagNames[bit].toUtf8(),
                             static_cast<std::uint8_t>(1 << bit), true});
    return constants;
}

// Two constants per kind: its id, and its record length from ObjectTables, both narrowed to a
// byte.
std::vector<SourceFormats::Constant> kindConstants(const Source &source)
{
    std::vector<SourceFormats::Constant> constants;
    for (const ObjectKind &kind : source.gameData.kinds) {
        const QByteArray name = source.symbol + '_' + kind.name.toUtf8();
        constants.push_back({name + "_id", kind.id});
        constants.push_back(
            {name + "_size", static_cast<std::uint8_t>(ObjectTables::recordLength(kind))});
    }
    return constants;
}

Outcome<Laid> laidGrid(const MapCells &values, const Source &source, const GridWords &words,
                       std::vector<SourceFormats::Constant> constants)
{
    const ExportOptions &options = source.options;
    // A failure from MapLayout::lay is passed on unchanged, and nothing is built.
    Outcome<MapLayout::Blocks> layout = MapLayout::lay(values, options);
    if (!layout.succeeded())
        return layout.failure();
    Laid laid;
    laid.grid = std::move(layout.value());
    const MapLayout::Blocks &grid = laid.grid;
    SourceFormats::Data &data = laid.data;
    data = named(source, gridSummary(source, grid, words), std::move(constants));
    const MapCells &first = grid.blocks.front();
    const bool turned = options.order == ExportOptions::Order::Columns;
    // With column order, width and height swap, so a first block 16 wide and 12 high gives
    // blockCells 12 x 16; lineLength still takes the block's width.
    data.blockCells = turned ? QSize(first.height, first.width) : QSize(first.width, first.height);
    data.split = options.screens.has_value();
    data.screens = grid.screens;
    data.lineLength = first.width;
    data.packed = options.rle;
    // Each block is packed on its own, so each screen unpacks separately.
    for (const MapCells &block : grid.blocks)
        data.blocks.push_back(options.rle ? RunLength::pack(bytesOf(block)) : bytesOf(block));
    // Padding that differs from the cut area is reported as a warning, and the export still
    // succeeds.
    if (grid.padded != grid.cut)
        laid.warning = QStringLiteral("%1 x %2 cells do not divide into screens of %3 x %4: "
                                      "padded with tile 0 to %5 x %6")
                           .arg(grid.cut.width())
                           .arg(grid.cut.height())
                           .arg(options.screens->width())
                           .arg(options.screens->height())
                           .arg(grid.padded.width())
                           .arg(grid.padded.height());
    return laid;
}

} // namespace

Outcome<Laid> cells(const Source &source)
{
    // Plain cells carry no constants.
    return laidGrid(source.cells, source, CellWords, {});
}

// The whole attribute table goes out as one block that is not a grid, with 32 values to a line so
// that each line matches a row of the tile sheet; the layout options are not applied.
Outcome<Laid> attributes(const Source &source)
{
    const GameData::Attributes &flags = source.gameData.attributes;
    Laid laid;
    laid.data = named(source, QStringLiteral("the flags of tiles 0 to 255, one byte a tile"),
                      flagConstants(source));
    laid.data.grid = false;
    laid.data.lineLength = SheetRowTiles;
    laid.data.blocks.emplace_back(reinterpret_cast<const char *>(flags.data()),
                                  static_cast<qsizetype>(flags.size()));
    return laid;
}

Outcome<Laid> cellAttributes(const Source &source)
{
    // A copy of the cells in which each tile number is replaced by its tile's flags, then laid out
    // exactly as cells would be.
    MapCells flags = source.cells;
    for (std::uint8_t &cell : flags.cells)
        cell = source.gameData.attributes[cell];
    return laidGrid(flags, source, FlagWords, flagConstants(source));
}

Outcome<Laid> objects(const Source &source)
{
    const ExportOptions &options = source.options;
    Outcome<ObjectTables::Tables> laidOut =
        ObjectTables::lay(source.gameData, QSize(source.cells.width, source.cells.height), options);
    if (!laidOut.succeeded())
        return laidOut.failure();
    ObjectTables::Tables &tables = laidOut.value();
    std::size_t count = 0;
    // A table's lines are its count and its records.
    for (const std::vector<qsizetype> &lines : tables.lines)
        count += lines.size() - 1;
    QString summary = QStringLiteral("%1 objects of %2 x %3 tiles")
                          .arg(count)
                          .arg(source.cells.width)
                          .arg(source.cells.height);
    if (options.region)
        summary += regionText(options);
    if (options.screens)
        summary +=
            QStringLiteral(", ") + screensText(options, tables.tables.size(), tables.screens);
    summary += QStringLiteral(", a 16-bit count, then each object's x and y in pixels (16-bit), "
                              "kind id and property bytes");
    Laid laid;
    laid.data = named(source, summary, kindConstants(source));
    laid.data.grid = false;
    laid.data.split = options.screens.has_value();
    laid.data.screens = tables.screens;
    laid.data.lineLength = SourceFormats::ValuesPerLine;
    laid.data.blocks = std::move(tables.tables);
    laid.data.blockLines = std::move(tables.lines);
    // Objects outside the map are dropped with a warning rather than a failure.
    if (tables.outside > 0)
        laid.warning = QStringLiteral("%1 objects outside the map's %2 x %3 tiles are left out")
                           .arg(tables.outside)
                           .arg(source.cells.width)
                           .arg(source.cells.height);
    return laid;
}

} // namespace ExportData

// SPDX-License-Identifier: MIT
#include "cli/ExportWriters.h"

#include "cli/AssemblerDialects.h"
#include "cli/CommandLine.h"
#include "cli/CsvFormat.h"
#include "cli/Formats.h"
#include "cli/SourceFormats.h"
#include "cli/TiledGameData.h"
#include "cli/TmjFormat.h"
#include "cli/TmxFormat.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace ExportWriters {

namespace {

// output with "_N" before its extension.
QString numbered(const QString &output, std::size_t index)
{
    // "maps/level.tmx" with index 2 becomes "maps/level_2.tmx"; completeBaseName keeps every dot
    // but the last, so "a.b.tmx" becomes "a.b_2.tmx".
    const QFileInfo info(output);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('_') + QString::number(index) +
                               QLatin1Char('.') + info.suffix());
}

// Each block written by write(block, name, index) to a file of its own
// with screens, else the one block to the output.
template <typename Write> Written eachScreen(const MapExport::Job &job, const Write &write)
{
    // Numbering depends on whether --screens is given, not on the number of blocks, so a single
    // screen still writes "_0" and the name "map_0".
    const bool several = job.options.screens.has_value();
    std::vector<MapExport::File> files;
    for (std::size_t i = 0; i < job.laid.blocks.size(); ++i) {
        const QString path = several ? numbered(job.output, i) : job.output;
        const QString name =
            several ? QStringLiteral("%1_%2").arg(job.mapName).arg(i) : job.mapName;
        files.push_back({path, write(job.laid.blocks[i], name, i)});
    }
    return files;
}

QString sheetName(const MapExport::Job &job)
{
    // Only the file name is written, so the map refers to the sheet that sits beside it.
    return QFileInfo(MapExport::besideOutput(job.output, Formats::SheetSuffix)).fileName();
}

// The cells of the map that block index holds, unturned, without the
// padding of the last screens.
QRect blockArea(const MapExport::Job &job, std::size_t index)
{
    // Screens are numbered across and then down: with 16 x 12 screens, 3 across and a cut at
    // (8,4), index 4 has its corner at (16,12), giving QRect(24,16,16,12) trimmed to the cut.
    const QRect whole(0, 0, job.cells.width, job.cells.height);
    const QRect cut = job.options.region.value_or(whole);
    if (!job.options.screens)
        return cut;
    const QSize screen = *job.options.screens;
    const int across = job.laid.screens.width();
    const QPoint corner(int(index) % across * screen.width(),
                        int(index) / across * screen.height());
    return QRect(cut.topLeft() + corner, screen).intersected(cut);
}

// Each block's game data for a Tiled map, or none without game data.
std::vector<std::optional<TiledGameData::Layers>> tiledGameData(const MapExport::Job &job)
{
    // One entry per block, all left empty when there is no game data.
    std::vector<std::optional<TiledGameData::Layers>> layers(job.laid.blocks.size());
    if (job.gameData.isEmpty())
        return layers;
    // turned is passed along so that the Tiled game data follows the same column order as the
    // cells.
    const bool turned = job.options.order == ExportOptions::Order::Columns;
    for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i] = TiledGameData::forTiled(job.gameData, QSize(job.cells.width, job.cells.height),
                                            blockArea(job, i), turned);
    return layers;
}

// Two things of one name would not assemble or compile.
std::optional<Failure> nameProblem(const SourceFormats::Data &data)
{
    // nameGivenTwice returns the repeated name, or an empty array when every name is distinct.
    const QByteArray twice = SourceFormats::nameGivenTwice(data);
    if (twice.isEmpty())
        return std::nullopt;
    return Failure::saying(QStringLiteral("the export would name two things %1: rename a flag or a "
                                          "kind, or give another --symbol")
                               .arg(QString::fromUtf8(twice)));
}

} // namespace

Written csv(const MapExport::Job &job)
{
    // CSV has no name or sheet, so the name and index go unused.
    return eachScreen(job, [](const MapCells &block, const QString &, std::size_t) {
        return CsvFormat::write(block);
    });
}

Written tmx(const MapExport::Job &job)
{
    const QString sheet = sheetName(job);
    const auto gameData = tiledGameData(job);
    return eachScreen(job, [&](const MapCells &block, const QString &name, std::size_t i) {
        // A null pointer tells the writer that this block has no game data.
        return TmxFormat::write(block, name, sheet, gameData[i] ? &*gameData[i] : nullptr);
    });
}

Written tmj(const MapExport::Job &job)
{
    const QString sheet = sheetName(job);
    const auto gameData = tiledGameData(job);
    return eachScreen(job, [&](const MapCells &block, const QString &name, std::size_t i) {
        return TmjFormat::write(block, name, sheet, gameData[i] ? &*gameData[i] : nullptr);
    });
}

// The blocks of job.data, packed when --rle is set, are joined into one file even when there are
// screens.
Written bin(const MapExport::Job &job)
{
    QByteArray all;
    for (const QByteArray &block : job.data.blocks)
        all += block;
    return std::vector<MapExport::File>{{job.output, all}};
}

Written assembler(const MapExport::Job &job)
{
    // A name clash is reported before any dialect problem.
    if (const std::optional<Failure> problem = nameProblem(job.data))
        return *problem;
    if (const QString problem = AssemblerDialects::problemWith(job.data, job.options.dialect);
        !problem.isEmpty())
        return Failure::usage(problem);
    return std::vector<MapExport::File>{
        {job.output, AssemblerDialects::write(job.data, job.options.dialect)}};
}

Written c(const MapExport::Job &job)
{
    if (const std::optional<Failure> problem = nameProblem(job.data))
        return *problem;
    SourceFormats::CSource source = SourceFormats::writeC(job.data);
    std::vector<MapExport::File> files{{job.output, std::move(source.source)}};
    // The header is written beside the output only when writing to a file; with standard output
    // only the source is written.
    if (job.output != CommandLine::StandardOutput)
        files.push_back(
            {MapExport::besideOutput(job.output, Formats::HeaderSuffix), std::move(source.header)});
    return files;
}

} // namespace ExportWriters

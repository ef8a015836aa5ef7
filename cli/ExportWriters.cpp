// SPDX-License-Identifier: MIT
#include "cli/ExportWriters.h"

#include "cli/AssemblerDialects.h"
#include "cli/CommandLine.h"
#include "cli/CsvFormat.h"
#include "cli/Formats.h"
#include "cli/RunLength.h"
#include "cli/SourceFormats.h"
#include "cli/SymbolNames.h"
#include "cli/TmjFormat.h"
#include "cli/TmxFormat.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace ExportWriters {

namespace {

// output with "_N" before its extension.
QString numbered(const QString &output, std::size_t index)
{
    const QFileInfo info(output);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('_') + QString::number(index) +
                               QLatin1Char('.') + info.suffix());
}

// Each block written by write(block, name) to a file of its own with
// screens, else the one block to the output.
template <typename Write> Written eachScreen(const MapExport::Job &job, const Write &write)
{
    const bool several = job.options.screens.has_value();
    std::vector<MapExport::File> files;
    for (std::size_t i = 0; i < job.laid.blocks.size(); ++i) {
        const QString path = several ? numbered(job.output, i) : job.output;
        const QString name =
            several ? QStringLiteral("%1_%2").arg(job.mapName).arg(i) : job.mapName;
        files.push_back({path, write(job.laid.blocks[i], name)});
    }
    return files;
}

QString sheetName(const MapExport::Job &job)
{
    return QFileInfo(MapExport::besideOutput(job.output, Formats::SheetSuffix)).fileName();
}

QString summary(const MapExport::Job &job)
{
    const ExportOptions &options = job.options;
    QStringList parts;
    parts.append(QStringLiteral("%1 x %2 tiles").arg(job.cells.width).arg(job.cells.height));
    if (options.region)
        parts.last() += QStringLiteral(", region %1,%2 of %3 x %4")
                            .arg(options.region->x())
                            .arg(options.region->y())
                            .arg(options.region->width())
                            .arg(options.region->height());
    parts.append(QStringLiteral("one byte a tile"));
    parts.append(options.order == ExportOptions::Order::Columns ? QStringLiteral("column by column")
                                                                : QStringLiteral("row by row"));
    if (options.screens)
        parts.append(QStringLiteral("in %1 screens of %2 x %3 (%4 across, %5 down)")
                         .arg(job.laid.blocks.size())
                         .arg(options.screens->width())
                         .arg(options.screens->height())
                         .arg(job.laid.screens.width())
                         .arg(job.laid.screens.height()));
    if (options.offset != 0)
        parts.append(QStringLiteral("tile numbers %1%2%3")
                         .arg(options.offset > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                         .arg(std::abs(options.offset))
                         .arg(options.wrap ? QStringLiteral(" modulo 256") : QString()));
    if (options.rle)
        parts.append(QStringLiteral("run-length packed"));
    return parts.join(QStringLiteral(", "));
}

QByteArray bytesOf(const MapCells &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.cells.data()),
                      static_cast<qsizetype>(block.cells.size()));
}

} // namespace

SourceFormats::Data sourceData(const MapExport::Job &job)
{
    const ExportOptions &options = job.options;
    SourceFormats::Data data;
    data.mapName = job.mapName;
    data.summary = summary(job);
    data.symbol =
        (options.symbol.isEmpty() ? SymbolNames::fromFileName(job.mapName) : options.symbol)
            .toUtf8();
    const MapCells &first = job.laid.blocks.front();
    const bool turned = options.order == ExportOptions::Order::Columns;
    data.blockCells = turned ? QSize(first.height, first.width) : QSize(first.width, first.height);
    data.split = options.screens.has_value();
    data.screens = job.laid.screens;
    data.lineLength = first.width;
    data.packed = options.rle;
    for (const MapCells &block : job.laid.blocks)
        data.blocks.push_back(options.rle ? RunLength::pack(bytesOf(block)) : bytesOf(block));
    return data;
}

Written csv(const MapExport::Job &job)
{
    return eachScreen(
        job, [](const MapCells &block, const QString &) { return CsvFormat::write(block); });
}

Written tmx(const MapExport::Job &job)
{
    const QString sheet = sheetName(job);
    return eachScreen(job, [&](const MapCells &block, const QString &name) {
        return TmxFormat::write(block, name, sheet);
    });
}

Written tmj(const MapExport::Job &job)
{
    const QString sheet = sheetName(job);
    return eachScreen(job, [&](const MapCells &block, const QString &name) {
        return TmjFormat::write(block, name, sheet);
    });
}

Written bin(const MapExport::Job &job)
{
    QByteArray all;
    for (const QByteArray &block : sourceData(job).blocks)
        all += block;
    return std::vector<MapExport::File>{{job.output, all}};
}

Written assembler(const MapExport::Job &job)
{
    const SourceFormats::Data data = sourceData(job);
    if (const QString problem = AssemblerDialects::problemWith(data, job.options.dialect);
        !problem.isEmpty())
        return Failure::usage(problem);
    return std::vector<MapExport::File>{
        {job.output, AssemblerDialects::write(data, job.options.dialect)}};
}

Written c(const MapExport::Job &job)
{
    SourceFormats::CSource source = SourceFormats::writeC(sourceData(job));
    std::vector<MapExport::File> files{{job.output, std::move(source.source)}};
    if (job.output != CommandLine::StandardOutput)
        files.push_back(
            {MapExport::besideOutput(job.output, Formats::HeaderSuffix), std::move(source.header)});
    return files;
}

} // namespace ExportWriters

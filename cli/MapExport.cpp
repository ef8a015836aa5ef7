// SPDX-License-Identifier: MIT
#include "cli/MapExport.h"

#include "cli/CommandLine.h"
#include "cli/Formats.h"
#include "cli/TiledGameData.h"

#include <QDir>
#include <QFileInfo>

namespace MapExport {

QString besideOutput(const QString &output, const QString &suffix)
{
    const QFileInfo target(output);
    return target.dir().filePath(target.completeBaseName() + suffix);
}

QStringList namedPaths(const Formats::Format &format, const ExportOptions &options,
                       const QString &output)
{
    if (output == CommandLine::StandardOutput)
        return {};
    QStringList paths;
    if (!(format.screenFiles && options.screens.has_value()))
        paths.append(output);
    for (const Formats::SideFile &side : format.sideFiles)
        paths.append(besideOutput(output, side.suffix));
    return paths;
}

Outcome<Files> build(const MapCells &cells, const QString &format, const ExportOptions &options,
                     const QString &mapName, const QString &output, const GameData *gameData)
{
    const Outcome<MapLayout::Blocks> layout = MapLayout::lay(cells, options);
    if (!layout.succeeded())
        return layout.failure();
    const MapLayout::Blocks &laid = layout.value();
    const Formats::Format &writer = *Formats::exported(format);
    // A map without game data exports as it always has.
    if (!writer.carriesGameData || (gameData && gameData->isEmpty()))
        gameData = nullptr;
    Outcome<std::vector<File>> written =
        writer.write({cells, laid, options, mapName, output, gameData});
    if (!written.succeeded())
        return written.failure();
    Files files{std::move(written.value()), {}, {}};
    if (laid.padded != laid.cut)
        files.warning = QStringLiteral("%1 x %2 cells do not divide into screens of %3 x %4: "
                                       "padded with tile 0 to %5 x %6")
                            .arg(laid.cut.width())
                            .arg(laid.cut.height())
                            .arg(options.screens->width())
                            .arg(options.screens->height())
                            .arg(laid.padded.width())
                            .arg(laid.padded.height());
    if (gameData)
        files.gameDataWarning =
            TiledGameData::hiddenWarning(*gameData, QSize(cells.width, cells.height));
    return files;
}

} // namespace MapExport

// SPDX-License-Identifier: MIT
#include "cli/MapExport.h"

#include "cli/CommandLine.h"
#include "cli/Formats.h"
#include "cli/SymbolNames.h"
#include "cli/TiledGameData.h"

#include <QDir>
#include <QFileInfo>

namespace MapExport {

QString besideOutput(const QString &output, const QString &suffix)
{
    // completeBaseName drops only the last extension, so output "maps/level.one.bin" with suffix
    // "_x.inc" gives "maps/level.one_x.inc" in the same folder.
    const QFileInfo target(output);
    return target.dir().filePath(target.completeBaseName() + suffix);
}

QStringList namedPaths(const Formats::Format &format, const ExportOptions &options,
                       const QString &output)
{
    // Standard output is no file, so no side files are named for it either.
    if (output == CommandLine::StandardOutput)
        return {};
    QStringList paths;
    // A format that writes screen files replaces output with numbered screen files when screens
    // are asked for, and their count depends on the map's size, so output itself is left out here.
    if (!(format.screenFiles && options.screens.has_value()))
        paths.append(output);
    for (const Formats::SideFile &side : format.sideFiles)
        paths.append(besideOutput(output, side.suffix));
    return paths;
}

Outcome<Files> build(const MapCells &cells, const QString &format, const ExportOptions &options,
                     const QString &mapName, const QString &output, const GameData &gameData)
{
    // format must be a name export takes: both lookups are dereferenced without a check.
    const Formats::Format &writer = *Formats::exported(format);
    const Formats::DataKind &kind = *Formats::dataKind(options.data);
    // Only the formats that name their data need the map's symbol, which
    // takes a look through every toolchain's reserved names.
    QByteArray symbol;
    if (writer.takes(Formats::Option::Symbol))
        symbol = (options.symbol.isEmpty() ? SymbolNames::fromFileName(mapName) : options.symbol)
                     .toUtf8();
    // The data's label is the symbol followed by the data kind's own suffix.
    const Outcome<Laid> laid =
        kind.lay({cells, gameData, options, mapName, symbol, symbol + kind.suffix.toUtf8()});
    if (!laid.succeeded())
        return laid.failure();
    const Laid &data = laid.value();
    Outcome<std::vector<File>> written =
        writer.write({cells, data.grid, options, mapName, output, data.data, gameData});
    if (!written.succeeded())
        return written.failure();
    Files files{std::move(written.value()), data.warning, {}};
    // The hidden game data warning is checked only for formats that carry game data, against the
    // map's size in cells.
    if (writer.carriesGameData)
        files.gameDataWarning =
            TiledGameData::hiddenWarning(gameData, QSize(cells.width, cells.height));
    return files;
}

} // namespace MapExport

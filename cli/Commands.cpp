// SPDX-License-Identifier: MIT
#include "cli/Commands.h"

#include "cli/Cartridge.h"
#include "cli/CommandLine.h"
#include "cli/ExportData.h"
#include "cli/MapGameData.h"
#include "cli/Inflate.h"
#include "cli/InputFile.h"
#include "cli/LoadedMap.h"
#include "cli/MachineExport.h"
#include "cli/MapExport.h"
#include "cli/MapFileCheck.h"
#include "cli/OutputPaths.h"
#include "cli/SymbolNames.h"
#include "cli/TileSheet.h"
#include "core/files/AtomicFile.h"
#include "core/gamedata/GameDataFile.h"
#include "core/machine/Conversion.h"
#include "core/tiles/SheetFile.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapFileIO.h"

#include <QFileInfo>

#include <algorithm>
#include <bitset>
#include <cstring>

namespace Commands {

namespace {

// The first bytes of every gzip stream.
constexpr QByteArrayView GzipMagic = "\x1f\x8b";

// A map 255 or 256 columns wide can only be stored with the width byte 255,
// which makes it the whole grid.
QStringList sizeWarnings(const QString &input, const MapCells &cells)
{
    // Returns nothing when MapShape::readsBackAs says a map file gives this width and height back
    // as they are, and one warning otherwise. The multi-argument arg() fills every marker in one
    // pass, so a "%" in the input name is not taken for a marker.
    if (MapShape::readsBackAs({cells.width, cells.height}))
        return {};
    return {QStringLiteral("%1: warning: %2 x %3 tiles read; a map file keeps a map %2 columns "
                           "wide only as the whole %4 x %5 grid, so the map is %4 x %5 tiles, "
                           "the cells not read being tile 0")
                .arg(input, QString::number(cells.width), QString::number(cells.height),
                     QString::number(Tiles::GridColumns), QString::number(Tiles::GridRows))};
}

// The failure is tied to the file that could not be written, and its text starts with "cannot
// write:" followed by the reason the writer gave.
Failure cannotWrite(const QString &fileName, const QString &reason)
{
    return Failure::of(fileName, QStringLiteral("cannot write: %1").arg(reason));
}

// completeBaseName drops only the last suffix, so "maps/level.one.map" gives "level.one".
QString mapName(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

// Shows the bytes in front of the grid as two-digit upper-case hex. A file shorter than
// MapFile::GridOffset shows "--" for each missing position, so a two-byte file reads "0A FF -- …".
QString hexBytes(const QByteArray &bytes)
{
    QStringList parts;
    // The cast to std::uint8_t matters: a byte such as 0xFF held in a signed char would otherwise
    // print as a negative number, not "FF".
    for (int i = 0; i < MapFile::GridOffset; ++i)
        parts.append(i < bytes.size()
                         ? QStringLiteral("%1")
                               .arg(static_cast<std::uint8_t>(bytes[i]), 2, 16, QLatin1Char('0'))
                               .toUpper()
                         : QStringLiteral("--"));
    return parts.join(QLatin1Char(' '));
}

// What the width byte 255 means, which the size alone does not show.
QString sizeNote(const QByteArray &bytes)
{
    // Decodes the header and compares the width byte itself. The decoded width alone cannot tell a
    // grid that is 255 wide from one stored with the full-width byte.
    return MapFile::decode(bytes).widthByte == MapFile::FullWidthByte
               ? QStringLiteral(" (width byte 255: the whole grid)")
               : QString();
}

QString loadingNote(const LoadedMap &map)
{
    // MapFileCheck::loadChanges lists what the editor would alter on loading this file, given its
    // bytes and real size. An empty list means the file loads as it stands.
    const QStringList changes = MapFileCheck::loadChanges(map.bytes(), map.fileSize());
    if (changes.isEmpty())
        return QStringLiteral("loads in the editor unchanged");
    return QStringLiteral("the editor loads it changed: %1")
        .arg(changes.join(QStringLiteral(", ")));
}

// "1 object", "2 objects".
QString counted(qsizetype count, const QString &one, const QString &many)
{
    // Only a count of exactly 1 takes the singular, so zero reads "0 objects".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// Lines that tell what game data the map has, when it has any: how many
// tiles have flags and how many objects there are of each kind.
QString gameDataLines(const QString &name, const LoadedMap &map)
{
    // With no game data the info report stays a single line.
    const GameData &data = map.gameData();
    if (data.isEmpty())
        return {};
    // The map's area in pixels from the origin. QRect's right and bottom edges are one pixel
    // inside, so an object at exactly width × TileSize is counted as outside and hidden.
    const QRect shown(QPoint(0, 0), QSize(map.width(), map.height()) * Tiles::TileSize);
    const auto hidden =
        std::count_if(data.objects.begin(), data.objects.end(),
                      [&](const MapObject &o) { return !shown.contains(o.position); });
    const QString object = QStringLiteral("object");
    const QString objects = QStringLiteral("objects");
    QString text = name + QStringLiteral(": game data: %1 with flags; %2")
                              .arg(counted(data.flaggedTileCount(), QStringLiteral("tile"),
                                           QStringLiteral("tiles")),
                                   counted(qsizetype(data.objects.size()), object, objects));
    if (hidden > 0)
        text += QStringLiteral(" (%1 outside the map, hidden)").arg(hidden);
    text += QLatin1Char('\n');
    // One line per declared kind, counting objects by kind id. A kind with no objects still gets a
    // line with "0 objects", and an object whose kind is not declared appears only in the total.
    for (const ObjectKind &kind : data.kinds) {
        const auto count = std::count_if(data.objects.begin(), data.objects.end(),
                                         [&](const MapObject &o) { return o.kind == kind.id; });
        text += name + QStringLiteral(": kind %1 %2: %3\n")
                           .arg(kind.id)
                           .arg(kind.name, counted(count, object, objects));
    }
    return text;
}

Report info(LoadedMap &map, const Shared &shared, const QString &input)
{
    // Loads with an empty sheet, because the info report reads cells and bytes but draws nothing.
    // A load failure is returned as it is.
    if (const Outcome<> loaded = map.load(input, QImage(), shared.request.lenient);
        !loaded.succeeded())
        return loaded.failure();
    const MapCells cells = map.cells();
    // One bit per tile number seen, so used.count() gives the number of distinct tiles however
    // often each one repeats.
    std::bitset<Tiles::TileCount> used;
    for (const std::uint8_t tile : cells.cells)
        used.set(tile);
    // The name goes in front, not through arg(), so a "%" in it is never
    // taken for a marker.
    const QString line =
        InputFile::nameOf(input) +
        QStringLiteral(": bytes %1; size %2 x %3 tiles%4; canvas %5 x %6 pixels; distinct tiles "
                       "%7; file %8 bytes; %9")
            .arg(hexBytes(map.bytes()))
            .arg(map.width())
            .arg(map.height())
            .arg(sizeNote(map.bytes()))
            .arg(map.canvasSize().width())
            .arg(map.canvasSize().height())
            .arg(used.count())
            .arg(map.fileSize())
            .arg(loadingNote(map));
    // The summary line comes first, then any game data lines, and there are no warnings.
    return Output{
        (line + QLatin1Char('\n') + gameDataLines(InputFile::nameOf(input), map)).toUtf8(), {}};
}

// The tiles of the map's cells converted for the request's machine, or
// why they do not fit.
Outcome<Machine::Conversion> convertFor(const Shared &shared, const std::array<bool, 256> &used,
                                        const QString &input)
{
    // Converts only the tiles flagged in used, with --fit deciding whether close patterns and
    // palettes may be merged. When no conversion comes back, the converter's own message is
    // followed by the --fit hint and tied to the input's name.
    const Machine::Result result =
        Machine::convert(shared.sheet, used, *shared.request.machine, {shared.request.fit});
    if (!result.conversion)
        return Failure::of(InputFile::nameOf(input),
                           result.failure + QLatin1Char('\n') +
                               QStringLiteral("(--fit merges the closest patterns and palettes "
                                              "until they fit)"));
    return *result.conversion;
}

QString reportLine(const QString &input, const Machine::Conversion &conversion)
{
    // The name is joined in front rather than passed through arg(), as in info.
    return InputFile::nameOf(input) + QStringLiteral(": ") + MachineExport::report(conversion) +
           QLatin1Char('\n');
}

// The map's own cells as the machine shows them, each pixel the number of
// its colour.
QImage machinePicture(const MapModel &map, const Machine::Conversion &conversion)
{
    // The machine's sheet supplies both the pixels and the colour table, so the picture's indices
    // keep the same colours.
    const QImage sheet = Machine::shownSheet(conversion);
    const QRect cells = map.shownCells();
    QImage picture(cells.size() * Tiles::TileSize, QImage::Format_Indexed8);
    picture.setColorTable(sheet.colorTable());
    for (int row = 0; row < cells.height(); ++row)
        for (int column = 0; column < cells.width(); ++column) {
            // Each cell copies TileSize rows of TileSize bytes from its tile's place on the sheet.
            // The copy counts one byte per pixel, which matches the Indexed8 picture: the cell at
            // column 2, row 1 lands at pixel (2 × TileSize, TileSize).
            const QPoint from = Tiles::sheetOrigin(map.cell(column, row));
            for (int y = 0; y < Tiles::TileSize; ++y)
                std::memcpy(picture.scanLine(row * Tiles::TileSize + y) + column * Tiles::TileSize,
                            sheet.constScanLine(from.y() + y) + from.x(), Tiles::TileSize);
        }
    return picture;
}

Report renderMachine(const LoadedMap &map, const Shared &shared, const QString &input,
                     const QString &output)
{
    // Here the used tiles come from Machine::usedTiles on the map model, while exportMachine flags
    // them from the cells.
    const Outcome<Machine::Conversion> conversion =
        convertFor(shared, Machine::usedTiles(map.map()), input);
    if (!conversion.succeeded())
        return conversion.failure();
    const FileResult written =
        shared.request.format->drawMachine(machinePicture(map.map(), conversion.value()), output);
    if (!written.succeeded())
        return cannotWrite(output, written.reason());
    Output result;
    // The conversion report is printed only with --fit, when merging may have changed tiles;
    // otherwise rendering prints nothing.
    if (shared.request.fit)
        result.out = reportLine(input, conversion.value()).toUtf8();
    return result;
}

Report render(LoadedMap &map, const Shared &shared, const QString &input, const QString &output)
{
    // Loading comes first, then the check that the output replaces no input, then the folder. That
    // order means a refused output never creates a folder.
    if (const Outcome<> loaded = map.load(input, shared.sheet, shared.request.lenient);
        !loaded.succeeded())
        return loaded.failure();
    if (const Outcome<> allowed = shared.inputs.allowWrites({output}); !allowed.succeeded())
        return allowed.failure();
    if (const Outcome<> folder = OutputPaths::makeFolderFor(output); !folder.succeeded())
        return folder.failure();
    if (shared.request.machine)
        return renderMachine(map, shared, input, output);
    // The ordinary picture is drawn at the requested zoom through the chosen format.
    const std::unique_ptr<Surface> picture = map.picture();
    const FileResult written =
        shared.request.format->drawPicture(*picture, shared.request.zoom, output);
    if (!written.succeeded())
        return cannotWrite(output, written.reason());
    return {};
}

Report writeFile(const Shared &shared, const QString &output, const QByteArray &bytes)
{
    // The output name "-" hands the bytes back as the report's output, with no write check or
    // folder, because no file is touched.
    if (output == CommandLine::StandardOutput)
        return Output{bytes, {}};
    if (const Outcome<> allowed = shared.inputs.allowWrites({output}); !allowed.succeeded())
        return allowed.failure();
    if (const Outcome<> folder = OutputPaths::makeFolderFor(output); !folder.succeeded())
        return folder.failure();
    const FileResult saved = MapFile::save(output, bytes);
    if (!saved.succeeded())
        return cannotWrite(output, saved.reason());
    return {};
}

// The map file and its game data beside it, both or neither
// (MapGameData::contents).
Report writeWithGameData(const Shared &shared, const QString &output, const QByteArray &mapBytes,
                         const GameData &data)
{
    // An empty list means there is no game data file to write beside the map, so the map is
    // written alone through writeFile.
    std::vector<AtomicFile::Content> contents = MapGameData::contents(output, data);
    if (contents.empty())
        return writeFile(shared, output, mapBytes);
    // The map joins the game data files in one set for AtomicFile::writeAll, so every path is
    // checked and the whole set is written together.
    contents.emplace_back(output, mapBytes);
    QStringList paths;
    for (const AtomicFile::Content &content : contents)
        paths.append(content.path);
    if (const Outcome<> allowed = shared.inputs.allowWrites(paths); !allowed.succeeded())
        return allowed.failure();
    // Only the output's folder is made here, whereas writeExport makes one for each path.
    if (const Outcome<> folder = OutputPaths::makeFolderFor(output); !folder.succeeded())
        return folder.failure();
    if (const FileResult written = AtomicFile::writeAll(contents); !written.succeeded())
        return cannotWrite(written.fileName(), written.reason());
    return {};
}

// The files of one export, and the tile sheet beside them for a format that
// writes it. Standard output takes the one file of its export; files on
// disk are written as one set, so a failure leaves none of them changed.
Report writeExport(const LoadedMap &map, const Shared &shared, const MapExport::Files &files,
                   const QString &input, const QString &output)
{
    Output result;
    // The export warning and the game data warning each become a line prefixed with the input's
    // name, and an empty one is skipped.
    for (const QString &warning : {files.warning, files.gameDataWarning})
        if (!warning.isEmpty())
            result.warnings.append(
                QStringLiteral("%1: warning: %2").arg(InputFile::nameOf(input), warning));
    std::vector<AtomicFile::Content> contents;
    // Every file addressed to "-" is appended to standard output in order; only the others go to
    // disk.
    for (const MapExport::File &file : files.files) {
        if (file.path == CommandLine::StandardOutput)
            result.out += file.bytes;
        else
            contents.emplace_back(file.path, file.bytes);
    }
    // The tile sheet is added only for exports without --machine. Its path comes from the output
    // and the side file's suffix, and that path is passed to SheetFile::content along with the
    // image.
    for (const Formats::SideFile &side : shared.request.format->sideFiles)
        if (side.tileSheet && !shared.request.machine) {
            const QString sheetPath = MapExport::besideOutput(output, side.suffix);
            contents.emplace_back(sheetPath,
                                  SheetFile::content(map.map().sheet().image(), sheetPath));
        }
    QStringList paths;
    for (const AtomicFile::Content &content : contents)
        paths.append(content.path);
    if (const Outcome<> allowed = shared.inputs.allowWrites(paths); !allowed.succeeded())
        return allowed.failure();
    // Every path gets its folder made, since the files of one export need not share one. A failure
    // here stops before anything is written.
    for (const QString &path : std::as_const(paths))
        if (const Outcome<> folder = OutputPaths::makeFolderFor(path); !folder.succeeded())
            return folder.failure();
    if (const FileResult written = AtomicFile::writeAll(contents); !written.succeeded())
        return cannotWrite(written.fileName(), written.reason());
    // Standard output and warnings are returned only once the disk files are written.
    return result;
}

// export --machine: the machine's data and the map's cells laid out, the
// report also on standard output.
Report exportMachine(const LoadedMap &map, const Shared &shared, const QString &input,
                     const QString &output)
{
    const MapCells cells = map.cells();
    // 256 flags, one for each value a std::uint8_t cell can hold, so every tile indexes in range.
    std::array<bool, 256> used{};
    for (const std::uint8_t tile : cells.cells)
        used[tile] = true;
    const Outcome<Machine::Conversion> conversion = convertFor(shared, used, input);
    if (!conversion.succeeded())
        return conversion.failure();
    const ExportOptions &options = shared.request.exportOptions;
    const QString name = mapName(input);
    // An empty --symbol falls back to a name made from the map's file name.
    const QByteArray symbol =
        (options.symbol.isEmpty() ? SymbolNames::fromFileName(name) : options.symbol).toUtf8();
    // The cells and game data are laid out first, and a failure there is tied to the input's name.
    const Outcome<MapExport::Laid> laid =
        ExportData::cells({cells, map.gameData(), options, name, symbol, symbol});
    if (!laid.succeeded())
        return laid.failure().in(InputFile::nameOf(input));
    // The job carries the laid-out grid and data together with the cells, the options, the name
    // and the output.
    const MapExport::Job job{cells,  laid.value().grid, options,         name,
                             output, laid.value().data, map.gameData()};
    const Outcome<std::vector<MapExport::File>> files =
        shared.request.format->writeMachine({conversion.value(), job});
    if (!files.succeeded())
        return files.failure().in(InputFile::nameOf(input));
    // The machine's files come with no warnings. On success the report line becomes standard
    // output.
    Report report = writeExport(map, shared, {files.value(), {}, {}}, input, output);
    if (report.succeeded())
        report.value().out = reportLine(input, conversion.value()).toUtf8();
    return report;
}

Report exportMap(LoadedMap &map, const Shared &shared, const QString &input, const QString &output)
{
    if (const Outcome<> loaded = map.load(input, shared.sheet, shared.request.lenient);
        !loaded.succeeded())
        return loaded.failure();
    // With --machine the export goes through the machine conversion; otherwise the named format
    // builds the files straight from the cells.
    if (shared.request.machine)
        return exportMachine(map, shared, input, output);
    const Outcome<MapExport::Files> files =
        MapExport::build(map.cells(), shared.request.format->name, shared.request.exportOptions,
                         mapName(input), output, map.gameData());
    if (!files.succeeded())
        return files.failure().in(InputFile::nameOf(input));
    return writeExport(map, shared, files.value(), input, output);
}

// rom: the machine's player with the map and its converted tiles; a map
// whose tiles do not fit writes nothing.
Report rom(LoadedMap &map, const Shared &shared, const QString &input, const QString &output)
{
    // The origin is checked against the map before any conversion, so an origin outside the map
    // fails with nothing converted or written.
    if (const Outcome<> loaded = map.load(input, shared.sheet, shared.request.lenient);
        !loaded.succeeded())
        return loaded.failure();
    const QPoint origin = shared.request.origin;
    if (const Outcome<> inside = Cartridge::checkOrigin(map.map(), origin); !inside.succeeded())
        return inside.failure().in(InputFile::nameOf(input));
    // Only the tiles shown from the origin on the machine are converted, so tiles outside that
    // view cannot make the conversion fail.
    const Outcome<Machine::Conversion> conversion = convertFor(
        shared, Cartridge::shownTiles(map.map(), origin, *shared.request.machine), input);
    if (!conversion.succeeded())
        return conversion.failure();
    // writeFile is used, so "-" puts the cartridge bytes on standard output.
    Report report =
        writeFile(shared, output, Cartridge::build(map.map(), origin, conversion.value()));
    if (report.succeeded() && shared.request.fit)
        report.value().out = reportLine(input, conversion.value()).toUtf8();
    return report;
}

Report importMap(const Shared &shared, const QString &input, const QString &output)
{
    const QString name = InputFile::nameOf(input);
    // The input is read whole first, so the gzip check below can look at its opening bytes.
    Outcome<QByteArray> text = InputFile::read(input);
    if (!text.succeeded())
        return text.failure();
    // A .tmx.gz, or any input packed with gzip, is read unpacked.
    if (text.value().startsWith(GzipMagic)) {
        // Unpacking stops at InputFile::MaxBytes, the same limit the read uses, and a failure is
        // tied to the input's name.
        text = Inflate::unpackUpTo(text.value(), Inflate::Wrapper::Gzip, InputFile::MaxBytes);
        if (!text.succeeded())
            return text.failure().in(name);
    }
    // The format is either the one given or the one the input's extension names, with a .gz looked
    // through.
    const Outcome<ImportedMap> imported =
        CommandLine::importFormatOf(shared.request.format, input)
            ->read(text.value(), {shared.request.layer, shared.request.objects});
    if (!imported.succeeded())
        return imported.failure().in(name);
    const ImportedMap &read = imported.value();
    // The cells read are turned into the bytes of a map file.
    const QByteArray mapBytes = LoadedMap::fileFor(read.cells);
    // Standard input and output carry cells only.
    const bool withData =
        read.gameData && input != InputFile::StandardInput && output != CommandLine::StandardOutput;
    Report report = withData ? writeWithGameData(shared, output, mapBytes, *read.gameData)
                             : writeFile(shared, output, mapBytes);
    // Warnings are added only when the write succeeds: the format's own warnings first, then the
    // size warning.
    if (report.succeeded()) {
        for (const QString &warning : read.warnings)
            report.value().warnings.append(QStringLiteral("%1: warning: %2").arg(name, warning));
        report.value().warnings += sizeWarnings(name, read.cells);
    }
    return report;
}

// The files a request reads: its inputs, the game data beside the maps
// and the --tiles sheet.
QStringList inputsOf(const Request &request)
{
    // The --tiles sheet counts as an input so that no output can replace it.
    QStringList files = request.inputs + QStringList{request.tiles};
    // Import is left out because its inputs are not maps with game data beside them.
    if (request.command != Request::Command::Import)
        for (const QString &input : request.inputs)
            if (input != InputFile::StandardInput)
                files.append(GameDataFile::pathBeside(input));
    return files;
}

// The files written for an input's output whose names are known before
// the input is read.
QStringList namedPaths(const Request &request, const QString &output)
{
    // Every command but export writes just the named output; an export asks the machine or the
    // format for the names it knows in advance.
    if (request.command != Request::Command::Export)
        return {output};
    if (request.machine)
        return MachineExport::namedPaths(request.format->name, *request.machine, output);
    return MapExport::namedPaths(*request.format, request.exportOptions, output);
}

} // namespace

// The list of files the request reads is built once here and checked again by each command before
// it writes.
Shared::Shared(const Request &request, QImage sheet)
    : request(request), sheet(std::move(sheet)), inputs(inputsOf(request))
{
}

Outcome<QImage> prepare(const Request &request)
{
    // No file is written while one of them would replace an input. What
    // each input writes is checked once more just before it is written,
    // the numbered screens too.
    const OutputPaths::InputFiles inputs(inputsOf(request));
    // Every output is checked before any input is read, so a clash stops the run before anything
    // is written.
    for (const QString &output : request.outputs)
        if (const Outcome<> allowed = inputs.allowWrites(namedPaths(request, output));
            !allowed.succeeded())
            return allowed.failure();
    // Info and import draw nothing, so they get an empty sheet.
    const bool draws = request.command == Request::Command::Render ||
                       request.command == Request::Command::Export ||
                       request.command == Request::Command::Rom;
    if (!draws)
        return QImage();
    // A sheet given with --tiles always takes precedence, and a failure to read it ends
    // preparation.
    if (!request.tiles.isEmpty())
        return TileSheet::read(request.tiles);
    // Only a picture and the exports that write the sheet beside them show
    // tiles: the other exports are the cells alone and need not decode the
    // built-in sheet.
    const bool showsTiles = request.command == Request::Command::Render || request.machine ||
                            request.format->writesTileSheet();
    // Exports that write only cells get an empty image, so the built-in sheet is never decoded for
    // them.
    return showsTiles ? TileSheet::builtIn() : QImage();
}

Report run(const Shared &shared, int index, LoadedMap &map)
{
    const Request &request = shared.request;
    // The index picks an input and the output at the same position in the lists. Info never looks
    // up an output.
    const QString &input = request.inputs.at(index);
    switch (request.command) {
    case Request::Command::Info:
        return info(map, shared, input);
    case Request::Command::Render:
        return render(map, shared, input, request.outputs.at(index));
    case Request::Command::Export:
        return exportMap(map, shared, input, request.outputs.at(index));
    case Request::Command::Import:
        return importMap(shared, input, request.outputs.at(index));
    case Request::Command::Rom:
        return rom(map, shared, input, request.outputs.at(index));
    }
    // Reached only by a command value outside the listed cases, which gets an empty report.
    return {};
}

} // namespace Commands

// SPDX-License-Identifier: MIT
#include "cli/TileCommands.h"

#include "cli/Formats.h"
#include "cli/MapGameData.h"
#include "cli/InputFile.h"
#include "cli/LoadedMap.h"
#include "cli/OutputPaths.h"
#include "cli/TileSheet.h"
#include "core/files/AtomicFile.h"
#include "core/gamedata/GameDataFile.h"
#include "core/tiles/PictureImport.h"
#include "core/tiles/PictureTiles.h"
#include "core/tiles/SheetFile.h"
#include "core/tiles/TileBudget.h"
#include "mapfile/MapFileFormat.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <iterator>

namespace TileCommands {

namespace {

// The three commands handled here; run returns std::nullopt for any other first positional
// argument, leaving it to the main parser.
const QString ImportPictureCommand = QStringLiteral("import-picture");
const QString TilesCommand = QStringLiteral("tiles");
const QString CompactCommand = QStringLiteral("compact");

// Every option is added for all three commands; run then refuses the ones a command does not take.
struct Options
{
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The map file to write."), QStringLiteral("MAP")};
    QCommandLineOption sheet{{QStringLiteral("s"), QStringLiteral("sheet")},
                             QStringLiteral("The tile sheet picture to write (.png or .bmp)."),
                             QStringLiteral("SHEET")};
    QCommandLineOption tiles{{QStringLiteral("t"), QStringLiteral("tiles")},
                             QStringLiteral("The map's tile sheet."), QStringLiteral("SHEET")};
    QCommandLineOption merge{{QStringLiteral("m"), QStringLiteral("merge")},
                             QStringLiteral("Merge similar tiles down to 256.")};
};

using Result = Outcome<QByteArray>;

Failure usageError(const QString &message)
{
    return Failure::usage(message);
}

Failure badInput(const QString &file, const QString &message)
{
    return Failure::of(file, message);
}

// The failure names the file that could not be written, with the write's reason after "cannot
// write: ".
Failure cannotWrite(const FileResult &result)
{
    return badInput(result.fileName(), QStringLiteral("cannot write: ") + result.reason());
}

bool namesPicture(const QString &path)
{
    // The sheet's format is chosen from its suffix, compared in lower case, so "SHEET.PNG" passes
    // the same as "sheet.png".
    return Formats::picture(QFileInfo(path).suffix().toLower()) != nullptr;
}

// Writes the map, its sheet and the files beside the map as one set: all
// or none.
Result writeMapAndSheet(const MapModel &map, const QString &mapPath, const QString &sheetPath,
                        std::vector<AtomicFile::Content> beside = {})
{
    // The map goes first and the sheet second; the files beside the map follow them in the same
    // set.
    const QByteArray mapBytes = MapFile::encode(map);
    std::vector<AtomicFile::Content> contents = {
        {mapPath, mapBytes}, {sheetPath, SheetFile::content(map.sheet().image(), sheetPath)}};
    std::move(beside.begin(), beside.end(), std::back_inserter(contents));
    const FileResult written = AtomicFile::writeAll(contents);
    if (!written.succeeded())
        return cannotWrite(written);
    // On success there is nothing to print.
    return QByteArray();
}

Result importPicture(const QString &input, const QString &mapPath, const QString &sheetPath,
                      bool merge)
{
    // The picture is cut into tiles and planned into a sheet; with no plan, the message gives the
    // cut's count of distinct tiles and points to --merge.
    const PictureImport::Picture picture = PictureImport::read(input);
    if (picture.status != PictureImport::Picture::Status::Loaded)
        return badInput(input, picture.problem());
    const PictureTiles::Cut cut = PictureTiles::cut(picture.image);
    const std::optional<PictureImport::Plan> plan = PictureImport::plan(cut, merge);
    if (!plan)
        return badInput(input,
                        PictureImport::TooManyTilesMessage.arg(cut.distinctCount()) +
                            QStringLiteral(" Give --merge to merge similar tiles."));
    MapModel map;
    map.load(plan->header(), plan->grid(), &plan->sheet);
    const Result written = writeMapAndSheet(map, mapPath, sheetPath);
    // Only a successful merged import has something to report: the input's name and the plan's
    // account of its merges. Otherwise the write's own result is passed on.
    if (!written.succeeded() || !plan->merged)
        return written;
    return QStringLiteral("%1: %2\n").arg(input, plan->mergedText()).toUtf8();
}

// "4-9, 12, 200-255": the tiles in runs.
QString runsOf(const std::vector<int> &tiles)
{
    // The tiles must be in ascending order, as listTiles gathers them. For example, {4, 5, 6, 9}
    // gives "4-6, 9". No tiles gives an empty string.
    QStringList runs;
    for (std::size_t i = 0; i < tiles.size();) {
        std::size_t end = i;
        // A run goes on while each next tile is one more than the last.
        while (end + 1 < tiles.size() && tiles[end + 1] == tiles[end] + 1)
            ++end;
        runs.append(end == i ? QString::number(tiles[i])
                             : QStringLiteral("%1-%2").arg(tiles[i]).arg(tiles[end]));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

Result listTiles(const QString &input, const QImage &sheet, bool sheetGiven)
{
    LoadedMap map;
    if (const Outcome<> loaded = map.load(input, sheet, false); !loaded.succeeded())
        return loaded.failure();
    // How often each tile is used in the map.
    const TileBudget::Counts counts = TileBudget::countUses(map.map());
    // With the sheet given, tiles that draw the same picture are named: one
    // of them would do.
    std::vector<int> firstWithPicture(Tiles::TileCount);
    if (sheetGiven) {
        const PictureTiles::Cut pictures = PictureTiles::cut(map.map().sheet().image());
        // For each distinct picture, the first tile that draws it, or -1 until one is seen.
        std::vector<int> first(std::size_t(pictures.distinctCount()), -1);
        for (int tile = 0; tile < Tiles::TileCount; ++tile) {
            // For example, if tiles 3 and 7 draw one picture, tile 3 finds -1 and records itself,
            // and tile 7 then finds 3 and is reported as a copy of tile 3.
            int &seen = first[std::size_t(pictures.cells[tile])];
            firstWithPicture[tile] = seen < 0 ? tile : seen;
            if (seen < 0)
                seen = tile;
        }
    } else {
        // Without a given sheet, each tile counts as its own first, so no tile is reported as a
        // copy.
        for (int tile = 0; tile < Tiles::TileCount; ++tile)
            firstWithPicture[tile] = tile;
    }

    const QRect cells = map.map().shownCells();
    QString text;
    std::vector<int> unused;
    // Used tiles are listed with their counts; unused ones are gathered in ascending order for
    // runsOf.
    for (int tile = 0; tile < Tiles::TileCount; ++tile) {
        if (counts[tile] == 0) {
            unused.push_back(tile);
            continue;
        }
        text += QStringLiteral("tile %1: %2").arg(tile).arg(counts[tile]);
        if (firstWithPicture[tile] != tile)
            text += QStringLiteral(" (the same picture as tile %1)").arg(firstWithPicture[tile]);
        text += QLatin1Char('\n');
    }
    // The head needs the count of unused tiles, so it is built after the loop but printed before
    // the list.
    const QString head = QStringLiteral("%1: %2 of %3 tiles used in %4 x %5 cells\n")
                             .arg(InputFile::nameOf(input))
                             .arg(Tiles::TileCount - int(unused.size()))
                             .arg(Tiles::TileCount)
                             .arg(cells.width())
                             .arg(cells.height());
    if (!unused.empty())
        text += QStringLiteral("unused: %1\n").arg(runsOf(unused));
    return (head + text).toUtf8();
}

Result compact(const QString &input, const QImage &sheet, const QString &mapPath,
               const QString &sheetPath)
{
    LoadedMap map;
    if (const Outcome<> loaded = map.load(input, sheet, false); !loaded.succeeded())
        return loaded.failure();
    // The same renumbering is applied to the map's cells and then to the tile attributes. Without
    // the second step, each flag would stay under a tile's old number and describe a different
    // tile.
    const TileBudget::Renumbering order = TileBudget::compactOrder(map.map());
    TileBudget::renumberMap(map.editableMap(), order);
    GameData &gameData = map.editableGameData();
    gameData.attributes = GameRules::renumbered(gameData.attributes, order);
    // The game data is written beside the new map path, in the same all-or-nothing set as the map
    // and its sheet.
    return writeMapAndSheet(map.map(), mapPath, sheetPath,
                            MapGameData::contents(mapPath, gameData));
}

} // namespace

std::optional<Result> run(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    // Short options may be run together: "-mo MAP" is read as -m and -o MAP.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions({options.output, options.sheet, options.tiles, options.merge});
    // Parsed first without knowing the command; what belongs to another
    // command is left to the main parser.
    parser.parse(arguments);
    const QStringList positional = parser.positionalArguments();
    // No command at all is not ours either.
    if (positional.isEmpty())
        return std::nullopt;
    const QString command = positional.first();
    if (command != ImportPictureCommand && command != TilesCommand && command != CompactCommand)
        return std::nullopt;
    // The main parser shows the help, which covers these commands too.
    if (arguments.contains(QStringLiteral("-h")) || arguments.contains(QStringLiteral("--help")))
        return std::nullopt;
    // Unknown options are an error only once the command is known to be one of these.
    if (!parser.unknownOptionNames().isEmpty())
        return usageError(parser.errorText());
    // The command must be followed by exactly one file.
    if (positional.size() != 2)
        return usageError(QStringLiteral("%1 takes one file").arg(command));
    const QString input = positional.at(1);
    const QString output = parser.value(options.output);
    const QString sheetOut = parser.value(options.sheet);
    const QString tiles = parser.value(options.tiles);

    // tiles only reads; import-picture and compact write a map and a sheet.
    const bool writes = command != TilesCommand;
    if (writes && (output.isEmpty() || sheetOut.isEmpty()))
        return usageError(QStringLiteral("%1 needs -o MAP and --sheet SHEET").arg(command));
    if (!writes && (parser.isSet(options.output) || parser.isSet(options.sheet)))
        return usageError(QStringLiteral("tiles takes no -o and no --sheet"));
    if (writes && !namesPicture(sheetOut))
        return usageError(QStringLiteral("cannot tell the picture format of '%1': name it %2")
                              .arg(sheetOut, Formats::pictureExtensions()));
    if (parser.isSet(options.merge) && command != ImportPictureCommand)
        return usageError(QStringLiteral("--merge belongs to import-picture"));
    if (command == ImportPictureCommand && parser.isSet(options.tiles))
        return usageError(QStringLiteral("import-picture makes its sheet; it takes no --tiles"));
    if (command == CompactCommand && tiles.isEmpty())
        return usageError(QStringLiteral("compact needs --tiles SHEET"));
    // Both paths are compared as absolute paths, so a relative and an absolute spelling of one
    // file are caught.
    if (writes && QFileInfo(output).absoluteFilePath() == QFileInfo(sheetOut).absoluteFilePath())
        return usageError(QStringLiteral("the map and the sheet would both be written to '%1'")
                              .arg(output));
    // compact also reads the game data beside the map and writes it beside
    // the new map.
    QStringList reads = {input, tiles};
    // The tiles entry in reads may be empty when --tiles is not given.
    QStringList written = {output, sheetOut};
    if (command == CompactCommand) {
        reads.append(GameDataFile::pathBeside(input));
        written.append(GameDataFile::pathBeside(output));
    }
    // OutputPaths judges the written paths against the read ones; its failure is returned as it
    // is.
    if (const Outcome<> allowed = OutputPaths::InputFiles(reads).allowWrites(written);
        !allowed.succeeded())
        return allowed.failure();

    // import-picture makes its own sheet, so it returns before any sheet is read.
    if (command == ImportPictureCommand)
        return importPicture(input, output, sheetOut, parser.isSet(options.merge));
    // The built-in sheet is used unless --tiles names one; a read failure ends the command.
    QImage sheet = TileSheet::builtIn();
    if (!tiles.isEmpty()) {
        Outcome<QImage> read = TileSheet::read(tiles);
        if (!read.succeeded())
            return read.failure();
        sheet = std::move(read.value());
    }
    if (command == TilesCommand)
        return listTiles(input, sheet, !tiles.isEmpty());
    return compact(input, sheet, output, sheetOut);
}

} // namespace TileCommands

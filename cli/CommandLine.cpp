// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include "AppInfo.h"
#include "cli/ExportArguments.h"
#include "cli/InputFile.h"
#include "cli/MachineExport.h"
#include "cli/OutputPaths.h"
#include "core/preview/MapPicture.h"
#include "core/render/TileGeometry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace CommandLine {

namespace {

// helpFrom puts this in place of the first line of Qt's help text, so the usage line names the
// program the same way however it was started.
const QString Usage = QStringLiteral("Usage: tesselwick-cli [options] command files...");

// Shown by --help under the usage line and before the options; parse answers with the help text
// instead of running a command.
const QString Description =
    QStringLiteral(R"(Map files of the Tesselwick tile map editor as data and pictures.

Commands:
  info MAP...
      For each map: its four leading bytes, the size the editor takes from
      them, the number of distinct tiles inside the map, the file's size and
      whether the editor loads it unchanged.
  render MAP... -o OUT [--tiles SHEET] [--zoom PERCENT]
      The map's picture as the editor draws it, scaled as its preview
      scales (0 < PERCENT <= 200), written as BMP or PNG by OUT's extension.
      With several maps OUT is a folder and each picture is named after its
      map.
  export MAP... --format csv|tmx|tmj|asm|c|bin [-o OUT] [layout options]
      The map's cells as CSV, as a Tiled map (TMX or JSON) with its tile
      sheet as a PNG picture beside it, as assembler data (--dialect,
      default ca65), as C (a .c file of const arrays and a .h file beside it
      with extern declarations and size macros) or as raw bytes to include
      as binary. A Tiled map carries the game data of MAP.gamedata beside
      the map: flags as boolean tile properties, objects as point objects
      of an object layer named objects.
      Without -o each file goes beside its map; -o - writes CSV, assembler,
      C (the .c file alone, no header) or bytes to standard output.
      Layout, for every format: --region, --order, --screens (one label or
      array per screen in reading order; csv, tmx and tmj write NAME_0,
      NAME_1, ... files; bin the screens one after another; cells that do
      not fill the last screens are padded with tile 0, with a warning),
      --offset (and --wrap); --rle packs each block of bin, asm or c (the
      scheme and its C and 6502 decoders: man tesselwick-cli).
      Labels and arrays are named after the map's file: letters, digits and
      underscores kept, anything else one underscore; a name that starts
      with a digit or underscore, or that a C library (C17, POSIX, cc65,
      SDCC) or an assembler keeps for itself gets the prefix map_.
      --symbol NAME sets it; screens add _0, _1, ...
      --data (asm, c, bin) exports the game data kept beside the map
      (NAME.gamedata) instead of the cells: attributes (each tile's byte of
      flags), cell-attributes (each cell's flags, laid out as the cells) or
      objects (a 16-bit count, then per object x, y in pixels as 16-bit
      words, its kind's id and property bytes; --region and --screens pick
      and cut them). Their files and labels end in _attributes,
      _cell_attributes or _objects; asm and c give the flags, the kinds' ids
      and record sizes as constants named after the map: level1_solid.
  render MAP... --machine nes|gb|msx -o OUT.png [--tiles SHEET] [--fit]
      The map as the machine shows it: an indexed PNG whose palette is the
      machine's colours in its own order, each pixel the number of the
      colour the machine shows there.
  export MAP... --machine nes|gb|msx --format bin|asm|c [-o FOLDER]
         [--dialect D] [--tiles SHEET] [--fit] [layout options]
      The machine's data for the tiles the map uses, in FOLDER, each file
      named after the map: patterns, palettes (MSX: colour table), the
      metatile table, NES attribute bytes of each 16 x 15 screen, the map's
      cells in the layout asked for, and a report (also on standard
      output). Tiles that do not fit the machine are an error naming them,
      unless --fit. Limits and colours: man tesselwick-cli.
  rom MAP... --machine nes|gb|msx -o OUT [--origin X,Y] [--tiles SHEET]
      [--fit]
      A cartridge (.nes, .gb, MSX .rom) that shows the map on the machine a
      screen at a time (NES 16 x 15 tiles, Game Boy 10 x 9, MSX 16 x 12),
      first the screen whose top-left cell is X,Y (default 0,0), moving a
      screen at a time with the direction pad (MSX: the cursor keys) up to
      the map's last screens; past the map's size it shows tile 0. Tiles
      that do not fit the machine are an error and nothing is written,
      unless --fit.
  import IN.csv|IN.tmx|IN.tmj... -o MAP [--layer NAME] [--objects NAME]
      A map file from CSV (separated by commas, semicolons or tabs; -1 is
      tile 0) or from a Tiled map (.tmx, .tmj, .json, also .gz): one tile
      layer, chosen by --layer when there are several, whose tiles come
      from one tileset of 16 x 16 tiles. A map 255 or 256 columns wide
      becomes the whole grid, with a warning. A Tiled map's boolean tile
      properties become the tiles' flags and the objects of one object
      layer (--objects, default the first) the map's objects, written to
      MAP's game data file beside it.
  import-picture PICTURE -o MAP --sheet SHEET [--merge]
      A map and its tile sheet (.png or .bmp, 512 x 128) from a PNG or BMP
      picture whose width and height are multiples of 16, at most
      4096 x 2048 and not 255 tiles wide: equal 16 x 16 tiles become one
      tile of the sheet, in the order they first appear. More than 256
      different tiles is an error unless --merge merges similar tiles down
      to 256 and reports the PSNR of the result against the picture.
  tiles MAP [--tiles SHEET]
      Each tile the map uses with its number of cells, then the unused
      tiles on one line. With SHEET, tiles that draw the same picture are
      named.
  compact MAP --tiles SHEET -o MAP2 --sheet SHEET2
      The used tiles moved to the front of the sheet in the order of their
      first use, and every cell of the map renumbered to match; the tiles'
      flags move with them, into the game data written beside MAP2.

A map file of any size but 32772 bytes is refused unless --lenient is
given. An input named - is read from standard input (the only input, with
-o). Missing output folders are made; no input is written over, whatever
name or link leads to it.

CSV and TMX hold only the map's own cells (its width x height): the header
bytes and the cells outside the map are not kept. An imported map gets the
header bytes FE 4F and tile 0 outside the map.

Exit status: 0 on success; 1 on bad input (a message names the file and the
problem, and nothing is written for that file); 2 on wrong usage.)");

// parse compares the first positional argument with these words exactly, case included; any other
// word is a usage error that names it.
const QString InfoCommand = QStringLiteral("info");
const QString RenderCommand = QStringLiteral("render");
const QString ExportCommand = QStringLiteral("export");
const QString ImportCommand = QStringLiteral("import");
const QString RomCommand = QStringLiteral("rom");

// A trailing .gz is skipped before the real extension is read, both when telling the import format
// and when naming outputs: level.tmx.gz reads as tmx and its output is named after level.
const QString GzipSuffix = QStringLiteral("gz");
// import writes map files, so its outputs take this suffix whatever the input's format.
const QString MapSuffix = QStringLiteral("map");

// Each parse builds these afresh; setUp registers these same objects and parse asks isSet and
// value of them, so a new option needs adding in setUp too.
struct Options
{
    // An OUT equal to StandardOutput sends a single export to standard output; an empty value
    // means no -o, which only export accepts.
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Write to OUT: a file, or a folder for several "
                                             "inputs."),
                              QStringLiteral("OUT")};
    QCommandLineOption format{{QStringLiteral("f"), QStringLiteral("format")},
                              QStringLiteral("render: bmp or png (default: by OUT's "
                                             "extension); export: csv, tmx, tmj, asm, c or bin; "
                                             "import: csv, tmx or tmj (default: by the input's "
                                             "extension)."),
                              QStringLiteral("FORMAT")};
    QCommandLineOption tiles{{QStringLiteral("t"), QStringLiteral("tiles")},
                             QStringLiteral("Draw with the tile set picture SHEET, read as the "
                                            "editor's Load Tiles reads it (default: the "
                                            "built-in tile set)."),
                             QStringLiteral("SHEET")};
    // With the default "100", value gives "100" when --zoom is absent while isSet stays false, so
    // the checks that refuse --zoom fire only when it is given.
    QCommandLineOption zoom{{QStringLiteral("z"), QStringLiteral("zoom")},
                            QStringLiteral("render: the zoom in percent, 0 < PERCENT <= 200 "
                                           "(default: 100)."),
                            QStringLiteral("PERCENT"),
                            QStringLiteral("100")};
    // A flag only: parse refuses it for import, then copies isSet into request.lenient.
    QCommandLineOption lenient{QStringLiteral("lenient"),
                               QStringLiteral("Read a map file of any size as the editor does "
                                              "(a short file padded with zeros, only the first "
                                              "32772 bytes of a long one) instead of refusing "
                                              "it.")};
    QCommandLineOption layer{{QStringLiteral("l"), QStringLiteral("layer")},
                             QStringLiteral("import: read the tile layer NAME, or the one of that "
                                            "NUMBER counting from 1 (needed for a map of several "
                                            "tile layers)."),
                             QStringLiteral("NAME")};
    QCommandLineOption objects{QStringLiteral("objects"),
                               QStringLiteral("import of a Tiled map: read the objects of the "
                                              "object layer NAME (default: the first)."),
                               QStringLiteral("NAME")};
    // Without -j, parse takes QThread::idealThreadCount.
    QCommandLineOption jobs{{QStringLiteral("j"), QStringLiteral("jobs")},
                            QStringLiteral("Work on N files at once (default: one per core)."),
                            QStringLiteral("N")};
    QCommandLineOption dialect{QStringLiteral("dialect"),
                               QStringLiteral("export --format asm: the assembler, one of ca65, "
                                              "64tass, acme, dasm, xa, kickass, z80 (pasmo, "
                                              "z80asm), sdas or rgbds (default: ca65)."),
                               QStringLiteral("NAME")};
    QCommandLineOption symbol{QStringLiteral("symbol"),
                              QStringLiteral("export --format asm or c: the label or array "
                                             "name (default: from the map's file name)."),
                              QStringLiteral("NAME")};
    QCommandLineOption order{QStringLiteral("order"),
                             QStringLiteral("export: rows (default) or columns, the cells "
                                            "column by column."),
                             QStringLiteral("ORDER")};
    QCommandLineOption region{QStringLiteral("region"),
                              QStringLiteral("export: only the W x H cells from column X, row Y "
                                             "of the map."),
                              QStringLiteral("X,Y,W,H")};
    QCommandLineOption screens{QStringLiteral("screens"),
                               QStringLiteral("export: cut into screens of W x H cells, in "
                                              "reading order."),
                               QStringLiteral("WxH")};
    QCommandLineOption offset{QStringLiteral("offset"),
                              QStringLiteral("export: add N (-255..255) to every tile number; "
                                             "a result outside 0..255 is an error."),
                              QStringLiteral("N")};
    QCommandLineOption wrap{QStringLiteral("wrap"),
                            QStringLiteral("export: take --offset's results modulo 256.")};
    QCommandLineOption data{QStringLiteral("data"),
                            QStringLiteral("export --format asm, c or bin: cells (default), "
                                           "attributes, cell-attributes or objects."),
                            QStringLiteral("DATA")};
    QCommandLineOption rle{QStringLiteral("rle"),
                           QStringLiteral("export --format bin, asm or c: pack each block "
                                          "run-length (see the man page).")};
    QCommandLineOption machine{QStringLiteral("machine"),
                               QStringLiteral("render, export and rom: the map as the machine "
                                              "MODEL shows it (render, an indexed PNG), its data "
                                              "for it (export --format bin, asm or c, -o a "
                                              "folder) or a cartridge that shows it (rom): nes, "
                                              "gb or msx."),
                               QStringLiteral("MODEL")};
    // readOrigin checks it against the grid; whether it falls inside the map is left to
    // Cartridge::checkOrigin.
    QCommandLineOption origin{QStringLiteral("origin"),
                              QStringLiteral("rom: the top-left cell of the screen shown first "
                                             "(default: 0,0)."),
                              QStringLiteral("X,Y")};
    QCommandLineOption fit{QStringLiteral("fit"),
                           QStringLiteral("With --machine: merge the closest patterns and "
                                          "palettes until the tiles fit the machine, and report "
                                          "the PSNR.")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and end.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and end.")};
};

void setUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(Description);
    // With compacted short options -abc reads as -a -b -c, and a short option that takes a value
    // takes the rest of the word, so -oOUT is -o OUT.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions({options.output, options.format, options.tiles, options.zoom, options.lenient,
                       options.layer, options.objects, options.jobs, options.dialect,
                       options.symbol, options.order, options.region, options.screens,
                       options.offset, options.wrap, options.rle, options.data, options.machine,
                       options.fit, options.origin, options.help, options.version});
    // The positional names only shape the help text; parse takes the first positional argument as
    // the command and all after it as inputs.
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("info, render, export, rom, import, "
                                                "import-picture, tiles or compact."));
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("The maps (or for import the CSV or TMX files)."),
                                 QStringLiteral("files..."));
}

QString helpFrom(const QCommandLineParser &parser)
{
    // Everything before the first newline is replaced by Usage; the options and positional
    // arguments below stay as Qt lays them out.
    QString text = parser.helpText();
    // Qt's first line names the program by the path it was started with.
    text.replace(0, text.indexOf(QLatin1Char('\n')), Usage);
    return text;
}

// A Parsed holds either a request to run or a text to print: work fills the request and leaves the
// text empty, answer does the reverse.
Parsed work(const Request &request)
{
    return {request, {}};
}

Parsed answer(const QString &text)
{
    return {std::nullopt, text};
}

Failure usageError(const QString &message)
{
    return Failure::usage(message);
}

QString versionText()
{
    // Reads as the program name and major.minor, then the product and company in parentheses,
    // ending with a newline.
    return QStringLiteral("%1 %2.%3 (%4 by %5)\n")
        .arg(ProgramName)
        .arg(AppInfo::Major)
        .arg(AppInfo::Minor)
        .arg(QLatin1String(AppInfo::ProductName), QLatin1String(AppInfo::CompanyName));
}

// The picture format render writes, from --format or from the output's
// extension.
const Formats::Format *pictureFormatFor(const QString &given, const QString &fileName)
{
    // Without --format the output's extension decides, lowered: pics/map.PNG gives png; a null
    // result means no picture format of that name, which chooseFormat reports.
    return Formats::picture(given.isEmpty() ? QFileInfo(fileName).suffix().toLower() : given);
}

// Sets the format a command writes (or for import reads), or says why
// there is none.
Outcome<> chooseFormat(Request &request, const QString &givenFormat, const QString &output,
                       bool toFolder)
{
    // Each command sets request.format or leaves it; info reaches the end untouched, and parse
    // returns before calling this for info anyway.
    switch (request.command) {
    case Request::Command::Render: {
        // A folder has no extension to read, so when writing into one with no --format render
        // writes PNG with --machine, its indexed picture, and the default picture format
        // otherwise.
        const Formats::Format *folderFormat =
            request.machine ? Formats::picture(Formats::Png) : &Formats::defaultPicture();
        const Formats::Format *format = toFolder && givenFormat.isEmpty()
                                            ? folderFormat
                                            : pictureFormatFor(givenFormat, output);
        if (!format)
            return usageError(
                QStringLiteral("cannot tell the picture format of '%1': name it %2, "
                               "or give --format %3")
                    .arg(output, Formats::pictureExtensions(), Formats::pictureNames()));
        request.format = format;
        return {};
    }
    case Request::Command::Export:
        request.format = Formats::exported(givenFormat);
        if (!request.format)
            return usageError(
                QStringLiteral("export needs --format %1").arg(Formats::exportNames()));
        // -o - takes one input and a format with toStandardOutput; with --machine this is skipped,
        // and checkMachineFormat refuses - for export --machine instead.
        if (output == StandardOutput && !request.machine &&
            (request.inputs.size() > 1 || !request.format->toStandardOutput))
            return usageError(QStringLiteral("-o - takes one map exported as %1")
                                  .arg(Formats::standardOutputNames()));
        return {};
    case Request::Command::Import:
        // With no --format the format stays null and each input's extension decides; every input
        // is tried here, so one unknown extension refuses the whole request.
        request.format = givenFormat.isEmpty() ? nullptr : Formats::imported(givenFormat);
        if (!givenFormat.isEmpty() && !request.format)
            return usageError(
                QStringLiteral("import reads --format %1").arg(Formats::importNames()));
        for (const QString &input : std::as_const(request.inputs))
            if (!importFormatOf(request.format, input))
                return usageError(
                    QStringLiteral("cannot tell the format of '%1': name it %2 "
                                   "(each also .gz), or give --format %3")
                        .arg(input, Formats::importExtensions(), Formats::importNames()));
        return {};
    case Request::Command::Rom:
        // A cartridge's format follows from its machine; planOutputs takes the extension from
        // Formats::cartridge.
        if (!givenFormat.isEmpty())
            return usageError(QStringLiteral("rom takes no --format: --machine names the "
                                             "cartridge"));
        return {};
    case Request::Command::Info:
        break;
    }
    return {};
}

// --machine and --fit.
Outcome<> readMachine(const QCommandLineParser &parser, const Options &options, Request &request)
{
    // Only these three commands take --machine; info and import are refused when it is given.
    const bool drawsOrExports =
        request.command == Request::Command::Render ||
        request.command == Request::Command::Export || request.command == Request::Command::Rom;
    // rom cannot run without a machine, so its absence is refused first, before the general
    // --machine checks.
    if (request.command == Request::Command::Rom && !parser.isSet(options.machine))
        return usageError(QStringLiteral("rom needs --machine %1").arg(Formats::cartridgeMachines()));
    if (parser.isSet(options.machine)) {
        if (!drawsOrExports)
            return usageError(QStringLiteral("--machine belongs to render, export and rom"));
        const QString name = parser.value(options.machine).toLower();
        request.machine = Machine::fromName(name);
        if (!request.machine)
            return usageError(QStringLiteral("--machine takes nes, gb or msx, not '%1'").arg(name));
        // parse has already refused --zoom for every command but render, so this only catches
        // render --machine.
        if (parser.isSet(options.zoom))
            return usageError(QStringLiteral("render --machine draws each pixel once: --zoom "
                                             "does not go with it"));
    }
    // request.fit is set only after this check, once request.machine is known.
    if (parser.isSet(options.fit) && !request.machine)
        return usageError(QStringLiteral("--fit belongs to --machine"));
    request.fit = parser.isSet(options.fit);
    return {};
}

// rom --origin X,Y: a cell of the grid; whether it lies inside the map is
// known once the map is read.
Outcome<> readOrigin(const QCommandLineParser &parser, const Options &options, Request &request)
{
    if (!parser.isSet(options.origin))
        return {};
    if (request.command != Request::Command::Rom)
        return usageError(QStringLiteral("--origin belongs to rom"));
    const QString given = parser.value(options.origin);
    // Exactly two comma-separated parts are needed; anything else leaves both oks false and falls
    // to the error. "3, 4" trims to column 3, row 4; "3,4,5" is refused.
    const QStringList parts = given.split(QLatin1Char(','));
    bool columnOk = false;
    bool rowOk = false;
    const int column = parts.size() == 2 ? parts[0].trimmed().toInt(&columnOk) : -1;
    const int row = parts.size() == 2 ? parts[1].trimmed().toInt(&rowOk) : -1;
    // The bounds are the grid's, GridColumns by GridRows; the map may be smaller, which only
    // Cartridge::checkOrigin can tell once the map is read.
    if (!columnOk || !rowOk || column < 0 || column >= Tiles::GridColumns || row < 0 ||
        row >= Tiles::GridRows)
        return usageError(QStringLiteral("--origin needs a cell X,Y with X 0..%1 and Y 0..%2, "
                                         "not '%3'")
                              .arg(Tiles::GridColumns - 1)
                              .arg(Tiles::GridRows - 1)
                              .arg(given));
    request.origin = {column, row};
    return {};
}

// The checks of a format that --machine adds.
Outcome<> checkMachineFormat(const Request &request, const QString &output)
{
    // Past the render check only export has more: its format must write machine data, its output
    // must not be -, and its dialect must be one the machine takes.
    if (request.command == Request::Command::Render && !request.format->drawMachine)
        return usageError(QStringLiteral("render --machine writes an indexed PNG: name OUT .png"));
    if (request.command != Request::Command::Export)
        return {};
    if (!request.format->writeMachine)
        return usageError(QStringLiteral("export --machine writes --format %1")
                              .arg(Formats::machineExportNames()));
    if (output == StandardOutput)
        return usageError(QStringLiteral("export --machine writes several files: give -o a "
                                         "folder, not -"));
    // An empty dialect passes, leaving the choice to MachineExport; a given one must be in the
    // machine's list, which the error shows.
    const QString dialect = request.exportOptions.dialect;
    const QStringList dialects = MachineExport::dialects(*request.machine);
    if (!dialect.isEmpty() && !dialects.contains(dialect))
        return usageError(QStringLiteral("--dialect for the %1 takes %2, not '%3'")
                              .arg(Machine::title(*request.machine),
                                   dialects.join(QStringLiteral(", ")), dialect));
    return {};
}

// Names each input's output file: OUT itself, a file named after the input
// in the folder OUT, or without OUT a file beside the input. Two inputs may
// not share an output; that no output is an input is checked with the
// files each output writes (Commands::prepare).
Outcome<> planOutputs(Request &request, const QString &output, bool toFolder)
{
    const bool toStandardOutput = output == StandardOutput;
    // The extension is map for import, the machine's cartridge extension for rom, and the format's
    // name for render and export.
    QString suffix;
    if (request.command == Request::Command::Import)
        suffix = MapSuffix;
    else if (request.command == Request::Command::Rom)
        suffix = Formats::cartridge(*request.machine).extension;
    else
        suffix = request.format->name;
    // The game data's files are named apart from the cells'.
    const QString dataSuffix = request.command == Request::Command::Export
                                   ? Formats::dataKind(request.exportOptions.data)->suffix
                                   : QString();
    // export --machine writes files named after the map into a folder: the
    // output is the folder and the map's name, each file adding its part.
    const bool machineFiles = request.command == Request::Command::Export && request.machine;
    QSet<QString> taken;
    for (const QString &input : std::as_const(request.inputs)) {
        const QFileInfo info(input);
        // completeBaseName drops only the last suffix, so level.tmx.gz first gives level.tmx and
        // the second pass gives level; level.v2.map gives level.v2.
        QString stem = info.completeBaseName();
        if (info.suffix().toLower() == GzipSuffix)
            stem = QFileInfo(stem).completeBaseName();
        // Outside machine export the name is the stem, the data kind's suffix, a dot and the
        // format's name, so a map is never named after its own extension.
        const QString name =
            machineFiles ? stem : stem + dataSuffix + QLatin1Char('.') + suffix;
        // The choice, in order: standard output, beside the input when there is no -o, inside the
        // folder OUT, or OUT itself for a single file.
        QString target;
        if (toStandardOutput)
            target = StandardOutput;
        else if (output.isEmpty())
            target = info.dir().filePath(name);
        else if (toFolder)
            target = QDir(output).filePath(name);
        else
            target = output;
        // Targets are compared as absolute paths, so two spellings of one file clash too: a/x.map
        // and b/x.map exported into the folder out would share one file and are refused. Standard
        // output is exempt, being allowed for one input only.
        const QString absolute = QFileInfo(target).absoluteFilePath();
        if (!toStandardOutput && taken.contains(absolute))
            return usageError(
                QStringLiteral("two inputs would both be written to '%1'").arg(target));
        taken.insert(absolute);
        request.outputs.append(target);
    }
    return {};
}

} // namespace

// A given format wins over any extension; otherwise the lowered extension decides after a trailing
// .gz is dropped, so map.TMX.GZ reads as tmx.
const Formats::Format *importFormatOf(const Formats::Format *given, const QString &fileName)
{
    if (given)
        return given;
    QFileInfo info(fileName);
    if (info.suffix().toLower() == GzipSuffix)
        info.setFile(info.completeBaseName());
    return Formats::imported(info.suffix().toLower());
}

// Checks run in a fixed order and the first failure is returned: options, command and inputs,
// options of other commands, numbers, machine and origin, then output, format, export layout and
// the planned outputs.
Outcome<Parsed> parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    setUp(parser, options);
    // Unknown options and options missing their value fail here, with Qt's own message.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // --help and --version answer before any command is looked for, so they work alone.
    if (parser.isSet(options.help))
        return answer(helpFrom(parser));
    if (parser.isSet(options.version))
        return answer(versionText());

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    // The command word is taken off the list, leaving every other positional argument as an input.
    const QString command = positional.takeFirst();
    Request request;
    request.inputs = positional;
    if (command == InfoCommand)
        request.command = Request::Command::Info;
    else if (command == RenderCommand)
        request.command = Request::Command::Render;
    else if (command == ExportCommand)
        request.command = Request::Command::Export;
    else if (command == ImportCommand)
        request.command = Request::Command::Import;
    else if (command == RomCommand)
        request.command = Request::Command::Rom;
    else
        return usageError(QStringLiteral("unknown command '%1'").arg(command));
    if (request.inputs.isEmpty())
        return usageError(QStringLiteral("%1 needs at least one file").arg(command));

    const bool info = request.command == Request::Command::Info;
    const bool render = request.command == Request::Command::Render;
    const bool exporting = request.command == Request::Command::Export;
    const bool importing = request.command == Request::Command::Import;
    // Options that belong to other commands are refused rather than ignored, each with a message
    // naming where it belongs.
    if (info && (parser.isSet(options.output) || parser.isSet(options.format)))
        return usageError(QStringLiteral("info takes no --output and no --format"));
    if (!render && parser.isSet(options.zoom))
        return usageError(QStringLiteral("--zoom belongs to render"));
    if ((info || importing) && parser.isSet(options.tiles))
        return usageError(QStringLiteral("--tiles belongs to render, export and rom"));
    if (importing && parser.isSet(options.lenient))
        return usageError(QStringLiteral("--lenient belongs to info, render, export and rom"));
    request.lenient = parser.isSet(options.lenient);
    if (!importing && parser.isSet(options.layer))
        return usageError(QStringLiteral("--layer belongs to import"));
    // An empty string when --layer is absent, since it was not refused above.
    request.layer = parser.value(options.layer);
    if (!importing && parser.isSet(options.objects))
        return usageError(QStringLiteral("--objects belongs to import"));
    request.objects = parser.value(options.objects);
    // Each export-only option is checked in turn; the error names it by its first name, such as
    // --dialect.
    for (const QCommandLineOption *layout :
         {&options.dialect, &options.symbol, &options.order, &options.region, &options.screens,
          &options.offset, &options.wrap, &options.rle, &options.data})
        if (!exporting && parser.isSet(*layout))
            return usageError(
                QStringLiteral("--%1 belongs to export").arg(layout->names().constFirst()));

    request.jobs = QThread::idealThreadCount();
    if (parser.isSet(options.jobs)) {
        bool ok = false;
        // --jobs 0, a negative count or a word are refused.
        request.jobs = parser.value(options.jobs).toInt(&ok);
        if (!ok || request.jobs < 1)
            return usageError(QStringLiteral("--jobs needs a whole number of at least 1"));
    }
    if (render) {
        bool ok = false;
        request.zoom = parser.value(options.zoom).toFloat(&ok);
        // The negated test also refuses NaN, for which both comparisons are false; 0 is refused
        // and LargestZoom itself accepted.
        if (!ok || !(request.zoom > 0.0f && request.zoom <= MapPicture::LargestZoom))
            return usageError(QStringLiteral("--zoom needs a percentage above 0 and at most 200, "
                                             "not '%1'")
                                  .arg(parser.value(options.zoom)));
    }
    request.tiles = parser.value(options.tiles);
    // The machine is read before the output checks, since chooseFormat, checkMachineFormat and
    // planOutputs all read request.machine.
    if (const Outcome<> machine = readMachine(parser, options, request); !machine.succeeded())
        return machine.failure();
    if (const Outcome<> origin = readOrigin(parser, options, request); !origin.succeeded())
        return origin.failure();

    const bool several = request.inputs.size() > 1;
    // Standard input can be read only once, so - must be the only input.
    if (several && request.inputs.contains(InputFile::StandardInput))
        return usageError(QStringLiteral("- (standard input) must be the only input"));
    // info writes nothing: it needs no output, no format and no planned names.
    if (info)
        return work(request);

    const QString output = parser.value(options.output);
    const QString givenFormat = parser.value(options.format).toLower();
    // Only export may go without -o, writing each result beside its map.
    if (output.isEmpty() && !exporting)
        return usageError(QStringLiteral("%1 needs -o OUT").arg(command));
    // This is left to catch export: a map read from standard input has no folder to write beside.
    if (request.inputs.contains(InputFile::StandardInput) && output.isEmpty())
        return usageError(QStringLiteral("reading standard input needs -o OUT"));
    const bool toStandardOutput = output == StandardOutput;
    // Writing into a folder: several inputs, an existing directory, or export --machine, which
    // always writes several files. render a.map b.map -o pics gives a folder even before pics
    // exists.
    const bool toFolder = !toStandardOutput && !output.isEmpty() &&
                          (several || QFileInfo(output).isDir() || (exporting && request.machine));

    if (toStandardOutput && !exporting)
        return usageError(QStringLiteral("-o - is for export only"));
    // chooseFormat needs toFolder, since a folder has no extension to take the format from.
    if (const Outcome<> chosen = chooseFormat(request, givenFormat, output, toFolder);
        !chosen.succeeded())
        return chosen.failure();
    if (exporting) {
        // The layout is read once the format and the standard-output choice are known; its result
        // carries the dialect checkMachineFormat tests and the data kind planOutputs names files
        // by.
        const Outcome<ExportOptions> layout =
            ExportArguments::read({request.format, toStandardOutput, parser.value(options.dialect),
                                   parser.value(options.symbol), parser.value(options.order),
                                   parser.value(options.region), parser.value(options.screens),
                                   parser.value(options.offset), parser.value(options.data),
                                   parser.isSet(options.wrap), parser.isSet(options.rle)});
        if (!layout.succeeded())
            return layout.failure();
        request.exportOptions = layout.value();
    }
    if (request.machine)
        if (const Outcome<> checked = checkMachineFormat(request, output); !checked.succeeded())
            return checked.failure();
    // Several inputs need -o to name a folder: an existing file, or a path that
    // OutputPaths::namesAFile takes for a file, is refused, while any other path that does not
    // exist passes.
    if (several && toFolder && !QFileInfo(output).isDir() &&
        (QFileInfo::exists(output) || OutputPaths::namesAFile(output)))
        return usageError(QStringLiteral("several inputs need -o to name a folder, and '%1' is "
                                         "a file")
                              .arg(output));
    // Outputs are planned last, when the format's name, the export data kind and the machine are
    // all known.
    if (const Outcome<> planned = planOutputs(request, output, toFolder); !planned.succeeded())
        return planned.failure();
    return work(request);
}

} // namespace CommandLine

// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/ImportedMap.h"
#include "cli/MapCells.h"
#include "cli/MapExport.h"
#include "core/files/FileResult.h"
#include "core/machine/MachineModel.h"

#include <QByteArray>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <vector>

class Surface;

namespace MachineExport {
struct Job;
}

// Every format tesselwick-cli reads or writes, one row each: what reads it
// (import), what writes it (render, export), the files it writes beside its
// output and the options that belong to it. The commands and the checks of
// the command line ask this table; a new format is one more row and its
// reader or writer.
namespace Formats {

// The names of the formats on the command line, which are also the
// extensions of the files written in them.
inline const QString Bmp = QStringLiteral("bmp");
inline const QString Png = QStringLiteral("png");
inline const QString Csv = QStringLiteral("csv");
inline const QString Tmx = QStringLiteral("tmx");
inline const QString Tmj = QStringLiteral("tmj");
inline const QString Asm = QStringLiteral("asm");
inline const QString C = QStringLiteral("c");
inline const QString Bin = QStringLiteral("bin");

// The export options that only some formats take; the others take every
// format.
enum class Option {
    Dialect = 0x1,
    Symbol = 0x2,
    Rle = 0x4,
    // Writes the map's game data too (--data), not its cells alone.
    GameData = 0x8,
    // export --machine: the machine's data in this format.
    Machine = 0x10,
};
Q_DECLARE_FLAGS(Options, Option)

// The names of the data export writes (--data), the cells by default.
inline const QString CellsData = QStringLiteral("cells");
inline const QString AttributesData = QStringLiteral("attributes");
inline const QString CellAttributesData = QStringLiteral("cell-attributes");
inline const QString ObjectsData = QStringLiteral("objects");

// The layout options that only some data take.
enum class Layout {
    Region = 0x1,
    Screens = 0x2,
    Order = 0x4,
    Offset = 0x8,
    Rle = 0x10,
};
Q_DECLARE_FLAGS(Layouts, Layout)

// What ends the name of a file written beside an export's output, after the
// output's name without its extension.
inline const QString HeaderSuffix = QStringLiteral(".h");
inline const QString SheetSuffix = QStringLiteral(".tiles.png");

// A file an export writes beside its output, unless the output is standard
// output.
struct SideFile
{
    QString suffix;
    // The tile sheet the map is drawn with, rather than a file the format's
    // writer makes.
    bool tileSheet = false;
};

// The map's picture at a zoom percentage, written to path.
using PictureWriter = FileResult (*)(const Surface &canvas, float zoom, const QString &path);
// A map's cells from a file's text, and its game data where the format
// carries any; for a file of several layers the ones chosen.
using MapReader = Outcome<ImportedMap> (*)(const QByteArray &text, const ImportChoice &choice);
// The files of an export (not the tile sheet), or a failure that names no
// file.
using MapWriter = Outcome<std::vector<MapExport::File>> (*)(const MapExport::Job &job);
// The map as a machine shows it (an 8-bit picture whose colour table is the
// machine's colours), written to path.
using MachinePictureWriter = FileResult (*)(const QImage &picture, const QString &path);
// The files of export --machine.
using MachineWriter = Outcome<std::vector<MapExport::File>> (*)(const MachineExport::Job &job);

struct Format
{
    QString name;
    // Other extensions (and --format names) import reads as this format.
    QStringList alsoRead{};
    // render writes pictures, export maps, import reads maps: null where
    // the command does not take the format.
    PictureWriter drawPicture = nullptr;
    MapWriter write = nullptr;
    MapReader read = nullptr;
    // render --machine and export --machine: null where they do not take
    // the format.
    MachinePictureWriter drawMachine = nullptr;
    MachineWriter writeMachine = nullptr;
    std::vector<SideFile> sideFiles{};
    Options options{};
    // With --screens, each screen a file of its own (the output's name with
    // _0, _1, ... before its extension) instead of all in one.
    bool screenFiles = false;
    // Written to standard output by -o -.
    bool toStandardOutput = false;
    // Writes the map's game data (from the file beside the map) with its
    // cells, and import reads it back.
    bool carriesGameData = false;

    bool takes(Option option) const { return options.testFlag(option); }
    // Writes the tile sheet beside the output, so the sheet is needed.
    bool writesTileSheet() const;
};

// The data of a map laid out for the writers, or a failure that names no
// file.
using DataLayout = Outcome<MapExport::Laid> (*)(const MapExport::Source &source);

// A kind of data export writes, one row each: the cells, or a part of the
// game data.
struct DataKind
{
    QString name;
    // Ends the names of its files and labels after the map's, so they never
    // replace the cells' (empty for the cells): "level1_attributes.asm",
    // label level1_attributes.
    QString suffix{};
    DataLayout lay = nullptr;
    Layouts layout{};

    bool takes(Layout option) const { return layout.testFlag(option); }
};

// Every kind of data, the default (the cells) first.
const std::vector<DataKind> &dataKinds();

// The kind of data of that name (empty: the cells); null when there is
// none.
const DataKind *dataKind(const QString &name);

// "cells, attributes, cell-attributes or objects".
QString dataNames();

// Every format, in the order the help names them.
const std::vector<Format> &all();

// The cartridge rom writes for a machine: its file's extension and the
// player program it starts with (resources/machines, built in).
struct Cartridge
{
    Machine::Model model;
    QString extension;
    QString player;
};

const Cartridge &cartridge(Machine::Model model);
// "nes, gb or msx": the machines rom makes cartridges for.
QString cartridgeMachines();

// The format of that name that render writes, export writes, import reads
// (by a name in alsoRead too); null when there is none.
const Format *picture(const QString &name);
const Format *exported(const QString &name);
const Format *imported(const QString &name);

// The picture format render takes unless told.
const Format &defaultPicture();

// The names (and for import the extensions read) of the formats a command
// takes, as a message lists them: "csv, tmx or tmj".
QString pictureNames();
QString exportNames();
// The formats export --machine writes: "bin, asm or c".
QString machineExportNames();
QString standardOutputNames();
QString gameDataNames();
QString importNames();
// ".csv, .tmx, .tmj or .json".
QString importExtensions();
QString pictureExtensions();

} // namespace Formats

Q_DECLARE_OPERATORS_FOR_FLAGS(Formats::Options)
Q_DECLARE_OPERATORS_FOR_FLAGS(Formats::Layouts)

// SPDX-License-Identifier: MIT
#include "cli/Formats.h"

#include "cli/CsvFormat.h"
#include "cli/ExportData.h"
#include "cli/ExportWriters.h"
#include "cli/MachineExport.h"
#include "cli/TmjFormat.h"
#include "cli/TmxFormat.h"
#include "core/files/PngFile.h"
#include "core/preview/MapPicture.h"
#include "core/render/Surface.h"

#include <algorithm>
#include <functional>

namespace Formats {

namespace {

// Tiled names its JSON maps .tmj or .json.
const QString JsonSuffix = QStringLiteral("json");

// Hands the canvas, path and zoom to MapPicture::writeBitmap unchanged, while drawPng below works
// out the zoomed size and the bands itself before calling PngFile.
FileResult drawBitmap(const Surface &canvas, float zoom, const QString &path)
{
    return MapPicture::writeBitmap(canvas, path, zoom);
}

// PngFile takes the zoomed size and the picture's bands separately, and both come from the same
// canvas and zoom, so they describe the same picture.
FileResult drawPng(const Surface &canvas, float zoom, const QString &path)
{
    return PngFile::write(MapPicture::scaledSize(canvas.size(), zoom),
                          MapPicture::bands(canvas, zoom), path);
}

// CSV holds cells only: the import choice is ignored, the game data is left as nullopt and there
// are no warnings. A failure from CsvFormat::read passes on unchanged.
Outcome<ImportedMap> readCsv(const QByteArray &text, const ImportChoice &)
{
    Outcome<MapCells> cells = CsvFormat::read(text);
    if (!cells.succeeded())
        return cells.failure();
    return ImportedMap{std::move(cells.value()), std::nullopt, {}};
}

// Built once, by all(). The row order is the order find() searches and the order every name list
// below prints. A row's null writers and false flags come from Format's defaults, so Bmp takes
// neither export nor import, and Png is the only row that also draws machine pictures. Tmx and Tmj
// share one side file, the tile sheet, while C's header side file comes from its own writer. Only
// Asm takes Dialect, and only Asm and C take Symbol.
std::vector<Format> table()
{
    const std::vector<SideFile> tiledSheet{{SheetSuffix, true}};
    return {
        {.name = Bmp, .drawPicture = drawBitmap},
        {.name = Png, .drawPicture = drawPng, .drawMachine = PngFile::writeIndexed},
        {.name = Csv,
         .write = ExportWriters::csv,
         .read = readCsv,
         .screenFiles = true,
         .toStandardOutput = true},
        {.name = Tmx,
         .write = ExportWriters::tmx,
         .read = TmxFormat::readMap,
         .sideFiles = tiledSheet,
         .screenFiles = true,
         .carriesGameData = true},
        {.name = Tmj,
         .alsoRead = {JsonSuffix},
         .write = ExportWriters::tmj,
         .read = TmjFormat::readMap,
         .sideFiles = tiledSheet,
         .screenFiles = true,
         .carriesGameData = true},
        {.name = Asm,
         .write = ExportWriters::assembler,
         .writeMachine = MachineExport::assembler,
         .options = Option::Dialect | Option::Symbol | Option::Rle | Option::GameData |
                    Option::Machine,
         .toStandardOutput = true},
        {.name = C,
         .write = ExportWriters::c,
         .writeMachine = MachineExport::c,
         .sideFiles = {{HeaderSuffix}},
         .options = Option::Symbol | Option::Rle | Option::GameData | Option::Machine,
         .toStandardOutput = true},
        {.name = Bin,
         .write = ExportWriters::bin,
         .writeMachine = MachineExport::bin,
         .options = Option::Rle | Option::GameData | Option::Machine,
         .toStandardOutput = true},
    };
}

// The cells and the cell attributes take every layout option, the objects take only the region and
// screens, and the attributes take none (an empty Layouts). The cells come first with no suffix,
// and dataKind hands out that first row for an empty name.
std::vector<DataKind> dataTable()
{
    const Layouts cellLayout =
        Layout::Region | Layout::Screens | Layout::Order | Layout::Offset | Layout::Rle;
    return {
        {.name = CellsData, .lay = ExportData::cells, .layout = cellLayout},
        {.name = AttributesData,
         .suffix = QStringLiteral("_attributes"),
         .lay = ExportData::attributes},
        {.name = CellAttributesData,
         .suffix = QStringLiteral("_cell_attributes"),
         .lay = ExportData::cellAttributes,
         .layout = cellLayout},
        {.name = ObjectsData,
         .suffix = QStringLiteral("_objects"),
         .lay = ExportData::objects,
         .layout = Layout::Region | Layout::Screens},
    };
}

// Searches in table order and returns the first match, or null when nothing matches. The pointer
// points into the static table, so it stays valid for the rest of the program.
const Format *find(const std::function<bool(const Format &)> &matches)
{
    for (const Format &format : all())
        if (matches(format))
            return &format;
    return nullptr;
}

// "a, b or c".
QString listed(const QStringList &items)
{
    // With no items the result is empty, and with one it is that item. Otherwise every item but
    // the last is joined with commas and the last follows " or ", so {"csv", "tmx"} gives "csv or
    // tmx".
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           items.last();
}

// Names come in table order, so each message lists the formats as the help does.
QStringList namesOf(const std::function<bool(const Format &)> &taken)
{
    QStringList names;
    for (const Format &format : all())
        if (taken(format))
            names.append(format.name);
    return names;
}

// Adds only the dot, because a format's name is already its extension.
QStringList extensions(const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result.append(QLatin1Char('.') + name);
    return result;
}

// These three tests decide which commands take a format by whether the row sets the matching
// writer or reader, not by any flag.
bool isPicture(const Format &format)
{
    return format.drawPicture != nullptr;
}

bool isExported(const Format &format)
{
    return format.write != nullptr;
}

bool isImported(const Format &format)
{
    return format.read != nullptr;
}

} // namespace

// True when any side file is the tile sheet, which is the case for the Tmx and Tmj rows and no
// other row in the table.
bool Format::writesTileSheet() const
{
    return std::any_of(sideFiles.begin(), sideFiles.end(),
                       [](const SideFile &side) { return side.tileSheet; });
}

// The function-local static is built on the first call (C++ makes that initialisation thread-safe)
// and never changes afterwards, so find can hand out pointers into it.
const std::vector<Format> &all()
{
    static const std::vector<Format> formats = table();
    return formats;
}

const std::vector<DataKind> &dataKinds()
{
    static const std::vector<DataKind> kinds = dataTable();
    return kinds;
}

// An empty name stands for the default, which is the first row (cells). Any other name must equal
// a row's name exactly, because data kinds have no alsoRead-like aliases.
const DataKind *dataKind(const QString &name)
{
    if (name.isEmpty())
        return &dataKinds().front();
    for (const DataKind &kind : dataKinds())
        if (kind.name == name)
            return &kind;
    return nullptr;
}

QString dataNames()
{
    QStringList names;
    for (const DataKind &kind : dataKinds())
        names.append(kind.name);
    return listed(names);
}

const Format *picture(const QString &name)
{
    return find([&](const Format &format) { return isPicture(format) && format.name == name; });
}

const Format *exported(const QString &name)
{
    return find([&](const Format &format) { return isExported(format) && format.name == name; });
}

const Format *imported(const QString &name)
{
    // Only import also matches the extra names in alsoRead, so "json" finds the Tmj row here but
    // not through exported().
    return find([&](const Format &format) {
        return isImported(format) && (format.name == name || format.alsoRead.contains(name));
    });
}

// The Bmp row sets drawPicture, so picture(Bmp) finds it and the pointer dereferenced here is not
// null.
const Format &defaultPicture()
{
    return *picture(Bmp);
}

QString pictureNames()
{
    return listed(namesOf(isPicture));
}

QString exportNames()
{
    return listed(namesOf(isExported));
}

QString machineExportNames()
{
    return listed(namesOf([](const Format &format) { return format.writeMachine != nullptr; }));
}

QString standardOutputNames()
{
    return listed(namesOf([](const Format &format) { return format.toStandardOutput; }));
}

QString gameDataNames()
{
    return listed(namesOf([](const Format &format) { return format.takes(Option::GameData); }));
}

QString importNames()
{
    return listed(namesOf(isImported));
}

// Each importable format contributes its own name and then its alsoRead names, so Tmj adds both
// tmj and json.
QString importExtensions()
{
    QStringList names;
    for (const Format &format : all())
        if (isImported(format))
            names += QStringList{format.name} + format.alsoRead;
    return listed(extensions(names));
}

QString pictureExtensions()
{
    return listed(extensions(namesOf(isPicture)));
}

namespace {

// One row for each machine that rom builds a cartridge for. The player paths are Qt resource paths
// (the ":/" prefix), built into the program.
const std::vector<Cartridge> &cartridges()
{
    static const std::vector<Cartridge> table{
        {Machine::Model::Nes, QStringLiteral("nes"), QStringLiteral(":/players/nes/player.nes")},
        {Machine::Model::GameBoy, QStringLiteral("gb"), QStringLiteral(":/players/gb/player.gb")},
        {Machine::Model::Msx, QStringLiteral("rom"), QStringLiteral(":/players/msx/player.rom")},
    };
    return table;
}

} // namespace

// Returns the first row whose model matches. cartridgeMachines lists the same rows in this order.
const Cartridge &cartridge(Machine::Model model)
{
    return *std::find_if(cartridges().begin(), cartridges().end(),
                         [&](const Cartridge &row) { return row.model == model; });
}

// Machine::name gives each model's name in the rows' order.
QString cartridgeMachines()
{
    QStringList names;
    for (const Cartridge &row : cartridges())
        names.append(Machine::name(row.model));
    return listed(names);
}

} // namespace Formats

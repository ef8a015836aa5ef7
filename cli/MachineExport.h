// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/MapExport.h"
#include "core/machine/Conversion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A map's data for a machine, as export --machine writes it into a folder,
// every file named after the map: the machine's patterns and palettes or
// colours, the metatile table, for the NES the attribute bytes of each
// screen, the map's cells in the layout the options give, and a short
// report. Binary data is one file a part; assembler and C hold all parts
// in one source.
namespace MachineExport {

// What one machine export writes from: the converted tiles and the map's
// cells as export lays them out, with output the folder and the map's name
// (FOLDER/NAME) every file's name starts with.
struct Job
{
    const Machine::Conversion &conversion;
    const MapExport::Job &map;
};

using Written = Outcome<std::vector<MapExport::File>>;

Written bin(const Job &job);
Written assembler(const Job &job);
Written c(const Job &job);

// The assembler dialects of the machine's processor, the default first:
// the 6502 ones for the NES, the Z80 and Game Boy ones for the others.
QStringList dialects(Machine::Model model);

// The names of the files an export in format writes for base, known before
// the map is read.
QStringList namedPaths(const QString &format, Machine::Model model, const QString &base);

// One line: the machine, its patterns and palettes in use and the PSNR.
QString report(const Machine::Conversion &conversion);

// The attribute bytes of the NES screens of 16 x 15 tiles over the cells,
// 64 bytes a screen, screens in reading order: each byte holds the palettes
// of 2 x 2 tiles, top-left in bits 0-1, top-right 2-3, bottom-left 4-5,
// bottom-right 6-7.
std::vector<QByteArray> nesAttributes(const Machine::Conversion &conversion, const MapCells &cells);

} // namespace MachineExport

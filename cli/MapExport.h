// SPDX-License-Identifier: MIT
#pragma once

#include "cli/ExportOptions.h"
#include "cli/Failure.h"
#include "cli/MapCells.h"
#include "cli/MapLayout.h"
#include "cli/SourceFormats.h"
#include "core/gamedata/GameData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace Formats {
struct Format;
}

// The files one map exports to, laid out and written in memory: the work of
// export between reading the map and writing files.
namespace MapExport {

struct File
{
    QString path;
    QByteArray bytes;
};

struct Files
{
    std::vector<File> files;
    // Said on standard error while the export still succeeds: about the
    // data and its layout, and about the game data a Tiled map carries.
    QString warning;
    QString gameDataWarning;
};

// What an export is made from: the map's cells and its game data (of the
// map file mapName), the options, and the names the data goes by: the map's
// symbol, which starts every constant, and the data's own label.
struct Source
{
    const MapCells &cells;
    const GameData &gameData;
    const ExportOptions &options;
    const QString &mapName;
    QByteArray symbol;
    QByteArray label;
};

// One kind of data laid out for the writers.
struct Laid
{
    // The cells (or each cell's flags) in blocks, for the formats that write
    // cells; empty for tables.
    MapLayout::Blocks grid;
    // The blocks as the source and binary formats write them.
    SourceFormats::Data data;
    // Said on standard error while the export still succeeds.
    QString warning;
};

// What a format's writer writes from: the map's cells (of the map file
// mapName) laid out as the options ask, the data as the source formats
// write it, and the output they go to.
struct Job
{
    const MapCells &cells;
    const MapLayout::Blocks &laid;
    const ExportOptions &options;
    const QString &mapName;
    const QString &output;
    const SourceFormats::Data &data;
    const GameData &gameData;
};

// A file beside output: output's name without its extension, then suffix.
QString besideOutput(const QString &output, const QString &suffix);

// The files an export to output writes (the tile sheet included) whose
// names are known before the map is read: all but the numbered screens,
// whose number depends on the map's size. None for standard output.
QStringList namedPaths(const Formats::Format &format, const ExportOptions &options,
                       const QString &output);

// Lays out the data options name (the cells, or the game data) of the map
// file mapName as options ask and writes it in format (a name export takes)
// to output: one file, or with screens one per screen for the formats that
// write screen files, and the files a format writes beside its output
// unless output is standard output. A failure names no file.
Outcome<Files> build(const MapCells &cells, const QString &format, const ExportOptions &options,
                     const QString &mapName, const QString &output,
                     const GameData &gameData = GameData());

} // namespace MapExport

// SPDX-License-Identifier: MIT
#pragma once

#include "cli/ExportOptions.h"
#include "cli/Failure.h"
#include "cli/MapCells.h"
#include "cli/MapLayout.h"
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
    // layout, and about the game data.
    QString warning;
    QString gameDataWarning;
};

// What a format's writer writes from: the map's cells (of the map file
// mapName) laid out as the options ask, the output they go to and the
// map's game data (null: none) for a format that carries it.
struct Job
{
    const MapCells &cells;
    const MapLayout::Blocks &laid;
    const ExportOptions &options;
    const QString &mapName;
    const QString &output;
    const GameData *gameData = nullptr;
};

// A file beside output: output's name without its extension, then suffix.
QString besideOutput(const QString &output, const QString &suffix);

// The files an export to output writes (the tile sheet included) whose
// names are known before the map is read: all but the numbered screens,
// whose number depends on the map's size. None for standard output.
QStringList namedPaths(const Formats::Format &format, const ExportOptions &options,
                       const QString &output);

// Lays out cells (of the map file mapName) as options ask and writes them in
// format (a name export takes) to output: one file, or with screens one per
// screen for the formats that write screen files, and the files a format
// writes beside its output unless output is standard output; gameData
// (null: none) goes with the cells where the format carries it. A failure
// names no file.
Outcome<Files> build(const MapCells &cells, const QString &format, const ExportOptions &options,
                     const QString &mapName, const QString &output,
                     const GameData *gameData = nullptr);

} // namespace MapExport

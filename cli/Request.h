// SPDX-License-Identifier: MIT
#pragma once

#include "cli/ExportOptions.h"
#include "cli/Formats.h"
#include "core/machine/MachineModel.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// The program's name, which starts each of its messages.
inline const QString ProgramName = QStringLiteral("tesselwick-cli");

// One run of the program, as the command line asks for it.
struct Request
{
    enum class Command { Info, Render, Export, Import, Rom };

    Command command = Command::Info;
    QStringList inputs;
    // Where each input's result goes, in the order of inputs (none for info).
    QStringList outputs;
    // The format to write: a picture format for render, a map format for
    // export; for import the format to read, or null to tell each input's
    // by its name.
    const Formats::Format *format = nullptr;
    QString tiles;
    // import: the tile layer to read, by name or number; empty for the only
    // one.
    QString layer;
    // import: the object layer to read game data's objects from; empty for
    // the first.
    QString objects;
    float zoom = 100.0f;
    // Read maps of any size as the editor does, instead of refusing them.
    bool lenient = false;
    int jobs = 1;
    ExportOptions exportOptions;
    // render and export: the map as this machine shows it, or its data.
    std::optional<Machine::Model> machine;
    // With machine: merge the closest patterns and palettes until they fit.
    bool fit = false;
    // rom: the top-left cell of the screen shown first.
    QPoint origin;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/MapExport.h"
#include "cli/SourceFormats.h"

#include <vector>

// The writer of each format export writes: the files of one map, laid out,
// in memory.
namespace ExportWriters {

using Written = Outcome<std::vector<MapExport::File>>;

// With screens, one file per screen (the output's name with _0, _1, ...
// before its extension, the map's name with the same number inside); else
// one file. Tiled maps name their tile sheet, written beside them.
Written csv(const MapExport::Job &job);
Written tmx(const MapExport::Job &job);
Written tmj(const MapExport::Job &job);

// The blocks one after another, each packed on its own with --rle.
Written bin(const MapExport::Job &job);
// Assembler source in the dialect the options name; a dialect that cannot
// hold the blocks is a usage error.
Written assembler(const MapExport::Job &job);
// C source, and its header beside it unless the output is standard output.
Written c(const MapExport::Job &job);

// The blocks of a job as the source writers take them: named by --symbol
// or the map's file, each packed with --rle.
SourceFormats::Data sourceData(const MapExport::Job &job);

} // namespace ExportWriters

// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/MapExport.h"

// Each kind of data export writes, laid out for the writers (the rows of
// Formats::dataKinds()). Assembler and C give each its constants, named
// after the map's symbol so that the data of several maps meets in one
// program: the flags with the attributes and the cell attributes
// (SYMBOL_solid = $01), with the objects each kind's id and the length of
// its records (SYMBOL_coin_id, SYMBOL_coin_size).
namespace ExportData {

// The map's cells as the layout options ask.
Outcome<MapExport::Laid> cells(const MapExport::Source &source);
// The flags of the 256 tiles, tile 0 first: one block of 256 bytes.
Outcome<MapExport::Laid> attributes(const MapExport::Source &source);
// Each cell's flags (its tile's), laid out exactly as the cells.
Outcome<MapExport::Laid> cellAttributes(const MapExport::Source &source);
// The objects as tables (ObjectTables.h), one per screen with --screens.
Outcome<MapExport::Laid> objects(const MapExport::Source &source);

} // namespace ExportData

// SPDX-License-Identifier: MIT
#pragma once

#include "core/map/MapModel.h"
#include "core/state/EditorState.h"

#include <cstdint>

// Fixtures put their maps in place through the model, as every edit does:
// the canvas and the other views follow.
namespace MapSetup {

inline void setCell(MapModel &map, int column, int row, std::uint8_t tile)
{
    const CellPlacement placement{MapModel::index(column, row), tile};
    map.place({&placement, 1});
}

// Every cell of the grid from tileOf(index).
template <typename TileOf> void setCells(MapModel &map, TileOf tileOf)
{
    MapModel::Grid cells{};
    for (int index = 0; index < int(cells.size()); ++index)
        cells[index] = static_cast<std::uint8_t>(tileOf(index));
    map.setCells(cells);
}

// The map's size and canvas, keeping its header bytes as they are.
inline void setSize(MapModel &map, int width, int height)
{
    MapModel::Whole whole = map.shape();
    whole.size = {width, height};
    whole.pictureSize = MapShape::pictureSize(whole.size);
    map.replace(whole);
}

// A canvas of another size than the map's own, as files of the width byte
// 255 give.
inline void setPictureSize(MapModel &map, QSize pixels)
{
    MapModel::Whole whole = map.shape();
    whole.pictureSize = pixels;
    map.replace(whole);
}

inline void setHeader(MapModel &map, const MapHeader &header)
{
    MapModel::Whole whole = map.shape();
    whole.header = header;
    map.replace(whole);
}

// The canvas an editor of its own draws from the map's shape, cells and
// sheet: what the state's canvas must show.
inline QImage redrawnCanvas(const EditorState &state)
{
    EditorState redrawn;
    MapModel::Whole whole = state.map.shape();
    whole.cells = &state.map.cells();
    const QImage sheet = state.map.sheet().image();
    whole.sheet = &sheet;
    redrawn.map.replace(whole);
    return redrawn.mapCanvas.image();
}

} // namespace MapSetup

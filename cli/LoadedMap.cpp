// SPDX-License-Identifier: MIT
#include "cli/LoadedMap.h"

#include "cli/MapGameData.h"
#include "cli/InputFile.h"
#include "cli/MapFileCheck.h"
#include "core/map/CanvasDrawing.h"
#include "mapfile/MapFileFormat.h"
#include "mapfile/MapFileIO.h"

#include <QFileInfo>

Outcome<> LoadedMap::load(const QString &path, const QImage &sheet, bool lenient)
{
    QByteArray bytes;
    qint64 size = 0;
    // Standard input is read whole, and its size is taken before truncating to MapFile::FileSize,
    // so the exact-size check still sees an input that is too long.
    if (path == InputFile::StandardInput) {
        Outcome<QByteArray> read = InputFile::read(path);
        if (!read.succeeded())
            return read.failure();
        bytes = std::move(read.value());
        size = bytes.size();
        bytes.truncate(MapFile::FileSize);
    } else {
        const FileResult read = MapFile::read(path, &bytes);
        if (!read.succeeded())
            return Failure::from(read);
        // The size comes from the file system rather than from bytes, in the same way that
        // standard input's size is taken before it is cut.
        size = QFileInfo(path).size();
    }
    if (!lenient)
        if (const Outcome<> exact = MapFileCheck::exactSize(size, bytes); !exact.succeeded())
            return exact.failure().in(InputFile::nameOf(path));
    // Every step that can fail comes before the first member is assigned, so a failed load leaves
    // the object as it was.
    Outcome<GameData> gameData = MapGameData::read(path);
    if (!gameData.succeeded())
        return gameData.failure();
    m_gameData = std::move(gameData.value());
    m_map.setSheet(sheet);
    const MapFile::Contents contents = MapFile::decode(bytes);
    m_map.load(contents.header(), contents.grid);
    m_bytes = std::move(bytes);
    m_fileSize = size;
    return {};
}

int LoadedMap::width() const
{
    return m_map.width();
}

int LoadedMap::height() const
{
    return m_map.height();
}

QSize LoadedMap::canvasSize() const
{
    return m_map.pictureSize();
}

// Each call draws a new canvas that the caller owns. The canvas has the map's picture size and is
// filled with the editor's background before the map is drawn.
std::unique_ptr<Surface> LoadedMap::picture() const
{
    auto canvas = std::make_unique<Surface>(m_map.pictureSize(), MapCanvasBackground);
    drawMap(m_map, *canvas);
    return canvas;
}

// The cells go row by row, left to right: the cell at (column, row) lands at index row * width +
// column, so a 3 x 2 map holds 6 cells.
MapCells LoadedMap::cells() const
{
    MapCells map;
    map.width = width();
    map.height = height();
    map.cells.reserve(map.width * map.height);
    for (int row = 0; row < map.height; ++row)
        for (int column = 0; column < map.width; ++column)
            map.cells.push_back(m_map.cell(column, row));
    return map;
}

QByteArray LoadedMap::fileFor(const MapCells &cells)
{
    // Stored as closely as a file can, read as Load Map would read it, then
    // saved as Save Map would save it.
    MapModel::Grid grid{};
    for (int row = 0; row < cells.height; ++row)
        for (int column = 0; column < cells.width; ++column)
            grid[MapModel::index(column, row)] = cells.at(column, row);
    MapModel map;
    // headerReadingBackAs picks the header that a later read turns back into cells.width by
    // cells.height, and MapModel::index above places each cell in the full grid.
    map.load(MapShape::headerReadingBackAs({cells.width, cells.height}), grid);
    return MapFile::encode(map);
}

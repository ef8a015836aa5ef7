// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Failure.h"
#include "cli/MapCells.h"
#include "core/gamedata/GameData.h"
#include "core/map/MapModel.h"
#include "core/render/Surface.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

// A map file read into a map of its own, exactly as the editor's Load Map
// reads it: the same file reading and the same size rules, and the game
// data beside it. Each command works on one of these, so what it reports,
// renders or exports is what the editor would show.
class LoadedMap
{
public:
    // Reads the map file (or standard input), to be shown with sheet, and
    // its game data (MapGameData::read). A file of any size but 32,772
    // bytes is refused unless lenient asks for the editor's reading, and so
    // is a map whose game data is damaged. On failure nothing is set.
    Outcome<> load(const QString &path, const QImage &sheet, bool lenient);

    // The file's bytes (at most the 32,772 a map file has) and its size.
    const QByteArray &bytes() const { return m_bytes; }
    qint64 fileSize() const { return m_fileSize; }
    const MapModel &map() const { return m_map; }
    // For a command that changes the loaded map before writing it.
    MapModel &editableMap() { return m_map; }
    const GameData &gameData() const { return m_gameData; }
    GameData &editableGameData() { return m_gameData; }

    // The canvas the editor would show, drawn for a writer (drawMap).
    std::unique_ptr<Surface> picture() const;

    // The size the editor takes from the file's width and height bytes.
    int width() const;
    int height() const;
    QSize canvasSize() const;

    // The map's own cells, width x height.
    MapCells cells() const;

    // The map file that holds cells as the map, with the header bytes FE 4F
    // and the cells outside it 0.
    static QByteArray fileFor(const MapCells &cells);

private:
    MapModel m_map;
    GameData m_gameData;
    QByteArray m_bytes;
    qint64 m_fileSize = 0;
};

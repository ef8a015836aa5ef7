// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>

struct MapChange;
class MapModel;
class Surface;

// What the canvas shows where the grid does not reach.
inline const QColor MapCanvasBackground = Qt::black;

// Draws the whole map: the canvas takes the map's picture size and shows
// every cell of the grid drawn from the sheet (cells beyond the canvas are
// clipped), with background where the grid does not reach.
void drawMap(const MapModel &map, Surface &canvas);
// The same with the tiles of another sheet (a machine's picture of them).
void drawMap(const MapModel &map, const Surface &sheet, Surface &canvas);

// Keeps a canvas drawn from a map: it is the only writer of the canvas's
// pixels. A new sheet, a new picture size or a replaced grid draws the
// whole map; changed cells are drawn one by one, and a change of many cells
// draws the whole map, which costs less than a blit a cell.
class CanvasDrawing : public QObject
{
    Q_OBJECT

public:
    CanvasDrawing(const MapModel &map, Surface &canvas, QObject *parent = nullptr);

private:
    void follow(const MapChange &change);

    const MapModel &m_map;
    Surface &m_canvas;
};

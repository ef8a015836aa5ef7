// SPDX-License-Identifier: MIT
#pragma once

#include "core/state/Stamp.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// The figures the drawing tools draw between the pressed cell and the
// cell under the pointer: which cells of the map change, and to what, from
// the drag's cells, the map's size (its cells are those from 0, 0 within
// it; cells beyond are never changed) and the brush. Pure functions: a tool
// shows what they return while the button is held and stores it on release
// with CellEdits::place, so the preview is what the map gets.
namespace Shapes {

// One cell of the map and the tile it takes.
struct Placement
{
    QPoint cell;
    std::uint8_t tile = 0;
    friend bool operator==(const Placement &, const Placement &) = default;
};
using Placements = std::vector<Placement>;

// The cells of the straight line from one cell to another, both ends
// included, in order from `from`: one cell for each step along the longer
// axis (8-connected), each within half a cell of the true line between the
// two cells' centres along the shorter axis. Where the true line passes
// exactly between two cells, the cell with the smaller coordinate (the
// upper row, the left column) is taken, so a line and its reverse cover the
// same cells.
std::vector<QPoint> lineCells(QPoint from, QPoint to);

// Where a line held by Shift ends: on the horizontal, vertical or diagonal
// (45 degree) line through `from` nearest in angle to `to`; a diagonal
// goes as far as `to` does along its longer axis.
QPoint heldLineEnd(QPoint from, QPoint to);

// Line: the brush (a single tile, or a stamp with its top-left tile there)
// on each cell of lineCells, in order, the parts inside the map only.
Placements line(QPoint from, QPoint to, QSize map, const Stamp &brush);

// The cells of box whose centres lie inside (or on) the ellipse with
// semi-axes width / 2 and height / 2 centred in it, row by row: symmetric
// in both axes, every cell of a box one cell wide or high.
std::vector<QPoint> ellipseCells(const QRect &box);

// The box a drag held by Shift gives: a square with the shorter side of
// the dragged rectangle, from `from` towards `to`.
QRect heldSquare(QPoint from, QPoint to);

// Ellipse Fill: the cells of ellipseCells inside the map, each with the tile
// of the brush repeated over the box from its top-left cell, as Rectangle
// Fill repeats it.
Placements ellipseFill(const QRect &box, QSize map, const Stamp &brush);

} // namespace Shapes

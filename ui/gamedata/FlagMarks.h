// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>

class QImage;
class QPainter;

// The small marks that show a tile's flags: a square of the flag's colour
// for each flag set, at the flag's own place in the cell.
namespace FlagMarks {

// The side of one mark in a cell of cellPixels on screen.
int markSize(int cellPixels);

// Draws the marks of flags into the cell whose top-left corner is at
// origin.
void draw(QPainter &painter, QPoint origin, int cellPixels, std::uint8_t flags);

// The same marks written straight into a 32-bit picture, only inside clip:
// for the many cells of a repainted map, where a painter's call for each
// mark would cost more than the map's own picture.
void drawInto(QImage &picture, QPoint origin, int cellPixels, std::uint8_t flags,
              const QRect &clip);

} // namespace FlagMarks

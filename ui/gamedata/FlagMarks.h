// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

#include <cstdint>

class QPainter;

// The small marks that show a tile's flags: a square of the flag's colour
// for each flag set, at the flag's own place in the cell.
namespace FlagMarks {

// The side of one mark in a cell of cellPixels on screen.
int markSize(int cellPixels);

// Draws the marks of flags into the cell whose top-left corner is at
// origin.
void draw(QPainter &painter, QPoint origin, int cellPixels, std::uint8_t flags);

} // namespace FlagMarks

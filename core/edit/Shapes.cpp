// SPDX-License-Identifier: MIT
#include "core/edit/Shapes.h"

#include "core/state/CellRect.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Shapes {

namespace {

// The smallest whole number not less than a / b, for b > 0.
int ceilDivide(int a, int b)
{
    return a >= 0 ? (a + b - 1) / b : -(-a / b);
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

std::vector<QPoint> lineCells(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return {from};
    // The minor coordinate at step i is start + i * delta / steps exactly;
    // with the whole line scaled by 2 * steps, the nearest cell, halves
    // going to the smaller one, is ceil((2 * exact - steps) / (2 * steps)).
    const auto nearest = [steps](int start, int delta, int step) {
        return ceilDivide(2 * (start * steps + step * delta) - steps, 2 * steps);
    };
    std::vector<QPoint> cells;
    cells.reserve(std::size_t(steps) + 1);
    for (int step = 0; step <= steps; ++step)
        cells.emplace_back(nearest(from.x(), dx, step), nearest(from.y(), dy, step));
    return cells;
}

QPoint heldLineEnd(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int across = std::abs(dx);
    const int down = std::abs(dy);
    // The eight directions split the circle at every 22.5 degrees from
    // their own; tan(22.5) is irrational, so no whole cell lies on a split.
    const double split = std::tan(std::numbers::pi / 8);
    if (down < across * split)
        return QPoint(to.x(), from.y());
    if (across < down * split)
        return QPoint(from.x(), to.y());
    const int length = std::max(across, down);
    return from + QPoint(sign(dx) * length, sign(dy) * length);
}

Placements line(QPoint from, QPoint to, QSize map, const Stamp &brush)
{
    const QRect inside(QPoint(0, 0), map);
    Placements placements;
    for (const QPoint at : lineCells(from, to)) {
        const QRect block = QRect(at, brush.size()).intersected(inside);
        for (int row = block.top(); row <= block.bottom(); ++row)
            for (int column = block.left(); column <= block.right(); ++column)
                placements.push_back(
                    {QPoint(column, row), brush.at(column - at.x(), row - at.y())});
    }
    return placements;
}

std::vector<QPoint> ellipseCells(const QRect &box)
{
    // Twice a cell centre's offset from the box's centre is
    // u = 2 * column + 1 - width (and v alike for rows); the centre lies in
    // the ellipse when (u / width)^2 + (v / height)^2 <= 1, here in whole
    // numbers.
    const qint64 width = box.width();
    const qint64 height = box.height();
    std::vector<QPoint> cells;
    for (int row = 0; row < height; ++row) {
        const qint64 v = 2 * row + 1 - height;
        for (int column = 0; column < width; ++column) {
            const qint64 u = 2 * column + 1 - width;
            if (u * u * height * height + v * v * width * width <= width * width * height * height)
                cells.push_back(box.topLeft() + QPoint(column, row));
        }
    }
    return cells;
}

QRect heldSquare(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int side = std::min(std::abs(dx), std::abs(dy));
    // A drag along one axis only has no direction on the other: the
    // square then grows right or down.
    const QPoint corner = from + QPoint(dx < 0 ? -side : side, dy < 0 ? -side : side);
    return CellRect::between(from, corner);
}

Placements ellipseFill(const QRect &box, QSize map, const Stamp &brush)
{
    Placements placements;
    if (brush.isEmpty())
        return placements;
    const QRect inside(QPoint(0, 0), map);
    for (const QPoint cell : ellipseCells(box))
        if (inside.contains(cell))
            placements.push_back({cell, brush.repeatedAt(cell, box.topLeft())});
    return placements;
}

} // namespace Shapes

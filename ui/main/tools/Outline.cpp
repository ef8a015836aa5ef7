// SPDX-License-Identifier: MIT
#include "ui/main/tools/Outline.h"

#include "core/render/TileGeometry.h"
#include "ui/main/MapCanvas.h"

#include <QPainter>

namespace Outline {

namespace {

// The one-pixel border of rect, filled rather than stroked, so no pen
// rule or zoom moves it off the rectangle's own pixels.
void ring(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    // bottom() and right() are the last pixels inside the rectangle, so these lines lie on its own
    // border pixels.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

} // namespace

void frame(QPainter &painter, const QRect &rect)
{
    ring(painter, rect, Dark);
    // The bright ring is the border of the rectangle shrunk by one pixel on every side, just
    // inside the dark one.
    ring(painter, rect.adjusted(1, 1, -1, -1), Bright);
}

void area(QPainter &painter, const QRect &rect)
{
    // The tint is inset by two pixels so it stops inside the two rings rather than under them.
    painter.fillRect(rect.adjusted(2, 2, -2, -2), Tint);
    frame(painter, rect);
}

void tiles(QPainter &painter, const MapCanvas &canvas, const QImage &sheet,
           const Shapes::Placements &placements)
{
    const QRect visible = painter.clipBoundingRect().toAlignedRect();
    // With no clip the bounding rectangle is empty and the whole canvas counts; placements whose
    // view cell misses this area are skipped.
    const QRect area = visible.isEmpty() ? canvas.rect() : visible;
    // save() and restore() keep the opacity from reaching later painting.
    painter.save();
    painter.setOpacity(BrushOpacity);
    for (const Shapes::Placement &placement : placements) {
        const QRect target = canvas.viewRect(QRect(placement.cell, QSize(1, 1)));
        if (!target.intersects(area))
            continue;
        painter.drawImage(
            target, sheet,
            QRect(Tiles::sheetOrigin(placement.tile), QSize(Tiles::TileSize, Tiles::TileSize)));
    }
    painter.restore();
}

QRect cellsOf(const Shapes::Placements &placements)
{
    QRect cells;
    for (const Shapes::Placement &placement : placements)
        cells |= QRect(placement.cell, QSize(1, 1));
    return cells;
}

} // namespace Outline

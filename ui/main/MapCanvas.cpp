// SPDX-License-Identifier: MIT
#include "ui/main/MapCanvas.h"

#include "core/render/Surface.h"
#include "core/render/TileGeometry.h"
#include "core/render/ZoomedDrawing.h"
#include "core/state/ViewZoom.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWheelEvent>

namespace {

int floorDiv(int value, int by)
{
    // Divides rounding toward negative infinity, where plain integer division in C++ rounds toward
    // zero. For example, floorDiv(-17, 16) = -((17 + 15) / 16) = -2 and floorDiv(17, 16) = 1. The
    // divisor must be positive.
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

} // namespace

MapCanvas::MapCanvas(Surface &surface, QWidget *parent) : QWidget(parent), m_surface(&surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking on, moves arrive with no button held too, and mouseMove then passes empty
    // buttons.
    setMouseTracking(true);
    followSurface();
}

void MapCanvas::followSurface()
{
    takeSurfaceSize();
    // Pending damage is dropped here: the canvas has just been resized and the reduced copy
    // cleared, so the next paint draws from the surface as it now is.
    m_surface->takeDirty();
    // A new surface size changes the canvas's fixed size and invalidates the reduced copy, which
    // no longer matches.
    connect(m_surface, &Surface::resized, this, [this] { takeSurfaceSize(); });
    // Queued, so a whole command's drawing reaches the screen as one repaint
    // once the command has finished.
    connect(m_surface, &Surface::dirtied, this, &MapCanvas::refresh, Qt::QueuedConnection);
}

void MapCanvas::showSurface(const Surface &surface)
{
    if (&surface == m_surface)
        return;
    // Removes every connection from the old surface to this canvas, so its resizes and drawing no
    // longer reach it.
    disconnect(m_surface, nullptr, this, nullptr);
    m_surface = &surface;
    followSurface();
    update();
}

void MapCanvas::takeSurfaceSize()
{
    // A reduced copy of the old size would be wrong; paintDirectly rebuilds it on the next paint
    // at the reduced zoom.
    m_reduced = QImage();
    setFixedSize(ViewZoom::toView(m_surface->width(), m_percent),
                 ViewZoom::toView(m_surface->height(), m_percent));
}

void MapCanvas::setZoom(int percent)
{
    // Skipping an unchanged zoom avoids a resize and a full repaint.
    if (percent == m_percent)
        return;
    m_percent = percent;
    takeSurfaceSize();
    update();
}

void MapCanvas::setGridShown(bool shown)
{
    if (shown == m_gridShown)
        return;
    m_gridShown = shown;
    update();
}

void MapCanvas::setMarkers(std::function<void(QPainter &, const QRect &)> markers)
{
    m_markers = std::move(markers);
    update();
}

void MapCanvas::setOverlay(std::function<void(QPainter &)> overlay)
{
    m_overlay = std::move(overlay);
    update();
}

void MapCanvas::setCellLayer(CellLayer layer)
{
    m_cellLayer = std::move(layer);
    update();
}

void MapCanvas::setViewLayer(std::function<void(QPainter &, const QRect &)> layer)
{
    m_viewLayer = std::move(layer);
    update();
}

QRect MapCanvas::viewRectOfPixels(const QRect &mapPixels) const
{
    // Left and top round down, right and bottom round up, so every view pixel a map pixel touches
    // is covered. At 25%, map x 3 with width 6 gives left floorDiv(75, 100) = 0 and right
    // -floorDiv(-225, 100) = 3, so the width is 3.
    const int left = floorDiv(mapPixels.left() * m_percent, 100);
    const int top = floorDiv(mapPixels.top() * m_percent, 100);
    const int right = -floorDiv(-(mapPixels.left() + mapPixels.width()) * m_percent, 100);
    const int bottom = -floorDiv(-(mapPixels.top() + mapPixels.height()) * m_percent, 100);
    return QRect(left, top, right - left, bottom - top);
}

QRect MapCanvas::viewRect(const QRect &cells) const
{
    // The side of one cell in view pixels at the current zoom.
    const int cell = ViewZoom::toView(Tiles::TileSize, m_percent);
    return QRect(cells.left() * cell, cells.top() * cell, cells.width() * cell,
                 cells.height() * cell);
}

void MapCanvas::updateCells(const QRect &cells)
{
    // One pixel more around, for outlines drawn on the cells' border.
    update(viewRect(cells).adjusted(-1, -1, 1, 1));
}

QPointF MapCanvas::mapPosition(QPointF viewPosition) const
{
    return ViewZoom::toMap(viewPosition, m_percent);
}

void MapCanvas::refresh()
{
    // takeDirty empties the surface's region, so a later queued refresh with nothing new drawn
    // returns here.
    const QRegion dirty = m_surface->takeDirty();
    if (dirty.isEmpty())
        return;
    // At actual size a map pixel is a view pixel, so the dirty region is repainted as it stands.
    if (m_percent == ViewZoom::ActualSize) {
        update(dirty);
        return;
    }
    QRegion view;
    for (const QRect &rect : dirty) {
        const QRect changed = viewRectOfPixels(rect);
        // The reduced copy, when one exists, is patched at the changed view rectangle, so it stays
        // in step with the surface without being rebuilt.
        if (!m_reduced.isNull())
            ZoomedDrawing::draw(m_surface->imageIn(rect), m_percent, changed, m_reduced,
                                changed.topLeft());
        view += changed;
    }
    update(view);
}

void MapCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Whenever the window's picture cannot be written directly, the exposed rectangle is drawn
    // with QPainter instead.
    if (!paintDirectly(painter, event->region()))
        paintThroughPainter(painter, event->rect());
    // The machine's picture covers the map; flags and objects stand over it.
    if (m_viewLayer)
        m_viewLayer(painter, event->rect());
    if (m_cellLayer)
        m_cellLayer(painter, event->region());
    if (m_markers)
        m_markers(painter, event->rect());
    if (m_overlay)
        m_overlay(painter);
}

bool MapCanvas::paintDirectly(QPainter &painter, const QRegion &region) const
{
    // The window's picture in memory, where the exposed pixels are written
    // at once, zoomed and with the grid: one pass at every zoom.
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    // The direct path works only on a 32-bit window image with no pixel-ratio scaling and a
    // transform that is at most a translation. Anything else returns false.
    if (!device || device->devType() != QInternal::Image || !ZoomedDrawing::handles(m_percent))
        return false;
    auto *window = static_cast<QImage *>(device);
    if (window->depth() != 32 || window->devicePixelRatio() != 1.0)
        return false;
    const QTransform toWindow = painter.deviceTransform();
    if (toWindow.type() > QTransform::TxTranslate)
        return false;
    // This translation moves widget coordinates to positions in the window's image.
    const QPoint offset(qRound(toWindow.dx()), qRound(toWindow.dy()));
    // A grid cell size of 0 draws no grid.
    const int gridCell = m_gridShown ? ViewZoom::toView(Tiles::TileSize, m_percent) : 0;
    if (m_percent == ReducedCopyPercent) {
        // Reducing reads every fourth pixel of four times the rows: a reduced
        // copy of the map, kept up to date, makes it one copy per repaint.
        if (m_reduced.isNull()) {
            m_reduced = QImage(size(), QImage::Format_RGB32);
            ZoomedDrawing::draw(m_surface->image(), m_percent, rect(), m_reduced, QPoint(0, 0));
        }
        for (const QRect &exposed : region)
            ZoomedDrawing::draw(m_reduced, ViewZoom::ActualSize, exposed, *window,
                                exposed.topLeft() + offset, gridCell, GridColour.rgb());
        return true;
    }
    for (const QRect &exposed : region) {
        // The rectangle is empty where the exposed part lies wholly outside the map.
        const QRect source = sourceOf(exposed);
        if (!source.isEmpty())
            ZoomedDrawing::draw(m_surface->imageIn(source), m_percent, exposed, *window,
                                exposed.topLeft() + offset, gridCell, GridColour.rgb());
    }
    return true;
}

void MapCanvas::paintThroughPainter(QPainter &painter, const QRect &exposed) const
{
    const QRect source = sourceOf(exposed);
    if (!source.isEmpty())
        painter.drawImage(viewRectOfPixels(source), m_surface->imageIn(source), source);
    if (m_gridShown)
        paintGrid(painter, exposed);
}

QRect MapCanvas::sourceOf(const QRect &exposed) const
{
    // Whole tiles of the picture around the exposed part, so every tile
    // lands on whole view pixels.
    const int cell = ViewZoom::toView(Tiles::TileSize, m_percent);
    // The range runs from the cell holding the first exposed pixel to the cell holding the last.
    // With 8-pixel cells and exposed x 5..20, that is cells 0..2, or map pixels 0..47 before
    // clipping to the surface.
    const QRect cells(QPoint(floorDiv(exposed.left(), cell), floorDiv(exposed.top(), cell)),
                      QPoint(floorDiv(exposed.right(), cell), floorDiv(exposed.bottom(), cell)));
    return QRect(cells.topLeft() * Tiles::TileSize, cells.size() * Tiles::TileSize)
        .intersected(QRect(QPoint(0, 0), m_surface->size()));
}

void MapCanvas::paintGrid(QPainter &painter, const QRect &exposed) const
{
    // A line on the first pixel column and row of every cell, so each border
    // between two cells is one pixel wide.
    const int cell = ViewZoom::toView(Tiles::TileSize, m_percent);
    // Starts at the first multiple of the cell size at or after the left edge. With cell 8 and
    // left 5, that is floorDiv(12, 8) * 8 = 8.
    for (int x = floorDiv(exposed.left() + cell - 1, cell) * cell; x <= exposed.right(); x += cell)
        painter.fillRect(x, exposed.top(), 1, exposed.height(), GridColour);
    for (int y = floorDiv(exposed.top() + cell - 1, cell) * cell; y <= exposed.bottom(); y += cell)
        painter.fillRect(exposed.left(), y, exposed.width(), 1, GridColour);
}

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    // Positions go out in map pixels as floating-point values, so listeners never handle zoom.
    Q_EMIT mouseDown(event->button(), event->modifiers(), mapPosition(event->position()));
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMove(event->buttons(), event->modifiers(), mapPosition(event->position()));
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseUp(event->button(), event->modifiers(), mapPosition(event->position()));
}

void MapCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press is a press for every tool; a double click besides.
    mousePressEvent(event);
    Q_EMIT mouseDoubleClicked(event->button(), event->modifiers(), mapPosition(event->position()));
}

void MapCanvas::wheelEvent(QWheelEvent *event)
{
    // Unlike the mouse signals, the wheel position stays in view coordinates. Accepting the event
    // keeps it from passing on to the parent widget.
    Q_EMIT wheelTurned(event->angleDelta(), event->modifiers(), event->position());
    event->accept();
}

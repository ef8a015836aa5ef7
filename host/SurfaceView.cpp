// SPDX-License-Identifier: MIT
#include "host/SurfaceView.h"

#include "core/render/Surface.h"

#include <QMouseEvent>
#include <QPainter>

// The first paint covers the whole widget, so dirt reported earlier is taken and dropped. The
// fixed size then follows each resize of the surface.
SurfaceView::SurfaceView(const Surface &surface, QWidget *parent) : QWidget(parent), m_surface(&surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(surface.size());
    surface.takeDirty();
    connect(&surface, &Surface::resized, this, [this](QSize size) { setFixedSize(size); });
    // Queued, so a whole command's drawing reaches the screen as one repaint
    // once the command has finished.
    connect(&surface, &Surface::dirtied, this, &SurfaceView::refresh, Qt::QueuedConnection);
}

void SurfaceView::refresh()
{
    // takeDirty empties the surface's region, so when several dirtied signals were queued, the
    // later ones find nothing and schedule no repaint.
    const QRegion dirty = m_surface->takeDirty();
    if (!dirty.isEmpty())
        update(dirty);
}

void SurfaceView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // With WA_OpaquePaintEvent nothing is cleared first, so the exposed rectangle is filled from
    // the surface's image at the same coordinates.
    painter.drawImage(exposed.topLeft(), m_surface->imageIn(exposed), exposed);
}

void SurfaceView::mousePressEvent(QMouseEvent *event)
{
    // The image is drawn at the widget's top-left, so widget coordinates are surface pixels and
    // pass through unchanged.
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position());
}

void SurfaceView::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMove(event->buttons(), event->modifiers(), event->position());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseUp(event->button(), event->modifiers(), event->position());
}

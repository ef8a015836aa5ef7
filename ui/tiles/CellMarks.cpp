// SPDX-License-Identifier: MIT
#include "ui/tiles/CellMarks.h"

#include "core/state/EditorState.h"
#include "core/tiles/TileFinding.h"
#include "ui/main/MapCanvas.h"
#include "ui/tiles/TileBudgetConstants.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

CellMarks::CellMarks(EditorState &state, MapCanvas &canvas)
    : QWidget(&canvas), m_state(state), m_canvas(canvas)
{
    setObjectName(QStringLiteral("cellMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    // The canvas takes another size at every zoom.
    canvas.installEventFilter(this);
    connect(&state.map, &MapModel::changed, this, &CellMarks::onMapChanged);
}

void CellMarks::show(int tile, const std::vector<QPoint> &cells)
{
    m_tile = tile;
    m_cells = cells;
    setGeometry(parentWidget()->rect());
    raise();
    setVisible(!m_cells.empty());
    update();
}

bool CellMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_canvas && event->type() == QEvent::Resize)
        setGeometry(m_canvas.rect());
    return QWidget::eventFilter(watched, event);
}

void CellMarks::onMapChanged(const MapChange &change)
{
    if (m_cells.empty())
        return;
    // A replaced grid, a new size or another sheet: the cells found belong
    // to another map.
    if (change.has(MapChange::Size) || change.has(MapChange::Sheet) || change.wholeGrid()) {
        clear();
        return;
    }
    if (!change.has(MapChange::Cells))
        return;
    // An edit may change more cells after this one; the marks are checked
    // once it is done.
    if (!m_checkScheduled) {
        m_checkScheduled = true;
        QMetaObject::invokeMethod(this, &CellMarks::dropStaleMarks, Qt::QueuedConnection);
    }
}

void CellMarks::dropStaleMarks()
{
    m_checkScheduled = false;
    const std::vector<QPoint> kept = TileFinding::cellsStillHolding(m_state, m_tile, m_cells);
    if (kept.size() != m_cells.size())
        show(m_tile, kept);
}

void CellMarks::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(QPen(TileUsageLayout::FoundMark, 2));
    painter.setBrush(Qt::NoBrush);
    for (const QPoint &cell : m_cells) {
        const QRect box = m_canvas.viewRect(QRect(cell, QSize(1, 1)));
        if (event->rect().intersects(box))
            painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
}

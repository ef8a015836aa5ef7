// SPDX-License-Identifier: MIT
#include "ui/main/tools/Drag.h"

#include "core/state/CellRect.h"
#include "ui/main/MapCanvas.h"
#include "ui/main/tools/Outline.h"

QRect DragSpan::rectangle() const
{
    return CellRect::between(pressed, current);
}

void Drag::press(const ToolEvent &event)
{
    // A second left press while a drag is under way is ignored, so the first pressed cell stays
    // the drag's anchor.
    if (event.button != Qt::LeftButton || m_dragging)
        return;
    m_dragging = true;
    m_span.pressed = event.cell;
    track(event.cell, event.modifiers);
}

void Drag::move(const ToolEvent &event)
{
    if (m_dragging && (event.buttons & Qt::LeftButton))
        track(event.cell, event.modifiers);
}

void Drag::release(const ToolEvent &event)
{
    if (!m_dragging || event.button != Qt::LeftButton)
        return;
    // The span is copied and stop() runs before finished(), so the preview is repainted away and
    // m_dragging is false while the tool edits; the release's cell and modifiers decide the
    // result, not the last move's.
    DragSpan span = m_span;
    span.current = event.cell;
    span.modifiers = event.modifiers;
    stop();
    finished(span);
}

void Drag::keyChanged(int, Qt::KeyboardModifiers modifiers)
{
    // Only a real change of modifiers retracks, at the last tracked cell, so pressing Shift
    // mid-drag reshapes the preview without a move.
    if (m_dragging && modifiers != m_span.modifiers)
        track(m_span.current, modifiers);
}

void Drag::interrupt()
{
    stop();
}

void Drag::deactivate()
{
    stop();
}

void Drag::track(QPoint current, Qt::KeyboardModifiers modifiers)
{
    m_span.current = current;
    m_span.modifiers = modifiers;
    dragged(m_span);
    // The old preview cells are repainted before and the new ones after previewCells(), so cells
    // the preview leaves are cleared; previewCells() runs after dragged() so a subclass can use
    // what dragged() computed.
    m_canvas.updateCells(m_shown);
    m_shown = previewCells(m_span);
    m_canvas.updateCells(m_shown);
}

void Drag::stop()
{
    if (m_dragging)
        m_canvas.updateCells(m_shown);
    m_dragging = false;
    m_shown = QRect();
}

void Drag::paintOverlay(QPainter &painter, const MapCanvas &canvas) const
{
    if (m_dragging && !m_shown.isNull())
        paintPreview(painter, canvas, m_span);
}

void Drag::paintPreview(QPainter &painter, const MapCanvas &canvas, const DragSpan &span) const
{
    Outline::area(painter, canvas.viewRect(span.rectangle()));
}

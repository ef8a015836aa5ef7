// SPDX-License-Identifier: MIT
#include "ui/main/tools/LineTool.h"

#include "core/state/CellRect.h"
#include "core/state/EditorState.h"

Shapes::Placements LineTool::figure(const DragSpan &span) const
{
    // With Shift the end is moved by Shapes::heldLineEnd; the map's size goes in so the line stays
    // inside the map.
    const QPoint end = span.modifiers & Qt::ShiftModifier
                           ? Shapes::heldLineEnd(span.pressed, span.current)
                           : span.current;
    return Shapes::line(span.pressed, end, CellRect::mapArea(m_state).size(), m_state.brush());
}

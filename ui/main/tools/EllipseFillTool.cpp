// SPDX-License-Identifier: MIT
#include "ui/main/tools/EllipseFillTool.h"

#include "core/state/CellRect.h"
#include "core/state/EditorState.h"

Shapes::Placements EllipseFillTool::figure(const DragSpan &span) const
{
    // With Shift the box comes from Shapes::heldSquare of the two cells; the map's size goes in so
    // the figure stays inside the map.
    const QRect box = span.modifiers & Qt::ShiftModifier
                          ? Shapes::heldSquare(span.pressed, span.current)
                          : span.rectangle();
    return Shapes::ellipseFill(box, CellRect::mapArea(m_state).size(), m_state.brush());
}

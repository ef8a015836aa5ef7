// SPDX-License-Identifier: MIT
#include "ui/main/tools/SelectTool.h"

#include "core/state/CellRect.h"
#include "ui/main/tools/Selection.h"

void SelectTool::dragged(const DragSpan &span)
{
    finished(span);
}

void SelectTool::finished(const DragSpan &span)
{
    // A drag wholly outside the map selects nothing.
    const QRect inside = CellRect::insideMap(m_state, span.rectangle());
    m_selection.set(inside.isEmpty() ? QRect() : inside);
}

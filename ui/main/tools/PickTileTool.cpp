// SPDX-License-Identifier: MIT
#include "ui/main/tools/PickTileTool.h"

#include "core/edit/TilePicking.h"
#include "core/state/CellRect.h"

void PickTileTool::finished(const DragSpan &span)
{
    const QRect cells = span.rectangle();
    // A drag wholly outside the map picks nothing, and the picker is not told.
    if (CellRect::insideMap(m_state, cells).isEmpty())
        return;
    TilePicking::pickFromMap(m_state, cells);
    m_picked();
}

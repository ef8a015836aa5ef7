// SPDX-License-Identifier: MIT
#include "ui/main/tools/RectangleFillTool.h"

#include "core/edit/CellEdits.h"
#include "core/state/EditorState.h"

void RectangleFillTool::finished(const DragSpan &span)
{
    // The brush is read at release, and the dragged rectangle is passed as it is.
    CellEdits::fillRectangle(m_state, span.rectangle(), m_state.brush());
}

// SPDX-License-Identifier: MIT
#include "ui/main/tools/FigureDrag.h"

#include "core/edit/CellEdits.h"
#include "core/state/EditorState.h"
#include "ui/main/tools/Outline.h"

void FigureDrag::dragged(const DragSpan &span)
{
    m_shown = figure(span);
}

void FigureDrag::finished(const DragSpan &span)
{
    // The preview's placements are dropped, and the stored figure is computed anew from the
    // release's span, which can differ from the last move's.
    m_shown.clear();
    CellEdits::place(m_state, m_stepName, figure(span));
}

QRect FigureDrag::previewCells(const DragSpan &) const
{
    // Outline::cellsOf gives a null rectangle for an empty figure, so no cells are repainted.
    return Outline::cellsOf(m_shown);
}

void FigureDrag::paintPreview(QPainter &painter, const MapCanvas &canvas, const DragSpan &) const
{
    Outline::tiles(painter, canvas, m_state.map.sheet().image(), m_shown);
}

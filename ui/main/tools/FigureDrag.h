// SPDX-License-Identifier: MIT
#pragma once

#include "core/edit/Shapes.h"
#include "ui/main/tools/Drag.h"

// A tool that draws a figure of core/edit/Shapes.h with the brush from the
// pressed cell to the released one (Line, Ellipse Fill): while the button
// is held the brush shows where the figure would put it, and the release
// stores the same cells, as one undo step under the tool's step name.
class FigureDrag : public Drag
{
public:
    FigureDrag(const ToolContext &context, const QString &stepName)
        : Drag(context), m_stepName(stepName)
    {
    }

protected:
    // Which cells the drag sets, and to what: the figure inside the map.
    virtual Shapes::Placements figure(const DragSpan &span) const = 0;

    void dragged(const DragSpan &span) override;
    void finished(const DragSpan &span) override;
    QRect previewCells(const DragSpan &span) const override;
    void paintPreview(QPainter &painter, const MapCanvas &canvas,
                      const DragSpan &span) const override;

private:
    QString m_stepName;
    // The figure of the drag so far, as the preview shows it.
    Shapes::Placements m_shown;
};

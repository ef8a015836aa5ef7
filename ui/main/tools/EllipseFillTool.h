// SPDX-License-Identifier: MIT
#pragma once

#include "ui/main/tools/FigureDrag.h"

// Ellipse Fill: the ellipse that fits the dragged rectangle is filled with
// the brush (the selected tile, or the stamp repeated as Rectangle Fill
// repeats it) on release (Shapes::ellipseFill); with Shift held the
// rectangle is a square, on its shorter side.
class EllipseFillTool : public FigureDrag
{
public:
    static inline const ToolDescription Description{
        "ellipseFillAction", QStringLiteral("&Ellipse Fill"), QStringLiteral("E"),
        QStringLiteral("Ellipse Fill"), QStringLiteral("drawing-tools.html#ellipse-fill")};

    explicit EllipseFillTool(const ToolContext &context) : FigureDrag(context, Description.stepName)
    {
    }

protected:
    Shapes::Placements figure(const DragSpan &span) const override;
};

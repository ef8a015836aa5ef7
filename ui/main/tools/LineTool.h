// SPDX-License-Identifier: MIT
#pragma once

#include "ui/main/tools/FigureDrag.h"

// Line: the brush on every cell of the straight line from the pressed cell
// to the released one (Shapes::line); with Shift held the line keeps to
// the horizontal, the vertical or a diagonal.
class LineTool : public FigureDrag
{
public:
    static inline const ToolDescription Description{"lineAction", QStringLiteral("&Line"),
                                                    QStringLiteral("L"), QStringLiteral("Line"),
                                                    QStringLiteral("drawing-tools.html#line")};

    explicit LineTool(const ToolContext &context) : FigureDrag(context, Description.stepName) {}

protected:
    Shapes::Placements figure(const DragSpan &span) const override;
};

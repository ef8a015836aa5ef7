// SPDX-License-Identifier: MIT
#pragma once

#include "ui/main/tools/Drag.h"

// Select: the dragged rectangle, clipped to the map, becomes the selection
// as the pointer moves; the selection's own outline shows it.
class SelectTool : public Drag
{
public:
    static inline const ToolDescription Description{"selectAction", QStringLiteral("&Select"),
                                                    QStringLiteral("R"), QString(),
                                                    QStringLiteral("drawing-tools.html#select")};

    using Drag::Drag;

protected:
    void dragged(const DragSpan &span) override;
    void finished(const DragSpan &span) override;
    QRect previewCells(const DragSpan &) const override { return QRect(); }
};

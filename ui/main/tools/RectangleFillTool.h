// SPDX-License-Identifier: MIT
#pragma once

#include "core/history/StepNames.h"
#include "ui/main/tools/Drag.h"

// Rectangle Fill: the dragged rectangle is filled with the brush (the
// selected tile, or the stamp repeated) on release, as one undo step.
class RectangleFillTool : public Drag
{
public:
    static inline const ToolDescription Description{
        "rectangleFillAction", QStringLiteral("&Rectangle Fill"), QStringLiteral("P"),
        StepNames::RectangleFill, QStringLiteral("drawing-tools.html#rectangle-fill")};

    using Drag::Drag;

protected:
    void finished(const DragSpan &span) override;
};

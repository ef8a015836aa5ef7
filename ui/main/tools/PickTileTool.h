// SPDX-License-Identifier: MIT
#pragma once

#include "ui/main/tools/Drag.h"

#include <functional>

// Pick Tile: a click takes the tile of a map cell as the one to paint with,
// a drag makes a stamp of the dragged cells. The tile picker is told, so its
// preview and outline follow.
class PickTileTool : public Drag
{
public:
    static inline const ToolDescription Description{"pickTileAction", QStringLiteral("&Pick Tile"),
                                                    QStringLiteral("I"), QString(),
                                                    QStringLiteral("drawing-tools.html#pick-tile")};

    PickTileTool(const ToolContext &context, std::function<void()> picked)
        : Drag(context), m_picked(std::move(picked))
    {
    }

protected:
    void finished(const DragSpan &span) override;

private:
    std::function<void()> m_picked;
};

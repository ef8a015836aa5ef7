// SPDX-License-Identifier: MIT
#include "ui/gamedata/FlagMarks.h"

#include "core/gamedata/GameData.h"
#include "ui/gamedata/GameDataTexts.h"

#include <QPainter>

#include <algorithm>

namespace FlagMarks {

namespace Layout = FlagMarkLayout;

int markSize(int cellPixels)
{
    return std::clamp(cellPixels / Layout::MarksPerRow, 1, Layout::LargestMark);
}

void draw(QPainter &painter, QPoint origin, int cellPixels, std::uint8_t flags)
{
    const int size = markSize(cellPixels);
    for (int flag = 0; flag < GameRules::FlagCount; ++flag) {
        if ((flags & (1u << flag)) == 0)
            continue;
        const QRect mark(origin + QPoint(flag % Layout::MarksPerRow, flag / Layout::MarksPerRow) * size,
                         QSize(size, size));
        if (size >= Layout::EdgedMark) {
            painter.fillRect(mark, Layout::Edge);
            painter.fillRect(mark.adjusted(1, 1, -1, -1), Layout::Colours[std::size_t(flag)]);
        } else {
            painter.fillRect(mark, Layout::Colours[std::size_t(flag)]);
        }
    }
}

} // namespace FlagMarks

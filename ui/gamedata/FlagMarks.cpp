// SPDX-License-Identifier: MIT
#include "ui/gamedata/FlagMarks.h"

#include "core/gamedata/GameData.h"
#include "ui/gamedata/GameDataTexts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace FlagMarks {

namespace Layout = FlagMarkLayout;

// A quarter of the cell, kept between 1 and 8: a cell of 16 gives 4, 64 gives 8, and 2 gives 1.
int markSize(int cellPixels)
{
    return std::clamp(cellPixels / Layout::MarksPerRow, 1, Layout::LargestMark);
}

namespace {

// The colours as pixels, taken once.
const std::array<QRgb, GameRules::FlagCount> &pixelColours()
{
    // The lambda runs only on the first call; later calls return the same table.
    static const std::array<QRgb, GameRules::FlagCount> pixels = [] {
        std::array<QRgb, GameRules::FlagCount> taken{};
        for (std::size_t flag = 0; flag < taken.size(); ++flag)
            taken[flag] = Layout::Colours[flag].rgb();
        return taken;
    }();
    return pixels;
}

// Flags 0 to 3 fill the top row and 4 to 7 the second: flag 5 with a size of 4 starts at origin
// plus (4, 4).
QRect markRect(QPoint origin, int size, int flag)
{
    return QRect(origin + QPoint(flag % Layout::MarksPerRow, flag / Layout::MarksPerRow) * size,
                 QSize(size, size));
}

} // namespace

// A mark of size 3 or more gets a one-pixel edge around its colour; a smaller mark is all colour.
void draw(QPainter &painter, QPoint origin, int cellPixels, std::uint8_t flags)
{
    const int size = markSize(cellPixels);
    for (int flag = 0; flag < GameRules::FlagCount; ++flag) {
        if ((flags & (1u << flag)) == 0)
            continue;
        const QRect mark = markRect(origin, size, flag);
        if (size >= Layout::EdgedMark) {
            painter.fillRect(mark, Layout::Edge);
            painter.fillRect(mark.adjusted(1, 1, -1, -1), Layout::Colours[std::size_t(flag)]);
        } else {
            painter.fillRect(mark, Layout::Colours[std::size_t(flag)]);
        }
    }
}

void drawInto(QImage &picture, QPoint origin, int cellPixels, std::uint8_t flags,
              const QRect &clip)
{
    const int size = markSize(cellPixels);
    // The same edge rule as draw, so both paths give the same pixels.
    const int edge = size >= Layout::EdgedMark ? 1 : 0;
    static const QRgb edgeColour = Layout::Edge.rgb();
    const std::array<QRgb, GameRules::FlagCount> &colours = pixelColours();
    uchar *bits = picture.bits();
    const qsizetype lineBytes = picture.bytesPerLine();
    for (int flag = 0; flag < GameRules::FlagCount; ++flag) {
        if ((flags & (1u << flag)) == 0)
            continue;
        const QRect mark = markRect(origin, size, flag);
        const QRect inner = mark.adjusted(edge, edge, -edge, -edge);
        const QRgb colour = colours[std::size_t(flag)];
        // Only pixels inside the clip are written; the caller keeps the clip inside the picture.
        const QRect drawn = mark.intersected(clip);
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * lineBytes);
            // With an edge of 0, inner equals the mark, so no pixel takes the edge colour.
            const bool edgeLine = y < inner.top() || y > inner.bottom();
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                line[x] = edgeLine || x < inner.left() || x > inner.right() ? edgeColour : colour;
        }
    }
}

} // namespace FlagMarks

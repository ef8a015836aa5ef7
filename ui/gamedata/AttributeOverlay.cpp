// SPDX-License-Identifier: MIT
#include "ui/gamedata/AttributeOverlay.h"

#include "core/state/EditorState.h"
#include "core/state/ViewZoom.h"
#include "ui/gamedata/FlagMarks.h"
#include "ui/main/MapCanvas.h"

#include <QPaintEngine>
#include <QPainter>

// The canvas is its parent, so the overlay is deleted with it. A change of attributes repaints the
// canvas only while the marks are shown.
AttributeOverlay::AttributeOverlay(EditorState &state, MapCanvas &canvas)
    : QObject(&canvas), m_state(state), m_canvas(canvas)
{
    connect(&state.gameData, &GameDataModel::changed, this, [this](const GameDataChange &change) {
        if (m_shown && change.has(GameDataChange::Attributes))
            m_canvas.update();
    });
}

// Showing installs paint as the canvas's cell layer and hiding removes it; setting the same state
// again does nothing.
void AttributeOverlay::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown)
        m_canvas.setCellLayer([this](QPainter &painter, const QRegion &exposed) {
            paint(painter, exposed);
        });
    else
        m_canvas.setCellLayer(nullptr);
}

// Turns the exposed view pixels into a range of cells: with a cell of 32, x from 40 to 100 gives
// columns 1 to 3. The range is cut to the map's shown cells, each cell's tile looks up its flags,
// and cells without flags are skipped.
template <typename Mark>
void AttributeOverlay::forEachMarkedCell(const QRect &exposed, Mark mark) const
{
    const int cell = ViewZoom::toView(Tiles::TileSize, m_canvas.zoom());
    const QRect exposedCells(QPoint(exposed.left() / cell, exposed.top() / cell),
                             QPoint(exposed.right() / cell, exposed.bottom() / cell));
    const QRect cells = exposedCells.intersected(m_state.map.shownCells());
    const GameData::Attributes &attributes = m_state.gameData.data().attributes;
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column)
            if (const std::uint8_t flags = attributes[m_state.map.cell(column, row)])
                mark(QPoint(column, row) * cell, cell, flags);
}

void AttributeOverlay::paint(QPainter &painter, const QRegion &exposed) const
{
    // Into the window's picture in memory at once where the painter draws
    // there, as the canvas draws the map; through the painter otherwise.
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    auto *picture = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device)
                                                                    : nullptr;
    const QTransform toPicture = painter.deviceTransform();
    // Writes pixels directly only into a 32-bit image with a pixel ratio of 1 whose transform is
    // at most a translation; anything else goes through the painter.
    if (picture && picture->depth() == 32 && picture->devicePixelRatio() == 1.0
        && toPicture.type() <= QTransform::TxTranslate) {
        // Moves view coordinates to picture pixels.
        const QPoint offset(qRound(toPicture.dx()), qRound(toPicture.dy()));
        for (const QRect &rect : exposed) {
            // The clip keeps the writes inside both the exposed rectangle and the image.
            const QRect clip = rect.translated(offset).intersected(picture->rect());
            forEachMarkedCell(rect, [&](QPoint origin, int cell, std::uint8_t flags) {
                FlagMarks::drawInto(*picture, origin + offset, cell, flags, clip);
            });
        }
        return;
    }
    for (const QRect &rect : exposed)
        forEachMarkedCell(rect, [&](QPoint origin, int cell, std::uint8_t flags) {
            FlagMarks::draw(painter, origin, cell, flags);
        });
}

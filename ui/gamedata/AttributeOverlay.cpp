// SPDX-License-Identifier: MIT
#include "ui/gamedata/AttributeOverlay.h"

#include "core/state/EditorState.h"
#include "core/state/ViewZoom.h"
#include "ui/gamedata/FlagMarks.h"
#include "ui/main/MapCanvas.h"

#include <QPainter>

AttributeOverlay::AttributeOverlay(EditorState &state, MapCanvas &canvas)
    : QObject(&canvas), m_state(state), m_canvas(canvas)
{
    connect(&state.gameData, &GameDataModel::changed, this, [this](const GameDataChange &change) {
        if (m_shown && change.has(GameDataChange::Attributes))
            m_canvas.update();
    });
}

void AttributeOverlay::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown)
        m_canvas.setCellLayer([this](QPainter &painter, const QRect &exposed) {
            paint(painter, exposed);
        });
    else
        m_canvas.setCellLayer(nullptr);
}

void AttributeOverlay::paint(QPainter &painter, const QRect &exposed) const
{
    const int cell = ViewZoom::toView(Tiles::TileSize, m_canvas.zoom());
    const QRect exposedCells(QPoint(exposed.left() / cell, exposed.top() / cell),
                             QPoint(exposed.right() / cell, exposed.bottom() / cell));
    const QRect cells = exposedCells.intersected(m_state.map.shownCells());
    const GameData::Attributes &attributes = m_state.gameData.data().attributes;
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column)
            if (const std::uint8_t flags = attributes[m_state.map.cell(column, row)])
                FlagMarks::draw(painter, QPoint(column, row) * cell, cell, flags);
}

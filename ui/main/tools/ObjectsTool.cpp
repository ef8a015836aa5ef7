// SPDX-License-Identifier: MIT
#include "ui/main/tools/ObjectsTool.h"

#include "core/edit/ObjectEdits.h"
#include "core/render/TileGeometry.h"
#include "core/state/EditorState.h"
#include "ui/dialogs/ObjectValuesDialog.h"
#include "ui/main/MapCanvas.h"
#include "ui/main/ObjectMarkers.h"

#include <QPainter>

#include <algorithm>

namespace {

// Rounds a pixel down to its cell's top-left pixel by integer division: if TileSize were 16, pixel
// 37 would give 32; pixels are clamped to the grid, so none is negative.
QPoint cellCorner(QPoint pixel)
{
    return QPoint(pixel.x() / Tiles::TileSize * Tiles::TileSize,
                  pixel.y() / Tiles::TileSize * Tiles::TileSize);
}

// An exact target is the start plus the pointer's offset, which can leave the grid; this keeps it
// between 0 and one less than the grid's size in pixels.
QPoint insideGrid(QPoint pixel)
{
    return QPoint(std::clamp(pixel.x(), 0, Tiles::GridColumns * Tiles::TileSize - 1),
                  std::clamp(pixel.y(), 0, Tiles::GridRows * Tiles::TileSize - 1));
}

bool exact(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ShiftModifier);
}

} // namespace

ObjectsTool::ObjectsTool(const ToolContext &context, ObjectMarkers &markers)
    : Tool(context), m_markers(markers)
{
}

std::optional<std::uint8_t> ObjectsTool::kindToPlace() const
{
    // The chosen id is used only while the game data still has that kind; otherwise the first
    // kind, and nullopt only when there are no kinds.
    const GameData &data = m_state.gameData.data();
    if (m_chosen && data.kind(*m_chosen))
        return m_chosen;
    if (data.kinds.empty())
        return std::nullopt;
    return data.kinds.front().id;
}

void ObjectsTool::press(const ToolEvent &event)
{
    if (event.button != Qt::LeftButton)
        return;
    // A press on a marker starts a drag instead of placing: the press pixel and the object's
    // position are kept so an exact drag can add the offset.
    if (const std::optional<int> hit = m_markers.objectAt(event.pixel)) {
        m_markers.select(hit);
        m_dragged = hit;
        m_pressedPixel = event.pixel;
        m_startPosition = m_state.gameData.objects()[std::size_t(*hit)].position;
        return;
    }
    const std::optional<std::uint8_t> kind = kindToPlace();
    // With no kind to place, a click on the map only clears the selection.
    if (!kind) {
        m_markers.select(std::nullopt);
        return;
    }
    const QPoint position = exact(event.modifiers) ? event.pixel : cellCorner(event.pixel);
    m_markers.select(ObjectEdits::placeObject(m_state, *kind, position));
}

QPoint ObjectsTool::dragTarget(QPoint pixel, Qt::KeyboardModifiers modifiers) const
{
    // Shift moves by the exact pixel offset from the press; without it the object snaps to the
    // corner of the pointer's cell, wherever on the marker the press was.
    if (exact(modifiers))
        return insideGrid(m_startPosition + pixel - m_pressedPixel);
    return cellCorner(pixel);
}

void ObjectsTool::move(const ToolEvent &event)
{
    if (!m_dragged || !(event.buttons & Qt::LeftButton))
        return;
    const QPoint target = dragTarget(event.pixel, event.modifiers);
    // A target equal to the start shows no marker, and release then records no move.
    showDrag(target == m_startPosition ? std::nullopt : std::optional<QPoint>(target));
}

void ObjectsTool::release(const ToolEvent &event)
{
    if (event.button != Qt::LeftButton || !m_dragged)
        return;
    const int dragged = *m_dragged;
    // moved is read before interrupt() clears m_target; the stored target is computed from the
    // release's pixel and modifiers.
    const bool moved = m_target.has_value();
    const QPoint target = dragTarget(event.pixel, event.modifiers);
    interrupt();
    if (moved)
        ObjectEdits::moveObject(m_state, dragged, target);
}

void ObjectsTool::showDrag(std::optional<QPoint> target)
{
    // Repaints only on a change: the old marker's rectangle, then the new one's.
    if (target == m_target)
        return;
    if (m_target)
        m_canvas.update(m_markers.viewRectAt(*m_target));
    m_target = target;
    if (m_target)
        m_canvas.update(m_markers.viewRectAt(*m_target));
}

void ObjectsTool::doubleClick(const ToolEvent &event)
{
    if (event.button != Qt::LeftButton)
        return;
    // The double click's first press may have started a drag; it is dropped before the dialog
    // opens.
    interrupt();
    const std::optional<int> hit = m_markers.objectAt(event.pixel);
    if (!hit)
        return;
    const MapObject object = m_state.gameData.objects()[std::size_t(*hit)];
    const ObjectKind *kind = m_state.gameData.data().kind(object.kind);
    // A kind with no properties opens no dialog.
    if (!kind || kind->properties.empty())
        return;
    if (const auto values = ObjectValuesDialog::ask(*kind, object.values, m_canvas.window()))
        ObjectEdits::editObject(m_state, *hit, *values);
}

void ObjectsTool::interrupt()
{
    showDrag(std::nullopt);
    m_dragged.reset();
}

void ObjectsTool::deactivate()
{
    interrupt();
    m_markers.select(std::nullopt);
}

bool ObjectsTool::deleteSelected()
{
    const std::optional<int> selected = m_markers.selected();
    // Deletes only while the selected object's marker is shown, yet returns true in every case, so
    // Edit > Delete never falls to the selected cells while this tool is in use.
    if (selected && m_markers.isShown(*selected)) {
        interrupt();
        ObjectEdits::deleteObject(m_state, *selected);
    }
    return true;
}

void ObjectsTool::paintOverlay(QPainter &painter, const MapCanvas &) const
{
    if (m_dragged && m_target)
        m_markers.paintMarker(painter, *m_dragged, *m_target);
}

// SPDX-License-Identifier: MIT
#pragma once

#include "core/history/StepNames.h"
#include "ui/main/tools/Tool.h"

#include <cstdint>
#include <optional>

class ObjectMarkers;

// Objects: a click on the map places an object of the chosen kind with its
// corner on the top-left corner of the cell (with Shift on the very pixel)
// and selects it; a click on a marker selects its object and a drag moves
// it, to the cell under the pointer (with Shift by the exact distance
// dragged), as one step on release; a double click edits its values; Delete
// deletes the selected one.
class ObjectsTool : public Tool
{
public:
    static inline const ToolDescription Description{"objectsAction", QStringLiteral("&Objects"),
                                                    QStringLiteral("O"), StepNames::PlaceObject,
                                                    QStringLiteral("drawing-tools.html#objects")};

    ObjectsTool(const ToolContext &context, ObjectMarkers &markers);

    // The kind a click places; the first kind while none was chosen or the
    // chosen one is gone.
    void chooseKind(std::uint8_t id) { m_chosen = id; }
    std::optional<std::uint8_t> kindToPlace() const;

    void press(const ToolEvent &event) override;
    void move(const ToolEvent &event) override;
    void release(const ToolEvent &event) override;
    void doubleClick(const ToolEvent &event) override;
    void interrupt() override;
    void deactivate() override;
    bool deleteSelected() override;
    void paintOverlay(QPainter &painter, const MapCanvas &canvas) const override;

private:
    // Where the dragged object would go with the pointer at pixel.
    QPoint dragTarget(QPoint pixel, Qt::KeyboardModifiers modifiers) const;
    void showDrag(std::optional<QPoint> target);

    ObjectMarkers &m_markers;
    std::optional<std::uint8_t> m_chosen;
    // The object being dragged, from where the press took it.
    std::optional<int> m_dragged;
    QPoint m_pressedPixel;
    QPoint m_startPosition;
    std::optional<QPoint> m_target;
};

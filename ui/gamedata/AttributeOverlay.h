// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class EditorState;
class MapCanvas;
class QPainter;
class QRect;
class QRegion;

// View > Show Attributes: each map cell's flags (its tile's) drawn as marks
// over the canvas at its zoom, on screen only: the canvas surface, the
// preview and every export stay the map's picture alone. The canvas draws
// them again where its cells change; a change of the flags repaints it.
class AttributeOverlay : public QObject
{
    Q_OBJECT

public:
    AttributeOverlay(EditorState &state, MapCanvas &canvas);

    bool shown() const { return m_shown; }
    void setShown(bool shown);

private:
    void paint(QPainter &painter, const QRegion &exposed) const;
    // Calls mark(origin, flags) for each cell in exposed with flags.
    template <typename Mark> void forEachMarkedCell(const QRect &exposed, Mark mark) const;

    EditorState &m_state;
    MapCanvas &m_canvas;
    bool m_shown = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/ObjectIndex.h"

#include <QHash>
#include <QImage>
#include <QObject>

#include <optional>

class EditorState;
class MapCanvas;
class QPainter;
struct GameDataChange;

// The objects on the map canvas: a marker for each object inside the map's
// size, a square in its kind's colour with the kind's first letter, its
// top-left corner on the object's position, drawn over the map at every
// zoom (never into the canvas's picture, so no exported bitmap shows it).
// Objects outside the map's size stay hidden until the map grows. It keeps
// which object is selected and follows it through changes of the order.
class ObjectMarkers : public QObject
{
    Q_OBJECT

public:
    // A marker's side in view pixels, the same at every zoom so its letter
    // reads.
    static constexpr int MarkerSide = 14;
    static inline const QColor SelectedFrame{255, 255, 255};
    static inline const QColor Frame{0, 0, 0};

    ObjectMarkers(EditorState &state, MapCanvas &canvas, QObject *parent = nullptr);

    // A marker's side in map pixels at the canvas's zoom, rounded up.
    int markerSide() const;
    // The shown object whose marker covers a map pixel, the top one where
    // markers overlap.
    std::optional<int> objectAt(QPoint mapPixel) const;
    bool isShown(int index) const;

    // The view rectangle a marker at a map position covers, with the
    // selection's frame.
    QRect viewRectAt(QPoint position) const;
    // Draws an object's marker at a position (where a drag would put it),
    // framed as selected.
    void paintMarker(QPainter &painter, int index, QPoint position) const;

    std::optional<int> selected() const { return m_selected; }
    void select(std::optional<int> index);

private:
    void paint(QPainter &painter, const QRect &exposed) const;
    // The map's own pixels, where objects show.
    QRect shownPixels() const;
    const QImage &marker(std::uint8_t kind) const;
    void draw(QPainter &painter, std::uint8_t kind, QPoint position, bool selected) const;
    static QImage *windowPicture(QPainter &painter, QPoint &offset);
    void copyRows(const QImage &image, QPoint at) const;
    void follow(const GameDataChange &change);
    // The selection after the object at index changed, with added objects
    // more (one placed, -1 removed, 0 changed in place).
    void followSelection(int changed, int added);

    EditorState &m_state;
    MapCanvas &m_canvas;
    ObjectIndex m_index;
    std::optional<int> m_selected;
    int m_count;
    // Each kind's marker, drawn once: a repaint only copies them.
    mutable QHash<std::uint8_t, QImage> m_markers;
    // While a repaint runs: the window's picture markers are copied into,
    // the canvas's place in it and the part exposed.
    mutable QImage *m_window = nullptr;
    mutable uchar *m_windowBits = nullptr;
    mutable QPoint m_windowOffset;
    mutable QRect m_exposed;
};

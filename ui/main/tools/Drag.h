// SPDX-License-Identifier: MIT
#pragma once

#include "ui/main/tools/Tool.h"

#include <QRect>

// Where a drag started and where it is now, with the modifiers held.
struct DragSpan
{
    QPoint pressed;
    QPoint current;
    Qt::KeyboardModifiers modifiers;

    // The rectangle of cells between the two, both included.
    QRect rectangle() const;
};

// A tool that acts on a drag from a left press to the release (Select,
// Rectangle Fill, Pick Tile, Line, Ellipse Fill). While the button is held
// the tool previews what the drag would do, anew at every move and every
// change of the modifiers (Shift pressed or released); other buttons do
// nothing.
class Drag : public Tool
{
public:
    using Tool::Tool;

    void press(const ToolEvent &event) override;
    void move(const ToolEvent &event) override;
    void release(const ToolEvent &event) override;
    void keyChanged(int key, Qt::KeyboardModifiers modifiers) override;
    void interrupt() override;
    void deactivate() override;
    void paintOverlay(QPainter &painter, const MapCanvas &canvas) const override;

protected:
    // The drag while the button is held, and when it is released.
    virtual void dragged(const DragSpan &) {}
    virtual void finished(const DragSpan &span) = 0;
    // The cells the preview covers, repainted when they change; called
    // after dragged. By default the dragged rectangle; none for no preview.
    virtual QRect previewCells(const DragSpan &span) const { return span.rectangle(); }
    // Draws the preview over previewCells: by default the rectangle, tinted
    // and framed.
    virtual void paintPreview(QPainter &painter, const MapCanvas &canvas,
                              const DragSpan &span) const;

private:
    void track(QPoint current, Qt::KeyboardModifiers modifiers);
    void stop();

    bool m_dragging = false;
    DragSpan m_span;
    QRect m_shown;
};

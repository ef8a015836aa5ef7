// SPDX-License-Identifier: MIT
#pragma once

#include "core/edit/Painting.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

class CellMarks;
class EditorState;
class MachineView;
class MapCanvas;
class OutlineShape;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTimer;
class QWidget;
class ToolBox;
class ViewMenu;

// The map canvas in its sunken frame with the scroll bars and jump buttons
// beside it: scrolling, the zoom of the View menu, the outline of the cell
// under the pointer, and the pointer handed to the tool in use, with the
// painting timer that ticks while a button is held on the canvas.
class MapViewport : public QObject
{
    Q_OBJECT

public:
    // Places its controls on client, the main window's client area.
    MapViewport(EditorState &state, QWidget &client, QObject *parent);

    MapCanvas &canvas() const { return *m_canvas; }
    ToolBox &tools() const { return *m_tools; }
    CellMarks &cellMarks() const { return *m_cellMarks; }
    MachineView &machineView() const { return *m_machineView; }

    // Adds the View menu and the Draw menu, which chooses the tool, at the
    // end of the bar.
    void fillMenuBar(QMenuBar &bar);

    // Returns the view to the map's top-left corner.
    void scrollHome();
    // Moves the scroll bars to these values (a scroll value per bar).
    void scrollTo(QPoint values);

    // Ends a gesture in progress: a window that takes over while the button
    // is held gets the release, so painting ends here.
    void endGesture();
    // The editor ends: no more ticks.
    void stopPainting();

private:
    void buildFrame(QWidget &client);
    void buildScrollControls(QWidget &client);

    void onCanvasPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void onCanvasMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    void onCanvasReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                          QPointF position);
    void onPaintTick();
    void placeCellOutline();

    void onHorizontalBarChanged(int value);
    void onVerticalBarChanged(int value);

    EditorState &m_state;
    MapCanvas *m_canvas = nullptr;
    OutlineShape *m_cellOutline = nullptr;
    CellMarks *m_cellMarks = nullptr;
    ToolBox *m_tools = nullptr;
    QPushButton *m_topButton = nullptr;
    QScrollBar *m_verticalBar = nullptr;
    QPushButton *m_leftButton = nullptr;
    QScrollBar *m_horizontalBar = nullptr;
    QPushButton *m_homeButton = nullptr;
    ViewMenu *m_viewMenu = nullptr;
    MachineView *m_machineView = nullptr;
    QTimer *m_paintTimer = nullptr;

    bool m_mouseHeld = false;
    Painting::Cell m_pointerCell;
};

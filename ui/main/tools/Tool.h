// SPDX-License-Identifier: MIT
#pragma once

// The drawing tools of the map canvas.
//
// The main window knows no tool's rules. It turns the canvas's pointer
// events into cells (the cell the status bar's "Cursor Loc" names, at every
// zoom) and hands them to the active tool: press, move (with or without a
// button held), release, and, while a button is held, tick at every beat of
// the painting timer. After each tick it puts what the canvas drew on
// screen. The ToolBox hands the active tool the keys pressed and released
// over the canvas, so a modifier can change a gesture under way. The tool
// decides what the gesture means, draws its own overlay over the map
// (outlines, the brush where it would land) and changes the map only by
// calling an edit function of core/edit, which records one undo step.
//
// To add a tool:
//   1. Write its rule as a plain function in core/edit/Shapes.h (or a file
//      of core/edit of its own when it is no figure between two cells),
//      with its table test in tests/core/edit/tst_shapes.cpp: which cells
//      change and to what, from cells, the map's size and the brush.
//   2. Derive a class from Tool, from Drag for a gesture from a press to a
//      release, or from FigureDrag for a figure of Shapes drawn with the
//      brush (it then only turns the drag into the figure's call), in a
//      file of its own in this folder (the build takes every file here).
//      Give it a static ToolDescription Description: its Draw menu item's
//      object name, caption, plain-letter shortcut, undo step name and help
//      anchor. Keep in it only what the gesture needs; show the brush where
//      it would land with Outline::tiles and store with CellEdits::place
//      under Description.stepName.
//   3. Add one line for it to the table in ToolBox's constructor: the menu
//      item, the shortcut, the checked item and the routing follow, and the
//      tests check its item against the help pages. Describe the tool in
//      the help (the row its anchor names in drawing-tools.html, and a row
//      in main-window.html and shortcuts.html), and drive it as a user does
//      in tests/ui_main/tst_drawingtools.cpp (its letter, its gesture).

#include <QPoint>
#include <QString>
#include <Qt>

class EditorState;
class MapCanvas;
class QPainter;
class Selection;

// What every tool works on: the editor's state, the canvas it draws its
// overlay on, and the selection the Edit menu and the fills share.
struct ToolContext
{
    EditorState &state;
    MapCanvas &canvas;
    Selection &selection;
};

// What a tool says of itself, for the Draw menu, undo and the help.
struct ToolDescription
{
    // The object name of its Draw menu item.
    const char *name;
    // The Draw menu item's caption, with its mnemonic.
    QString caption;
    // The plain letter that chooses the tool.
    QString keys;
    // The Edit menu's name for the step the tool records; empty for a tool
    // that changes no cell.
    QString stepName;
    // Where the help describes it: a page of the help and the id of the
    // element there, as "page.html#id".
    QString helpAnchor;
};

// A pointer event on the canvas, in grid cells: QPoint(column, row), as
// every edit function of core/edit takes them.
struct ToolEvent
{
    // Under the pointer, clamped to the grid (not the map).
    QPoint cell;
    // The button that went down or up; none for a move.
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    // The map pixel under the pointer, clamped to the grid, for a tool that
    // places things at a pixel rather than in a cell.
    QPoint pixel;
};

class Tool
{
public:
    explicit Tool(const ToolContext &context)
        : m_state(context.state), m_canvas(context.canvas), m_selection(context.selection)
    {
    }
    virtual ~Tool() = default;
    Tool(const Tool &) = delete;
    Tool &operator=(const Tool &) = delete;

    virtual void press(const ToolEvent &) {}
    virtual void move(const ToolEvent &) {}
    virtual void release(const ToolEvent &) {}
    // The second press of a double click, after its press().
    virtual void doubleClick(const ToolEvent &) {}
    virtual void tick() {}
    // A key went down or up over the canvas; modifiers are those held after
    // it (a press of Shift includes Shift, its release does not).
    virtual void keyChanged(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) {}
    // The gesture ends without its release: an undo while the button is
    // held, or another window took the release with it.
    virtual void interrupt() {}
    // Another tool takes over, or Esc drops what the tool holds.
    virtual void deactivate() {}
    // Edit > Delete while the tool is in use: whether the tool deletes what
    // it holds selected itself, in place of the selected cells.
    virtual bool deleteSelected() { return false; }
    // Draws over the map; the painter is in the canvas's view pixels.
    virtual void paintOverlay(QPainter &, const MapCanvas &) const {}

protected:
    EditorState &m_state;
    MapCanvas &m_canvas;
    Selection &m_selection;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "ui/main/tools/Selection.h"

#include <QObject>

#include <memory>
#include <vector>

class BrushTool;
class EditorState;
class MapCanvas;
class ObjectMarkers;
class ObjectsTool;
class QActionGroup;
class QMenu;
class Tool;
struct ToolContext;
struct ToolDescription;

// The canvas's tools, the one in use, the selection they share and the Draw
// menu's items that choose the tool. The brush is in use at start. The keys
// pressed and released over the canvas go to the tool in use.
class ToolBox : public QObject
{
    Q_OBJECT

public:
    ToolBox(EditorState &state, MapCanvas &canvas, ObjectMarkers &markers,
            QObject *parent = nullptr);
    ~ToolBox() override;

    Tool &active() const { return *m_active; }
    Selection &selection() { return m_selection; }
    ObjectsTool &objects() const { return *m_objects; }

    // What each tool says of itself, in the Draw menu's order.
    std::vector<const ToolDescription *> descriptions() const;

    // Adds one checkable item per tool, with its plain-letter shortcut.
    void fillMenu(QMenu &menu);

    // Esc: the tool in use drops what it holds (a floating stamp, a drag).
    void dropHeld();

    // Paste: the brush's stamp floats under the pointer, with the brush in use.
    void floatPaste();

    // The tile or stamp to paint with was picked in the tile picker.
    void brushPickedElsewhere();
    // The tile to paint with was taken from the map (Pick Tile, or the paste
    // of one cell): the tile picker follows.
    void announcePick() { Q_EMIT pickedOffThePicker(); }

Q_SIGNALS:
    void pickedOffThePicker();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry;
    template <class T, class... Arguments>
    T &add(const ToolContext &context, Arguments &&...arguments);
    void use(Entry &entry);

    MapCanvas &m_canvas;
    Selection m_selection;
    std::vector<Entry> m_entries;
    BrushTool *m_brush = nullptr;
    ObjectsTool *m_objects = nullptr;
    Tool *m_active = nullptr;
};

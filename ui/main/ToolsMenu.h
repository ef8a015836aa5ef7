// SPDX-License-Identifier: MIT
#pragma once

#include "host/Host.h"

#include <QObject>

class EditorState;
class MapViewport;
class ObjectKindsWindow;
class PickerOwner;
class QMenuBar;
class QWidget;
class TileAttributesWindow;
class TileUsageWindow;

// The Tools menu: Load Tiles, Show Tiles, Tile Usage, Tile Attributes,
// Object Kinds, Fill Map, Map Preview and Create Bitmap Image. The windows it
// opens stand over window.
class ToolsMenu : public QObject
{
    Q_OBJECT

public:
    ToolsMenu(EditorState &state, Host host, MapViewport &viewport, PickerOwner &pickerOwner,
              QWidget &window);

    // Adds the menu at the end of the bar.
    void fillMenuBar(QMenuBar &bar);

private:
    void loadTiles();
    void showTiles();
    void showTileUsage();
    void showTileAttributes();
    void showObjectKinds();
    void fillMap();
    void preview();
    void createImage();
    void findTile(int tile);

    EditorState &m_state;
    Host m_host;
    MapViewport &m_viewport;
    PickerOwner &m_pickerOwner;
    QWidget &m_window;
    TileUsageWindow *m_tileUsage = nullptr;
    TileAttributesWindow *m_tileAttributes = nullptr;
    ObjectKindsWindow *m_objectKinds = nullptr;
};

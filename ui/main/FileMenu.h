// SPDX-License-Identifier: MIT
#pragma once

#include "host/Host.h"

#include <QObject>

class EditorState;
class MapFiles;
class MapViewport;
class QMenuBar;
class QWidget;

// The File menu: New Map, Clear Map, Resize Map, Load Map, Import Picture,
// Save Map, Save Tiles, Recent Maps and Exit. The dialogs it opens stand
// over window, and Exit closes window.
class FileMenu : public QObject
{
    Q_OBJECT

public:
    FileMenu(EditorState &state, Host host, MapFiles &files, MapViewport &viewport,
             QWidget &window);

    // Adds the menu at the end of the bar.
    void fillMenuBar(QMenuBar &bar);

private:
    void newMap();
    void clearMap();
    void resizeMap();
    void importPicture();
    void saveTiles();

    EditorState &m_state;
    Host m_host;
    MapFiles &m_files;
    MapViewport &m_viewport;
    QWidget &m_window;
};

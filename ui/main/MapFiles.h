// SPDX-License-Identifier: MIT
#pragma once

#include "host/Host.h"

#include <QObject>
#include <QString>

#include <functional>

class EditorState;
class MapViewport;

// What the commands that load, save or replace the map share, written once:
// a changed map is settled first (the unsaved-changes question, whose Save
// saves as Save Map does), a map file loaded or saved joins Recent Maps, and
// a map that took the place of the one before is shown from its top-left
// corner.
class MapFiles : public QObject
{
    Q_OBJECT

public:
    MapFiles(EditorState &state, Host host, MapViewport &viewport, QObject *parent);

    // Asks whether to save a changed map (Save, Discard, Cancel). Returns
    // whether the caller may go on; false after Cancel or a cancelled or
    // failed save.
    bool settle();

    // After settle(), replaceMap puts another map in the editor and says
    // whether it did; if so the view goes home. Returns that answer.
    bool replace(const std::function<bool()> &replaceMap);

    // Load Map: the map file chosen in the shared file dialog.
    void load();

    // A file given by its name (the command line, a drop, Recent Maps): a map
    // as Load Map loads it, or a picture as Load Tiles loads it.
    void open(const QString &path);

    // Save Map. Returns whether the map was saved.
    bool save();

private:
    EditorState &m_state;
    Host m_host;
    MapViewport &m_viewport;
};

// SPDX-License-Identifier: MIT
#include "ui/main/MapFiles.h"

#include "core/files/OpenedFileKind.h"
#include "host/FileDialog.h"
#include "ui/main/MapFileCommands.h"
#include "ui/main/MapViewport.h"
#include "ui/main/RecentMapsMenu.h"
#include "ui/main/UnsavedChanges.h"
#include "ui/tiles/TileSetLoading.h"

MapFiles::MapFiles(EditorState &state, Host host, MapViewport &viewport, QObject *parent)
    : QObject(parent), m_state(state), m_host(host), m_viewport(viewport)
{
}

// The question's Save runs save() below, so a map saved from it joins Recent Maps just as one
// saved from the menu does.
bool MapFiles::settle()
{
    return UnsavedChanges::settle(m_state, m_host.messageBox, [this] { return save(); });
}

bool MapFiles::replace(const std::function<bool()> &replaceMap)
{
    // Short-circuits: after Cancel or a failed save, replaceMap is never called, and a load that
    // fails leaves the view where it was.
    if (!settle() || !replaceMap())
        return false;
    m_viewport.scrollHome();
    return true;
}

void MapFiles::load()
{
    if (replace([this] { return loadMapFile(m_state, m_host); }))
        RecentMapsMenu::add(m_host.fileDialog.fileName);
}

void MapFiles::open(const QString &path)
{
    // A picture loads as tiles without settling or going home, since it does not take the map's
    // place, and it does not join Recent Maps.
    if (OpenedFileKind::ofFile(path) == OpenedFileKind::Kind::Picture) {
        loadTileSetAt(m_state, m_host, path);
        return;
    }
    if (replace([this, &path] { return loadMapFileAt(m_state, m_host, path); }))
        RecentMapsMenu::add(path);
}

bool MapFiles::save()
{
    if (!saveMapFile(m_state, m_host))
        return false;
    RecentMapsMenu::add(m_host.fileDialog.fileName);
    return true;
}

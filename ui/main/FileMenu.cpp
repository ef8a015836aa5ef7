// SPDX-License-Identifier: MIT
#include "ui/main/FileMenu.h"

#include "core/edit/MapCommands.h"
#include "host/MessageBox.h"
#include "ui/dialogs/NewMapDialog.h"
#include "ui/dialogs/ResizeMapDialog.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/main/MapFiles.h"
#include "ui/main/MapViewport.h"
#include "ui/main/MenuItems.h"
#include "ui/main/RecentMapsMenu.h"
#include "ui/tiles/PictureImporting.h"
#include "ui/tiles/TileBudgetConstants.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace Texts = MainWindowTexts;

// Parented to window, so it is deleted with the window; state, files, viewport and window are
// references and must outlive it.
FileMenu::FileMenu(EditorState &state, Host host, MapFiles &files, MapViewport &viewport,
                   QWidget &window)
    : QObject(&window), m_state(state), m_host(host), m_files(files), m_viewport(viewport),
      m_window(window)
{
}

void FileMenu::fillMenuBar(QMenuBar &bar)
{
    QMenu &file = *MenuItems::addMenu(bar, "fileMenu", Texts::FileMenu);
    // handler is generic so that both member-function pointers and lambdas can be passed to
    // connect through the same helper.
    const auto item = [this, &file](const char *name, const QString &caption,
                                    const QString &shortcut, auto handler) {
        connect(MenuItems::addItem(file, name, caption, shortcut), &QAction::triggered, this,
                handler);
    };
    item("newMapAction", Texts::NewMap, Texts::NewMapKeys, &FileMenu::newMap);
    item("clearMapAction", Texts::ClearMap, Texts::ClearMapKeys, &FileMenu::clearMap);
    item("resizeMapAction", Texts::ResizeMap, Texts::ResizeMapKeys, &FileMenu::resizeMap);
    MenuItems::addSeparator(file, "fileLoadSeparator");
    item("loadMapAction", Texts::LoadMap, Texts::LoadMapKeys, [this] { m_files.load(); });
    item("importPictureAction", TileBudgetTexts::ImportPicture, TileBudgetTexts::ImportPictureKeys,
         &FileMenu::importPicture);
    item("saveMapAction", Texts::SaveMap, Texts::SaveMapKeys, [this] { m_files.save(); });
    // Save Tiles is given an empty shortcut text, so it has no key of its own.
    item("saveTilesAction", TileBudgetTexts::SaveTiles, QString(), &FileMenu::saveTiles);

    QMenu *recent = file.addMenu(RecentMapsTexts::Menu);
    recent->setObjectName(QStringLiteral("recentMapsMenu"));
    recent->menuAction()->setObjectName(QStringLiteral("recentMapsMenu"));
    // The recent-maps menu is given a callback, so a chosen path opens through MapFiles::open like
    // any other map.
    new RecentMapsMenu(*recent, [this](const QString &path) { m_files.open(path); });

    MenuItems::addSeparator(file, "fileExitSeparator");
    item("exitAction", Texts::Exit, Texts::ExitKeys, [this] { m_window.close(); });
}

// MapFiles::replace runs the lambda, which reports true only when the dialog is accepted, so
// replace learns whether a new map took the old one's place.
void FileMenu::newMap()
{
    m_files.replace([this] {
        NewMapDialog dialog(m_state, m_host.messageBox, &m_window);
        return dialog.exec() == QDialog::Accepted;
    });
}

// Only a Yes answer clears the map; any other answer leaves it as it is.
void FileMenu::clearMap()
{
    const MessageBox::Answer answer = m_host.messageBox.show(
        Texts::ClearMapPrompt, MessageBox::Buttons::YesNo, Texts::ClearMapTitle);
    if (answer == MessageBox::Answer::Yes)
        MapCommands::clearMap(m_state);
}

void FileMenu::resizeMap()
{
    ResizeMapDialog dialog(m_state, m_host.messageBox, &m_window);
    // A resize brings the view back to the map's top-left corner with it.
    if (dialog.exec() == QDialog::Accepted)
        m_viewport.scrollHome();
}

// The import goes through the same replace path as New Map, with importPictureFile's result as the
// lambda's answer.
void FileMenu::importPicture()
{
    m_files.replace([this] { return importPictureFile(m_state, m_host); });
}

// The tile sheet is saved through the host without going through MapFiles.
void FileMenu::saveTiles()
{
    saveTileSheet(m_state, m_host);
}

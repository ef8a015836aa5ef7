// SPDX-License-Identifier: MIT
#include "ui/main/ToolsMenu.h"

#include "core/edit/MapCommands.h"
#include "core/preview/MapPicture.h"
#include "core/state/EditorState.h"
#include "core/tiles/TileFinding.h"
#include "ui/dialogs/ObjectKindsWindow.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/main/MapViewport.h"
#include "ui/main/MenuItems.h"
#include "ui/main/PickerOwner.h"
#include "ui/gamedata/GameDataTexts.h"
#include "ui/gamedata/TileAttributesWindow.h"
#include "ui/main/tools/ObjectsTool.h"
#include "ui/main/tools/ToolBox.h"
#include "ui/preview/ImageExport.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/tiles/CellMarks.h"
#include "ui/tiles/TileBudgetConstants.h"
#include "ui/tiles/TilePicker.h"
#include "ui/tiles/TileSetLoading.h"
#include "ui/tiles/TileUsageWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace Texts = MainWindowTexts;

// Parented to the window, so it goes when the window does; each window it opens later is built at
// first use, also parented to the window, and then reused.
ToolsMenu::ToolsMenu(EditorState &state, Host host, MapViewport &viewport, PickerOwner &pickerOwner,
                     QWidget &window)
    : QObject(&window), m_state(state), m_host(host), m_viewport(viewport),
      m_pickerOwner(pickerOwner), m_window(window)
{
}

void ToolsMenu::fillMenuBar(QMenuBar &bar)
{
    QMenu &tools = *MenuItems::addMenu(bar, "toolsMenu", Texts::ToolsMenu);
    // Adds an item to the Tools menu and connects its triggered signal straight to a member
    // handler; items without keys pass an empty QString as their shortcut.
    const auto item = [this, &tools](const char *name, const QString &caption,
                                     const QString &shortcut, void (ToolsMenu::*handler)()) {
        connect(MenuItems::addItem(tools, name, caption, shortcut), &QAction::triggered, this,
                handler);
    };
    item("loadTilesAction", Texts::LoadTiles, Texts::LoadTilesKeys, &ToolsMenu::loadTiles);
    item("showTilesAction", Texts::ShowTiles, Texts::ShowTilesKeys, &ToolsMenu::showTiles);
    item("tileUsageAction", TileBudgetTexts::TileUsageItem, TileBudgetTexts::TileUsageKeys,
         &ToolsMenu::showTileUsage);
    item("tileAttributesAction", GameDataTexts::TileAttributesItem, QString(),
         &ToolsMenu::showTileAttributes);
    item("objectKindsAction", Texts::ObjectKinds, QString(), &ToolsMenu::showObjectKinds);
    MenuItems::addSeparator(tools, "toolsFillSeparator");
    item("fillMapAction", Texts::FillMap, Texts::FillMapKeys, &ToolsMenu::fillMap);
    MenuItems::addSeparator(tools, "toolsPreviewSeparator");
    item("previewAction", Texts::MapPreview, Texts::MapPreviewKeys, &ToolsMenu::preview);
    MenuItems::addSeparator(tools, "toolsImageSeparator");
    item("createImageAction", Texts::CreateBitmapImage, Texts::CreateBitmapImageKeys,
         &ToolsMenu::createImage);
}

void ToolsMenu::loadTiles()
{
    loadTileSet(m_state, m_host);
}

void ToolsMenu::showTiles()
{
    // show() places the picker only at its first showing; raise() brings an already shown picker
    // in front again.
    m_pickerOwner.show();
    m_pickerOwner.picker().raise();
}

void ToolsMenu::showObjectKinds()
{
    // Built once and kept, so closing only hides it and the next opening finds it as it was left.
    if (!m_objectKinds) {
        m_objectKinds = new ObjectKindsWindow(m_state, m_host.messageBox, &m_window);
        m_objectKinds->setWindowFlag(Qt::Tool);
        ObjectsTool &objects = m_viewport.tools().objects();
        // The chosen kind goes straight to the objects tool, captured by reference from the
        // viewport's tool box.
        connect(m_objectKinds, &ObjectKindsWindow::kindChosen, this,
                [&objects](std::uint8_t id) { objects.chooseKind(id); });
    }
    m_objectKinds->show();
    m_objectKinds->raise();
}

void ToolsMenu::showTileUsage()
{
    // Placed only when first built, so later openings keep wherever the user moved it.
    if (!m_tileUsage) {
        m_tileUsage = new TileUsageWindow(m_state, m_host.messageBox, &m_window);
        connect(m_tileUsage, &TileUsageWindow::findRequested, this, &ToolsMenu::findTile);
        // Closing the window clears the cell marks its Find put on the canvas.
        connect(m_tileUsage, &TileUsageWindow::closed, &m_viewport.cellMarks(), &CellMarks::clear);
        // Below the main window as far as the screen allows, so the canvas
        // where Find marks cells stays in view.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            // Just below the main window unless that would run off the screen. For example, with
            // an available bottom of 1079, a main frame ending at 700 and a hint height of 500,
            // min(701, 579) gives 579, so the window overlaps the main window to stay whole; the
            // max keeps its top on screen when it is taller than the screen.
            const int top = std::min(m_window.frameGeometry().bottom() + 1,
                                     available.bottom() - m_tileUsage->sizeHint().height());
            m_tileUsage->move(available.left(), std::max(available.top(), top));
        }
    }
    m_tileUsage->show();
    m_tileUsage->raise();
}

void ToolsMenu::showTileAttributes()
{
    // Built once, like the other tool windows.
    if (!m_tileAttributes)
        m_tileAttributes = new TileAttributesWindow(m_state, m_host.messageBox, &m_window);
    m_tileAttributes->show();
    m_tileAttributes->raise();
    // Unlike the other windows, it also takes keyboard focus when shown.
    m_tileAttributes->activateWindow();
}

void ToolsMenu::fillMap()
{
    // A hidden picker is shown first (picker() builds it at first use); a picker already on screen
    // is left where it is.
    if (!m_pickerOwner.picker().isVisible())
        m_pickerOwner.show();
    MapCommands::fillMap(m_state);
}

void ToolsMenu::preview()
{
    // Loaded afresh at every opening, so it always opens at 100 %.
    PreviewWindow preview(m_state, m_host, &m_window);
    // Modal: exec() returns when the preview closes, and the local window is destroyed with it.
    preview.exec();
}

void ToolsMenu::createImage()
{
    // ImageExport drives the export and hands the chosen file name to this writer, taking back
    // whatever writeBitmap returns.
    ImageExport::createImage(m_host, [this](const QString &fileName) {
        return MapPicture::writeBitmap(m_state.mapCanvas, fileName);
    });
}

void ToolsMenu::findTile(int tile)
{
    // The marks are replaced even when no cell holds the tile; the view scrolls only when a cell
    // is found, and then to the first cell.
    const std::vector<QPoint> cells = TileFinding::cellsHolding(m_state, tile);
    m_viewport.cellMarks().show(tile, cells);
    if (!cells.empty())
        m_viewport.scrollTo(TileFinding::scrollValuesShowing(cells.front()));
}

// SPDX-License-Identifier: MIT
#include "ui/main/AboutMenu.h"

#include "AppInfo.h"
#include "host/HelpViewer.h"
#include "host/UrlOpener.h"
#include "ui/about/CreditsWindow.h"
#include "ui/about/HelpTopics.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/main/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

namespace Texts = MainWindowTexts;

// The menu is parented to window, so Qt deletes it with the window; canvas and window are held by
// reference and must outlive it.
AboutMenu::AboutMenu(Host host, QWidget &canvas, QWidget &window)
    : QObject(&window), m_host(host), m_canvas(canvas), m_window(window)
{
    // The help's own Contents opens the same file.
    m_host.help.helpFile = HelpTopics::helpFilePath();
}

void AboutMenu::fillMenuBar(QMenuBar &bar)
{
    // Each item's triggered signal runs a lambda with this as its context, so the connections end
    // when this menu object is destroyed.
    QMenu &about = *MenuItems::addMenu(bar, "aboutMenu", Texts::AboutMenu);
    connect(MenuItems::addItem(about, "helpAction", Texts::Help, Texts::HelpKeys),
            &QAction::triggered, this, [this] {
                m_host.help.showHelp(HelpTopics::helpFilePath(), HelpTopics::ContentsContext);
            });
    connect(MenuItems::addItem(about, "webSiteAction",
                               Texts::VisitPrefix + QLatin1String(AppInfo::WebSiteName)),
            &QAction::triggered, this,
            [this] { m_host.urlOpener.open(QUrl(QLatin1String(AppInfo::WebSiteAddress))); });
    connect(MenuItems::addItem(about, "creditsAction", Texts::Credits), &QAction::triggered, this,
            [this] {
                // The credits window lives on the stack: exec blocks until it closes, and it is
                // destroyed when the lambda returns, so each choice builds a fresh window over the
                // canvas.
                CreditsWindow credits(m_canvas, &m_window);
                credits.exec();
            });
}

// SPDX-License-Identifier: MIT
#include "ui/main/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace MenuItems {

QMenu *addMenu(QMenuBar &bar, const char *name, const QString &caption)
{
    QMenu *menu = bar.addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    // The bar's item is the menu's menuAction, so naming both lets either be found by the same
    // name.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction *addItem(QMenu &menu, const char *name, const QString &caption, const QString &shortcut)
{
    QAction *action = menu.addAction(caption);
    action->setObjectName(QLatin1String(name));
    // An empty shortcut string makes an empty key sequence, which leaves the item without a
    // shortcut.
    action->setShortcut(QKeySequence(shortcut));
    return action;
}

void addSeparator(QMenu &menu, const char *name)
{
    menu.addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace MenuItems

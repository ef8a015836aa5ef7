// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus are built the same way: every menu, item and
// separator carries an object name, so each can be found by it.
namespace MenuItems {

// A menu at the end of the bar; the menu and the bar's item for it share the name.
QMenu *addMenu(QMenuBar &bar, const char *name, const QString &caption);

// An item at the end of the menu, with its shortcut (none when empty).
QAction *addItem(QMenu &menu, const char *name, const QString &caption,
                 const QString &shortcut = QString());

void addSeparator(QMenu &menu, const char *name);

} // namespace MenuItems

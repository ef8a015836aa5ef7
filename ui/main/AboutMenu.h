// SPDX-License-Identifier: MIT
#pragma once

#include "host/Host.h"

#include <QObject>

class QMenuBar;
class QWidget;

// The About menu: Help, the maker's web site and Credits, whose window
// scrolls over a picture of canvas and stands over window.
class AboutMenu : public QObject
{
    Q_OBJECT

public:
    AboutMenu(Host host, QWidget &canvas, QWidget &window);

    // Adds the menu at the end of the bar.
    void fillMenuBar(QMenuBar &bar);

private:
    Host m_host;
    QWidget &m_canvas;
    QWidget &m_window;
};

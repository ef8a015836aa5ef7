// SPDX-License-Identifier: MIT
#pragma once

#include "host/Host.h"

#include <QMainWindow>

class EditorState;
class MapFiles;
class MapViewport;
class PickerOwner;
class TilePicker;

// The editor's main window: the banner, the map viewport, the status bar and
// the menu bar every command starts from, put together.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(EditorState &state, Host host, QWidget *parent = nullptr);

    // The tile picker, built hidden when it is first needed.
    TilePicker &picker() const;

    // Opens a file given by its name (the command line, a drop, Recent
    // Maps): a map as Load Map loads it, after the unsaved-changes question,
    // or a picture as Load Tiles loads it.
    void openFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildBanner();
    void buildStatusBar();
    void buildMenus();
    void startUp();

    EditorState &m_state;
    Host m_host;
    MapViewport *m_viewport = nullptr;
    MapFiles *m_files = nullptr;
    PickerOwner *m_pickerOwner = nullptr;
};

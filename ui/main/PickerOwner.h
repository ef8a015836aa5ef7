// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class EditorState;
class QMainWindow;
class TilePicker;
class ToolBox;

// Owns the tile picker: builds it hidden when it is first needed, keeps it
// above ordinary windows, lets it answer the main window's menu shortcuts and
// take dropped files, and places it below the main window before it is first
// on screen; after that it stays where the user puts it.
class PickerOwner : public QObject
{
    Q_OBJECT

public:
    // open takes a file dropped on the picker.
    PickerOwner(EditorState &state, QMainWindow &window, ToolBox &tools,
                std::function<void(const QString &)> open);
    ~PickerOwner() override;

    TilePicker &picker();

    // Shows the picker; at its first showing the main window may rise to make
    // room (WindowPlacement::pickerBelow).
    void show();
    // Closes the picker if it was ever built.
    void close();

private:
    void place(bool raiseMainWindow);

    EditorState &m_state;
    QMainWindow &m_window;
    ToolBox &m_tools;
    std::function<void(const QString &)> m_open;
    TilePicker *m_picker = nullptr;
    bool m_shown = false;
};

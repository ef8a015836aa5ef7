// SPDX-License-Identifier: MIT
#include "ui/main/PickerOwner.h"

#include "core/state/WindowPlacement.h"
#include "ui/main/FileDrops.h"
#include "ui/main/SharedShortcuts.h"
#include "ui/main/tools/ToolBox.h"
#include "ui/tiles/TilePicker.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

// Keeps a window above ordinary windows without moving, resizing or showing it.
void makeOnTop(QWidget &window)
{
    // Changing window flags hides a shown window; put it back as it was.
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible)
        window.show();
}

} // namespace

PickerOwner::PickerOwner(EditorState &state, QMainWindow &window, ToolBox &tools,
                         std::function<void(const QString &)> open)
    : QObject(&window), m_state(state), m_window(window), m_tools(tools), m_open(std::move(open))
{
    connect(&tools, &ToolBox::pickedOffThePicker, this, [this] { picker().followPick(); });
}

PickerOwner::~PickerOwner()
{
    delete m_picker;
}

TilePicker &PickerOwner::picker()
{
    if (!m_picker) {
        m_picker = new TilePicker(m_state);
        makeOnTop(*m_picker);
        SharedShortcuts::shareWith(*m_window.menuBar(), *m_picker);
        connect(m_picker, &TilePicker::picked, &m_tools, &ToolBox::brushPickedElsewhere);
        new FileDrops(*m_picker, m_open);
        place(false);
    }
    return *m_picker;
}

void PickerOwner::show()
{
    TilePicker &shown = picker();
    if (!m_shown)
        place(true);
    m_shown = true;
    shown.show();
}

void PickerOwner::close()
{
    if (m_picker)
        m_picker->close();
}

void PickerOwner::place(bool raiseMainWindow)
{
    // From the frames as they stand, so after the window manager framed the
    // main window; the picker, not yet framed, takes the same decorations.
    const QScreen *screen = m_window.screen();
    if (!screen)
        return;
    const QRect mainFrame = m_window.frameGeometry();
    const QSize decorations = mainFrame.size() - m_window.size();
    const WindowPlacement::PickerPlace place = WindowPlacement::pickerBelow(
        mainFrame, m_picker->size() + decorations, screen->availableGeometry());
    if (!raiseMainWindow) {
        // Below the main window as it stands, without the rise.
        m_picker->move(place.pickerTopLeft.x(),
                       place.pickerTopLeft.y() + mainFrame.top() - place.mainTopLeft.y());
        return;
    }
    if (place.mainTopLeft != mainFrame.topLeft())
        m_window.move(place.mainTopLeft);
    m_picker->move(place.pickerTopLeft);
}

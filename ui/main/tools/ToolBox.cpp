// SPDX-License-Identifier: MIT
#include "ui/main/tools/ToolBox.h"

#include "ui/main/MapCanvas.h"
#include "ui/main/tools/BrushTool.h"
#include "ui/main/tools/BucketFillTool.h"
#include "ui/main/tools/EllipseFillTool.h"
#include "ui/main/tools/LineTool.h"
#include "ui/main/tools/ObjectsTool.h"
#include "ui/main/tools/PickTileTool.h"
#include "ui/main/tools/RectangleFillTool.h"
#include "ui/main/tools/SelectTool.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>

namespace {

// The modifier a key is, if it is one.
Qt::KeyboardModifiers modifierOf(int key)
{
    // Only the four modifier keys map to a flag. Any other key gives NoModifier, so OR-ing it in
    // or masking it out leaves the set as it was.
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

// One tool together with its description and the Draw menu item that chooses it. The action stays
// null until fillMenu has run, and use() checks for that.
struct ToolBox::Entry
{
    const ToolDescription &description;
    std::unique_ptr<Tool> tool;
    QAction *action = nullptr;
};

// Builds a T from the shared context plus any extra constructor arguments, appends it to
// m_entries, and returns it as T. The reference stays valid when the vector grows, because the
// tool lives on the heap under its unique_ptr.
template <class T, class... Arguments>
T &ToolBox::add(const ToolContext &context, Arguments &&...arguments)
{
    auto tool = std::make_unique<T>(context, std::forward<Arguments>(arguments)...);
    T &added = *tool;
    m_entries.push_back({T::Description, std::move(tool)});
    return added;
}

ToolBox::ToolBox(EditorState &state, MapCanvas &canvas, ObjectMarkers &markers, QObject *parent)
    : QObject(parent), m_canvas(canvas), m_selection(canvas)
{
    // The Draw menu's tools, in its order.
    const ToolContext context{state, canvas, m_selection};
    // The brush must stay the first entry, because floatPaste switches to m_entries.front() and
    // expects the brush.
    m_brush = &add<BrushTool>(context);
    add<BucketFillTool>(context);
    add<RectangleFillTool>(context);
    add<SelectTool>(context);
    // The pick tool reports a tile taken from the map through this callback, which emits
    // pickedOffThePicker.
    add<PickTileTool>(context, [this] { announcePick(); });
    add<LineTool>(context);
    add<EllipseFillTool>(context);
    m_objects = &add<ObjectsTool>(context, markers);

    m_active = m_brush;
    // The selection is painted first and the active tool's overlay on top of it. Both are read at
    // paint time, so a tool switch shows at the next update.
    canvas.setOverlay([this](QPainter &painter) {
        m_selection.paint(painter);
        m_active->paintOverlay(painter, m_canvas);
    });
    // A press on the canvas gives it the keys, so a key pressed during a
    // drag (Shift) reaches the tool; the canvas takes no focus otherwise.
    canvas.setFocusPolicy(Qt::ClickFocus);
    // The canvas's key presses and releases pass through eventFilter below.
    canvas.installEventFilter(this);
}

ToolBox::~ToolBox() = default;

std::vector<const ToolDescription *> ToolBox::descriptions() const
{
    std::vector<const ToolDescription *> descriptions;
    for (const Entry &entry : m_entries)
        descriptions.push_back(&entry.description);
    return descriptions;
}

void ToolBox::fillMenu(QMenu &menu)
{
    auto *group = new QActionGroup(&menu);
    for (Entry &entry : m_entries) {
        QAction *action = menu.addAction(entry.description.caption);
        action->setObjectName(QLatin1String(entry.description.name));
        action->setShortcut(QKeySequence(entry.description.keys));
        action->setCheckable(true);
        // Only the item of the tool in use starts checked. The QActionGroup, exclusive by default,
        // unchecks the others when one is chosen.
        action->setChecked(entry.tool.get() == m_active);
        group->addAction(action);
        entry.action = action;
        // The lambda keeps a reference into m_entries, so the vector must not grow after the menu
        // is filled.
        connect(action, &QAction::triggered, this, [this, &entry] { use(entry); });
    }
}

bool ToolBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Repeats of a held key are ignored, so the tool hears once on press and once on release.
    if (key->isAutoRepeat())
        return false;
    // A modifier key's own event may carry the modifiers from before it:
    // the tool is told those held after it.
    Qt::KeyboardModifiers modifiers = key->modifiers();
    // For example, pressing Shift alone may report no modifiers; OR-ing Shift in tells the tool
    // Shift is now held. Releasing Shift may still report Shift; masking it out tells the tool it
    // is no longer held.
    if (event->type() == QEvent::KeyPress)
        modifiers |= modifierOf(key->key());
    else
        modifiers &= ~modifierOf(key->key());
    m_active->keyChanged(key->key(), modifiers);
    // Returning false lets the canvas handle the key as well.
    return false;
}

void ToolBox::dropHeld()
{
    m_active->deactivate();
}

void ToolBox::floatPaste()
{
    // This checks the brush's menu item and makes the brush active before the stamp is floated.
    use(m_entries.front());
    m_brush->floatPaste();
}

void ToolBox::brushPickedElsewhere()
{
    m_brush->forgetPaste();
}

void ToolBox::use(Entry &entry)
{
    // The item is checked even when the tool is already active, which keeps the menu in step when
    // use() comes from floatPaste rather than the menu.
    if (entry.action)
        entry.action->setChecked(true);
    if (entry.tool.get() == m_active)
        return;
    // The old tool drops what it holds before the switch. The canvas update then repaints the
    // overlay for the new tool.
    m_active->deactivate();
    m_active = entry.tool.get();
    m_canvas.update();
}

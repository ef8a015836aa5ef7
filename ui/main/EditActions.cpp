// SPDX-License-Identifier: MIT
#include "ui/main/EditActions.h"

#include "core/edit/CellEdits.h"
#include "core/edit/CellsClipboard.h"
#include "core/edit/TilePicking.h"
#include "core/state/CellRect.h"
#include "core/state/EditorState.h"
#include "host/MessageBox.h"
#include "ui/main/DrawingTexts.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/main/MenuItems.h"
#include "ui/main/tools/Tool.h"
#include "ui/main/tools/ToolBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUndoStack>
#include <QWidget>

namespace Texts = DrawingTexts;

namespace {

// Puts the stamp on the system clipboard in two forms: the editor's own MIME type, which paste
// reads first, and a CSV text that paste falls back to and other programs can read. The clipboard
// takes ownership of the QMimeData once setMimeData is called, which is why it is made with new
// and never freed here.
void putOnClipboard(const Stamp &stamp)
{
    auto *data = new QMimeData;
    data->setData(CellsClipboard::MimeType, CellsClipboard::encode(stamp));
    data->setText(QString::fromLatin1(CellsClipboard::csvText(stamp)));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

// state, tools and messages are held by reference, so all three must outlive this object.
EditActions::EditActions(EditorState &state, ToolBox &tools, MessageBox &messages,
                         QObject *parent)
    : QObject(parent), m_state(state), m_tools(tools), m_messages(messages)
{
}

void EditActions::fillMenuBar(QMenuBar &bar, QWidget &window)
{
    QMenu *edit = MenuItems::addMenu(bar, "editMenu", MainWindowTexts::EditMenu);

    // The history keeps the captions ("Undo Fill Map") and enabled states.
    QUndoStack &steps = m_state.history.stack();
    QAction *undo = steps.createUndoAction(edit, MainWindowTexts::Undo);
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence(MainWindowTexts::UndoKeys));
    QAction *redo = steps.createRedoAction(edit, MainWindowTexts::Redo);
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setShortcuts(
        {QKeySequence(MainWindowTexts::RedoKeys), QKeySequence(MainWindowTexts::RedoOtherKeys)});
    edit->addAction(undo);
    edit->addAction(redo);
    fillMenu(*edit, window);
}

// Each action has owner as its QObject parent and is added to owner, so its shortcuts work while
// owner's window is active. That is how the drop action can sit on the window with no caption and
// in no menu.
void EditActions::fillMenu(QMenu &menu, QWidget &window)
{
    using Handler = void (EditActions::*)();
    const auto item = [this](QWidget &owner, const char *name, const QString &caption,
                             const QList<QKeySequence> &keys, Handler handler) {
        auto *action = new QAction(caption, &owner);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        owner.addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    menu.addSeparator()->setObjectName(QStringLiteral("editClipboardSeparator"));
    item(menu, "cutAction", Texts::Cut, {QKeySequence(Texts::CutKeys)}, &EditActions::cut);
    item(menu, "copyAction", Texts::Copy,
         {QKeySequence(Texts::CopyKeys), QKeySequence(Texts::CopyOtherKeys)}, &EditActions::copy);
    item(menu, "pasteAction", Texts::Paste,
         {QKeySequence(Texts::PasteKeys), QKeySequence(Texts::PasteOtherKeys)},
         &EditActions::paste);
    item(menu, "deleteAction", Texts::Delete, {QKeySequence(Texts::DeleteKeys)},
         &EditActions::deleteCells);
    menu.addSeparator()->setObjectName(QStringLiteral("editSelectSeparator"));
    item(menu, "selectAllAction", Texts::SelectAll, {QKeySequence(Texts::SelectAllKeys)},
         &EditActions::selectAll);
    item(menu, "selectNoneAction", Texts::SelectNone, {QKeySequence(Texts::SelectNoneKeys)},
         &EditActions::selectNone);
    // Esc works in the window without standing in a menu.
    item(window, "dropAction", QString(), {QKeySequence(Texts::DropKeys)}, &EditActions::drop);
}

// With no selection this does nothing. When cutCells returns an empty stamp, the clipboard keeps
// what it already held.
void EditActions::cut()
{
    if (m_tools.selection().isEmpty())
        return;
    const Stamp cells = CellEdits::cutCells(m_state, m_tools.selection().cells());
    if (!cells.isEmpty())
        putOnClipboard(cells);
}

void EditActions::copy()
{
    if (m_tools.selection().isEmpty())
        return;
    // Copy follows the same path as cut through copyCells, with the same empty-stamp rule for the
    // clipboard.
    const Stamp cells = CellEdits::copyCells(m_state, m_tools.selection().cells());
    if (!cells.isEmpty())
        putOnClipboard(cells);
}

// The editor's own MIME form is tried first. When it is absent or decodes to an empty stamp, the
// clipboard's text is parsed as CSV instead. A parse error is shown and ends the paste with
// nothing changed.
void EditActions::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    Stamp cells;
    if (data && data->hasFormat(CellsClipboard::MimeType))
        cells = CellsClipboard::decode(data->data(CellsClipboard::MimeType));
    if (cells.isEmpty()) {
        // With no clipboard data at all an empty text is parsed, and fromText decides whether that
        // is an error.
        const QByteArray text = data ? data->text().toUtf8() : QByteArray();
        CellsClipboard::Reading reading = CellsClipboard::fromText(text);
        if (!reading.error.isEmpty()) {
            m_messages.show(reading.error);
            return;
        }
        cells = std::move(reading.stamp);
    }
    // One cell is a tile like any other: the brush takes it as a pick does.
    if (cells.isSingle()) {
        // The single cell's tile number is split into a sheet column and row. Over 32 columns,
        // tile 70 gives column 70 % 32 = 6 and row 70 / 32 = 2.
        TilePicking::pickTile(m_state, {cells.at(0, 0) % Tiles::SheetColumns,
                                        cells.at(0, 0) / Tiles::SheetColumns});
        m_tools.announcePick();
    } else
        m_state.setStamp(cells);
    // Both branches end here, so a single picked tile and a larger stamp both go to the tools
    // through floatPaste.
    m_tools.floatPaste();
}

// The active tool gets Del first. When deleteSelected returns true the map selection is not
// touched; otherwise the selected cells are deleted, and nothing happens when no cells are
// selected.
void EditActions::deleteCells()
{
    if (m_tools.active().deleteSelected())
        return;
    if (!m_tools.selection().isEmpty())
        CellEdits::deleteCells(m_state, m_tools.selection().cells());
}

void EditActions::selectAll()
{
    // The selection becomes the whole map area as CellRect::mapArea reports it for the current
    // map.
    m_tools.selection().set(CellRect::mapArea(m_state));
}

void EditActions::selectNone()
{
    m_tools.selection().clear();
}

// Esc drops whatever the tools hold before it clears the selection, so one key press ends both.
void EditActions::drop()
{
    m_tools.dropHeld();
    m_tools.selection().clear();
}

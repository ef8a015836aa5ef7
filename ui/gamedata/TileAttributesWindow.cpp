// SPDX-License-Identifier: MIT
#include "ui/gamedata/TileAttributesWindow.h"

#include "core/edit/AttributeEdits.h"
#include "core/edit/TilePicking.h"
#include "core/state/EditorState.h"
#include "host/MessageBox.h"
#include "ui/gamedata/FlagMarks.h"
#include "ui/gamedata/GameDataTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace GameDataTexts;
namespace Layout = FlagMarkLayout;
using Tiles::TileSize;

// The sheet at twice its size with each tile's flags; a press chooses a
// tile and a drag from there a rectangle of tiles.
class AttributeSheet : public QWidget
{
public:
    // The side in pixels of one tile on the sheet.
    static constexpr int Cell = TileSize * Layout::SheetZoom;

    AttributeSheet(EditorState &state, QWidget *parent) : QWidget(parent), m_state(state)
    {
        setObjectName(QStringLiteral("attributeSheet"));
        setFixedSize(Tiles::SheetColumns * Cell, Tiles::SheetRows * Cell);
        // Repaints when the sheet's image changes.
        connect(&state.map.sheet(), &Surface::dirtied, this, [this] { update(); });
    }

    // Gets the chosen rectangle of sheet cells, corners included.
    std::function<void(const QRect &)> chosen;
    // The chosen rectangle in sheet cells, drawn as an outline.
    QRect selection;

protected:
    // Paints only the tiles that meet the exposed rectangle, each scaled up with its marks at the
    // sheet's cell size.
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QImage &sheet = m_state.map.sheet().image();
        for (int tile = 0; tile < Tiles::TileCount; ++tile) {
            const QPoint origin = Tiles::sheetOrigin(tile) * Layout::SheetZoom;
            const QRect box(origin, QSize(Cell, Cell));
            if (!event->rect().intersects(box))
                continue;
            painter.drawImage(box, sheet, QRect(Tiles::sheetOrigin(tile), QSize(TileSize, TileSize)));
            FlagMarks::draw(painter, origin, Cell, m_state.gameData.attributes(tile));
        }
        painter.setPen(QPen(Layout::Selection, 2));
        painter.setBrush(Qt::NoBrush);
        // The selection moves from cells to pixels; the inset of 1 keeps the 2-pixel pen inside
        // the chosen tiles.
        const QRect chosenBox(selection.topLeft() * Cell, selection.size() * Cell);
        painter.drawRect(chosenBox.adjusted(1, 1, -1, -1));
    }

    // A press off any tile clears the anchor, so the drag after it chooses nothing.
    void mousePressEvent(QMouseEvent *event) override
    {
        m_anchor = cellAt(event->position());
        if (m_anchor && chosen)
            chosen(QRect(*m_anchor, QSize(1, 1)));
    }

    // The rectangle spans the anchor and the cell under the cursor in any direction: anchor (5, 2)
    // and cursor at (1, 4) give cells (1, 2) to (5, 4).
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_anchor || !(event->buttons() & Qt::LeftButton))
            return;
        const QPoint cell = clampedCell(event->position());
        if (chosen)
            chosen(QRect(QPoint(std::min(m_anchor->x(), cell.x()), std::min(m_anchor->y(), cell.y())),
                         QPoint(std::max(m_anchor->x(), cell.x()), std::max(m_anchor->y(), cell.y()))));
    }

private:
    static std::optional<QPoint> cellAt(QPointF position)
    {
        const std::optional<int> tile = TilePicking::tileAt(position, Layout::SheetZoom);
        if (!tile)
            return std::nullopt;
        return QPoint(*tile % Tiles::SheetColumns, *tile / Tiles::SheetColumns);
    }

    // Clamped so a drag past the sheet's edge chooses the edge cell.
    static QPoint clampedCell(QPointF position)
    {
        return QPoint(std::clamp(int(position.x()) / Cell, 0, Tiles::SheetColumns - 1),
                      std::clamp(int(position.y()) / Cell, 0, Tiles::SheetRows - 1));
    }

    EditorState &m_state;
    std::optional<QPoint> m_anchor;
};

TileAttributesWindow::TileAttributesWindow(EditorState &state, MessageBox &messageBox,
                                           QWidget *parent)
    : QWidget(parent, Qt::Tool), m_state(state), m_messageBox(messageBox)
{
    setObjectName(QStringLiteral("tileAttributesWindow"));
    setWindowTitle(WindowTitle);

    m_sheet = new AttributeSheet(state, this);
    m_sheet->chosen = [this](const QRect &cells) { select(cells); };
    m_chosen = new QLabel(this);
    m_chosen->setObjectName(QStringLiteral("chosenTiles"));
    auto *hint = new QLabel(KeysHint, this);

    auto *flags = new QGroupBox(FlagsTitle, this);
    auto *grid = new QGridLayout(flags);
    for (int flag = 0; flag < GameRules::FlagCount; ++flag) {
        auto *box = new QCheckBox(flags);
        box->setObjectName(QStringLiteral("flagBox%1").arg(flag));
        // Three states, so a flag set on only some chosen tiles shows as partly checked.
        box->setTristate(true);
        // The colour of the flag's marks, as a swatch beside its box.
        QPixmap swatch(FlagMarks::markSize(AttributeSheet::Cell), FlagMarks::markSize(AttributeSheet::Cell));
        swatch.fill(Qt::transparent);
        QPainter swatchPainter(&swatch);
        // The origin is moved back by the flag's place in the cell so its mark lands at the
        // swatch's corner: flag 5 with marks of 8 draws from (-8, -8).
        FlagMarks::draw(swatchPainter,
                        -QPoint(flag % Layout::MarksPerRow, flag / Layout::MarksPerRow)
                            * FlagMarks::markSize(AttributeSheet::Cell),
                        AttributeSheet::Cell, std::uint8_t(1u << flag));
        swatchPainter.end();
        box->setIcon(QIcon(swatch));
        auto *name = new QLineEdit(flags);
        name->setObjectName(QStringLiteral("flagName%1").arg(flag));
        name->setFixedWidth(Layout::NameFieldWidth);
        name->setMaxLength(GameRules::MaxNameLength);
        // Two flags a row, each name beside its box; the rest of the row
        // stays empty.
        grid->addWidget(box, flag / 2, (flag % 2) * 3);
        grid->addWidget(name, flag / 2, (flag % 2) * 3 + 1);
        connect(box, &QCheckBox::clicked, this, [this, flag] { toggle(flag); });
        connect(name, &QLineEdit::editingFinished, this, [this, flag] { rename(flag); });
        m_boxes[std::size_t(flag)] = box;
        m_names[std::size_t(flag)] = name;
    }

    grid->setColumnMinimumWidth(2, Layout::FlagColumnGap);
    grid->setColumnStretch(5, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_sheet);
    auto *chosenLine = new QHBoxLayout;
    chosenLine->addWidget(m_chosen);
    chosenLine->addStretch(1);
    chosenLine->addWidget(hint);
    layout->addLayout(chosenLine);
    layout->addWidget(flags);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Changed attributes repaint the sheet and reset the boxes; changed flag names reset the box
    // texts and name fields.
    connect(&state.gameData, &GameDataModel::changed, this, [this](const GameDataChange &change) {
        if (change.has(GameDataChange::Attributes)) {
            m_sheet->update();
            showFlags();
        }
        if (change.has(GameDataChange::FlagNames))
            showNames();
    });
    // Clicking the sheet gives it the focus; the number keys it does not handle go up to the
    // window's keyPressEvent.
    m_sheet->setFocusPolicy(Qt::ClickFocus);
    select(m_selection);
    showNames();
}

// Keeps the rectangle and its tiles, outlines it on the sheet, names the tiles in the label and
// sets each box from their flags.
void TileAttributesWindow::select(const QRect &sheetCells)
{
    m_selection = sheetCells;
    m_tiles = AttributeEdits::tilesIn(sheetCells);
    m_sheet->selection = sheetCells;
    m_sheet->update();
    const int first = m_tiles.front();
    const int last = m_tiles.back();
    m_chosen->setText(m_tiles.size() == 1 ? OneTile.arg(first)
                                          : ManyTiles.arg(first).arg(last).arg(m_tiles.size()));
    showFlags();
}

void TileAttributesWindow::toggle(int flag)
{
    // The edit works on every chosen tile together.
    AttributeEdits::toggleTileFlag(m_state, m_tiles, flag);
    // A click on a box sets its state itself; the flags decide it.
    showFlags();
}

void TileAttributesWindow::keyPressEvent(QKeyEvent *event)
{
    // Key 1 is flag 0 and key 8 is flag 7; with a modifier held, or any other key, the press goes
    // on to QWidget.
    const int flag = event->key() - Qt::Key_1;
    if (event->modifiers() == Qt::NoModifier && flag >= 0 && flag < GameRules::FlagCount) {
        toggle(flag);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs when a name field's editing finishes; a name that is refused puts the names in use back
// into every field before the message appears.
void TileAttributesWindow::rename(int flag)
{
    QLineEdit *name = m_names[std::size_t(flag)];
    if (const std::optional<QString> problem =
            AttributeEdits::renameFlag(m_state, flag, name->text())) {
        // Back to the name in use before the message takes the focus.
        showNames();
        m_messageBox.show(NameRefused.arg(*problem));
    }
}

// Each box shows whether its flag is clear, set or mixed across the chosen tiles.
void TileAttributesWindow::showFlags()
{
    const GameData::Attributes &attributes = m_state.gameData.data().attributes;
    for (int flag = 0; flag < GameRules::FlagCount; ++flag) {
        Qt::CheckState check = Qt::PartiallyChecked;
        switch (AttributeEdits::flagState(attributes, m_tiles, flag)) {
        case AttributeEdits::FlagState::Clear:
            check = Qt::Unchecked;
            break;
        case AttributeEdits::FlagState::Set:
            check = Qt::Checked;
            break;
        case AttributeEdits::FlagState::Mixed:
            break;
        }
        m_boxes[std::size_t(flag)]->setCheckState(check);
    }
}

void TileAttributesWindow::showNames()
{
    const GameRules::FlagNames &names = m_state.gameData.data().flagNames;
    for (int flag = 0; flag < GameRules::FlagCount; ++flag) {
        // The ampersand makes the flag's digit the box's shortcut key.
        m_boxes[std::size_t(flag)]->setText(FlagBox.arg(flag + 1).arg(names[std::size_t(flag)]));
        m_names[std::size_t(flag)]->setText(names[std::size_t(flag)]);
    }
}

// SPDX-License-Identifier: MIT
#include "ui/tiles/TileUsageWindow.h"

#include "core/edit/TilePicking.h"
#include "core/state/EditorState.h"
#include "core/tiles/TileBudget.h"
#include "core/tiles/TileUsage.h"
#include "host/MessageBox.h"
#include "ui/tiles/TileBudgetConstants.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace TileBudgetTexts;
namespace Layout = TileUsageLayout;
using Tiles::TileSize;

// The sheet at twice its size with each tile's count; a click chooses a tile.
class TileUsageSheet : public QWidget
{
public:
    // The side of one tile on screen, scaled up by Layout::Zoom.
    static constexpr int Cell = TileSize * Layout::Zoom;

    TileUsageSheet(EditorState &state, TileUsage &usage, QWidget *parent)
        : QWidget(parent), m_state(state), m_usage(usage)
    {
        setObjectName(QStringLiteral("usageSheet"));
        setFixedSize(Tiles::SheetColumns * Cell, Tiles::SheetRows * Cell);
        // Any change to the sheet image repaints the whole widget.
        connect(&state.map.sheet(), &Surface::dirtied, this, [this] { update(); });
    }

    // Called with the clicked tile. A click is ignored while this is unset or when it lands on no
    // tile.
    std::function<void(int)> chosen;
    // The tile framed as chosen. TileUsageWindow sets it and asks for the repaint.
    int current = 0;

    static QRect tileRect(int tile)
    {
        const QPoint origin = Tiles::sheetOrigin(tile) * Layout::Zoom;
        return QRect(origin, QSize(Cell, Cell));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QImage &sheet = m_state.map.sheet().image();
        QFont font = painter.font();
        font.setPixelSize(Layout::CountPixels);
        painter.setFont(font);
        const auto &counts = m_usage.counts();
        // Only tiles whose box meets the exposed area are drawn.
        for (int tile = 0; tile < Tiles::TileCount; ++tile) {
            const QRect box = tileRect(tile);
            if (!event->rect().intersects(box))
                continue;
            painter.drawImage(box, sheet, QRect(Tiles::sheetOrigin(tile), QSize(TileSize, TileSize)));
            // An unused tile is dimmed and crossed out by diagonals inset 4 px. A used tile gets a
            // band along its bottom edge showing its count.
            if (counts[tile] == 0) {
                painter.fillRect(box, Layout::UnusedShade);
                painter.setPen(QPen(Layout::UnusedCross, 2));
                painter.drawLine(box.topLeft() + QPoint(4, 4), box.bottomRight() - QPoint(4, 4));
                painter.drawLine(box.topRight() + QPoint(-4, 4), box.bottomLeft() + QPoint(4, -4));
            } else {
                // The top is bottom - CountBand + 1 because QRect::bottom() is inclusive, so the
                // band's last row is the box's last row.
                const QRect band(box.left(), box.bottom() - Layout::CountBand + 1, box.width(),
                                 Layout::CountBand);
                painter.fillRect(band, Layout::CountBackground);
                painter.setPen(Qt::white);
                painter.drawText(band, Qt::AlignCenter, QString::number(counts[tile]));
            }
        }
        painter.setPen(QPen(Layout::Chosen, 2));
        painter.setBrush(Qt::NoBrush);
        // The chosen frame is drawn last so it lies on top. The 1 px inset keeps the 2 px pen
        // inside the cell.
        painter.drawRect(tileRect(current).adjusted(1, 1, -1, -1));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const std::optional<int> tile = TilePicking::tileAt(event->position(), Layout::Zoom);
        if (tile && chosen)
            chosen(*tile);
    }

private:
    EditorState &m_state;
    TileUsage &m_usage;
};

// m_usage is a child QObject, deleted along with the window.
TileUsageWindow::TileUsageWindow(EditorState &state, MessageBox &messageBox, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_state(state), m_messageBox(messageBox),
      m_usage(new TileUsage(state, this))
{
    setObjectName(QStringLiteral("tileUsageWindow"));
    setWindowTitle(WindowTitle);

    m_sheet = new TileUsageSheet(state, *m_usage, this);
    m_sheet->chosen = [this](int tile) { chooseTile(tile); };
    m_tileLine = new QLabel(this);
    m_tileLine->setObjectName(QStringLiteral("tileLine"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_find = new QPushButton(Find, this);
    m_find->setObjectName(QStringLiteral("findButton"));
    m_replace = new QPushButton(ReplaceWith, this);
    m_replace->setObjectName(QStringLiteral("replaceButton"));
    m_compact = new QPushButton(CompactTiles, this);
    m_compact->setObjectName(QStringLiteral("compactButton"));

    // Fixed widths, so a count that changes with every stroke repaints its
    // label only and never lays the window out again.
    const QFontMetrics metrics(font());
    // The tile line is sized for the grid cell count, the largest count any tile can have.
    m_tileLine->setFixedWidth(metrics.horizontalAdvance(TileLine.arg(255).arg(Tiles::GridCells)));
    // The summary's two numbers together have four or five digits.
    int summaryWidth = 0;
    // Every possible used count from 0 to TileCount is measured and the widest kept, since digit
    // widths can differ in the font.
    for (int used = 0; used <= Tiles::TileCount; ++used)
        summaryWidth =
            std::max(summaryWidth,
                     metrics.horizontalAdvance(Summary.arg(used).arg(Tiles::TileCount - used)));
    m_summary->setFixedWidth(summaryWidth);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_tileLine);
    buttons->addStretch(1);
    buttons->addWidget(m_find);
    buttons->addWidget(m_replace);
    buttons->addSpacing(24);
    buttons->addWidget(m_summary);
    buttons->addWidget(m_compact);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_sheet);
    layout->addLayout(buttons);
    // The window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_find, &QPushButton::clicked, this, &TileUsageWindow::find);
    connect(m_replace, &QPushButton::clicked, this, &TileUsageWindow::askForReplacement);
    connect(m_compact, &QPushButton::clicked, this, &TileUsageWindow::compact);
    // Count changes are batched. onCountsChanged gathers the cells and starts this single-shot
    // timer only if it is idle, so every change within one ShowInterval leads to a single repaint.
    m_showTimer = new QTimer(this);
    m_showTimer->setObjectName(QStringLiteral("showTimer"));
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(Layout::ShowInterval);
    connect(m_showTimer, &QTimer::timeout, this, &TileUsageWindow::showChanges);
    connect(m_usage, &TileUsage::changed, this, &TileUsageWindow::onCountsChanged);
    showChosen();
}

TileUsageWindow::~TileUsageWindow() = default;

void TileUsageWindow::chooseTile(int tile)
{
    // Only the old and the new chosen cells are repainted.
    m_sheet->update(TileUsageSheet::tileRect(m_chosen));
    m_chosen = tile;
    m_sheet->current = tile;
    m_sheet->update(TileUsageSheet::tileRect(tile));
    showChosen();
}

void TileUsageWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void TileUsageWindow::find()
{
    Q_EMIT findRequested(m_chosen);
}

void TileUsageWindow::askForReplacement()
{
    bool ok = false;
    // Offers any tile number from 0 to TileCount - 1, starting at the chosen tile. ok stays false
    // if the dialog is cancelled.
    const int to = QInputDialog::getInt(this, ReplaceTitle, ReplacePrompt.arg(m_chosen),
                                        m_chosen, 0, Tiles::TileCount - 1, 1, &ok);
    if (ok)
        replaceWith(to);
}

void TileUsageWindow::replaceWith(int tile)
{
    // A tile with no uses has nothing to replace. The user is told so, and the map is left
    // untouched.
    if (m_usage->uses(m_chosen) == 0) {
        m_messageBox.show(NothingToReplace.arg(m_chosen));
        return;
    }
    TileBudget::replaceTile(m_state, m_chosen, tile);
}

void TileUsageWindow::compact()
{
    // compactTiles returns false when the tiles are already compact.
    if (!TileBudget::compactTiles(m_state))
        m_messageBox.show(AlreadyCompact);
}

void TileUsageWindow::onCountsChanged(const QList<int> &tiles)
{
    // A list covering TileCount or more tiles marks the whole sheet. Otherwise only the listed
    // cells are added to the pending region.
    if (tiles.size() >= Tiles::TileCount)
        m_changed = m_sheet->rect();
    else
        for (const int tile : tiles)
            m_changed += TileUsageSheet::tileRect(tile);
    if (!m_showTimer->isActive())
        m_showTimer->start();
}

void TileUsageWindow::showChanges()
{
    // The pending region is emptied after its repaint, ready for the next batch.
    m_sheet->update(m_changed);
    m_changed = QRegion();
    showChosen();
}

void TileUsageWindow::showChosen()
{
    // The line has three wordings: for an unused tile, for a single use, and for a count of two or
    // more.
    const int uses = m_usage->uses(m_chosen);
    if (uses == 0)
        m_tileLine->setText(UnusedTileLine.arg(m_chosen));
    else if (uses == 1)
        m_tileLine->setText(TileLineOne.arg(m_chosen));
    else
        m_tileLine->setText(TileLine.arg(m_chosen).arg(uses));
    const int used = m_usage->usedTiles();
    m_summary->setText(Summary.arg(used).arg(Tiles::TileCount - used));
    // Replace is enabled only while the chosen tile appears somewhere on the map.
    m_replace->setEnabled(uses > 0);
}

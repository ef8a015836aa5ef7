// SPDX-License-Identifier: MIT
#include "ui/main/MachineView.h"

#include "core/render/TileGeometry.h"
#include "core/state/EditorState.h"
#include "ui/main/MapCanvas.h"

#include <QLabel>
#include <QPainter>

namespace {

// The label's distance from the view's bottom-left corner.
constexpr int LabelMargin = 8;

} // namespace

// m_screen is built on the state's map. The budget label is a child of the canvas's parent, so it
// stays over the view instead of scrolling with the canvas. It ignores the mouse so clicks reach
// the canvas, it starts hidden, and each budgetChanged both refreshes the label and repaints the
// canvas with the new marks.
MachineView::MachineView(EditorState &state, MapCanvas &canvas, QObject *parent)
    : QObject(parent), m_state(state), m_canvas(canvas), m_screen(state.map)
{
    m_budget = new QLabel(canvas.parentWidget());
    m_budget->setObjectName(QStringLiteral("machineBudgetLabel"));
    m_budget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_budget->setStyleSheet(
        QStringLiteral("background: rgba(0, 0, 0, 160); color: white; padding: 2px 6px;"));
    m_budget->hide();
    connect(&m_screen, &MachineScreen::budgetChanged, this, [this] {
        showBudget();
        m_canvas.update();
    });
}

// The model goes to the screen before either branch. With no model the view layer is removed and
// the canvas shows the map canvas again. With one, the canvas shows the screen's picture, and
// paintLayer draws the marks and frames over it.
void MachineView::setModel(std::optional<Machine::Model> model)
{
    m_screen.setModel(model);
    if (!model) {
        m_canvas.setViewLayer({});
        m_canvas.showSurface(m_state.mapCanvas);
        return;
    }
    m_canvas.showSurface(m_screen.picture());
    m_canvas.setViewLayer(
        [this](QPainter &painter, const QRect &exposed) { paintLayer(painter, exposed); });
}

void MachineView::setScreensShown(bool shown)
{
    m_screensShown = shown;
    m_canvas.update();
}

// An empty budget text hides the label. The label is sized to its text before it is placed, since
// the placement uses its height: in a view 400 pixels high, a 20-pixel label goes to y = 400 - 20
// - 8 = 372. raise keeps it above the canvas.
void MachineView::showBudget()
{
    const QString text = m_screen.budgetText();
    m_budget->setVisible(!text.isEmpty());
    m_budget->setText(text);
    m_budget->adjustSize();
    const QWidget *view = m_canvas.parentWidget();
    m_budget->move(LabelMargin, view->height() - m_budget->height() - LabelMargin);
    m_budget->raise();
}

void MachineView::paintLayer(QPainter &painter, const QRect &exposed) const
{
    // The cells the exposed part reaches, within the map.
    const int cell = m_canvas.viewRect(QRect(0, 0, 1, 1)).width();
    const QRect reached(QPoint(exposed.left() / cell, exposed.top() / cell),
                        QPoint(exposed.right() / cell, exposed.bottom() / cell));
    // Clipping to the shown cells keeps the loops in paintMarks from reading cells beyond the map.
    const QRect cells = reached.intersected(m_state.map.shownCells());
    if (cells.isEmpty())
        return;
    paintMarks(painter, cells);
    if (m_screensShown)
        paintScreens(painter, exposed);
}

void MachineView::paintMarks(QPainter &painter, const QRect &cells) const
{
    // overLimit holds one flag per tile number, and each map cell's tile number indexes it
    // directly.
    const std::array<bool, 256> &over = m_screen.overLimit();
    // Gathered and drawn in two calls with a one-pixel pen, each line
    // LineWidth times side by side: as thick as a wide pen, at a small part
    // of its cost when most cells are marked.
    QList<QRect> frames;
    QList<QLine> diagonals;
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column)
            if (over[m_state.map.cell(column, row)]) {
                // box is the cell's view rectangle shrunk by one pixel on each side. Each step
                // insets the frame one more pixel and moves the diagonal's ends inward, so
                // LineWidth one-pixel lines form one thick band. With LineWidth 2, step 0 draws
                // the box and a line from its top-left to its bottom-right less 1; step 1 draws
                // the box inset by 1 and a line from its top-left plus 1 to its bottom-right.
                const QRect box =
                    m_canvas.viewRect(QRect(column, row, 1, 1)).adjusted(1, 1, -1, -1);
                for (int step = 0; step < LineWidth; ++step) {
                    frames.append(box.adjusted(step, step, -step, -step));
                    diagonals.append(QLine(box.topLeft() + QPoint(step, 0),
                                           box.bottomRight() - QPoint(LineWidth - 1 - step, 0)));
                }
            }
    painter.save();
    // A pen width of 0 is Qt's cosmetic one-pixel pen. save and restore hand the painter back to
    // the canvas as it was.
    painter.setPen(QPen(MarkColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(frames);
    painter.drawLines(diagonals);
    painter.restore();
}

void MachineView::paintScreens(QPainter &painter, const QRect &exposed) const
{
    // paintLayer is only installed by setModel when a model is given, so model() holds a value
    // whenever this runs.
    const Machine::ScreenSize screen = Machine::screenTiles(*m_screen.model());
    const QRect map = m_canvas.viewRect(m_state.map.shownCells());
    const QRect area = map.intersected(exposed);
    // first is one screen's size in view pixels, which is the step between frame lines.
    const QRect first = m_canvas.viewRect(QRect(0, 0, screen.columns, screen.rows));
    // A line on the first pixels of each screen, like the grid's.
    for (int x = map.left(); x <= area.right(); x += first.width())
        if (x + LineWidth > area.left())
            painter.fillRect(x, area.top(), LineWidth, area.height(), ScreenColour);
    for (int y = map.top(); y <= area.bottom(); y += first.height())
        if (y + LineWidth > area.top())
            painter.fillRect(area.left(), y, area.width(), LineWidth, ScreenColour);
}

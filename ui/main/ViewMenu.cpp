// SPDX-License-Identifier: MIT
#include "ui/main/ViewMenu.h"

#include "core/state/Scrolling.h"
#include "core/state/ViewZoom.h"
#include "ui/main/DrawingTexts.h"
#include "ui/main/MapCanvas.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include <cstdlib>

namespace Texts = DrawingTexts;

namespace {

// One notch of an ordinary wheel.
constexpr int Notch = 120;

} // namespace

ViewMenu::ViewMenu(MapCanvas &canvas, QScrollBar &horizontal, QScrollBar &vertical, QObject *parent)
    : QObject(parent), m_canvas(canvas), m_horizontal(horizontal), m_vertical(vertical)
{
    // Over the canvas, inside the viewport's clipping area.
    m_label = new QLabel(canvas.parentWidget());
    m_label->setObjectName(QStringLiteral("zoomLabel"));
    // Clicks and wheel turns pass through the label to the canvas beneath it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setStyleSheet(
        QStringLiteral("background: rgba(0, 0, 0, 160); color: white; padding: 2px 6px;"));
    m_label->hide();
    m_labelTimer = new QTimer(this);
    m_labelTimer->setObjectName(QStringLiteral("zoomLabelTimer"));
    // Single-shot and restarted at each change, so the label hides LabelMilliseconds after the
    // last zoom change in a quick run of them.
    m_labelTimer->setSingleShot(true);
    m_labelTimer->setInterval(LabelMilliseconds);
    connect(m_labelTimer, &QTimer::timeout, m_label, &QWidget::hide);

    // Every wheel turn over the canvas comes here: zoom, sideways scroll or plain scroll,
    // depending on the modifiers.
    connect(&canvas, &MapCanvas::wheelTurned, this, &ViewMenu::onWheel);
}

void ViewMenu::fillMenuBar(QMenuBar &bar)
{
    // The menu and its menu action carry the same object name, so either can be looked up by it.
    QMenu *view = bar.addMenu(Texts::ViewMenu);
    view->setObjectName(QStringLiteral("viewMenu"));
    view->menuAction()->setObjectName(QStringLiteral("viewMenu"));

    // Returns the action so the caller can connect or adjust it; a list of keys lets Zoom In take
    // two shortcuts.
    const auto item = [view](const char *name, const QString &caption,
                             const QList<QKeySequence> &keys) {
        QAction *action = view->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        return action;
    };
    connect(item("zoomInAction", Texts::ZoomIn,
                 {QKeySequence(Texts::ZoomInKeys), QKeySequence(Texts::ZoomInOtherKeys)}),
            &QAction::triggered, this, [this] { zoomTo(ViewZoom::zoomIn(m_canvas.zoom())); });
    connect(item("zoomOutAction", Texts::ZoomOut, {QKeySequence(Texts::ZoomOutKeys)}),
            &QAction::triggered, this, [this] { zoomTo(ViewZoom::zoomOut(m_canvas.zoom())); });
    connect(item("actualSizeAction", Texts::ActualSize, {QKeySequence(Texts::ActualSizeKeys)}),
            &QAction::triggered, this, [this] { zoomTo(ViewZoom::ActualSize); });

    QMenu *levels = view->addMenu(Texts::ZoomMenu);
    levels->setObjectName(QStringLiteral("zoomMenu"));
    levels->menuAction()->setObjectName(QStringLiteral("zoomMenu"));
    // An exclusive group, so at most one level is ticked; each action's data holds its percent,
    // which zoomKeeping reads back to move the tick.
    m_levels = new QActionGroup(levels);
    for (int percent : ViewZoom::Levels) {
        QAction *level = levels->addAction(Texts::ZoomLevelText.arg(percent));
        level->setObjectName(QStringLiteral("zoom%1Action").arg(percent));
        level->setCheckable(true);
        // A zoom that is not among ViewZoom::Levels starts with no level ticked.
        level->setChecked(percent == m_canvas.zoom());
        level->setData(percent);
        m_levels->addAction(level);
        connect(level, &QAction::triggered, this, [this, percent] { zoomTo(percent); });
    }

    view->addSeparator()->setObjectName(QStringLiteral("viewGridSeparator"));
    QAction *grid = item("showGridAction", Texts::ShowGrid, {QKeySequence(Texts::ShowGridKeys)});
    grid->setCheckable(true);
    grid->setChecked(m_canvas.gridShown());
    connect(grid, &QAction::toggled, &m_canvas, &MapCanvas::setGridShown);
    addMachineMenu(*view);
}

void ViewMenu::addMachineMenu(QMenu &view)
{
    QMenu *machines = view.addMenu(Texts::MachineMenu);
    machines->setObjectName(QStringLiteral("machineMenu"));
    machines->menuAction()->setObjectName(QStringLiteral("machineMenu"));
    // The screens action is made before the choices so that their handlers can capture it.
    auto *choices = new QActionGroup(machines);
    QAction *screens = new QAction(Texts::ShowMachineScreens, machines);
    const auto choice = [&](const char *name, const QString &caption,
                            std::optional<Machine::Model> model) {
        QAction *action = machines->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        // Only "none" starts checked, matching the screens action, which starts disabled.
        action->setChecked(!model);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, screens, model] {
            // Machine screens can be turned on only while a machine is chosen.
            screens->setEnabled(model.has_value());
            Q_EMIT machineChosen(model);
        });
    };
    choice("noMachineAction", Texts::NoMachine, std::nullopt);
    choice("nesMachineAction", Texts::NesMachine, Machine::Model::Nes);
    choice("gameBoyMachineAction", Texts::GameBoyMachine, Machine::Model::GameBoy);
    choice("msxMachineAction", Texts::MsxMachine, Machine::Model::Msx);
    machines->addSeparator();
    screens->setObjectName(QStringLiteral("machineScreensAction"));
    screens->setCheckable(true);
    screens->setEnabled(false);
    machines->addAction(screens);
    connect(screens, &QAction::toggled, this, &ViewMenu::machineScreensShown);
}

void ViewMenu::zoomTo(int percent)
{
    // The map pixel at the view's top-left corner stays there: a scroll
    // value stands for the same map distance at every zoom.
    const QPointF topLeft(-Scrolling::canvasLeft(m_horizontal.value()),
                          -Scrolling::canvasTop(m_vertical.value()));
    // A view position of (0, 0) ties that map point to the view's top-left corner.
    zoomKeeping(percent, topLeft, QPointF(0, 0));
}

void ViewMenu::zoomKeeping(int percent, QPointF mapPosition, QPointF viewPosition)
{
    const QSize view = m_canvas.parentWidget()->size();
    // Read before setZoom, after which the two would always be equal.
    const bool changed = percent != m_canvas.zoom();
    // The canvas takes the zoom before the bars move it.
    m_canvas.setZoom(percent);
    // The ranges are set before the values, or setValue would clamp them to the range of the old
    // zoom.
    m_horizontal.setMaximum(ViewZoom::horizontalMax(percent, view.width()));
    m_vertical.setMaximum(ViewZoom::verticalMax(percent, view.height()));
    m_horizontal.setValue(ViewZoom::valueKeeping(mapPosition.x(), viewPosition.x(), percent,
                                                 Scrolling::HorizontalStep,
                                                 m_horizontal.maximum()));
    m_vertical.setValue(ViewZoom::valueKeeping(mapPosition.y(), viewPosition.y(), percent,
                                               Scrolling::VerticalStep, m_vertical.maximum()));
    // Placed from the bars' values as they stand after any clamping, so canvas and bars agree.
    m_canvas.move(ViewZoom::canvasLeft(m_horizontal.value(), percent),
                  ViewZoom::canvasTop(m_vertical.value(), percent));
    // The tick follows the zoom whichever way it changed: menu, keys or wheel.
    for (QAction *level : m_levels->actions())
        level->setChecked(level->data().toInt() == percent);
    // Zooming to the level already shown still scrolls, but shows no label and emits nothing.
    if (changed) {
        showLevel(percent);
        Q_EMIT zoomChanged(percent);
    }
}

void ViewMenu::showLevel(int percent)
{
    m_label->setText(Texts::ZoomLevelText.arg(percent));
    m_label->adjustSize();
    // A fixed inset from the viewport's corner; raise() keeps it above the canvas, which shares
    // its parent.
    m_label->move(8, 8);
    m_label->raise();
    m_label->show();
    m_labelTimer->start();
}

void ViewMenu::onWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, QPointF canvasPosition)
{
    // Division truncates toward zero and the remainder is kept. For example, three touchpad turns
    // of 40 add up to 120 and give one notch; a turn of -130 gives -1 notch and leaves -10.
    m_wheelRest += angleDelta;
    const QPoint notches(m_wheelRest.x() / Notch, m_wheelRest.y() / Notch);
    m_wheelRest -= notches * Notch;
    // Some systems turn Shift+wheel into a sideways turn themselves.
    const int turn = notches.y() != 0 ? notches.y() : notches.x();
    if (turn == 0)
        return;
    // One level per notch: a turn of 2 calls zoomIn twice from the current level, stopping
    // wherever ViewZoom stops.
    if (modifiers & Qt::ControlModifier) {
        int percent = m_canvas.zoom();
        for (int step = 0; step < std::abs(turn); ++step)
            percent = turn > 0 ? ViewZoom::zoomIn(percent) : ViewZoom::zoomOut(percent);
        // The map point under the pointer is found at the old zoom, and its place in the view is
        // the canvas position plus the canvas's offset, so that point stays under the pointer.
        if (percent != m_canvas.zoom())
            zoomKeeping(percent, ViewZoom::toMap(canvasPosition, m_canvas.zoom()),
                        canvasPosition + m_canvas.pos());
    } else if (modifiers & Qt::ShiftModifier) {
        // One scroll value per notch; a positive (upward) turn moves toward the left.
        m_horizontal.setValue(m_horizontal.value() - turn);
    } else {
        // Both axes together, each subtracting its own notches, so a sideways wheel scrolls
        // sideways.
        m_horizontal.setValue(m_horizontal.value() - notches.x());
        m_vertical.setValue(m_vertical.value() - notches.y());
    }
}

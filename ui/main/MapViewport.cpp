// SPDX-License-Identifier: MIT
#include "ui/main/MapViewport.h"

#include "core/render/TileGeometry.h"
#include "core/state/EditorState.h"
#include "core/state/Scrolling.h"
#include "core/state/ViewZoom.h"
#include "host/Fonts.h"
#include "host/OutlineShape.h"
#include "ui/main/DrawingTexts.h"
#include "ui/main/MachineView.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/main/MapCanvas.h"
#include "ui/main/MenuItems.h"
#include "ui/main/ObjectMarkers.h"
#include "ui/main/ViewMenu.h"
#include "ui/main/tools/Tool.h"
#include "ui/main/tools/ToolBox.h"
#include "ui/gamedata/AttributeOverlay.h"
#include "ui/gamedata/GameDataTexts.h"
#include "ui/tiles/CellMarks.h"

#include <QAction>
#include <QMenu>
#include <QFrame>

#include <algorithm>
#include <cmath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace Layout = MainWindowLayout;
namespace Texts = MainWindowTexts;

namespace {

// Milliseconds between painting ticks; the timer runs only from a press to the release or the end
// of the gesture.
constexpr int PaintInterval = 1;

QPushButton *jumpButton(const char *name, const QString &caption, const QString &tip,
                        const QRect &geometry, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(Fonts::font(Fonts::MsSansSerif, Layout::ControlPoints, true));
    return button;
}

QScrollBar *scrollBar(const char *name, Qt::Orientation orientation, int maximum,
                      const QRect &geometry, QWidget *parent)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(geometry);
    bar->setRange(0, maximum);
    // One scroll value per arrow click and per click in the trough.
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // The view moves when the value changes, not while the thumb is dragged.
    bar->setTracking(false);
    return bar;
}

// The map pixel at a canvas position, within the grid.
QPoint pixelAt(QPointF position)
{
    // The last pixel column and row of the grid, so a position from a held button outside the
    // canvas still names a pixel on the map.
    constexpr int Right = Tiles::GridColumns * Tiles::TileSize - 1;
    constexpr int Bottom = Tiles::GridRows * Tiles::TileSize - 1;
    // Floor rather than a cast, so -0.5 becomes -1 instead of rounding toward zero; the clamp then
    // brings anything outside the grid to its nearest edge pixel.
    return QPoint(std::clamp(int(std::floor(position.x())), 0, Right),
                  std::clamp(int(std::floor(position.y())), 0, Bottom));
}

} // namespace

MapViewport::MapViewport(EditorState &state, QWidget &client, QObject *parent)
    : QObject(parent), m_state(state)
{
    // The frame comes first: the View menu and machine view built with the scroll controls take
    // the canvas that it creates.
    buildFrame(client);
    buildScrollControls(client);

    m_paintTimer = new QTimer(this);
    m_paintTimer->setObjectName(QStringLiteral("paintTimer"));
    m_paintTimer->setInterval(PaintInterval);
    connect(m_paintTimer, &QTimer::timeout, this, &MapViewport::onPaintTick);

    // Undo or redo while a button is held ends the stroke first.
    connect(&m_state.history, &EditHistory::strokeInterrupted, this, &MapViewport::endGesture);
    // A request from the edit history to show the map from its top-left corner goes the same way
    // as the Home button.
    connect(&m_state.history, &EditHistory::viewHomeRequested, this, &MapViewport::scrollHome);
}

void MapViewport::buildFrame(QWidget &client)
{
    auto *frame = new QFrame(&client);
    frame->setObjectName(QStringLiteral("viewport"));
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    frame->setGeometry(Layout::Viewport);
    frame->setAutoFillBackground(true);
    QPalette grey = frame->palette();
    grey.setColor(QPalette::Window, Layout::ViewportGrey);
    frame->setPalette(grey);

    // The canvas moves inside the area within the border, which clips it.
    auto *clip = new QWidget(frame);
    // Sized to the frame's contents rectangle, so the border stays visible and the canvas, larger
    // than the viewport, is clipped at the border's inner edge.
    clip->setGeometry(frame->contentsRect());

    m_canvas = new MapCanvas(m_state.mapCanvas, clip);
    m_canvas->setObjectName(QStringLiteral("mapCanvas"));
    connect(m_canvas, &MapCanvas::mouseDown, this, &MapViewport::onCanvasPressed);
    connect(m_canvas, &MapCanvas::mouseMove, this, &MapViewport::onCanvasMoved);
    connect(m_canvas, &MapCanvas::mouseUp, this, &MapViewport::onCanvasReleased);
    connect(m_canvas, &MapCanvas::mouseDoubleClicked, this, &MapViewport::onCanvasDoubleClicked);
    m_objectMarkers = new ObjectMarkers(m_state, *m_canvas, this);
    m_tools = new ToolBox(m_state, *m_canvas, *m_objectMarkers, this);

    // A child of the canvas, so it scrolls with the map; its one-tile size is replaced by the
    // zoomed cell size in placeCellOutline.
    m_cellOutline = new OutlineShape(QSize(Tiles::TileSize, Tiles::TileSize), Qt::red, m_canvas);
    m_cellOutline->setObjectName(QStringLiteral("cellOutline"));
    m_cellMarks = new CellMarks(m_state, *m_canvas);
    m_attributeOverlay = new AttributeOverlay(m_state, *m_canvas);
}

void MapViewport::buildScrollControls(QWidget &client)
{
    m_topButton = jumpButton("topButton", Texts::JumpToTopCaption, Texts::JumpToTopTip,
                             Layout::JumpToTop, &client);
    m_verticalBar = scrollBar("verticalBar", Qt::Vertical, Scrolling::VerticalMax,
                              Layout::VerticalBar, &client);
    m_leftButton = jumpButton("leftButton", Texts::JumpToLeftCaption, Texts::JumpToLeftTip,
                              Layout::JumpToLeft, &client);
    m_horizontalBar = scrollBar("horizontalBar", Qt::Horizontal, Scrolling::HorizontalMax,
                                Layout::HorizontalBar, &client);
    m_homeButton =
        jumpButton("homeButton", Texts::HomeCaption, Texts::HomeTip, Layout::Home, &client);

    connect(m_horizontalBar, &QScrollBar::valueChanged, this, &MapViewport::onHorizontalBarChanged);
    connect(m_verticalBar, &QScrollBar::valueChanged, this, &MapViewport::onVerticalBarChanged);
    connect(m_homeButton, &QPushButton::clicked, this, &MapViewport::scrollHome);
    // The jump buttons only set a bar; the canvas then moves through the bar's valueChanged
    // handler, and only if the value actually changed.
    connect(m_topButton, &QPushButton::clicked, this, [this] { m_verticalBar->setValue(0); });
    connect(m_leftButton, &QPushButton::clicked, this, [this] { m_horizontalBar->setValue(0); });

    m_viewMenu = new ViewMenu(*m_canvas, *m_horizontalBar, *m_verticalBar, this);
    // After a zoom change the outline is resized and placed again over the same cell.
    connect(m_viewMenu, &ViewMenu::zoomChanged, this, &MapViewport::placeCellOutline);
    m_machineView = new MachineView(m_state, *m_canvas, this);
    connect(m_viewMenu, &ViewMenu::machineChosen, m_machineView, &MachineView::setModel);
    connect(m_viewMenu, &ViewMenu::machineScreensShown, m_machineView,
            &MachineView::setScreensShown);
}

void MapViewport::fillMenuBar(QMenuBar &bar)
{
    QMenu &view = m_viewMenu->fillMenuBar(bar);
    // The attributes item goes at the end of the View menu that ViewMenu just added, and the Draw
    // menu after it.
    QAction *attributes =
        MenuItems::addItem(view, "showAttributesAction", GameDataTexts::ShowAttributes);
    attributes->setCheckable(true);
    connect(attributes, &QAction::toggled, m_attributeOverlay, &AttributeOverlay::setShown);
    m_tools->fillMenu(*MenuItems::addMenu(bar, "drawMenu", DrawingTexts::DrawMenu));
}

void MapViewport::scrollHome()
{
    // The canvas is moved directly as well: setValue signals only when the value changes, so with
    // a bar already at 0 the handler would not run and the canvas would stay where it was.
    m_canvas->move(0, m_canvas->y());
    m_horizontalBar->setValue(0);
    m_canvas->move(m_canvas->x(), 0);
    m_verticalBar->setValue(0);
}

void MapViewport::scrollTo(QPoint values)
{
    m_horizontalBar->setValue(values.x());
    m_verticalBar->setValue(values.y());
}

void MapViewport::onCanvasPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  QPointF position)
{
    // The press names its own cell: the paint position may still be where a
    // pick in the tile picker left it, with no move over the map since.
    m_pointerCell = Painting::hover(m_state, position);
    placeCellOutline();
    m_mouseHeld = true;
    // The press passes its button both as the button and as the buttons held, with the clamped map
    // pixel beside the cell; the timer then ticks until the release or endGesture.
    m_tools->active().press({m_pointerCell, button, button, modifiers, pixelAt(position)});
    m_paintTimer->start();
}

void MapViewport::onCanvasMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                QPointF position)
{
    // A release can also go to a menu opened while the button was held.
    if (m_mouseHeld && buttons == Qt::NoButton)
        endGesture();
    m_pointerCell = Painting::hover(m_state, position);
    placeCellOutline();
    m_tools->active().move({m_pointerCell, Qt::NoButton, buttons, modifiers, pixelAt(position)});
}

void MapViewport::onCanvasReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                   QPointF position)
{
    // A release without a press here, for example after endGesture, reaches no tool. The cell is
    // taken with cellAt, and the outline stays on the cell the last move set.
    if (m_mouseHeld)
        m_tools->active().release(
            {Painting::cellAt(position), button, Qt::NoButton, modifiers, pixelAt(position)});
    m_mouseHeld = false;
    m_paintTimer->stop();
}

void MapViewport::onCanvasDoubleClicked(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                        QPointF position)
{
    m_tools->active().doubleClick(
        {Painting::cellAt(position), button, button, modifiers, pixelAt(position)});
}

void MapViewport::endGesture()
{
    // Only a gesture in progress is interrupted, so a second call only stops the timer again.
    if (m_mouseHeld)
        m_tools->active().interrupt();
    m_mouseHeld = false;
    m_paintTimer->stop();
}

void MapViewport::stopPainting()
{
    // Stops the ticks without interrupting the tool or clearing the held state.
    m_paintTimer->stop();
}

void MapViewport::placeCellOutline()
{
    // One cell at the zoom, in canvas coordinates, since the outline is the canvas's child.
    const QRect cell = m_canvas->viewRect(QRect(m_pointerCell.column, m_pointerCell.row, 1, 1));
    m_cellOutline->setFixedSize(cell.size());
    m_cellOutline->move(cell.topLeft());
}

void MapViewport::onPaintTick()
{
    // The tool gets its tick only while a button is held; then whatever changed is put on screen.
    if (m_mouseHeld)
        m_tools->active().tick();
    m_canvas->refresh();
}

void MapViewport::onHorizontalBarChanged(int value)
{
    // The bar value becomes the canvas's left edge at the current zoom; the vertical bar does the
    // same for the top.
    m_canvas->move(ViewZoom::canvasLeft(value, m_canvas->zoom()), m_canvas->y());
}

void MapViewport::onVerticalBarChanged(int value)
{
    m_canvas->move(m_canvas->x(), ViewZoom::canvasTop(value, m_canvas->zoom()));
}

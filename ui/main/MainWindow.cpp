// SPDX-License-Identifier: MIT
#include "ui/main/MainWindow.h"

#include "core/edit/MapCommands.h"
#include "core/edit/TileSetFile.h"
#include "core/state/EditorState.h"
#include "core/state/WindowTitle.h"
#include "host/Fonts.h"
#include "resources/BuiltInArt.h"
#include "ui/main/AboutMenu.h"
#include "ui/main/EditActions.h"
#include "ui/main/FileDrops.h"
#include "ui/main/FileMenu.h"
#include "ui/main/MainWindowConstants.h"
#include "ui/main/MapCanvas.h"
#include "ui/main/MapFiles.h"
#include "ui/main/MapViewport.h"
#include "ui/main/PickerOwner.h"
#include "ui/main/ToolsMenu.h"
#include "ui/main/UnsavedChanges.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace Layout = MainWindowLayout;
namespace Texts = MainWindowTexts;

MainWindow::MainWindow(EditorState &state, Host host, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_host(host)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(QPixmap::fromImage(builtInPicture(Texts::IconResource)));

    auto *client = new QWidget(this);
    client->setFixedSize(Layout::ClientSize);
    setCentralWidget(client);

    TileSetFile::useBuiltInSheet(m_state, builtInPicture(TileSetFile::BuiltInSheetResource));

    buildBanner();
    m_viewport = new MapViewport(m_state, *client, this);
    buildStatusBar();
    m_files = new MapFiles(m_state, m_host, *m_viewport, this);
    const auto open = [this](const QString &path) { openFile(path); };
    m_pickerOwner = new PickerOwner(m_state, *this, m_viewport->tools(), open);
    buildMenus();
    new FileDrops(*this, open);

    startUp();

    // Fixed single border without a maximise button, sized to the client area
    // below the menu bar and centred on the screen.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(Layout::ClientSize.width(),
                 menuBar()->sizeHint().height() + Layout::ClientSize.height());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
}

TilePicker &MainWindow::picker() const
{
    return m_pickerOwner->picker();
}

void MainWindow::openFile(const QString &path)
{
    m_files->open(path);
}

void MainWindow::buildBanner()
{
    auto *banner = new QLabel(centralWidget());
    banner->setObjectName(QStringLiteral("banner"));
    banner->setGeometry(Layout::Banner);
    banner->setPixmap(QPixmap::fromImage(builtInPicture(Texts::BannerResource)));
    banner->setStyleSheet(QStringLiteral("background: black"));
}

void MainWindow::buildStatusBar()
{
    // A plain strip of three sunken panels along the client area's bottom
    // edge, placed at their designed widths.
    auto *bar = new QWidget(centralWidget());
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setGeometry(0, Layout::ClientSize.height() - Layout::StatusBarHeight,
                     Layout::ClientSize.width(), Layout::StatusBarHeight);
    bar->setStyleSheet(QStringLiteral("QLabel { border: 1px solid; border-color: #808080 #ffffff"
                                      " #ffffff #808080; padding: 0 2px; }"));

    struct Panel
    {
        const char *key;
        int panel;
        int width;
        const QString &tip;
    };
    const Panel panels[] = {
        {"mapPanel", EditorState::MapPanel, Layout::MapPanelWidth, Texts::MapPanelTip},
        {"sizePanel", EditorState::SizePanel, Layout::SizePanelWidth, Texts::SizePanelTip},
        {"cursorPanel", EditorState::CursorPanel, Layout::CursorPanelWidth, Texts::CursorPanelTip},
    };
    int left = 0;
    for (const Panel &panel : panels) {
        auto *label = new QLabel(m_state.statusText(panel.panel), bar);
        label->setObjectName(QLatin1String(panel.key));
        // File names are shown as they are, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(panel.tip);
        label->setGeometry(left, 0, panel.width, Layout::StatusBarHeight);
        label->setFont(Fonts::font(Fonts::MsSansSerif, Layout::ControlPoints, true));
        left += panel.width;
        connect(&m_state, &EditorState::statusTextChanged, label,
                [label, index = panel.panel](int changed, const QString &text) {
                    if (changed == index)
                        label->setText(text);
                });
    }
}

void MainWindow::buildMenus()
{
    // File, Edit, View, Draw, Tools, About.
    QMenuBar &bar = *menuBar();
    auto *file = new FileMenu(m_state, m_host, *m_files, *m_viewport, *this);
    file->fillMenuBar(bar);
    auto *edit = new EditActions(m_state, m_viewport->tools(), m_host.messageBox, this);
    edit->fillMenuBar(bar, *this);
    m_viewport->fillMenuBar(bar);
    auto *tools = new ToolsMenu(m_state, m_host, *m_viewport, *m_pickerOwner, *this);
    tools->fillMenuBar(bar);
    auto *about = new AboutMenu(m_host, m_viewport->canvas(), *this);
    about->fillMenuBar(bar);
}

void MainWindow::startUp()
{
    setWindowTitle(mainWindowTitle() + UnsavedChanges::TitleMark);
    connect(&m_state.history, &EditHistory::unsavedChangesChanged, this,
            &MainWindow::setWindowModified);
    MapCommands::resetToStartUp(m_state);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_files->settle()) {
        event->ignore();
        return;
    }
    // Ending the editor closes every other window with it.
    event->accept();
    m_viewport->stopPainting();
    m_pickerOwner->close();
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent *event)
{
    // A window that takes over while the button is held (a dialog opened by
    // its shortcut) gets the release, so painting ends here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_viewport->endGesture();
    QMainWindow::changeEvent(event);
}

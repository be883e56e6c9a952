// A stand-in for the frame, the project commands and the controller actions, which are being written
// elsewhere; this file goes when they land.

#include "app/AppSettings.h"
#include "app/Str.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedProgram.h"
#include "screen/LedScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Ui {
class MainWindow
{
};
} // namespace Ui

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("MainWindow");
    resize(1080, 720);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    setCentralWidget(central);
    m_zoom = getLastZoomRate(true);
    m_statusLabel = new QLabel(str::tr("Disconnected"));
    statusBar()->addWidget(m_statusLabel);
    m_actAlbum = new QAction(this);
    m_actAlbum->setObjectName("add_photo_area");
    m_actAlbum->setEnabled(false);

    m_splitV = new QSplitter(Qt::Vertical, central);
    layout->addWidget(m_splitV);
    m_splitH = new QSplitter(Qt::Horizontal, m_splitV);
    m_bottom = new QWidget(m_splitV);
    m_bottom->setObjectName("main_bottom");
    m_panelLayout = new QHBoxLayout(m_bottom);
    m_tree = new QTreeWidget(m_splitH);
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::itemClicked, this, &MainWindow::at_tree_itemClicked);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            &MainWindow::at_tree_customContextMenuRequested);
    auto* right = new QWidget(m_splitH);
    auto* rightLayout = new QVBoxLayout(right);
    m_scroll = new QScrollArea(right);
    m_scroll->setWidgetResizable(true);
    m_previewParent = new QWidget;
    m_screenWnd = new ScreenWnd(m_previewParent);
    m_screenWnd->setZoomRate(m_zoom);
    m_scroll->setWidget(m_previewParent);
    rightLayout->addWidget(m_scroll);
    m_previewToolBar = new PreviewToolBar(right);
    rightLayout->addWidget(m_previewToolBar);
    m_previewToolBar->setZoomRate(m_zoom);
    connect(m_previewToolBar, &PreviewToolBar::indexChanged, this, &MainWindow::at_indexChanged);
    connect(m_previewToolBar, &PreviewToolBar::zoomRateChanged, this, &MainWindow::at_zoomRateChanged);
    connect(m_previewToolBar, &PreviewToolBar::lockClicked, this, &MainWindow::at_lockClicked);
    connect(m_previewToolBar, &PreviewToolBar::playClicked, this, &MainWindow::at_playClicked);
    m_splitV->setStretchFactor(0, 7);
    m_splitV->setStretchFactor(1, 3);
    connectTreeAndView();
    openProject({});
}

MainWindow::~MainWindow()
{
    m_previewToolBar->stopPlay();
}

void MainWindow::buildMenus() { }
void MainWindow::updateToolBarByCard(LedScreen*) { }

void MainWindow::openProject(const QString& path)
{
    m_screen = nullptr;
    m_prog = nullptr;
    m_page = nullptr;
    m_curObj = nullptr;
    m_designWnd = nullptr;
    m_project.deleteChildren();
    if (!path.isEmpty() && m_project.loadFromFile(path)) {
        m_projPath = path;
        m_untitled = false;
    }
    m_project.ensureDefaultObj(LedObjType::Program);
    m_screen = static_cast<LedScreen*>(m_project.child(0)->child(0));
    m_screenWnd->setLedProgram(nullptr);
    m_screenWnd->setLedScreen(m_screen);
    m_project.prepare(true, false);
    prepareBackgrounds();
    m_curObj = m_screen->child(0);
    refreshTree(m_tree, m_project.child(0));
    loadProgramLayout(static_cast<LedProgram*>(m_curObj));
    updateToolBarByCard(m_screen);
}

bool MainWindow::saveProject(const QString& path)
{
    return m_project.saveToFile(path);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_inited)
        centerScreenView();
}
void MainWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
}
void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_inited = true;
}
void MainWindow::at_timer() { }
void MainWindow::at_new_project() { }
void MainWindow::at_open_project() { }
bool MainWindow::at_save_project()
{
    return true;
}
bool MainWindow::at_save_as_project()
{
    return true;
}
void MainWindow::at_export_to_usb() { }
void MainWindow::at_exit() { }
void MainWindow::at_clear_panel() { }
void MainWindow::at_search_panel() { }
void MainWindow::at_search_panel_option() { }
void MainWindow::at_panel_setup() { }
void MainWindow::at_panel_inner_setup() { }
void MainWindow::at_sync_time() { }
void MainWindow::at_adjust_brightness() { }
void MainWindow::at_turn_on_off() { }
void MainWindow::at_wifi_setup() { }
void MainWindow::at_reset_param() { }
void MainWindow::at_param_form_usb() { }
void MainWindow::at_read_project_form_card() { }
void MainWindow::at_firmware_update() { }
void MainWindow::at_automatic_correct_time() { }
void MainWindow::at_send_program() { }
void MainWindow::at_language_select_click() { }
void MainWindow::at_menu_option_click() { }
void MainWindow::at_skin_select_click() { }
void MainWindow::at_menu_about_click() { }
void MainWindow::at_menu_help_click() { }
void MainWindow::at_date_range_click() { }

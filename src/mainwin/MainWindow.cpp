#include "mainwin/MainWindow.h"

#include "app/AppSettings.h"
#include "app/Language.h"
#include "app/Str.h"
#include "app/StyleSheet.h"
#include "app/WndHelper.h"
#include "app/dialogs/DlgAbout.h"
#include "app/dialogs/DlgSfOption.h"
#include "mainwin/PanelArea.h"
#include "mainwin/WinToolBar.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedProgram.h"
#include "model/Libstr.h"
#include "props/ProgDateTimeRange.h"
#include "screen/LedScreen.h"
#include "ui_MainWindow.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int FirstLayoutDelayMs = 10;
constexpr int SyncTickMs = 60000;
constexpr int PanelHeight = 200;
/// Wide enough for the widest row of page editors in the languages of the menu (a table page's in
/// Indonesian, about 1290 pixels with the font of a desktop that names none), so that no editor scrolls
/// sideways where the display has room.
constexpr QSize DefaultSize(1300, 720);
constexpr int SkinCount = 4;

const char* const SkinNames[SkinCount] = {
    QT_TRANSLATE_NOOP("str", "Default"),
    QT_TRANSLATE_NOOP("str", "Pink"),
    QT_TRANSLATE_NOOP("str", "Green"),
    QT_TRANSLATE_NOOP("str", "Blue"),
};

/// Adds an item that runs \a slot; the shortcut, when there is one, is also written after a tab.
template <typename Slot>
QAction* addItem(MainWindow* window, QMenu* menu, const QString& objectName, const QString& text,
                 const QString& statusTip, Slot slot, const QString& shortcut = {})
{
    QAction* action =
        createAction(menu, shortcut.isEmpty() ? text : text + '\t' + shortcut, statusTip, objectName);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    QObject::connect(action, &QAction::triggered, window, slot);
    menu->addAction(action);
    return action;
}

/// An item of the Edit menu, named by the model's word for what it adds.
template <typename Slot>
QAction* addObjectItem(MainWindow* window, QMenu* menu, const QString& objectName, const QString& typeWord,
                       Slot slot)
{
    const QString text = str::tr("Add ") + typeWord;
    return addItem(window, menu, objectName, text, text, slot);
}

/// Gives the mark to \a chosen alone among the menu's checkable items.
void checkOnly(QMenu* menu, const QAction* chosen)
{
    for (QAction* action : menu->actions()) {
        if (action->isCheckable())
            action->setChecked(action == chosen);
    }
}

/// The local time of day, to the minute, of a moment stored as seconds since 1970.
QTime localTimeOfDay(qint64 seconds)
{
    const QTime time = QDateTime::fromSecsSinceEpoch(seconds).time();
    return {time.hour(), time.minute()};
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(this);
    setUpdater(&m_updater);

    resize(openingSize(getAvailableSize()));

    m_zoom = getLastZoomRate(true);
    m_untitled = true;
    buildMenus();

    m_statusLabel = new QLabel(str::tr("Disconnected"), this);
    m_statusLabel->setObjectName("lb_status");
    m_statusLabel->setMinimumWidth(width() * 3 / 5);
    statusBar()->addWidget(m_statusLabel, 0);
    statusBar()->setSizeGripEnabled(false);

    m_toolBar = new WinToolBar(this);
    m_ui->layout_toolbar->addWidget(m_toolBar);
    connectToolBar();

    m_splitV = new QSplitter(Qt::Vertical, this);
    m_splitV->setObjectName("sp_main_v");
    m_ui->layout_main->addWidget(m_splitV);
    m_splitH = new QSplitter(Qt::Horizontal, m_splitV);
    m_splitH->setObjectName("sp_main_h");
    m_splitH->setHandleWidth(2);
    m_splitH->setOpaqueResize(false);
    m_splitV->addWidget(m_splitH);

    m_bottom = new QWidget(m_splitV);
    m_bottom->setObjectName("main_bottom");
    m_bottom->resize(m_splitV->width(), PanelHeight);
    m_bottom->setAutoFillBackground(true);
    // The editors of a page can need more width than the window has; they scroll rather than push the
    // window off the screen.
    auto* bottomLayout = new QVBoxLayout(m_bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto* panelArea = new PanelArea(m_bottom);
    m_panelLayout = new QHBoxLayout(&panelArea->row());
    bottomLayout->addWidget(panelArea);
    m_splitV->addWidget(m_bottom);

    buildTree();
    buildScreenView();
    connectTreeAndView();

    m_splitH->setStretchFactor(0, 0);
    m_splitH->setStretchFactor(1, 1);
    m_splitV->setStretchFactor(0, 7);
    m_splitV->setStretchFactor(1, 3);

    openStartProject();

    m_syncTimer = new QTimer(this);
    m_syncTimer->setInterval(SyncTickMs);
    connect(m_syncTimer, &QTimer::timeout, this, &MainWindow::at_automatic_sync_update);
    m_syncTime = QTime(9, 0);
    if (const qint64 lastSync = getLastSyncTime(); lastSync != 0)
        m_syncTime = localTimeOfDay(lastSync);
    if (isAutoSyncTime())
        m_syncTimer->start();
}

QSize MainWindow::openingSize(const QSize& available)
{
    // A tenth of the desktop stays free.
    return {qMin(DefaultSize.width(), available.width() * 9 / 10),
            qMin(DefaultSize.height(), available.height() * 9 / 10)};
}

MainWindow::~MainWindow()
{
    // The widgets point into the project: they go first, while it stands.
    if (m_screenWnd)
        m_screenWnd->startThreadSlot(false);
    delete takeCentralWidget();
    setUpdater(nullptr);
}

void MainWindow::connectToolBar()
{
    const std::pair<void (WinToolBar::*)(), void (MainWindow::*)()> routes[] = {
        {&WinToolBar::addProgClicked, &MainWindow::at_add_program},
        {&WinToolBar::addTextClicked, &MainWindow::at_add_text},
        {&WinToolBar::addClockClicked, &MainWindow::at_add_clock},
        {&WinToolBar::addTimeClicked, &MainWindow::at_add_time},
        {&WinToolBar::addImageClicked, &MainWindow::at_add_image},
        {&WinToolBar::addVideoClicked, &MainWindow::at_add_video},
        {&WinToolBar::addAnimateClicked, &MainWindow::at_add_animate},
        {&WinToolBar::addTableClicked, &MainWindow::at_add_table},
        {&WinToolBar::addTempClicked, &MainWindow::at_add_temperature},
        {&WinToolBar::addCountdownClicked, &MainWindow::at_add_countdown},
        {&WinToolBar::addWindowClicked, &MainWindow::at_add_window},
        {&WinToolBar::removeClicked, &MainWindow::at_delete_obj},
        {&WinToolBar::syncClicked, &MainWindow::at_sync_time},
        {&WinToolBar::turnOnOffClicked, &MainWindow::at_turn_on_off},
        {&WinToolBar::brightClicked, &MainWindow::at_adjust_brightness},
        {&WinToolBar::dataClicked, &MainWindow::at_export_to_usb},
        {&WinToolBar::sendClicked, &MainWindow::at_send_program},
        {&WinToolBar::searchClicked, &MainWindow::at_search_panel},
    };
    for (const auto& [signal, slot] : routes)
        connect(m_toolBar, signal, this, slot);
}

void MainWindow::buildTree()
{
    m_tree = new QTreeWidget(m_splitH);
    m_tree->setObjectName("tree");
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            &MainWindow::at_tree_customContextMenuRequested);
    connect(m_tree, &QTreeWidget::itemClicked, this, &MainWindow::at_tree_itemClicked);
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setIconSize(getIconSize());
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    initTouchScroll(m_tree);
    // Dragging scrolls, yet a mouse user still wants the bars.
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_splitH->addWidget(m_tree);
}

void MainWindow::buildScreenView()
{
    auto* pane = new QWidget(m_splitH);
    pane->setObjectName("right_pane");
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setSpacing(0);
    paneLayout->setContentsMargins(m_panelMargins);

    m_scroll = new QScrollArea(pane);
    m_scroll->setObjectName("scroll_screen");
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_previewParent = new QWidget;
    m_previewParent->setObjectName("preview_parent");
    m_screenWnd = new ScreenWnd(m_previewParent);
    m_screenWnd->setZoomRate(m_zoom);
    m_screenWnd->hide();
    m_scroll->setWidget(m_previewParent);
    paneLayout->addWidget(m_scroll);

    m_previewToolBar = new PreviewToolBar(pane);
    m_previewToolBar->setFocusPolicy(Qt::ClickFocus);
    paneLayout->addWidget(m_previewToolBar);
    connect(m_previewToolBar, &PreviewToolBar::indexChanged, this, &MainWindow::at_indexChanged);
    m_previewToolBar->setZoomRate(m_zoom);
    connect(m_previewToolBar, &PreviewToolBar::zoomRateChanged, this, &MainWindow::at_zoomRateChanged);
    connect(m_previewToolBar, &PreviewToolBar::lockClicked, this, &MainWindow::at_lockClicked);
    connect(m_previewToolBar, &PreviewToolBar::playClicked, this, &MainWindow::at_playClicked);
    at_lockClicked(m_previewToolBar->isLocked());
    m_splitH->addWidget(pane);
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // The items belong to their menus, so a rebuild in another language leaves nothing behind. The rebuild
    // runs inside the click on an item of the language menu, which still uses its menus after the click: the
    // old ones leave the window at once and are deleted when the click is done.
    for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        old->setParent(nullptr);
        old->deleteLater();
    }
    bar->clear();

    QMenu* file = bar->addMenu(str::tr("File") + "(&F)");
    addItem(this, file, "new_proj", str::tr("New project") + "(&N)", str::tr("New project"),
            &MainWindow::at_new_project, "Ctrl+N");
    addItem(this, file, "open_proj", str::tr("Open project") + "(&O)...", str::tr("Open project"),
            &MainWindow::at_open_project, "Ctrl+O");
    addItem(this, file, "save_proj", str::tr("Save project") + "(&S)", str::tr("Save project"),
            &MainWindow::at_save_project, "Ctrl+S");
    addItem(this, file, "save_as_proj", str::tr("Save As") + "(&A)...",
            str::tr("Save the project with a new name."), &MainWindow::at_save_as_project);
    file->addSeparator();
    addItem(this, file, "export_to_usb", str::tr("Export to USB(*.qzu)..."),
            str::tr("Export the project to USB disk"), &MainWindow::at_export_to_usb);
    file->addSeparator();
    addItem(this, file, "exit", str::tr("Quit") + "(&X)", str::tr("Quits the application."),
            &MainWindow::at_exit, "Ctrl+Q");

    QMenu* edit = bar->addMenu(str::tr("Edit") + "(&E)");
    addObjectItem(this, edit, "add_screen", Libstr::tr("Screen"), &MainWindow::at_add_screen);
    addObjectItem(this, edit, "add_prog", Libstr::tr("Program"), &MainWindow::at_add_program);
    addObjectItem(this, edit, "add_window", Libstr::tr("Window"), &MainWindow::at_add_window);
    addObjectItem(this, edit, "add_text", Libstr::tr("Text"), &MainWindow::at_add_text);
    addObjectItem(this, edit, "add_image", Libstr::tr("Image"), &MainWindow::at_add_image);
    addObjectItem(this, edit, "add_clock", Libstr::tr("Clock"), &MainWindow::at_add_clock);
    addObjectItem(this, edit, "add_animate", Libstr::tr("Animate"), &MainWindow::at_add_animate);
    addObjectItem(this, edit, "add_temp", Libstr::tr("Temper"), &MainWindow::at_add_temperature);
    addObjectItem(this, edit, "add_countdown", Libstr::tr("Count"), &MainWindow::at_add_countdown);
    QMenu* special = edit->addMenu(str::tr("Add Special Area"));
    addObjectItem(this, special, "add_stopwatch", Libstr::tr("Stopwatch"), &MainWindow::at_add_stopwatch);
    addObjectItem(this, special, "add_counter", Libstr::tr("Counter"), &MainWindow::at_add_counter);
    m_actAlbum =
        addObjectItem(this, special, "add_photo_area", Libstr::tr("Album"), &MainWindow::at_add_photo_area);
    m_actAlbum->setEnabled(false);
    addObjectItem(this, special, "add_custom_area", Libstr::tr("Ram"), &MainWindow::at_add_custom_area);

    QMenu* tools = bar->addMenu(str::tr("Tools") + "(&T)");
    addItem(this, tools, "clear_panel", str::tr("Clear Panel"), str::tr("Clear Panel"),
            &MainWindow::at_clear_panel);
    tools->addSeparator();
    addItem(this, tools, "connect_panel", str::tr("Connect Panel Manually") + "...",
            str::tr("Connect Panel Manually"), &MainWindow::at_search_panel_option);
    tools->addSeparator();
    addItem(this, tools, "panel_setup", str::tr("Panel Setup") + "...", str::tr("Panel Setup"),
            &MainWindow::at_panel_setup);
    addItem(this, tools, "panel_inner", str::tr("Advanced Panel Inner Setup") + "...",
            str::tr("Advanced Panel Inner Setup"), &MainWindow::at_panel_inner_setup);
    addItem(this, tools, "wifi_setup", str::tr("WIFI Setup") + "...", str::tr("WIFI Setup"),
            &MainWindow::at_wifi_setup);
    addItem(this, tools, "reset", str::tr("Reset panel"), str::tr("Reset panel parameters."),
            &MainWindow::at_reset_param);
    addItem(this, tools, "import_param", str::tr("Import paramemter from file") + "...",
            str::tr("Import Screen Param From U Disk(*.qzr)..."), &MainWindow::at_param_form_usb);
    addItem(this, tools, "read_back", str::tr("Read back program"), str::tr("Read back program"),
            &MainWindow::at_read_project_form_card);
    addItem(this, tools, "firmware_update", str::tr("Firmware Update") + "...", str::tr("Firmware Update"),
            &MainWindow::at_firmware_update);
    addItem(this, tools, "auto_correct", str::tr("Automatic sync time") + "...",
            str::tr("Automatic sync time"), &MainWindow::at_automatic_correct_time);

    QMenu* options = bar->addMenu(str::tr("Options") + "(&O)");
    m_langMenu = options->addMenu(str::tr("Language") + "(&L)");
    const QString currentLanguage = listedLanguageCode(getLang());
    for (const Language& language : languageList()) {
        QAction* action = addItem(this, m_langMenu, language.code, language.name, language.name,
                                  &MainWindow::at_language_select_click);
        action->setCheckable(true);
        action->setChecked(language.code == currentLanguage);
    }
    addItem(this, options, "soft_option", str::tr("Options") + "...", str::tr("Options"),
            &MainWindow::at_menu_option_click);
    m_skinMenu = options->addMenu(str::tr("Skin"));
    for (int skin = 1; skin <= SkinCount; ++skin) {
        QAction* action = addItem(this, m_skinMenu, QString("skin%1").arg(skin), str::tr(SkinNames[skin - 1]),
                                  str::tr("Skin"), &MainWindow::at_skin_select_click);
        action->setCheckable(true);
        action->setChecked(skin == getSkin());
    }

    QMenu* help = bar->addMenu(str::tr("Help") + "(&H)");
    addItem(this, help, "about", str::tr("About") + "(&A)...", str::tr("About"),
            &MainWindow::at_menu_about_click);
    addItem(this, help, "user_manual", str::tr("User Manual"), str::tr("User Manual"),
            &MainWindow::at_menu_help_click);
}

void MainWindow::updateToolBarByCard(LedScreen* screen)
{
    if (!screen)
        return;
    m_toolBar->applyCard(*screen);
    // Only that family keeps albums.
    m_actAlbum->setEnabled(screen->isRkSeries());
}

void MainWindow::showConnectionStatus()
{
    if (m_screen && m_screen->isReplyReceived())
        m_statusLabel->setText(str::tr("Connected ") + connectionAddress(*m_screen));
    else
        m_statusLabel->setText(str::tr("Disconnected"));
}

QString MainWindow::connectionAddress(const LedScreen& screen)
{
    return screen.getIoType() == IoTypeSerial ? screen.getCommPort() : screen.getCardIp();
}

void MainWindow::at_timer()
{
    m_inited = true;
    refreshScreenView(true);
}

void MainWindow::at_exit()
{
    close();
}

void MainWindow::at_language_select_click()
{
    auto* chosen = qobject_cast<QAction*>(sender());
    if (!chosen)
        return;
    checkOnly(m_langMenu, chosen);
    decideLanguage(chosen->objectName());
    loadTranslators(getLang());
    setLibLanguage(getLang());

    buildMenus();
    m_toolBar->createActions();
    // The new tools must not offer what the card cannot do.
    updateToolBarByCard(m_screen);
    loadObjectLayout(m_curObj);
    showConnectionStatus();
}

void MainWindow::at_skin_select_click()
{
    auto* chosen = qobject_cast<QAction*>(sender());
    if (!chosen)
        return;
    checkOnly(m_skinMenu, chosen);
    const int skin = chosen->objectName().right(1).toInt();
    if (skin != getSkin())
        loadStyleSheet(skin);
    setSkin(skin);
}

void MainWindow::at_menu_help_click()
{
    openHelpPage(this, "Help1");
}

void MainWindow::at_menu_option_click()
{
    if (!m_screen)
        return;
    DlgSfOption dialog(*m_screen, this);
    dialog.exec();
}

void MainWindow::at_menu_about_click()
{
    DlgAbout dialog(this);
    dialog.exec();
}

void MainWindow::at_date_range_click()
{
    if (!m_prog)
        return;
    ProgDateTimeRange dialog(m_prog, this);
    connect(&dialog, &ProgramWidget::programPropertyChanged, this, &MainWindow::at_programChanged);
    dialog.exec();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_inited)
        return;
    // The layout has given the scroll area its size by now: show the project at once, and settle the view
    // once the window system has placed the window.
    centerScreenView();
    QTimer::singleShot(FirstLayoutDelayMs, this, &MainWindow::at_timer);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_inited)
        centerScreenView();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_previewToolBar->stopPlay();
    if (!at_save_project()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!m_project.getFilePath().isEmpty())
        setLastProjPath(m_project.getFilePath());
}

#pragma once

#include "app/dialogs/Updater.h"
#include "model/LedProject.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QMessageBox>
#include <QTime>

#include <memory>

class DesignWnd;
class ILedObj;
class LedGroup;
class LedPage;
class LedProgram;
class LedScreen;
class LedWindow;
class PreviewToolBar;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ScreenWnd;
class SiteDlg;
class WinToolBar;

namespace Ui {
class MainWindow;
}

/// The desktop main window. It owns the project and shows it as a tree, a screen view and a property panel;
/// every user command is one of its slots.
///
/// The window is a thin front: each of its jobs lies in a file of its own. The frame is in MainWindow.cpp,
/// the project commands in ProjectCommands.cpp, the controller actions in ControllerActions.cpp, the tree in
/// TreeCommands.cpp, adding objects in AddObjects.cpp and the property panels with the notification slots in
/// PropertyPanel.cpp.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The size at which the window opens on a desktop whose free area is \a available.
    static QSize openingSize(const QSize& available);

    void buildMenus();
    void updateToolBarByCard(LedScreen* screen);

    // Project commands
    /// Replaces the project on screen by the file's; an empty path gives a new project. A file that cannot be
    /// read is reported, and leaves the project on screen as it was. \a asUntitled opens a copy that saving
    /// does not write back.
    bool openProject(const QString& path, bool asUntitled = false);
    /// Reports a failure, after which the project and its file are as they were.
    bool saveProject(const QString& path);

    LedProject& project() { return m_project; }

public slots:
    // Frame
    void at_timer();
    // Project commands
    void at_new_project();
    void at_open_project();
    bool at_save_project();
    bool at_save_as_project();
    // Controller actions
    void at_export_to_usb();
    void at_exit();
    // Tree
    void at_delete_obj();
    // Adding objects
    void at_add_screen();
    void at_add_program();
    void at_insert_program();
    void at_add_window();
    void at_add_text();
    void at_add_image();
    void at_add_clock();
    void at_add_time();
    void at_add_video();
    void at_add_animate();
    void at_add_temperature();
    void at_add_table();
    void at_add_countdown();
    void at_add_stopwatch();
    void at_add_counter();
    void at_add_photo_area();
    void at_add_custom_area();
    // Controller actions
    void at_clear_panel();
    void at_search_panel();
    void at_search_panel_option();
    void at_panel_setup();
    void at_panel_inner_setup();
    void at_sync_time();
    void at_adjust_brightness();
    void at_turn_on_off();
    void at_wifi_setup();
    void at_reset_param();
    void at_param_form_usb();
    void at_read_project_form_card();
    void at_firmware_update();
    void at_automatic_correct_time();
    void at_send_program();
    // Frame
    void at_language_select_click();
    void at_menu_option_click();
    void at_skin_select_click();
    void at_menu_about_click();
    void at_menu_help_click();
    // Tree
    void at_context_menu_click();
    // Frame
    void at_date_range_click();
    // Tree
    void at_tree_itemClicked(QTreeWidgetItem* item, int column);
    void at_tree_customContextMenuRequested(QPoint pos);
    // Property panels and notifications
    void at_pageContentChanged(int type);
    void at_designPosChanged(bool redraw);
    void at_windowSelected(LedWindow* lwnd);
    void at_editPosChanged(bool redraw);
    void at_programChanged(bool redraw);
    void at_screenChanged(bool resize);
    void at_nameChanged();
    void at_wndBorderChanged();
    void at_zoomRateChanged(int rate);
    void at_indexChanged(int index);
    void at_lockClicked(bool locked);
    void at_playClicked(bool isPlay);
    void at_automatic_sync_update();
    void at_cross_screen_setup();
    void at_boot_logo_setup();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // ---- Tree (TreeCommands.cpp) ----
    /// Lets the current object and the ticks follow the tree's keys, and the panel follow the screen view's
    /// windows. The constructor calls it once, after making the tree and the view.
    void connectTreeAndView();
    QTreeWidgetItem* createTreeItem(const ILedObj* object) const;
    void bindLedObjToTree(QTreeWidgetItem* parent, const ILedObj* object);
    /// Builds the tree anew from the screens of \a group, and finds the current object's item in it.
    void refreshTree(QTreeWidget* tree, const ILedObj* group);
    /// Makes the first item that stands for \a object the current one; changes nothing when there is none.
    void selectTreeItemOf(const ILedObj* object);
    void setCurrentCaption();
    LedGroup* firstGroup() const;
    void deleteCurrentPage(LedPage& page);
    void moveCurrent(bool up);
    void at_tree_currentItemChanged(QTreeWidgetItem* current);
    void at_tree_itemChanged(QTreeWidgetItem* item, int column);
    /// The item whose tick a click has just toggled, while that click is being handled.
    QTreeWidgetItem* m_tickToggled = nullptr;

    // ---- Adding objects (AddObjects.cpp) ----
    void at_addClicked(LedObjType type);

    // ---- Property panels (PropertyPanel.cpp, ScreenViewSync.cpp) ----
    void removeAll(QHBoxLayout* layout);
    QGroupBox* addPanelGroup(const QString& title, QWidget* content, bool panelMargins);
    void addPanelWidget(QWidget* widget);
    void addPageEditors(LedPage& page);
    /// Lets the editors in the panel show what the page's new rendering found out.
    void tellEditorsRendered();
    /// The position panel of the window, or of a page and its window, as m_siteDlg.
    SiteDlg* createSiteDlg(LedWindow* window, LedPage* page);
    void showInScreenView(LedWindow* window, LedPage* page);
    /// Brings the screen view, the status text and the card's actions to \a screen.
    void showScreen(LedScreen* screen);
    /// Keeps m_designWnds and m_designWnd what the screen view shows.
    void followScreenView();
    void applyCardActions(LedScreen* screen);
    void handlePosChanged(bool redraw, bool fromPanel);
    void markModified();
    void loadObjectLayout(ILedObj* object);
    void loadScreenLayout(LedScreen* screen);
    void loadProgramLayout(LedProgram* program);
    void loadWindowLayout(LedWindow* window);
    void loadPageLayout(LedPage* page);
    void refreshScreenView(bool prepare);
    void centerScreenView();
    void prepareBackgrounds();

    // ---- Controller actions (ControllerActions.cpp) ----
    void stopPreview();
    /// Lets the window widgets follow the zoom again after a dialog that may have changed the screen.
    void replaceWindows();
    /// Null while the tree does not show the screen.
    QTreeWidgetItem* screenItem(const LedScreen& screen) const;
    /// A screen without a selected program sends them all, and shows that in the tree.
    void selectAllWhenNone(LedScreen& screen);
    void showScreenCaption(LedScreen& screen);
    /// Shows the current screen's address in the status bar and in its caption.
    void showConnected();

    // ---- Frame (MainWindow.cpp) ----
    void connectToolBar();
    void buildTree();
    void buildScreenView();
    /// The connection text of the current screen: connected while it has had a reply.
    void showConnectionStatus();
    static QString connectionAddress(const LedScreen& screen);

    // ---- Project commands (ProjectCommands.cpp) ----
    /// Opens the project of the last run, or the demonstration, or else a new one.
    void openStartProject();
    /// Says nothing of a file that cannot be read, and then changes nothing.
    bool loadProject(const QString& path, bool asUntitled);
    /// Completes the tree and shows its first program.
    void showProject();
    QMessageBox::StandardButton askToSaveChanges();

    // ---- Members ----
    QScrollArea* m_scroll = nullptr;
    bool m_inited = false;
    std::unique_ptr<Ui::MainWindow> m_ui;
    WinToolBar* m_toolBar = nullptr;
    QSplitter* m_splitV = nullptr;
    QSplitter* m_splitH = nullptr;
    QLabel* m_statusLabel = nullptr;
    QWidget* m_bottom = nullptr;
    QHBoxLayout* m_panelLayout = nullptr;
    QTreeWidget* m_tree = nullptr;
    QMenu* m_langMenu = nullptr;
    QMenu* m_skinMenu = nullptr;
    QAction* m_actAlbum = nullptr;
    QWidget* m_previewParent = nullptr;
    SiteDlg* m_siteDlg = nullptr;
    PreviewToolBar* m_previewToolBar = nullptr;
    ScreenWnd* m_screenWnd = nullptr;
    DesignWnd* m_designWnd = nullptr;
    QList<DesignWnd*> m_designWnds;
    QList<QWidget*> m_panelWidgets;
    int m_zoom = 100;
    QMargins m_panelMargins;
    LedProject m_project;
    LedScreen* m_screen = nullptr;
    LedProgram* m_prog = nullptr;
    std::unique_ptr<LedProgram> m_clipboard;
    LedWindow* m_wnd = nullptr;
    LedPage* m_page = nullptr;
    ILedObj* m_curObj = nullptr;
    QTreeWidgetItem* m_curItem = nullptr;
    QString m_projPath;
    QString m_projName;
    bool m_untitled = true;
    QTimer* m_syncTimer = nullptr;
    QTime m_syncTime;
    Updater m_updater;
};

#pragma once

#include "touch/PopAddMenu.h"

#include <QDialog>
#include <QList>

#include <memory>

class EditDlg;
class LedPage;
class LedProgram;
class LedScreen;
class LedWindow;
class PreviewToolBar;
class ScreenWnd;
class SiteWnd;

namespace Ui {
class MobileMultiAreaPage;
}

/// The touch editor of one program: a zoomable preview of its windows, the editor tabs of the current page,
/// and commands that add a window with a new page, remove the current window (or the whole program) and
/// send the program.
///
/// Tapping a window in the preview, or choosing it from the window menu, makes its page current. The editors
/// write into the pages at once, and every change marks the project modified.
class MobileMultiAreaPage : public QDialog
{
    Q_OBJECT

public:
    /// The result that asks the program tree to delete the whole program.
    static constexpr int RemoveProgram = 1044;

    MobileMultiAreaPage(LedPage* page, QWidget* parent);
    ~MobileMultiAreaPage() override;

    /// Windows were added or removed, so that the program tree must be built again.
    bool isTreeChanged() const { return m_treeChanged; }

    LedPage* currentPage() const { return m_page; }
    void openPage(LedPage* page);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void at_zoomRateChanged(int rate);
    void at_indexChanged(int index);
    void at_pageSelectClicked();
    void at_lockClicked(bool locked);
    void at_playClicked(bool isPlay);
    void at_addClicked();
    void at_removeClicked();
    void at_sendClicked();
    void at_pageContentChanged(int type);
    void at_startEdit();
    void at_endEdit();
    void at_editPosChanged(bool redraw);
    void at_designPosChanged(bool redraw);
    void at_windowSelected(LedWindow* lwnd);
    void at_designLongPress(LedWindow* lwnd);
    void on_tab_page_tabBarClicked(int index);
    void at_application_state_changed(Qt::ApplicationState state);

private:
    void layoutPreview();
    void refreshAll();
    void setPlaying(bool on);
    void selectLastTab();
    void onPosChanged(bool redraw, bool fromEditor);
    /// Offers the program's windows by their pages and opens the page of the one chosen.
    void chooseWindow();
    /// Takes the editors off their page before anything may delete it.
    void clearEditors();
    void addEditorTab(EditDlg* editor, const QString& title);
    void addTab(QWidget* content, const QString& title);
    /// Renders the current page again and tells its editors.
    void renderPage();
    void showFrameCount();
    void markModified();

    std::unique_ptr<Ui::MobileMultiAreaPage> m_ui;
    ScreenWnd* m_view;
    PreviewToolBar* m_previewBar = nullptr;
    LedPage* m_page;
    LedProgram* m_program = nullptr;
    LedScreen* m_screen = nullptr;
    QList<EditDlg*> m_editors;
    SiteWnd* m_siteWnd = nullptr;
    int m_zoomRate = 100;
    bool m_treeChanged = false;
    bool m_refreshPending = false;
    bool m_editing = false;
    PopAddMenu m_popAdd;
    QString m_lastTab;
};

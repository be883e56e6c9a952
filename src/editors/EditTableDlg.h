#pragma once

#include "editors/EditDlg.h"
#include "editors/TableCells.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class LedTablePage;
class PageControls;
class QAction;
class QTableWidget;
class QToolBar;

namespace Ui {
class EditTableDlg;
}

/// Edits a table page in place: the page's own table widget is shown between format boxes and a tool bar,
/// and the user types into its cells. The widget stays the page's: whoever destroys the editor gives it back
/// to the page first (LedTablePage::detachTable).
class EditTableDlg : public EditDlg
{
    Q_OBJECT

public:
    /// Row heights and column widths are told this long after the last step of a drag.
    static constexpr int ResizeSettleMs = 500;

    explicit EditTableDlg(QWidget* parent);
    ~EditTableDlg() override;

    void readPageContent() override;

protected:
    /// A resize that is still being waited for is told when the table is taken back by its page, while the
    /// panel that shows the page still stands.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createToolBar();
    template <typename Slot>
    QAction* addTool(const QString& name, const QString& icon, const QString& toolTip, bool checkable,
                     Slot slot);
    void bindControls();
    /// Lets go of a table that its page has taken back.
    void releaseTable();

    /// Reads the bounds of the selection into m_top ... m_right; false when nothing is selected.
    bool selectedRange();
    CellBlock selectedBlock() const;
    /// Changes the table with the table's own signals untold, and then tells one change.
    void changeTable(const std::function<void(QTableWidget&)>& change);
    /// Changes the selected cells, whose bounds have been read, with their signals untold.
    void changeSelectedItems(const std::function<void(QTableWidgetItem&)>& change);
    void changeSelectedFonts(const std::function<void(QFont&)>& change);
    /// The item whose format the boxes offer as the starting point: the current cell's.
    const QTableWidgetItem* currentItem() const;

    void setHAlign(int flag, bool apply);
    void setVAlign(int flag, bool apply);
    void showCellFormat(const QTableWidgetItem& item);
    void showGridColor();

    void at_act_save();
    void at_act_open();
    void at_act_bold_triggered(bool on);
    void at_act_italic_triggered(bool on);
    void at_act_underline_triggered(bool on);
    void at_act_left_triggered();
    void at_act_hmid_triggered();
    void at_act_right_triggered();
    void at_act_top_triggered();
    void at_act_vmid_triggered();
    void at_act_bottom_triggered();
    void at_act_add_row();
    void at_act_remove_row();
    void at_act_add_column();
    void at_act_remove_column();
    void at_act_merge(bool on);
    void at_table_cellPressed(int row, int column);
    void at_table_cellChanged();
    void at_section_resized();
    void at_timeout();

    std::unique_ptr<Ui::EditTableDlg> m_ui;
    QToolBar* m_toolBar = nullptr;
    QAction* act_bold = nullptr;
    QAction* act_italic = nullptr;
    QAction* act_underline = nullptr;
    QAction* act_left = nullptr;
    QAction* act_hmid = nullptr;
    QAction* act_right = nullptr;
    QAction* act_top = nullptr;
    QAction* act_vmid = nullptr;
    QAction* act_bottom = nullptr;
    QAction* act_merge = nullptr;

    LedTablePage* m_tablePage = nullptr;
    /// The page's; it may die with the page while the editor lives on for a moment.
    QPointer<QTableWidget> m_table;
    /// The controls that write the selected cells, and the one of the table as a whole.
    PageControls* m_cellControls;
    PageControls* m_tableControls;
    QTimer* m_timer;

    int m_top = 0;
    int m_left = 0;
    int m_bottom = 0;
    int m_right = 0;
};

#include "editors/EditTableDlg.h"

#include "app/Str.h"
#include "app/WndHelper.h"
#include "editors/PageControls.h"
#include "model/Colors.h"
#include "pages/font/Fonts.h"
#include "pages/table/LedTablePage.h"
#include "ui_EditTableDlg.h"
#include "widgets/FileChoice.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OptionLists.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolBar>

namespace {

constexpr int HorizontalBits = 0x1F;
constexpr int VerticalBits = 0x1E0;
constexpr int NewTableSize = 2;
constexpr int DefaultPointSize = 12;
constexpr int MinFontListLines = 5;

const QString SaveFilter = QStringLiteral("Excel(*.xls *.xlsx)");
const QString OpenFilter = QStringLiteral("(*.xls *.xlsx)");
/// What the workbooks are written as, whatever their names say.
const QString WrittenSuffix = QStringLiteral("xlsx");

QRgb colorOf(const QBrush& brush)
{
    return brush.color().rgb();
}

} // namespace

EditTableDlg::EditTableDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditTableDlg>())
    , m_cellControls(new PageControls(*this))
    , m_tableControls(new PageControls(*this))
    , m_timer(new QTimer(this))
{
    m_ui->setupUi(this);
    // Sized to its longest family, the font list would keep the editor too wide for the panel.
    m_ui->cmb_font->setMinimumWidth(MinFontListLines * getLineHeight());
    setPopupTitle(m_ui->cmb_font, str::tr("Font"));
    setPopupTitle(m_ui->cmb_size, str::tr("Size"));
    for (QComboBox* combo : {m_ui->cmb_f_color, m_ui->cmb_g_color, m_ui->cmb_e_color})
        setPopupTitle(combo, str::tr("Color"));

    m_timer->setSingleShot(true);
    m_timer->setInterval(ResizeSettleMs);
    connect(m_timer, &QTimer::timeout, this, &EditTableDlg::at_timeout);
    m_cellControls->setWriteCondition([this] { return selectedRange(); });

    createToolBar();
    fillFontSizeCombo(m_ui->cmb_size);
}

EditTableDlg::~EditTableDlg()
{
    // Nobody is to hear from an editor that goes.
    m_timer->stop();
    // Should the owner have forgotten to take the table back, it must still not die with the editor.
    if (m_table) {
        m_table->removeEventFilter(this);
        m_ui->verticalLayout->removeWidget(m_table);
        if (m_table->parent() == this)
            m_table->setParent(nullptr);
    }
}

template <typename Slot>
QAction* EditTableDlg::addTool(const QString& name, const QString& icon, const QString& toolTip,
                               bool checkable, Slot slot)
{
    QAction* action = addIconTool(m_toolBar, name, icon, toolTip, checkable);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void EditTableDlg::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("tb_table");
    m_toolBar->setIconSize(getIconSize());

    addTool("act_save", "save", str::tr("Save"), false, &EditTableDlg::at_act_save);
    addTool("act_open", "open", str::tr("Open"), false, &EditTableDlg::at_act_open);
    act_bold = addTool("act_bold", "bold", str::tr("Bold"), true, &EditTableDlg::at_act_bold_triggered);
    act_italic =
        addTool("act_italic", "italic", str::tr("Italic"), true, &EditTableDlg::at_act_italic_triggered);
    act_underline = addTool("act_underline", "underline", str::tr("Underline"), true,
                            &EditTableDlg::at_act_underline_triggered);
    act_left =
        addTool("act_left", "align_left", str::tr("Align Left"), true, &EditTableDlg::at_act_left_triggered);
    act_hmid =
        addTool("act_hmid", "align_hmid", str::tr("Center"), true, &EditTableDlg::at_act_hmid_triggered);
    act_right = addTool("act_right", "align_right", str::tr("Align Right"), true,
                        &EditTableDlg::at_act_right_triggered);
    act_top =
        addTool("act_top", "align_top", str::tr("Align Top"), true, &EditTableDlg::at_act_top_triggered);
    act_vmid =
        addTool("act_vmid", "align_vmid", str::tr("Center"), true, &EditTableDlg::at_act_vmid_triggered);
    act_bottom = addTool("act_bottom", "align_bottom", str::tr("Align Bottom"), true,
                         &EditTableDlg::at_act_bottom_triggered);
    addTool("act_add_row", "add_row", str::tr("Add Row"), false, &EditTableDlg::at_act_add_row);
    addTool("act_remove_row", "delete_row", str::tr("Delete Row"), false, &EditTableDlg::at_act_remove_row);
    addTool("act_add_column", "add_col", str::tr("Add Column"), false, &EditTableDlg::at_act_add_column);
    addTool("act_remove_column", "delete_col", str::tr("Delete Column"), false,
            &EditTableDlg::at_act_remove_column);
    act_merge = addTool("act_merge", "merge", str::tr("Merge Cells"), true, &EditTableDlg::at_act_merge);

    m_ui->h_tool->addWidget(m_toolBar);
}

void EditTableDlg::readPageContent()
{
    m_tablePage = pageAs<LedTablePage>(LedObjType::Table);
    if (!m_tablePage)
        return;

    m_table = &m_tablePage->getTable();
    m_ui->verticalLayout->addWidget(m_table);
    // A page without a file gets one of its own now, which the next project save writes. It starts with a
    // small table unless it has cells already, as a copy has; so does one whose workbook cannot be read.
    // A workbook that holds no cells keeps its empty table, which is what the sign shows.
    const bool fileless = m_tablePage->getFilePath().isEmpty();
    m_tablePage->nameNewFile();
    if (m_table->rowCount() == 0 && (fileless || !m_tablePage->getMediaError().isEmpty())) {
        const QSignalBlocker quiet(m_table);
        m_table->setRowCount(NewTableSize);
        m_table->setColumnCount(NewTableSize);
        for (int row = 0; row < NewTableSize; ++row) {
            for (int column = 0; column < NewTableSize; ++column)
                m_table->setItem(row, column, newCellItem().release());
        }
    }
    // The operations on the selection work on one block, which a scattered selection is not.
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);

    bindControls();
    if (const QTableWidgetItem* item = currentItem())
        showCellFormat(*item);
    // The cells' colour lists start on black, whichever cell is current; a pressed cell shows its own.
    m_ui->cmb_f_color->setCurrentIndex(0);
    m_ui->cmb_g_color->setCurrentIndex(0);

    m_table->installEventFilter(this);
    connect(m_table, &QTableWidget::cellPressed, this, &EditTableDlg::at_table_cellPressed);
    connect(m_table, &QTableWidget::cellChanged, this, &EditTableDlg::at_table_cellChanged);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &EditTableDlg::at_section_resized);
    connect(m_table->verticalHeader(), &QHeaderView::sectionResized, this, &EditTableDlg::at_section_resized);
    // Only an edited table is written back over its workbook, so each change marks it, before anyone
    // else hears of it.
    LedTablePage* page = m_tablePage;
    connect(this, &EditDlg::pageChanged, this, [page] { page->setTableModified(); });
    m_ready = true;
}

void EditTableDlg::bindControls()
{
    // Entries of the cells' colour lists are their masks, so both lists begin with black.
    m_cellControls->bindColor(
        m_ui->cmb_f_color, ColorList::Background,
        [this] { return currentItem() ? colorOf(currentItem()->foreground()) : OpaqueBlack; },
        [this](QRgb color) {
            changeSelectedItems([color](QTableWidgetItem& item) { item.setForeground(QColor(color)); });
        });
    m_cellControls->bindColor(
        m_ui->cmb_g_color, ColorList::Background,
        [this] { return currentItem() ? colorOf(currentItem()->background()) : OpaqueBlack; },
        [this](QRgb color) {
            changeSelectedItems([color](QTableWidgetItem& item) { item.setBackground(QColor(color)); });
        });
    m_cellControls->bindFontFamily(
        m_ui->cmb_font, false,
        [this] { return currentItem() ? currentItem()->font().family() : QString("Arial"); },
        [this](const QString& family) {
            changeSelectedFonts([&family](QFont& font) { font.setFamily(family); });
        });
    m_cellControls->bindPointSize(
        m_ui->cmb_size,
        [this] { return currentItem() ? currentItem()->font().pointSize() : DefaultPointSize; },
        [this](int size) { changeSelectedFonts([size](QFont& font) { font.setPointSize(size); }); });

    LedTablePage& page = *m_tablePage;
    m_tableControls->bindColor(
        m_ui->cmb_e_color, ColorList::Background, [&page] { return page.getGridColor(); },
        [&page](QRgb color) { page.setGridColor(color); });
}

const QTableWidgetItem* EditTableDlg::currentItem() const
{
    return m_table ? m_table->currentItem() : nullptr;
}

bool EditTableDlg::selectedRange()
{
    if (!m_table)
        return false;
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    if (ranges.isEmpty())
        return false;
    m_top = ranges.first().topRow();
    m_left = ranges.first().leftColumn();
    m_bottom = ranges.first().bottomRow();
    m_right = ranges.first().rightColumn();
    for (const QTableWidgetSelectionRange& range : ranges) {
        m_top = qMin(m_top, range.topRow());
        m_left = qMin(m_left, range.leftColumn());
        m_bottom = qMax(m_bottom, range.bottomRow());
        m_right = qMax(m_right, range.rightColumn());
    }
    return true;
}

CellBlock EditTableDlg::selectedBlock() const
{
    return CellBlock(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
}

void EditTableDlg::changeTable(const std::function<void(QTableWidget&)>& change)
{
    if (!m_table)
        return;
    {
        m_ready = false;
        const auto ready = qScopeGuard([this] { m_ready = true; });
        change(*m_table);
    }
    emit pageChanged(FramesChanged);
}

void EditTableDlg::changeSelectedItems(const std::function<void(QTableWidgetItem&)>& change)
{
    // The controls that call this have read the selection already.
    m_ready = false;
    const auto ready = qScopeGuard([this] { m_ready = true; });
    forEachItem(*m_table, selectedBlock(), change);
}

bool EditTableDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A table that is being destroyed is no table any more, and must not be looked at as one.
    auto* table = event->type() == QEvent::ParentChange ? qobject_cast<QTableWidget*>(watched) : nullptr;
    if (table && table == m_table && table->parent() != this)
        releaseTable();
    return EditDlg::eventFilter(watched, event);
}

void EditTableDlg::releaseTable()
{
    if (m_timer->isActive())
        at_timeout();
    // Another editor may show the table before this one is gone, and must be the only one to hear it.
    m_table->removeEventFilter(this);
    disconnect(m_table, nullptr, this, nullptr);
    disconnect(m_table->horizontalHeader(), nullptr, this, nullptr);
    disconnect(m_table->verticalHeader(), nullptr, this, nullptr);
    m_table = nullptr;
}

// Fonts

void EditTableDlg::changeSelectedFonts(const std::function<void(QFont&)>& change)
{
    changeSelectedItems([&change](QTableWidgetItem& item) {
        QFont font = item.font();
        change(font);
        item.setFont(font);
    });
}

void EditTableDlg::at_act_bold_triggered(bool on)
{
    if (!selectedRange())
        return;
    changeSelectedFonts([on](QFont& font) { font.setWeight(on ? QFont::Bold : QFont::Normal); });
    emit pageChanged(FramesChanged);
}

void EditTableDlg::at_act_italic_triggered(bool on)
{
    if (!selectedRange())
        return;
    changeSelectedFonts([on](QFont& font) { font.setItalic(on); });
    emit pageChanged(FramesChanged);
}

void EditTableDlg::at_act_underline_triggered(bool on)
{
    if (!selectedRange())
        return;
    changeSelectedFonts([on](QFont& font) { font.setUnderline(on); });
    emit pageChanged(FramesChanged);
}

// Alignment

void EditTableDlg::setHAlign(int flag, bool apply)
{
    // The three act as one choice.
    act_left->setChecked(flag == Qt::AlignLeft);
    act_hmid->setChecked(flag == Qt::AlignHCenter);
    act_right->setChecked(flag == Qt::AlignRight);
    if (!apply || !selectedRange())
        return;
    changeTable([this, flag](QTableWidget& table) {
        forEachItem(table, selectedBlock(), [flag](QTableWidgetItem& item) {
            item.setTextAlignment(flag | (item.textAlignment() & VerticalBits));
        });
    });
}

void EditTableDlg::setVAlign(int flag, bool apply)
{
    act_top->setChecked(flag == Qt::AlignTop);
    act_vmid->setChecked(flag == Qt::AlignVCenter);
    act_bottom->setChecked(flag == Qt::AlignBottom);
    if (!apply || !selectedRange())
        return;
    changeTable([this, flag](QTableWidget& table) {
        forEachItem(table, selectedBlock(), [flag](QTableWidgetItem& item) {
            item.setTextAlignment(flag | (item.textAlignment() & HorizontalBits));
        });
    });
}

void EditTableDlg::at_act_left_triggered()
{
    setHAlign(Qt::AlignLeft, true);
}

void EditTableDlg::at_act_hmid_triggered()
{
    setHAlign(Qt::AlignHCenter, true);
}

void EditTableDlg::at_act_right_triggered()
{
    setHAlign(Qt::AlignRight, true);
}

void EditTableDlg::at_act_top_triggered()
{
    setVAlign(Qt::AlignTop, true);
}

void EditTableDlg::at_act_vmid_triggered()
{
    setVAlign(Qt::AlignVCenter, true);
}

void EditTableDlg::at_act_bottom_triggered()
{
    setVAlign(Qt::AlignBottom, true);
}

// Rows, columns and merged cells

void EditTableDlg::at_act_add_row()
{
    changeTable(&appendRow);
}

void EditTableDlg::at_act_add_column()
{
    changeTable(&appendColumn);
}

void EditTableDlg::at_act_remove_row()
{
    if (!selectedRange())
        return;
    if (m_top != m_bottom
        && showMessageBox(this, QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel,
                          str::tr("Note"), str::tr("确定删除第%1-%2行吗？").arg(m_top + 1).arg(m_bottom + 1),
                          QMessageBox::Cancel)
               != QMessageBox::Yes)
        return;
    changeTable([this](QTableWidget& table) {
        for (int row = m_bottom; row >= m_top; --row)
            table.removeRow(row);
    });
}

void EditTableDlg::at_act_remove_column()
{
    if (!selectedRange())
        return;
    if (m_left != m_right
        && showMessageBox(this, QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel,
                          str::tr("Note"), str::tr("确定删除第%1-%2列吗？").arg(m_left + 1).arg(m_right + 1),
                          QMessageBox::Cancel)
               != QMessageBox::Yes)
        return;
    changeTable([this](QTableWidget& table) {
        for (int column = m_right; column >= m_left; --column)
            table.removeColumn(column);
    });
}

void EditTableDlg::at_act_merge(bool on)
{
    if (!selectedRange())
        return;
    changeTable([this, on](QTableWidget& table) {
        const CellBlock block = selectedBlock();
        if (!on) {
            unmergeCells(table, block);
        } else if (block.size() != QSize(1, 1)) {
            const CellBlock merged = mergeCells(table, block);
            table.setRangeSelected(
                QTableWidgetSelectionRange(merged.top(), merged.left(), merged.bottom(), merged.right()),
                true);
        }
    });
    act_merge->setChecked(m_table->rowSpan(m_top, m_left) > 1 || m_table->columnSpan(m_top, m_left) > 1);
}

// Showing a cell's format

void EditTableDlg::at_table_cellPressed(int row, int column)
{
    if (!m_ready)
        return;
    if (const QTableWidgetItem* item = m_table->item(row, column))
        showCellFormat(*item);
}

void EditTableDlg::showCellFormat(const QTableWidgetItem& item)
{
    const QFont font = item.font();
    act_bold->setChecked(isBoldWeight(font.weight()));
    act_italic->setChecked(font.italic());
    act_underline->setChecked(font.underline());
    setHAlign(item.textAlignment() & HorizontalBits, false);
    setVAlign(item.textAlignment() & VerticalBits, false);
    act_merge->setChecked(m_table->rowSpan(item.row(), item.column()) > 1
                          || m_table->columnSpan(item.row(), item.column()) > 1);

    showFontFamily(m_ui->cmb_font, font.family());
    const int size = m_ui->cmb_size->findText(QString::number(font.pointSize()));
    if (size >= 0)
        m_ui->cmb_size->setCurrentIndex(size);
    showListedColor(m_ui->cmb_f_color, colorOf(item.foreground()));
    showListedColor(m_ui->cmb_g_color, colorOf(item.background()));
}

void EditTableDlg::showGridColor()
{
    showListedColor(m_ui->cmb_e_color, m_tablePage->getGridColor());
}

// Reporting typing and resizing

void EditTableDlg::at_table_cellChanged()
{
    if (m_ready)
        emit pageChanged(FramesChanged);
}

void EditTableDlg::at_section_resized()
{
    if (!m_ready)
        return;
    // Saving the project must find the new sizes even should the editor go before the report.
    m_tablePage->setTableModified();
    m_timer->start();
}

void EditTableDlg::at_timeout()
{
    m_timer->stop();
    emit pageChanged(FramesChanged);
}

// Spreadsheet files

void EditTableDlg::at_act_save()
{
    if (!m_tablePage)
        return;
    QFileDialog dialog(this, str::tr("Save to file"), desktopFolder(), SaveFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name without one gets it before the dialog asks about replacing a file of that name.
    dialog.setDefaultSuffix(WrittenSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    if (!m_tablePage->saveToExcel(path)) {
        messageBox(false, this, str::tr("Error"),
                   str::tr("The table cannot be saved to %1. Please try another place.")
                       .arg(QDir::toNativeSeparators(path)));
    }
}

void EditTableDlg::at_act_open()
{
    if (!m_tablePage)
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, str::tr("Open from file"), desktopFolder(), OpenFilter);
    if (path.isEmpty())
        return;

    bool read = false;
    {
        m_ready = false;
        const auto ready = qScopeGuard([this] { m_ready = true; });
        read = m_tablePage->loadFromExcel(path, true);
    }
    if (!read) {
        messageBox(false, this, str::tr("Error"),
                   str::tr("%1 cannot be read as a workbook. The table stays as it is.")
                       .arg(QDir::toNativeSeparators(path)));
        return;
    }
    showGridColor();
    if (const QTableWidgetItem* item = currentItem())
        showCellFormat(*item);
    emit pageChanged(FramesChanged);
}

// The connection tab of the RK panel set-up: how two or more receiving cards tile the screen, and the order
// in which they are chained. The user clicks the cells in chaining order.

#include "app/Str.h"
#include "hwsetup/recvcard/MobileRkPanelSetup.h"
#include "screen/LedScreen.h"
#include "screen/codec/FpgaJson.h"
#include "ui_MobileRkPanelSetup.h"
#include "widgets/MessageBoxes.h"

#include <QJsonObject>

#include <numeric>

namespace {

constexpr int CellHeight = 72;
constexpr int CellWidth = 96;
constexpr int CellPointSize = 12;
/// What the sending card calls a layout of receiving cards that the user has drawn.
constexpr int DrawnRecvCardType = 3;
/// What "Set All" writes into every cell: always these words, whatever the user's language.
const QString SetAllCellText = QStringLiteral("接收卡:%1\n宽度:%2\n高度:%3");

enum SizeMismatch { WidthDiffers = 1, HeightDiffers = 2 };

int sum(const QList<int>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0);
}

/// One length for each of \a count lines; a list from a card or a file may be short.
QList<int> fitted(QList<int> lengths, int count)
{
    while (lengths.size() < count)
        lengths.append(0);
    return lengths.mid(0, count);
}

} // namespace

void MobileRkPanelSetup::buildConnectionTable()
{
    m_ui->lb_wh->setText(str::tr("Total W:%1,Total H:%2").arg(m_screen.getWidth()).arg(m_screen.getHeight()));
    const int rows = m_screen.getRecvCardRows();
    const int columns = m_screen.getRecvCardCols();
    m_ui->edit_row->setText(QString::number(rows));
    m_ui->edit_column->setText(QString::number(columns));
    m_ui->lb_recvcard_row->setText(str::tr("RecvCard Row") + ':');
    m_ui->lb_recvcard_col->setText(str::tr("RecvCard Col") + ':');
    m_ui->lb_recvcard_width->setText(str::tr("RecvCard W") + ':');
    m_ui->lb_recvcard_height->setText(str::tr("RecvCard H") + ':');
    m_ui->btn_recv_setup->setText(str::tr("Set All"));
    m_ui->btn_conn_reset->setText(str::tr("Reset"));
    m_ui->btn_conn_back->setText(str::tr("Step Back"));
    m_ui->btn_conn_cancel->setText(str::tr("Close"));

    QTableWidget* table = m_ui->tableWidget;
    table->clear();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    m_cardOrder = m_screen.getRecvCardPos();
    m_columnWidths = fitted(m_screen.getRecvColWidths(), columns);
    m_rowHeights = fitted(m_screen.getRecvRowHeights(), rows);
    m_selectedRow = m_selectedColumn = -1;

    // The layout that the card holds counts as complete.
    for (int row = 0; row < rows; ++row) {
        table->setRowHeight(row, CellHeight);
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column, newCell(row, column, true));
    }
    for (int column = 0; column < columns; ++column)
        table->setColumnWidth(column, CellWidth);
    m_connectedCount = rows * columns;

    if (!m_cardOrder.isEmpty()) {
        const QPoint first = unpackCell(m_cardOrder.first());
        m_ui->edit_width->setText(QString::number(m_columnWidths.value(first.x())));
        m_ui->edit_height->setText(QString::number(m_rowHeights.value(first.y())));
    }
    showArrows();
}

QTableWidgetItem* MobileRkPanelSetup::newCell(int row, int column, bool connected, bool numbered) const
{
    auto* item = new QTableWidgetItem;
    item->setFont(QFont("Arial", CellPointSize, QFont::Normal));
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(connected ? m_connectedBackground : m_idleBackground);
    item->setForeground(connected ? m_connectedText : m_idleText);
    item->setText(cellText(row, column, numbered));
    return item;
}

QString MobileRkPanelSetup::cellText(int row, int column, bool numbered) const
{
    const QString number = numbered ? QString::number(row * m_columnWidths.size() + column + 1) : " ";
    return str::tr("Card:%1\nWidth:%2\nHeight:%3")
        .arg(number)
        .arg(m_columnWidths.value(column))
        .arg(m_rowHeights.value(row));
}

void MobileRkPanelSetup::showCellText(int row, int column)
{
    // A cell of a column added later gets its number now.
    if (QTableWidgetItem* item = m_ui->tableWidget->item(row, column))
        item->setText(cellText(row, column, true));
}

void MobileRkPanelSetup::paintCell(int row, int column, bool connected)
{
    if (QTableWidgetItem* item = m_ui->tableWidget->item(row, column)) {
        item->setBackground(connected ? m_connectedBackground : m_idleBackground);
        item->setForeground(connected ? m_connectedText : m_idleText);
    }
}

bool MobileRkPanelSetup::isConnected(int row, int column) const
{
    const QTableWidgetItem* item = m_ui->tableWidget->item(row, column);
    return item && item->background().color() == m_connectedBackground;
}

void MobileRkPanelSetup::showArrows()
{
    QList<QPoint> cells;
    for (int cell : qAsConst(m_cardOrder))
        cells.append(unpackCell(cell));
    m_ui->tableWidget->setArrowCells(cells);
}

int MobileRkPanelSetup::editValue(const QString& text) const
{
    return text.toInt();
}

void MobileRkPanelSetup::on_tableWidget_cellPressed(int row, int column)
{
    if (!m_ui->tableWidget->item(row, column))
        return;
    m_selectedRow = row;
    m_selectedColumn = column;
    if (isConnected(row, column))
        return;
    ++m_connectedCount;
    m_cardOrder.append(packCell(row, column));
    paintCell(row, column, true);
    showArrows();
}

void MobileRkPanelSetup::on_btn_conn_back_clicked()
{
    if (m_cardOrder.isEmpty())
        return;
    const QPoint last = unpackCell(m_cardOrder.takeLast());
    --m_connectedCount;
    showArrows();
    paintCell(last.y(), last.x(), false);
}

void MobileRkPanelSetup::on_btn_conn_reset_clicked()
{
    resetConnections();
}

void MobileRkPanelSetup::resetConnections()
{
    m_connectedCount = 0;
    m_cardOrder.clear();
    showArrows();
    const int width = editValue(m_ui->edit_width->text());
    const int height = editValue(m_ui->edit_height->text());
    m_columnWidths = QVector<int>(m_columnWidths.size(), width).toList();
    m_rowHeights = QVector<int>(m_rowHeights.size(), height).toList();
    // Only the chain starts afresh: the texts stay until "Set All" or an edited size writes them.
    for (int row = 0; row < m_rowHeights.size(); ++row) {
        for (int column = 0; column < m_columnWidths.size(); ++column)
            paintCell(row, column, false);
    }
}

void MobileRkPanelSetup::on_btn_recv_setup_clicked()
{
    const int width = editValue(m_ui->edit_width->text());
    const int height = editValue(m_ui->edit_height->text());
    m_columnWidths = QVector<int>(m_columnWidths.size(), width).toList();
    m_rowHeights = QVector<int>(m_rowHeights.size(), height).toList();
    const int columns = m_columnWidths.size();
    for (int row = 0; row < m_rowHeights.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (QTableWidgetItem* item = m_ui->tableWidget->item(row, column))
                item->setText(SetAllCellText.arg(row * columns + column + 1).arg(width).arg(height));
        }
    }
}

void MobileRkPanelSetup::on_edit_width_editingFinished()
{
    // The selection may lie outside a table that has shrunk since.
    if (m_selectedColumn < 0 || m_selectedColumn >= m_columnWidths.size())
        return;
    m_columnWidths[m_selectedColumn] = editValue(m_ui->edit_width->text());
    for (int row = 0; row < m_rowHeights.size(); ++row)
        showCellText(row, m_selectedColumn);
}

void MobileRkPanelSetup::on_edit_height_editingFinished()
{
    if (m_selectedRow < 0 || m_selectedRow >= m_rowHeights.size())
        return;
    m_rowHeights[m_selectedRow] = editValue(m_ui->edit_height->text());
    for (int column = 0; column < m_columnWidths.size(); ++column)
        showCellText(m_selectedRow, column);
}

void MobileRkPanelSetup::on_edit_row_editingFinished()
{
    const int count = editValue(m_ui->edit_row->text());
    if (count == 0 || count == m_rowHeights.size())
        return;
    QTableWidget* table = m_ui->tableWidget;
    while (m_rowHeights.size() > count) {
        m_rowHeights.removeLast();
        table->removeRow(table->rowCount() - 1);
    }
    while (m_rowHeights.size() < count) {
        const int row = m_rowHeights.size();
        m_rowHeights.append(m_rowHeights.value(0));
        table->insertRow(row);
        table->setRowHeight(row, CellHeight);
        for (int column = 0; column < m_columnWidths.size(); ++column)
            table->setItem(row, column, newCell(row, column, false));
    }
    resetConnections();
}

void MobileRkPanelSetup::on_edit_column_editingFinished()
{
    const int count = editValue(m_ui->edit_column->text());
    if (count == 0 || count == m_columnWidths.size())
        return;
    QTableWidget* table = m_ui->tableWidget;
    while (m_columnWidths.size() > count) {
        m_columnWidths.removeLast();
        table->removeColumn(table->columnCount() - 1);
    }
    while (m_columnWidths.size() < count) {
        const int column = m_columnWidths.size();
        m_columnWidths.append(m_columnWidths.value(0));
        table->insertColumn(column);
        table->setColumnWidth(column, CellWidth);
        for (int row = 0; row < m_rowHeights.size(); ++row)
            table->setItem(row, column, newCell(row, column, false, false));
    }
    resetConnections();
}

void MobileRkPanelSetup::on_btn_conn_save_clicked()
{
    // The button stays hidden: Setup stores the layout.
}

void MobileRkPanelSetup::on_btn_conn_cancel_clicked()
{
    accept();
}

bool MobileRkPanelSetup::storeConnectionLayout()
{
    const int rows = m_ui->tableWidget->rowCount();
    const int columns = m_ui->tableWidget->columnCount();
    const int positions = m_screen.getRecvCardPos().size();
    if (positions < 2)
        on_tableWidget_cellPressed(0, 0);
    if (positions > 1 && positions != rows * columns) {
        messageBox(false, this, str::tr("Note"),
                   str::tr("The number of receive cards currently set does not match the number of detected "
                           "receive cards, please reset."));
        return false;
    }
    if (rows * columns != m_connectedCount) {
        messageBox(
            false, this, str::tr("Note"),
            str::tr("Did not complete the receive card connection settings,please finish the settings!"));
        return false;
    }

    m_screen.setRecvCardRows(rows);
    m_screen.setRecvCardCols(columns);
    m_screen.setRecvCardType(DrawnRecvCardType);
    m_screen.setRecvCardMaxWidth(
        m_columnWidths.isEmpty() ? 0 : *std::max_element(m_columnWidths.begin(), m_columnWidths.end()));
    m_screen.setRecvCardMaxHeight(
        m_rowHeights.isEmpty() ? 0 : *std::max_element(m_rowHeights.begin(), m_rowHeights.end()));
    m_screen.setRecvColWidths(m_columnWidths);
    m_screen.setRecvRowHeights(m_rowHeights);
    m_screen.setRecvCardPos(m_cardOrder);
    return true;
}

int MobileRkPanelSetup::checkTotalSize() const
{
    int mismatch = 0;
    if (m_screen.getWidth() != sum(m_columnWidths))
        mismatch |= WidthDiffers;
    if (m_screen.getHeight() != sum(m_rowHeights))
        mismatch |= HeightDiffers;
    return mismatch;
}

void MobileRkPanelSetup::on_btn_setup_connect_clicked()
{
    if (!storeConnectionLayout())
        return;
    if (checkCardLimits(m_screen.getWidth(), m_screen.getHeight()) != WithinLimits)
        return;

    const int mismatch = checkTotalSize();
    if (mismatch) {
        const QString question =
            mismatch == WidthDiffers
                ? str::tr("Receive card total width and screen width does not match, continue to set?")
            : mismatch == HeightDiffers
                ? str::tr("Receive card total height and screen height does not match, continue to set?")
                : str::tr("Receive card total width&height and screen width&height does not match, continue "
                          "to set?");
        if (questionBox(this, str::tr("Note"), question) != QMessageBox::Yes)
            return;
    }

    // The layout is in the screen now, and the screen writes it as the card reads it.
    const QJsonObject layout = buildFpgaObject(m_screen.getConfig(), FpgaLayout);
    if (!m_screen.isReplyReceived()) {
        messageBox(false, this, str::tr("Note"), str::tr("Disconnected"));
        return;
    }
    if (m_screen.cmdSetFpgaParam(layout, FpgaLayout))
        on_btn_setup_recvcard_clicked();
    else
        showMessageBox(this, QMessageBox::Critical, QMessageBox::Ok, str::tr("Error"),
                       m_screen.getErrorText());
}

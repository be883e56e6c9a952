#pragma once

// The panel set-up of RK sending cards: the screen's size, the receiving cards' parameters and how the
// receiving cards tile the screen.

#include <QColor>
#include <QDialog>
#include <QList>

#include <memory>

class LedScreen;
class QJsonObject;
class QTableWidgetItem;

namespace Ui {
class MobileRkPanelSetup;
}

/// Sets up an RK sending card and the receiving cards behind it. Every value it writes is stored in the
/// screen as well, so that the project keeps it. It expects the card to be in its hardware set-up mode, and
/// takes it out of that mode when it closes.
class MobileRkPanelSetup : public QDialog
{
    Q_OBJECT

public:
    MobileRkPanelSetup(LedScreen& screen, QWidget* parent);
    ~MobileRkPanelSetup() override;

private slots:
    void on_btn_detect_clicked();
    void on_btn_advanced_clicked();
    void on_btn_setup_sendcard_clicked();
    void on_btn_setup_recvcard_clicked();
    void on_cmb_refresh_rate_textActivated(const QString& arg1);
    void on_cmb_refresh_acce_textActivated(const QString& arg1);
    void on_cmb_grayscale_textActivated(const QString& arg1);
    void on_cmb_brightness_activated(int index);
    void on_cmb_freq_activated(int index);
    void on_cmb_priority_activated(int index);
    void on_cmb_hub_activated(int index);
    void at_scan_changed();
    void on_tabWidget_currentChanged(int index);
    void on_btn_setup_connect_clicked();
    void on_btn_recv_setup_clicked();
    void on_btn_conn_back_clicked();
    void on_btn_conn_reset_clicked();
    void on_btn_conn_save_clicked();
    void on_btn_conn_cancel_clicked();
    void on_tableWidget_cellPressed(int row, int column);
    void on_edit_row_editingFinished();
    void on_edit_column_editingFinished();
    void on_edit_width_editingFinished();
    void on_edit_height_editingFinished();

private:
    enum class DetectState { Detecting, Done, Failed };
    enum LimitProblem { WithinLimits, TooLarge, MinOeTooSmall };

    void setTexts();
    void readCard();
    void readLayoutFromCard();
    void fillBasicParameters();
    void fillFrequencies();
    /// Stores a basic parameter and sends it, unless the screen holds it already.
    void writeBasicParameter(const char* key, int value, int (LedScreen::*getter)() const,
                             void (LedScreen::*setter)(int));
    void sendFpgaParam(const QJsonObject& object);
    void refreshReceiveInfo();
    /// Checks a module of \a typed size, or with two or more receiving cards the table's largest cell.
    LimitProblem checkCardLimits(int typedWidth, int typedHeight);
    int maxCardWidth(int typedWidth) const;
    int maxCardHeight(int typedHeight) const;
    bool hasSeveralRecvCards() const;
    void showDetectState(DetectState state);
    void showConnectionTab(bool shown);

    // The connection table
    void buildConnectionTable();
    bool storeConnectionLayout();
    int checkTotalSize() const;
    QTableWidgetItem* newCell(int row, int column, bool connected, bool numbered = true) const;
    QString cellText(int row, int column, bool numbered) const;
    void showCellText(int row, int column);
    void paintCell(int row, int column, bool connected);
    bool isConnected(int row, int column) const;
    void showArrows();
    void resetConnections();
    int editValue(const QString& text) const;

    std::unique_ptr<Ui::MobileRkPanelSetup> m_ui;
    LedScreen& m_screen;
    int m_baseWidth = 0;
    int m_baseHeight = 0;

    int m_connectedCount = 0;
    /// Packed cells in the order in which the receiving cards are chained.
    QList<int> m_cardOrder;
    QList<int> m_columnWidths;
    QList<int> m_rowHeights;
    int m_selectedRow = -1;
    int m_selectedColumn = -1;
    const QColor m_connectedBackground{255, 208, 206};
    const QColor m_idleBackground{255, 255, 255};
    const QColor m_connectedText{47, 8, 135};
    const QColor m_idleText{0, 0, 0};
};

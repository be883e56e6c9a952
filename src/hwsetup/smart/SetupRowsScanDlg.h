#pragma once

#include "hwsetup/smart/SmartBaseDlg.h"

#include <memory>

namespace Ui {
class SetupRowsScanDlg;
}

/// The wizard page that asks how many rows one scan line lights, among the divisors of the row count.
class SetupRowsScanDlg : public SmartBaseDlg
{
    Q_OBJECT

public:
    explicit SetupRowsScanDlg(LedScreen& screen, QWidget* parent = nullptr);
    ~SetupRowsScanDlg() override;

    int getRowsPerScan() const { return m_rowsPerScan; }
    /// Offers the divisors of \a rows, and keeps the choice when it is one of them.
    void setRows(int rows);

private slots:
    void on_cmb_rows_textActivated(const QString& text);

private:
    std::unique_ptr<Ui::SetupRowsScanDlg> m_ui;
    int m_rowsPerScan = 1;
};

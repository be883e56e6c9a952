#include "hwsetup/smart/SetupRowsScanDlg.h"

#include "app/Str.h"
#include "ui_SetupRowsScanDlg.h"

SetupRowsScanDlg::SetupRowsScanDlg(LedScreen& screen, QWidget* parent)
    : SmartBaseDlg(screen, parent)
    , m_ui(std::make_unique<Ui::SetupRowsScanDlg>())
{
    m_ui->setupUi(this);
    m_ui->lb_rows->setText(str::tr("How many rows of light") + ':');
}

SetupRowsScanDlg::~SetupRowsScanDlg() = default;

void SetupRowsScanDlg::setRows(int rows)
{
    m_ui->cmb_rows->clear();
    for (int divisor = 1; divisor <= rows; ++divisor) {
        if (rows % divisor == 0)
            m_ui->cmb_rows->addItem(QString::number(divisor));
    }
    const int kept = m_ui->cmb_rows->findText(QString::number(m_rowsPerScan));
    if (kept >= 0)
        m_ui->cmb_rows->setCurrentIndex(kept);
    m_rowsPerScan = qMax(1, m_ui->cmb_rows->currentText().toInt());
}

void SetupRowsScanDlg::on_cmb_rows_textActivated(const QString& text)
{
    m_rowsPerScan = text.toInt();
}

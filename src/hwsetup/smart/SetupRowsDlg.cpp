#include "hwsetup/smart/SetupRowsDlg.h"

#include "app/Str.h"
#include "ui_SetupRowsDlg.h"

SetupRowsDlg::SetupRowsDlg(LedScreen& screen, QWidget* parent)
    : SmartBaseDlg(screen, parent)
    , m_ui(std::make_unique<Ui::SetupRowsDlg>())
{
    m_ui->setupUi(this);
    m_ui->sb_rows->setRange(1, 128);
    m_ui->sb_rows->setValue(16);
    m_ui->lb_rows->setText(str::tr("How many rows of light") + ':');
}

SetupRowsDlg::~SetupRowsDlg() = default;

int SetupRowsDlg::getRows() const
{
    return m_ui->sb_rows->value();
}

#include "editors/EditRamCounterDlg.h"

#include "app/Str.h"
#include "editors/PageControls.h"
#include "pages/live/LedRamCounterPage.h"
#include "ui_EditRamCounterDlg.h"

EditRamCounterDlg::EditRamCounterDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditRamCounterDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    m_ui->lb_size->setText(str::tr("Size") + ":");
    m_ui->lb_initial->setText(str::tr("Initial Value") + ":");
    m_ui->chk_negative->setText(str::tr("Negative"));
    m_ui->lb_min_width->setText(str::tr("Min-width") + ":");
    m_ui->lb_number->setText(str::tr("Number") + ":");
    fillCardFontSizes(m_ui->cmb_size);
    setPopupTitle(m_ui->cmb_size, str::tr("Size"));
    setPopupTitle(m_ui->cmb_color, str::tr("Color"));
    m_ui->sb_initial->setMaximum(LedRamCounterPage::MaxTarget);
    m_ui->sb_min_width->setMaximum(LedRamCounterPage::MaxMinDigits);
}

EditRamCounterDlg::~EditRamCounterDlg() = default;

void EditRamCounterDlg::readPageContent()
{
    m_counterPage = pageAs<LedRamCounterPage>(LedObjType::Counter);
    if (!m_counterPage)
        return;

    LedRamCounterPage& page = *m_counterPage;
    m_controls->bindColor(
        m_ui->cmb_color, ColorList::Foreground, [&page] { return page.getColor(); },
        [&page](QRgb color) { page.setColor(color); });
    m_controls->bindCardFont(m_ui->cmb_size, page);
    m_ui->sb_initial->setValue(page.getTarget());
    m_ui->sb_number->setValue(page.getIndex());
    m_ui->sb_min_width->setValue(page.getMinDigits());
    m_ui->chk_negative->setChecked(page.isNegativeEnabled());
    m_ready = true;
}

void EditRamCounterDlg::on_sb_initial_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_counterPage->setTarget(value);
    emit pageChanged(FramesChanged);
}

void EditRamCounterDlg::on_sb_min_width_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_counterPage->setMinDigits(value);
    emit pageChanged(FramesChanged);
}

void EditRamCounterDlg::on_sb_number_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_counterPage->setIndex(value);
    emit pageChanged(PropertyOnly);
}

void EditRamCounterDlg::on_chk_negative_clicked(bool checked)
{
    if (!m_counterPage)
        return;
    m_counterPage->setNegativeEnabled(checked);
    emit pageChanged(PropertyOnly);
}

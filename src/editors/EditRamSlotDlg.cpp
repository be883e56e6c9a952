#include "editors/EditRamSlotDlg.h"

#include "app/Str.h"
#include "pages/live/LedRamPages.h"
#include "ui_EditCustomDlg.h"

EditRamSlotDlg::EditRamSlotDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditCustomDlg>())
{
    m_ui->setupUi(this);
    m_ui->lb_index->setText(str::tr("Number") + ":");
}

EditRamSlotDlg::~EditRamSlotDlg() = default;

void EditRamSlotDlg::readPageContent()
{
    m_slotPage = findSlotPage();
    if (!m_slotPage)
        return;
    m_ui->sb_index->setValue(m_slotPage->getIndex());
    m_ready = true;
}

void EditRamSlotDlg::on_sb_index_valueChanged(int value)
{
    // Showing the page's own slot is no change of it.
    if (!m_ready)
        return;
    m_slotPage->setIndex(value);
    emit pageChanged(PropertyOnly);
}

#include "editors/EditRamSlotDlg.h"

#include "pages/live/LedRamPages.h"
#include "ui_EditCustomDlg.h"

EditRamSlotDlg::EditRamSlotDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditCustomDlg>())
{
    m_ui->setupUi(this);
}

EditRamSlotDlg::~EditRamSlotDlg() = default;

void EditRamSlotDlg::readPageContent()
{
    m_slotPage = findSlotPage();
    if (!m_slotPage)
        return;
    // Showing a slot other than 1 moves the box, and its slot stores what the box shows then: the page's own
    // slot, or the nearest one that the card has. That is reported as a change that the card alone shows.
    m_ui->sb_index->setValue(m_slotPage->getIndex());
}

void EditRamSlotDlg::on_sb_index_valueChanged(int value)
{
    // A page of another class was refused, and is nothing to write to.
    if (!m_slotPage)
        return;
    m_slotPage->setIndex(value);
    emit pageChanged(PropertyOnly);
}

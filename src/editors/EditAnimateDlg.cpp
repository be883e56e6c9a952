#include "editors/EditAnimateDlg.h"

#include "pages/animate/LedAnimatePage.h"
#include "ui_EditAnimateDlg.h"

EditAnimateDlg::EditAnimateDlg(QWidget* parent)
    : RichTextEditor(parent)
    , m_ui(std::make_unique<Ui::EditAnimateDlg>())
{
    m_ui->setupUi(this);
    setUpWidgets({m_ui->verticalLayout, m_ui->horizontalLayout, m_ui->h_tool, m_ui->edt_content,
                  m_ui->cmb_font, m_ui->cmb_size, m_ui->cmb_color, m_ui->cmb_bk});
}

EditAnimateDlg::~EditAnimateDlg() = default;

void EditAnimateDlg::readPageContent()
{
    if (auto* page = pageAs<LedAnimatePage>(LedObjType::Animate))
        startEditing(*page);
}

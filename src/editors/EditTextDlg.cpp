#include "editors/EditTextDlg.h"

#include "pages/text/LedTextPage.h"
#include "ui_EditTextDlg.h"

EditTextDlg::EditTextDlg(QWidget* parent)
    : RichTextEditor(parent)
    , m_ui(std::make_unique<Ui::EditTextDlg>())
{
    m_ui->setupUi(this);
    setUpWidgets({m_ui->vl, m_ui->h_font, m_ui->h_tool, m_ui->edt_content, m_ui->cmb_font, m_ui->cmb_size,
                  m_ui->cmb_color, m_ui->cmb_background});
}

EditTextDlg::~EditTextDlg() = default;

void EditTextDlg::readPageContent()
{
    if (auto* page = pageAs<LedTextPage>(LedObjType::Text))
        startEditing(*page);
}

#include "app/dialogs/DlgOptions.h"

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "ui_DlgOptions.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

namespace {

void nameRow(QLabel* label, TouchCombo* combo, const QString& name)
{
    label->setText(name + ':');
    combo->setTitle(name);
}

} // namespace

DlgOptions::DlgOptions(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgOptions>())
{
    m_ui->setupUi(this);
    resizeForMobile(this);
    setDialogTitle(this, m_ui->h_top, str::tr("Options"));

    const int margin = getLineHeight() / 2;
    m_ui->grid->setContentsMargins(margin, margin, margin, margin);
    m_ui->grid->setSpacing(getLineHeight() / 4);

    nameRow(m_ui->lb_start, m_ui->cmb_start, str::tr("Start To"));
    m_ui->cmb_start->addItems({str::tr("Home Page"), str::tr("Quick Text")});
    m_ui->cmb_start->setCurrentIndex(getStartTo());

    nameRow(m_ui->lb_timeout, m_ui->cmb_timeout, str::tr("Timeout"));
    m_ui->cmb_timeout->setCurrentText(QString::number(getTimeout()));

    nameRow(m_ui->lb_font, m_ui->cmb_font, str::tr("Font"));
    m_ui->cmb_font->addItems({getFontFamily(), "Droid Sans Fallback"});
    m_ui->cmb_font->setCurrentText(getFontName());
    m_ui->lb_font->hide();
    m_ui->cmb_font->hide();
}

DlgOptions::~DlgOptions() = default;

void DlgOptions::on_cmb_start_activated(int index)
{
    setStartTo(index);
    logFormat(LogInfo, "start set to:%d", index);
}

void DlgOptions::on_cmb_timeout_textActivated(const QString& text)
{
    setTimeout(text.toInt());
    logFormat(LogInfo, "timeout set to: %d", text.toInt());
}

void DlgOptions::on_cmb_font_textActivated(const QString& text)
{
    setFontName(text);
}

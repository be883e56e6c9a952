#include "editors/EditClockTextDlg.h"

#include "app/Str.h"
#include "editors/PageControls.h"
#include "pages/live/LedClockPage.h"
#include "ui_EditClockTextDlg.h"
#include "widgets/OptionLists.h"

EditClockTextDlg::EditClockTextDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditClockTextDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    m_ui->chk_text->setText(tr("Static text"));
    m_ui->lb_text->setText(str::tr("Text") + ":");
    m_ui->lb_font->setText(str::tr("Font") + ":");
    m_ui->lb_color->setText(str::tr("Color") + ":");
    m_ui->lb_size->setText(str::tr("Size") + ":");
    fillFontSizeCombo(m_ui->cmb_size);
    connect(m_ui->chk_text, &QCheckBox::clicked, this, &EditClockTextDlg::at_shown_clicked);
}

EditClockTextDlg::~EditClockTextDlg() = default;

void EditClockTextDlg::readPageContent()
{
    m_clock = pageAs<LedClockPage>(LedObjType::Clock);
    if (!m_clock)
        return;
    LedClockPage& clock = *m_clock;

    m_controls->bindColor(
        m_ui->cmb_color, ColorList::Foreground, [&clock] { return clock.getFixedTextColor(); },
        [&clock](QRgb color) { clock.setFixedTextColor(color); });
    m_controls->bindPointSize(
        m_ui->cmb_size, [&clock] { return clock.getFixedTextFontSize(); },
        [&clock](int size) { clock.setFixedTextFontSize(size); });
    m_controls->bindFontFamily(
        m_ui->cmb_font, false, [&clock] { return clock.getFixedTextFontName(); },
        [&clock](const QString& family) { clock.setFixedTextFontName(family); });
    {
        // Showing the text is no edit of it.
        const QSignalBlocker quiet(m_ui->edit_text);
        m_ui->edit_text->setText(clock.getFixedText());
    }
    m_ui->chk_text->setChecked(clock.isFixedTextEnabled());
    enableStyles(!clock.getFixedText().isEmpty());
    m_ready = true;
}

void EditClockTextDlg::enableStyles(bool enabled)
{
    m_ui->chk_text->setEnabled(enabled);
    m_ui->cmb_font->setEnabled(enabled);
    m_ui->cmb_color->setEnabled(enabled);
    m_ui->cmb_size->setEnabled(enabled);
}

void EditClockTextDlg::on_edit_text_textChanged(const QString& text)
{
    enableStyles(!text.isEmpty());
    if (!m_clock)
        return;
    // Typing a text shows it, and emptying it takes it off the face.
    m_clock->setFixedText(text);
    m_clock->setFixedTextEnabled(!text.isEmpty());
    m_ui->chk_text->setChecked(!text.isEmpty());
    emit pageChanged(FramesChanged);
}

void EditClockTextDlg::at_shown_clicked(bool shown)
{
    if (!m_clock)
        return;
    m_clock->setFixedTextEnabled(shown);
    emit pageChanged(FramesChanged);
}

void EditClockTextDlg::moveText(QPoint step)
{
    if (!m_clock)
        return;
    // The text may go past the face: the frame cuts it off, as the user sees.
    m_clock->setFixedTextPos(m_clock->getFixedTextPos() + step);
    emit pageChanged(FramesChanged);
}

void EditClockTextDlg::on_btn_left_clicked()
{
    moveText({-1, 0});
}

void EditClockTextDlg::on_btn_right_clicked()
{
    moveText({1, 0});
}

void EditClockTextDlg::on_btn_top_clicked()
{
    moveText({0, -1});
}

void EditClockTextDlg::on_btn_bottom_clicked()
{
    moveText({0, 1});
}

#include "editors/EditCountdownDlg.h"

#include "app/Str.h"
#include "editors/PageControls.h"
#include "pages/live/LedCountPage.h"
#include "ui_EditCountdownDlg.h"

#include <QRegularExpression>

/// The controls of one unit and the page's properties that they edit.
struct EditCountdownDlg::UnitRow
{
    QCheckBox* shown;
    QComboBox* numberColor;
    QComboBox* wordColor;
    bool (LedCountPage::*isEnabled)() const;
    void (LedCountPage::*setEnabled)(bool);
    QRgb (LedCountPage::*getNumColor)() const;
    void (LedCountPage::*setNumColor)(QRgb);
    QRgb (LedCountPage::*getTextColor)() const;
    void (LedCountPage::*setTextColor)(QRgb);
};

namespace {

// The samples are the formats' own spelling, which no translation changes; the index is the format.
const char* const FormatSamples[] = {"11天22时33分44秒", "11天22時33分44秒", "HH:MM:SS"};

} // namespace

EditCountdownDlg::EditCountdownDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditCountdownDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    m_ui->lb_fmt->setText(str::tr("Format") + ":");
    m_ui->chk_day->setText(str::tr("Day") + ":");
    m_ui->chk_hour->setText(str::tr("Hour") + ":");
    m_ui->chk_min->setText(str::tr("Minute") + ":");
    m_ui->chk_sec->setText(str::tr("Second") + ":");
    for (const char* sample : FormatSamples)
        m_ui->cmb_fmt->addItem(QString::fromUtf8(sample));
    setPopupTitle(m_ui->cmb_fmt, str::tr("Format"));
    for (QComboBox* colors : findChildren<QComboBox*>(QRegularExpression("_color$")))
        setPopupTitle(colors, str::tr("Color"));
}

EditCountdownDlg::~EditCountdownDlg() = default;

void EditCountdownDlg::readPageContent()
{
    m_countPage = pageAs<LedCountPage>(LedObjType::Count);
    if (!m_countPage)
        return;

    using P = LedCountPage;
    const UnitRow rows[] = {
        {m_ui->chk_day, m_ui->cmb_day_digital_color, m_ui->cmb_day_text_color, &P::isDayEnabled,
         &P::setDayEnabled, &P::getDayNumColor, &P::setDayNumColor, &P::getDayTextColor, &P::setDayTextColor},
        {m_ui->chk_hour, m_ui->cmb_hour_digital_color, m_ui->cmb_hour_text_color, &P::isHourEnabled,
         &P::setHourEnabled, &P::getHourNumColor, &P::setHourNumColor, &P::getHourTextColor,
         &P::setHourTextColor},
        {m_ui->chk_min, m_ui->cmb_min_digital_color, m_ui->cmb_min_text_color, &P::isMinuteEnabled,
         &P::setMinuteEnabled, &P::getMinuteNumColor, &P::setMinuteNumColor, &P::getMinuteTextColor,
         &P::setMinuteTextColor},
        {m_ui->chk_sec, m_ui->cmb_sec_digital_color, m_ui->cmb_sec_text_color, &P::isSecondEnabled,
         &P::setSecondEnabled, &P::getSecondNumColor, &P::setSecondNumColor, &P::getSecondTextColor,
         &P::setSecondTextColor},
    };
    for (const UnitRow& row : rows)
        bindUnit(row);

    m_ui->cmb_fmt->setCurrentIndex(m_countPage->getFormat());
    enableUnitChoice(m_countPage->getFormat() != LedCountPage::Colons);
    m_ready = true;
}

void EditCountdownDlg::bindUnit(const UnitRow& row)
{
    LedCountPage& page = *m_countPage;
    row.shown->setChecked((page.*row.isEnabled)());
    connect(row.shown, &QCheckBox::clicked, this, [this, &page, row](bool checked) {
        (page.*row.setEnabled)(checked);
        emit pageChanged(FramesChanged);
    });
    // The number is drawn in the unit's "num" colour and the word after it in its "text" colour; a word
    // may be unlit, so its list starts with black.
    m_controls->bindColor(
        row.numberColor, ColorList::Foreground, [&page, row] { return (page.*row.getNumColor)(); },
        [&page, row](QRgb color) { (page.*row.setNumColor)(color); });
    m_controls->bindColor(
        row.wordColor, ColorList::Background, [&page, row] { return (page.*row.getTextColor)(); },
        [&page, row](QRgb color) { (page.*row.setTextColor)(color); });
}

void EditCountdownDlg::enableUnitChoice(bool enabled)
{
    for (QCheckBox* shown : {m_ui->chk_day, m_ui->chk_hour, m_ui->chk_min, m_ui->chk_sec})
        shown->setEnabled(enabled);
}

void EditCountdownDlg::on_cmb_fmt_activated(int index)
{
    if (!m_countPage)
        return;
    m_countPage->setFormat(index);
    const bool colons = index == LedCountPage::Colons;
    if (colons) {
        m_countPage->setDayEnabled(false);
        m_countPage->setHourEnabled(true);
        m_countPage->setMinuteEnabled(true);
        m_countPage->setSecondEnabled(true);
        m_ui->chk_day->setChecked(false);
        m_ui->chk_hour->setChecked(true);
        m_ui->chk_min->setChecked(true);
        m_ui->chk_sec->setChecked(true);
    }
    enableUnitChoice(!colons);
    emit pageChanged(FramesChanged);
}

#include "editors/EditTimeDlg.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "editors/PageControls.h"
#include "editors/TimeLag.h"
#include "editors/TwoPanes.h"
#include "pages/font/Fonts.h"
#include "pages/live/LedDatePage.h"
#include "ui_EditTimeDlg.h"
#include "widgets/OptionLists.h"

namespace {

/// The styles of a part, as the page spells each for the moment they were first asked for.
QStringList stylesOf(const QString& samples)
{
    QStringList styles = samples.split('|');
    if (!styles.isEmpty() && styles.last().isEmpty())
        styles.removeLast();
    return styles;
}

/// Makes a list of samples as wide as its widest sample advances: the list itself measures only their ink,
/// which would cut off the last of the Chinese date's characters. The width is counted in characters, so
/// that it grows with the font that the panel gives the list later.
void fitSamples(QComboBox& combo)
{
    const QFontMetrics metrics = combo.fontMetrics();
    const int letter = metrics.horizontalAdvance(QLatin1Char('x'));
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo.itemText(i)));
    combo.setMinimumContentsLength((widest + letter - 1) / letter);
}

/// A part's box, its style list and its colour list, which mean nothing while the part is off.
void showPart(QCheckBox* box, QComboBox* styles, QComboBox* colors, bool shown)
{
    box->setChecked(shown);
    styles->setEnabled(shown);
    colors->setEnabled(shown);
}

} // namespace

EditTimeDlg::EditTimeDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditTimeDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    m_ui->lb_lags->setText(str::tr("Time lags") + ":");
    m_ui->lb_size->setText(str::tr("Size") + ":");
    m_ui->lb_hour->setText(str::tr("Hour"));
    m_ui->lb_min->setText(str::tr("Minute"));
    m_ui->chk_date->setText(str::tr("Date") + ":");
    m_ui->chk_week->setText(str::tr("Week") + ":");
    m_ui->chk_time->setText(str::tr("Time") + ":");

    const QString color = str::tr("Color");
    for (QComboBox* colors : {m_ui->cmb_date_color, m_ui->cmb_week_color, m_ui->cmb_time_color})
        setPopupTitle(colors, color);
    setPopupTitle(m_ui->cmb_size, m_ui->lb_size->text());
    setPopupTitle(m_ui->cmb_order, m_ui->lb_order->text());
    setPopupTitle(m_ui->cmb_lag, m_ui->lb_lags->text());
    setPopupTitle(m_ui->cmb_lag_hour, m_ui->lb_hour->text());
    setPopupTitle(m_ui->cmb_lag_minute, m_ui->lb_min->text());
    setPopupTitle(m_ui->cmb_date, m_ui->chk_date->text());
    setPopupTitle(m_ui->cmb_week, m_ui->chk_week->text());
    setPopupTitle(m_ui->cmb_time, m_ui->chk_time->text());

    arrangePanes(*m_ui->splitter, *m_ui->layout_option);
    if (isMobile())
        m_ui->lb_space->hide();

    // The index of an entry is the value that the page stores.
    m_ui->cmb_order->addItems(tr("Date/Week/Time|Date/Time/Week").split('|'));
    m_ui->cmb_lag->addItems({"+", "-"});
    fillNumberCombo(m_ui->cmb_lag_hour, 0, TimeLag::MaxHours);
    fillNumberCombo(m_ui->cmb_lag_minute, 0, TimeLag::MaxMinutes);
    m_ui->cmb_date->addItems(stylesOf(LedDatePage::dateStyleSamples()));
    m_ui->cmb_week->addItems(stylesOf(LedDatePage::weekStyleSamples()));
    m_ui->cmb_time->addItems(stylesOf(LedDatePage::timeStyleSamples()));
    for (QComboBox* samples : {m_ui->cmb_date, m_ui->cmb_week, m_ui->cmb_time})
        fitSamples(*samples);
}

EditTimeDlg::~EditTimeDlg() = default;

void EditTimeDlg::readPageContent()
{
    m_date = pageAs<LedDatePage>(LedObjType::Date);
    if (!m_date)
        return;
    const LedDatePage& date = *m_date;

    bindColors();
    bindSize();
    (date.isSingleLine() ? m_ui->rb_single : m_ui->rb_multi)->setChecked(true);
    m_ui->cmb_order->setCurrentIndex(date.getSequence());

    // A value that no entry stands for shows no entry, and stays as it is until the user picks one.
    const TimeLag lag = TimeLag::fromMinutes(date.getAddMinutes());
    m_ui->cmb_lag->setCurrentIndex(lag.sign);
    m_ui->cmb_lag_hour->setCurrentIndex(lag.hours);
    m_ui->cmb_lag_minute->setCurrentIndex(lag.minutes);

    m_ui->cmb_date->setCurrentIndex(date.getDateFormat());
    m_ui->cmb_week->setCurrentIndex(date.getWeekFormat());
    m_ui->cmb_time->setCurrentIndex(date.getTimeFormat());
    showPart(m_ui->chk_date, m_ui->cmb_date, m_ui->cmb_date_color, date.isDateEnabled());
    showPart(m_ui->chk_week, m_ui->cmb_week, m_ui->cmb_week_color, date.isWeekEnabled());
    showPart(m_ui->chk_time, m_ui->cmb_time, m_ui->cmb_time_color, date.isTimeEnabled());
    m_ready = true;
}

void EditTimeDlg::bindColors()
{
    LedDatePage& date = *m_date;
    m_controls->bindColor(
        m_ui->cmb_date_color, ColorList::Foreground, [&date] { return date.getDateColor(); },
        [&date](QRgb color) { date.setDateColor(color); });
    m_controls->bindColor(
        m_ui->cmb_week_color, ColorList::Foreground, [&date] { return date.getWeekColor(); },
        [&date](QRgb color) { date.setWeekColor(color); });
    m_controls->bindColor(
        m_ui->cmb_time_color, ColorList::Foreground, [&date] { return date.getTimeColor(); },
        [&date](QRgb color) { date.setTimeColor(color); });
}

void EditTimeDlg::bindSize()
{
    // The list shows the size that the user chose. A week style that the card's fonts cannot spell draws
    // with the custom font instead, at the chosen size, and the list then shows the custom font.
    LedDatePage& date = *m_date;
    const auto weekNeedsCustomFont = [&date] {
        return date.getWeekFormat() >= LedDatePage::FirstCustomFontWeekFormat;
    };
    const auto shown = [&date, weekNeedsCustomFont] {
        CardFont font = date.getCardFont();
        if (!weekNeedsCustomFont() || font.size < CustomFontNum)
            font.size = date.getRealSize();
        return font;
    };
    const auto choose = [&date, weekNeedsCustomFont](const CardFont& font) {
        if (font.size >= CustomFontNum) {
            date.setCardFont(font);
            date.setRealSize(CustomFontNum);
        } else if (weekNeedsCustomFont()) {
            date.setCustomFontPointSize(builtInFontSizes(font.size)->pointSize);
            date.setFontSize(CustomFontNum);
        } else {
            date.setFontSize(font.size);
            date.setRealSize(font.size);
        }
    };
    m_controls->bindCardFont(m_ui->cmb_size, shown, choose);
}

template <typename Change>
void EditTimeDlg::write(Change change)
{
    if (!m_date)
        return;
    change(*m_date);
    emit pageChanged(FramesChanged);
}

void EditTimeDlg::resizeEvent(QResizeEvent* event)
{
    EditDlg::resizeEvent(event);
    alignLabelColumns(
        {m_ui->layout_1, m_ui->layout_option},
        {m_ui->lb_lags, m_ui->lb_size, m_ui->lb_order, m_ui->chk_date, m_ui->chk_week, m_ui->chk_time});
}

void EditTimeDlg::on_rb_multi_clicked()
{
    write([](LedDatePage& date) { date.setSingleLine(false); });
}

void EditTimeDlg::on_rb_single_clicked()
{
    write([](LedDatePage& date) { date.setSingleLine(true); });
}

void EditTimeDlg::on_cmb_order_activated(int sequence)
{
    write([sequence](LedDatePage& date) { date.setSequence(sequence); });
}

void EditTimeDlg::on_chk_date_clicked(bool shown)
{
    showPart(m_ui->chk_date, m_ui->cmb_date, m_ui->cmb_date_color, shown);
    write([shown](LedDatePage& date) { date.setDateEnabled(shown); });
}

void EditTimeDlg::on_chk_week_clicked(bool shown)
{
    showPart(m_ui->chk_week, m_ui->cmb_week, m_ui->cmb_week_color, shown);
    write([shown](LedDatePage& date) { date.setWeekEnabled(shown); });
}

void EditTimeDlg::on_chk_time_clicked(bool shown)
{
    showPart(m_ui->chk_time, m_ui->cmb_time, m_ui->cmb_time_color, shown);
    write([shown](LedDatePage& date) { date.setTimeEnabled(shown); });
}

void EditTimeDlg::on_cmb_date_activated(int format)
{
    write([format](LedDatePage& date) { date.setDateFormat(format); });
}

void EditTimeDlg::on_cmb_week_activated(int format)
{
    write([format](LedDatePage& date) {
        if (format >= LedDatePage::FirstCustomFontWeekFormat)
            date.setRealSize(CustomFontNum);
        date.setWeekFormat(format);
    });
    // The page may have turned to its custom font.
    m_controls->refresh();
}

void EditTimeDlg::on_cmb_time_activated(int format)
{
    write([format](LedDatePage& date) { date.setTimeFormat(format); });
}

TimeLag EditTimeDlg::shownLag() const
{
    // A list that shows no entry stands for what the page holds.
    const TimeLag stored = TimeLag::fromMinutes(m_date->getAddMinutes());
    const auto shownOr = [](const QComboBox* list, int value) {
        return list->currentIndex() >= 0 ? list->currentIndex() : value;
    };
    return {shownOr(m_ui->cmb_lag, stored.sign), shownOr(m_ui->cmb_lag_hour, stored.hours),
            shownOr(m_ui->cmb_lag_minute, stored.minutes)};
}

void EditTimeDlg::writeLag()
{
    if (!m_date)
        return;
    write([lag = shownLag()](LedDatePage& date) { date.setAddMinutes(lag.toMinutes()); });
}

void EditTimeDlg::on_cmb_lag_activated(int)
{
    writeLag();
}

void EditTimeDlg::on_cmb_lag_hour_activated(int)
{
    writeLag();
}

void EditTimeDlg::on_cmb_lag_minute_activated(int)
{
    writeLag();
}

#include "editors/EditTempDlg.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "editors/PageControls.h"
#include "editors/TwoPanes.h"
#include "pages/font/Fonts.h"
#include "pages/live/LedTemperPage.h"
#include "ui_EditTempDlg.h"
#include "widgets/FittingLineEdit.h"
#include "widgets/UiHelpers.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>

#include <cmath>

namespace {

// The corrections on offer: the temperature's in halves of a degree, the humidity's in whole percents,
// from -7 to +7 steps, whose entry 7 is no correction.
const char* const TemperatureCorrections =
    "-3.5|-3.0|-2.5|-2.0|-1.5|-1.0|-0.5|0|+0.5|+1.0|+1.5|+2.0|+2.5|+3.0|+3.5";
const char* const HumidityCorrections =
    "-7.0|-6.0|-5.0|-4.0|-3.0|-2.0|-1.0|0|+1.0|+2.0|+3.0|+4.0|+5.0|+6.0|+7.0";
/// The point sizes of the texts beside the numbers, which are small.
const char* const TextPointSizes = "8|9|10|11|12|14|16|18|20|22|24|26|28|30|32";
constexpr int NoCorrection = 7;
/// A reading's correction, text, value colour, symbol and text colour.
constexpr int ReadingFields = 5;
/// The columns that a reading's fields take beside its box where they stand in two rows.
constexpr int ReadingColumns = 3;
constexpr double TemperatureStep = 0.5;

/// The entry of a temperature correction: a value between two steps goes to the one nearer to zero.
int temperatureCorrectionIndex(double correction)
{
    const double steps = std::trunc(qBound(-100.0, correction, 100.0) / TemperatureStep);
    return static_cast<int>(steps) + NoCorrection;
}

const QString Celsius = QStringLiteral("℃");
const QString Fahrenheit = QStringLiteral("℉");

} // namespace

EditTempDlg::EditTempDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditTempDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    fillTexts();
    arrangePanes(*m_ui->splitter, *m_ui->gridLayout_2);
    // Between the lists of a reading its texts would shrink to a letter or two: on the desktop, where the
    // panel scrolls sideways, they keep room for a word and show the whole of a longer one. The touch
    // window's width is fixed.
    if (!isMobile()) {
        stackReadings();
        const int lh = getLineHeight();
        for (FittingLineEdit* text : {m_ui->edit_temp, m_ui->edit_humi})
            text->fitText(2 * lh);
        for (FittingLineEdit* symbol : {m_ui->edit_temp_unit, m_ui->edit_humi_unit})
            symbol->fitText(3 * lh / 2);
    }
    // The readings stay together at the top, however high the other pane is.
    m_ui->gridLayout_2->setRowStretch(m_ui->gridLayout_2->rowCount(), 1);

    // The index of an entry is the value that the page stores, where the slots do not say otherwise.
    m_ui->cmb_senser->addItems(str::tr("A-temperature only|B-Temper & Humidity").split('|'));
    m_ui->cmb_unit->addItems({"°C", "°F"});
    m_ui->cmb_temp_adjust->addItems(QString(TemperatureCorrections).split('|'));
    m_ui->cmb_humi_adjust->addItems(QString(HumidityCorrections).split('|'));
    m_ui->cmb_font_size->addItems(QString(TextPointSizes).split('|'));
    initTouchScroll(m_ui->cmb_font->view());
}

EditTempDlg::~EditTempDlg() = default;

void EditTempDlg::stackReadings()
{
    // Beside the position options the panel has no room for a reading's five fields in one row in every
    // language. Each reading takes two rows instead, with its texts above each other and its colours above
    // each other: the correction, the text and the value's colour; below them the symbol and its colour.
    QGridLayout& grid = *m_ui->gridLayout_2;
    const struct
    {
        QWidget* check;
        QHBoxLayout* fields;
    } readings[] = {{m_ui->chk_temp, m_ui->horizontalLayout_2}, {m_ui->chk_humi, m_ui->horizontalLayout_4}};
    grid.removeWidget(m_ui->cmb_senser);
    grid.addWidget(m_ui->cmb_senser, 0, 1, 1, ReadingColumns);
    int row = 1;
    for (const auto& reading : readings) {
        grid.removeWidget(reading.check);
        grid.removeItem(reading.fields);
        grid.addWidget(reading.check, row, 0);
        QWidget* fields[ReadingFields];
        for (QWidget*& field : fields) {
            const std::unique_ptr<QLayoutItem> item(reading.fields->takeAt(0));
            field = item->widget();
        }
        grid.addWidget(fields[0], row, 1);
        grid.addWidget(fields[1], row, 2);
        grid.addWidget(fields[2], row, 3);
        grid.addWidget(fields[3], row + 1, 2);
        grid.addWidget(fields[4], row + 1, 3);
        delete reading.fields;
        row += 2;
    }
    for (int column = 1; column <= ReadingColumns; ++column)
        grid.setColumnStretch(column, 1);
}

void EditTempDlg::fillTexts()
{
    m_ui->lb_senser->setText(str::tr("Senser") + ":");
    m_ui->rb_multi->setText(str::tr("Multi-line"));
    m_ui->rb_single->setText(str::tr("Single line"));
    m_ui->chk_temp->setText(str::tr("Temper") + ":");
    m_ui->chk_humi->setText(str::tr("Humi") + ":");
    m_ui->lb_unit->setText(str::tr("Temp Unit") + ":");
    m_ui->chk_align->setText(str::tr("Keep width align"));
    // The Chinese labels say which texts the rows set apart: the font of the words, the size of the digits.
    const QString lang = getLang();
    if (lang == "zh_chs") {
        m_ui->lb_text->setText("文字字体:");
        m_ui->lb_size->setText("数字大小:");
    } else if (lang == "zh_cht") {
        m_ui->lb_text->setText("文字字體:");
        m_ui->lb_size->setText("數字大小:");
    } else {
        m_ui->lb_text->setText(str::tr("Text") + ":");
        m_ui->lb_size->setText(str::tr("Size") + ":");
    }
}

void EditTempDlg::readPageContent()
{
    m_temper = pageAs<LedTemperPage>(LedObjType::Temper);
    if (!m_temper)
        return;
    const LedTemperPage& temper = *m_temper;

    bindStyles();
    m_ui->cmb_senser->setCurrentIndex(temper.getSensor());
    m_ui->chk_humi->setEnabled(temper.getSensor() != LedTemperPage::TemperatureOnly);
    (temper.isSingleLine() ? m_ui->rb_single : m_ui->rb_multi)->setChecked(true);
    {
        // Showing the texts is no edit of them.
        const QSignalBlocker quietText(m_ui->edit_temp);
        const QSignalBlocker quietSymbol(m_ui->edit_temp_unit);
        const QSignalBlocker quietHumidityText(m_ui->edit_humi);
        const QSignalBlocker quietHumiditySymbol(m_ui->edit_humi_unit);
        m_ui->edit_temp->setText(temper.getTemperatureFixedText());
        m_ui->edit_temp_unit->setText(temper.getTemperatureSymbol());
        m_ui->edit_humi->setText(temper.getHumidityFixedText());
        m_ui->edit_humi_unit->setText(temper.getHumiditySymbol());
    }
    m_ui->chk_temp->setChecked(temper.isTemperatureEnabled());
    enableTemperature(temper.isTemperatureEnabled());
    m_ui->chk_humi->setChecked(temper.isHumidityEnabled());
    enableHumidity(temper.isHumidityEnabled());
    // A correction that no entry stands for shows no entry, and stays as it is until the user picks one.
    m_ui->cmb_temp_adjust->setCurrentIndex(temperatureCorrectionIndex(temper.getTemperatureAdd()));
    m_ui->cmb_humi_adjust->setCurrentIndex(temper.getHumidityAdd() + NoCorrection);

    m_ui->chk_plus->setChecked(temper.isSymbolPlus());
    m_ui->chk_align->setChecked(temper.isZeroAhead());
    m_ui->cmb_unit->setCurrentIndex(temper.getUnit());
    m_ready = true;
}

void EditTempDlg::bindStyles()
{
    LedTemperPage& temper = *m_temper;
    m_controls->bindColor(
        m_ui->cmb_temp_color, ColorList::Foreground, [&temper] { return temper.getTemperatureNumColor(); },
        [&temper](QRgb color) { temper.setTemperatureNumColor(color); });
    m_controls->bindColor(
        m_ui->cmb_temp_text_color, ColorList::Foreground,
        [&temper] { return temper.getTemperatureTextColor(); },
        [&temper](QRgb color) { temper.setTemperatureTextColor(color); });
    m_controls->bindColor(
        m_ui->cmb_humi_color, ColorList::Foreground, [&temper] { return temper.getHumidityNumColor(); },
        [&temper](QRgb color) { temper.setHumidityNumColor(color); });
    m_controls->bindColor(
        m_ui->cmb_humi_text_color, ColorList::Foreground, [&temper] { return temper.getHumidityTextColor(); },
        [&temper](QRgb color) { temper.setHumidityTextColor(color); });

    m_controls->bindFontFamily(
        m_ui->cmb_font, false, [&temper] { return temper.getTextFont(); },
        [&temper](const QString& family) { temper.setTextFont(family); });
    m_controls->bindPointSize(
        m_ui->cmb_font_size, [&temper] { return temper.getTextSize(); },
        [&temper](int size) { temper.setTextSize(size); });
    // The texts follow a built-in size of the digits, so that the two match.
    m_controls->bindCardFont(
        m_ui->cmb_digital_size, [&temper] { return temper.getCardFont(); },
        [this, &temper](const CardFont& font) {
            temper.setCardFont(font);
            if (const auto builtIn = builtInFontSizes(font.size)) {
                temper.setTextSize(builtIn->pointSize);
                m_controls->refresh();
            }
        });
}

template <typename Change>
void EditTempDlg::write(Change change, ChangeType type)
{
    if (!m_temper)
        return;
    change(*m_temper);
    emit pageChanged(type);
}

void EditTempDlg::resizeEvent(QResizeEvent* event)
{
    EditDlg::resizeEvent(event);
    alignLabelColumns(
        {m_ui->gridLayout_1, m_ui->gridLayout_2},
        {m_ui->lb_size, m_ui->lb_unit, m_ui->lb_text, m_ui->lb_senser, m_ui->chk_temp, m_ui->chk_humi});
}

void EditTempDlg::enableTemperature(bool enabled)
{
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_ui->cmb_temp_adjust, m_ui->edit_temp, m_ui->cmb_temp_color,
                                         m_ui->edit_temp_unit, m_ui->cmb_temp_text_color})
        field->setEnabled(enabled);
}

void EditTempDlg::enableHumidity(bool enabled)
{
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_ui->cmb_humi_adjust, m_ui->edit_humi, m_ui->cmb_humi_color,
                                         m_ui->edit_humi_unit, m_ui->cmb_humi_text_color})
        field->setEnabled(enabled);
}

void EditTempDlg::on_cmb_senser_activated(int sensor)
{
    const bool humidity = sensor != LedTemperPage::TemperatureOnly;
    if (!humidity)
        m_ui->chk_humi->setChecked(false);
    m_ui->chk_humi->setEnabled(humidity);
    enableHumidity(humidity);
    write([sensor, humidity](LedTemperPage& temper) {
        // A sensor without humidity cannot show it.
        if (!humidity)
            temper.setHumidityEnabled(false);
        temper.setSensor(sensor);
    });
}

void EditTempDlg::on_rb_multi_clicked()
{
    write([](LedTemperPage& temper) { temper.setSingleLine(false); });
}

void EditTempDlg::on_rb_single_clicked()
{
    write([](LedTemperPage& temper) { temper.setSingleLine(true); });
}

void EditTempDlg::on_chk_temp_clicked(bool shown)
{
    enableTemperature(shown);
    write([shown](LedTemperPage& temper) { temper.setTemperatureEnabled(shown); });
}

void EditTempDlg::on_chk_humi_clicked(bool shown)
{
    enableHumidity(shown);
    write([shown](LedTemperPage& temper) { temper.setHumidityEnabled(shown); });
}

void EditTempDlg::on_chk_plus_clicked(bool plus)
{
    write([plus](LedTemperPage& temper) { temper.setSymbolPlus(plus); });
}

// The card applies these as it draws; the frames stay as they are.
void EditTempDlg::on_chk_align_clicked(bool zeroAhead)
{
    write([zeroAhead](LedTemperPage& temper) { temper.setZeroAhead(zeroAhead); }, PropertyOnly);
}

void EditTempDlg::on_cmb_temp_adjust_activated(int index)
{
    const double correction = m_ui->cmb_temp_adjust->itemText(index).toDouble();
    write([correction](LedTemperPage& temper) { temper.setTemperatureAdd(correction); }, PropertyOnly);
}

void EditTempDlg::on_cmb_humi_adjust_activated(int index)
{
    write([index](LedTemperPage& temper) { temper.setHumidityAdd(index - NoCorrection); }, PropertyOnly);
}

void EditTempDlg::on_edit_temp_textChanged(const QString& text)
{
    write([text](LedTemperPage& temper) { temper.setTemperatureFixedText(text); });
}

void EditTempDlg::on_edit_temp_unit_textChanged(const QString& symbol)
{
    write([symbol](LedTemperPage& temper) { temper.setTemperatureSymbol(symbol); });
}

void EditTempDlg::on_edit_humi_textChanged(const QString& text)
{
    write([text](LedTemperPage& temper) { temper.setHumidityFixedText(text); });
}

void EditTempDlg::on_edit_humi_unit_textChanged(const QString& symbol)
{
    write([symbol](LedTemperPage& temper) { temper.setHumiditySymbol(symbol); });
}

void EditTempDlg::on_cmb_unit_activated(int unit)
{
    if (!m_temper)
        return;
    m_temper->setUnit(unit);
    // The symbol follows the unit where it is the unit's sign; any other symbol is the user's own.
    QString symbol = m_temper->getTemperatureSymbol();
    if (unit == LedTemperPage::Celsius)
        symbol.replace(Fahrenheit, Celsius);
    else
        symbol.replace(Celsius, Fahrenheit);
    if (symbol != m_temper->getTemperatureSymbol())
        m_ui->edit_temp_unit->setText(symbol);
    emit pageChanged(FramesChanged);
}

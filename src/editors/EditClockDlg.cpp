#include "editors/EditClockDlg.h"

#include "editors/PageControls.h"
#include "pages/live/ClockFace.h"
#include "pages/live/LedClockPage.h"
#include "ui_EditClockDlg.h"
#include "widgets/OptionLists.h"

namespace {

/// The family of the numerals, which are drawn in the font of the fixed text.
const char* const NumeralFamily = "Arial";

} // namespace

EditClockDlg::EditClockDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditClockDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);

    for (QComboBox* sizes :
         {m_ui->cmb_hourdot, m_ui->cmb_mindot, m_ui->cmb_hour, m_ui->cmb_min, m_ui->cmb_sec})
        fillNumberCombo(sizes, 0, ClockFace::MaxSize);
    // The index of an entry is the shape it stands for.
    const QStringList shapes = tr("Round|Rect").split('|');
    m_ui->cmb_mindot_type->addItems(shapes);
    m_ui->cmb_hourdot_type->addItems(shapes);
    m_ui->cmb_hourdot_type->addItem(tr("Number"));

    const struct
    {
        QLabel* label;
        std::initializer_list<QComboBox*> lists;
    } rows[] = {
        {m_ui->lb_hdot, {m_ui->cmb_hourdot, m_ui->cmb_hourdot_color, m_ui->cmb_hourdot_type}},
        {m_ui->lb_mdot, {m_ui->cmb_mindot, m_ui->cmb_mindot_color, m_ui->cmb_mindot_type}},
        {m_ui->lb_hour, {m_ui->cmb_hour, m_ui->cmb_hour_color}},
        {m_ui->lb_min, {m_ui->cmb_min, m_ui->cmb_min_color}},
        {m_ui->lb_sec, {m_ui->cmb_sec, m_ui->cmb_sec_color}},
    };
    for (const auto& row : rows) {
        for (QComboBox* list : row.lists)
            setPopupTitle(list, row.label->text());
    }
}

EditClockDlg::~EditClockDlg() = default;

void EditClockDlg::readPageContent()
{
    m_clock = pageAs<LedClockPage>(LedObjType::Clock);
    if (!m_clock)
        return;
    LedClockPage& clock = *m_clock;

    m_controls->bindColor(
        m_ui->cmb_hourdot_color, ColorList::Foreground, [&clock] { return clock.getHourDotColor(); },
        [&clock](QRgb color) { clock.setHourDotColor(color); });
    m_controls->bindColor(
        m_ui->cmb_mindot_color, ColorList::Foreground, [&clock] { return clock.getMinuteDotColor(); },
        [&clock](QRgb color) { clock.setMinuteDotColor(color); });
    m_controls->bindColor(
        m_ui->cmb_hour_color, ColorList::Foreground, [&clock] { return clock.getHourHandColor(); },
        [&clock](QRgb color) { clock.setHourHandColor(color); });
    m_controls->bindColor(
        m_ui->cmb_min_color, ColorList::Foreground, [&clock] { return clock.getMinuteHandColor(); },
        [&clock](QRgb color) { clock.setMinuteHandColor(color); });
    m_controls->bindColor(
        m_ui->cmb_sec_color, ColorList::Foreground, [&clock] { return clock.getSecondHandColor(); },
        [&clock](QRgb color) { clock.setSecondHandColor(color); });

    // A value that no entry stands for shows no entry, and stays as it is until the user picks one.
    m_ui->cmb_hourdot->setCurrentIndex(clock.getHourDotSize());
    m_ui->cmb_mindot->setCurrentIndex(clock.getMinuteDotSize());
    m_ui->cmb_hour->setCurrentIndex(clock.getHourHandSize());
    m_ui->cmb_min->setCurrentIndex(clock.getMinuteHandSize());
    m_ui->cmb_sec->setCurrentIndex(clock.getSecondHandSize());
    m_ui->cmb_hourdot_type->setCurrentIndex(clock.getHourDotType());
    m_ui->cmb_mindot_type->setCurrentIndex(clock.getMinuteDotType());

    if (clock.getHourDotSize() == 0)
        enableHourMarks(false);
    if (clock.getMinuteDotSize() == 0)
        enableMinuteMarks(false);
    m_ready = true;
}

void EditClockDlg::enableHourMarks(bool enabled)
{
    m_ui->cmb_hourdot_color->setEnabled(enabled);
    m_ui->cmb_hourdot_type->setEnabled(enabled);
}

void EditClockDlg::enableMinuteMarks(bool enabled)
{
    m_ui->cmb_mindot_color->setEnabled(enabled);
    m_ui->cmb_mindot_type->setEnabled(enabled);
}

void EditClockDlg::write(void (LedClockPage::*set)(int), int value)
{
    if (!m_clock)
        return;
    (m_clock->*set)(value);
    emit pageChanged(FramesChanged);
}

void EditClockDlg::on_cmb_hourdot_activated(int size)
{
    enableHourMarks(size != 0);
    write(&LedClockPage::setHourDotSize, size);
}

void EditClockDlg::on_cmb_hourdot_type_activated(int shape)
{
    if (m_clock)
        m_clock->setFixedTextFontName(NumeralFamily);
    write(&LedClockPage::setHourDotType, shape);
}

void EditClockDlg::on_cmb_mindot_activated(int size)
{
    enableMinuteMarks(size != 0);
    write(&LedClockPage::setMinuteDotSize, size);
}

void EditClockDlg::on_cmb_mindot_type_activated(int shape)
{
    write(&LedClockPage::setMinuteDotType, shape);
}

void EditClockDlg::on_cmb_hour_activated(int size)
{
    write(&LedClockPage::setHourHandSize, size);
}

void EditClockDlg::on_cmb_min_activated(int size)
{
    write(&LedClockPage::setMinuteHandSize, size);
}

void EditClockDlg::on_cmb_sec_activated(int size)
{
    write(&LedClockPage::setSecondHandSize, size);
}

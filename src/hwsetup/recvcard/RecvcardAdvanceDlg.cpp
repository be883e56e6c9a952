#include "hwsetup/recvcard/RecvcardAdvanceDlg.h"

#include "app/Str.h"
#include "screen/LedScreen.h"
#include "screen/codec/FpgaJson.h"
#include "ui_RecvcardAdvanceDlg.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OptionLists.h"
#include "widgets/UiHelpers.h"

#include <QJsonObject>

#include <algorithm>

namespace {

/// The gamma slider counts tenths.
constexpr int GammaScale = 10;
constexpr int MinGammaTenths = 10;
constexpr int MaxGammaTenths = 60;
constexpr int MaxCorrection = 100;
constexpr int MinLineBlank = 5;
constexpr int MaxLineBlank = 2000;
constexpr int MaxPhase = 4;

int gammaTenths(double gamma)
{
    // Rounded: a gamma of 2.3 is 22.99... tenths in binary.
    return qRound(gamma * GammaScale);
}

QString percentText(int value)
{
    return QStringLiteral("%1%").arg(value);
}

/// Output modes 1, 2 and 4 are the entries 0, 1 and 2.
int outputModeEntry(int mode)
{
    return mode == 1 ? 0 : mode == 2 ? 1 : 2;
}

} // namespace

RecvcardAdvanceDlg::RecvcardAdvanceDlg(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::RecvcardAdvanceDlg>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setWindowTitle(str::tr("Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resizeForMobile(this);

    // Whatever the card says is now in the screen; without an answer the stored values are shown.
    if (m_screen.isReplyReceived())
        m_screen.cmdReadFpgaParam(FpgaAdvanced);

    m_ui->lb_wb->setText(str::tr("WB") + ':');
    m_ui->lb_blank->setText(str::tr("Blanking") + ':');
    m_ui->lb_afterglow->setText(str::tr("Afterglow Polar") + ':');
    m_ui->group_color->setTitle(str::tr("Color Correction"));
    m_ui->lb_red->setText(str::tr("Red Correction") + ':');
    m_ui->lb_green->setText(str::tr("Green Correction") + ':');
    m_ui->lb_blue->setText(str::tr("Blue Correction") + ':');
    m_ui->lb_duty->setText(str::tr("Duty cycle") + ':');
    m_ui->lb_output->setText(str::tr("Output Mode") + ':');
    m_ui->lb_phase->setText(str::tr("Phase") + ':');
    m_ui->btn_close->setText(str::tr("Close"));

    m_ui->cmb_duty->addItems({QStringLiteral("50%"), QStringLiteral("70%")});
    fillNumberCombo(m_ui->cmb_phase, 0, MaxPhase);
    m_ui->cmb_afterglow->addItems(str::tr("-|+").split('|'));
    m_ui->cmb_output->addItems(str::tr("Normal output|Two separate output|Four separate output").split('|'));
    m_ui->cmb_phase->setTitle(str::tr("Phase"));
    m_ui->cmb_duty->setTitle(str::tr("Duty cycle"));
    m_ui->cmb_afterglow->setTitle(str::tr("Afterglow Polar"));
    m_ui->cmb_output->setTitle(str::tr("Output Mode"));

    for (QSlider* slider : {m_ui->slider_red, m_ui->slider_green, m_ui->slider_blue})
        slider->setRange(0, MaxCorrection);
    m_ui->slider_wb->setRange(MinGammaTenths, MaxGammaTenths);
    m_ui->spin_blank->setRange(MinLineBlank, MaxLineBlank);

    // Room for "100%", so that a slider keeps its length while it moves.
    for (QLabel* label : {m_ui->lb_red_value, m_ui->lb_green_value, m_ui->lb_blue_value})
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(percentText(MaxCorrection)));
    showStoredValues();
    m_loaded = true;
}

RecvcardAdvanceDlg::~RecvcardAdvanceDlg() = default;

void RecvcardAdvanceDlg::showStoredValues()
{
    const double gamma = m_screen.getFpgaGamma();
    m_ui->slider_wb->setValue(gammaTenths(gamma));
    m_ui->lb_wb_value->setText(QString::number(gamma, 'g', 6));
    m_ui->slider_red->setValue(m_screen.getFpgaRedCorrection());
    m_ui->slider_green->setValue(m_screen.getFpgaGreenCorrection());
    m_ui->slider_blue->setValue(m_screen.getFpgaBlueCorrection());
    m_ui->lb_red_value->setText(percentText(m_screen.getFpgaRedCorrection()));
    m_ui->lb_green_value->setText(percentText(m_screen.getFpgaGreenCorrection()));
    m_ui->lb_blue_value->setText(percentText(m_screen.getFpgaBlueCorrection()));
    // A value that no entry shows leaves its box without a current entry.
    m_ui->cmb_duty->setCurrentIndex(m_screen.getFpgaDutyCycle());
    m_ui->cmb_phase->setCurrentIndex(m_screen.getFpgaPhase());
    m_ui->cmb_afterglow->setCurrentIndex(m_screen.getFpgaAfterglowPolarity());
    m_ui->cmb_output->setCurrentIndex(outputModeEntry(m_screen.getFpgaOutputMode()));
    m_ui->spin_blank->setValue(std::clamp(m_screen.getFpgaLineBlank(), MinLineBlank, MaxLineBlank));
}

void RecvcardAdvanceDlg::on_btn_close_clicked()
{
    reject();
}

void RecvcardAdvanceDlg::on_slider_wb_valueChanged(int value)
{
    if (!m_loaded || value == gammaTenths(m_screen.getFpgaGamma()))
        return;
    const double gamma = double(value) / GammaScale;
    m_ui->lb_wb_value->setText(QString::number(gamma, 'g', 6));
    m_screen.setFpgaGamma(gamma);
    sendFpgaParam({{"Gamma", gamma}});
}

void RecvcardAdvanceDlg::on_slider_red_valueChanged(int value)
{
    changeCorrection(value, m_ui->lb_red_value, &LedScreen::getFpgaRedCorrection,
                     &LedScreen::setFpgaRedCorrection);
}

void RecvcardAdvanceDlg::on_slider_green_valueChanged(int value)
{
    changeCorrection(value, m_ui->lb_green_value, &LedScreen::getFpgaGreenCorrection,
                     &LedScreen::setFpgaGreenCorrection);
}

void RecvcardAdvanceDlg::on_slider_blue_valueChanged(int value)
{
    changeCorrection(value, m_ui->lb_blue_value, &LedScreen::getFpgaBlueCorrection,
                     &LedScreen::setFpgaBlueCorrection);
}

void RecvcardAdvanceDlg::changeCorrection(int value, QLabel* label, int (LedScreen::*getter)() const,
                                          void (LedScreen::*setter)(int))
{
    if (!m_loaded || value == (m_screen.*getter)())
        return;
    label->setText(percentText(value));
    (m_screen.*setter)(value);
    // The card takes the three corrections together.
    const QJsonObject correction{{"RedCorrection", m_screen.getFpgaRedCorrection()},
                                 {"GreenCorrection", m_screen.getFpgaGreenCorrection()},
                                 {"BlueCorrection", m_screen.getFpgaBlueCorrection()}};
    sendFpgaParam({{"ColorCorrection", correction}});
}

void RecvcardAdvanceDlg::on_cmb_duty_activated(int index)
{
    if (index == m_screen.getFpgaDutyCycle())
        return;
    m_screen.setFpgaDutyCycle(index);
    sendFpgaParam({{"DutyCycle", index}});
}

void RecvcardAdvanceDlg::on_cmb_phase_activated(int index)
{
    if (index == m_screen.getFpgaPhase())
        return;
    m_screen.setFpgaPhase(index);
    sendFpgaParam({{"Phase", index}});
}

void RecvcardAdvanceDlg::on_cmb_afterglow_activated(int index)
{
    if (index == m_screen.getFpgaAfterglowPolarity())
        return;
    m_screen.setFpgaAfterglowPolarity(index);
    sendFpgaParam({{"AfterglowPolarity", index}});
}

void RecvcardAdvanceDlg::on_cmb_output_activated(int index)
{
    const int mode = 1 << index;
    if (mode == m_screen.getFpgaOutputMode())
        return;
    m_screen.setFpgaOutputMode(mode);
    sendFpgaParam({{"OutputMode", mode}});
}

void RecvcardAdvanceDlg::on_spin_blank_valueChanged(int value)
{
    if (!m_loaded || value == m_screen.getFpgaLineBlank())
        return;
    m_screen.setFpgaLineBlank(value);
    sendFpgaParam({{"LineBlank", value}});
}

void RecvcardAdvanceDlg::sendFpgaParam(const QJsonObject& object)
{
    // Once the card has stopped answering, changes are only kept in the screen.
    if (!m_screen.isReplyReceived())
        return;
    if (m_screen.cmdSetFpgaParam(object, FpgaAdvanced))
        m_screen.setRecvAdvancedChanged(true);
    else
        messageBox(false, this, str::tr("Error"), m_screen.getErrorText());
}

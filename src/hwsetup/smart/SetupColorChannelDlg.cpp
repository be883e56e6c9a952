#include "hwsetup/smart/SetupColorChannelDlg.h"

#include "model/Colors.h"
#include "screen/LedScreen.h"
#include "ui_SetupColorChannelDlg.h"

#include <QPixmap>

namespace {

constexpr int SwatchSize = 48;
constexpr int XmlChannelStep = 7;
constexpr int JsonFirstChannelStep = 16;
enum Channel { ChannelA, ChannelB, ChannelC, ChannelD, ChannelCount };

/// The RGB orders of the XML family, by their number.
const QStringList& rgbOrders()
{
    static const QStringList orders{"RGB", "GRB", "RBG", "BGR", "GBR", "BRG"};
    return orders;
}

} // namespace

SetupColorChannelDlg::SetupColorChannelDlg(LedScreen& screen, QWidget* parent)
    : SwitchingPage(screen, parent)
    , m_ui(std::make_unique<Ui::SetupColorChannelDlg>())
{
    m_ui->setupUi(this);
    m_buttons = {m_ui->rb_a, m_ui->rb_b, m_ui->rb_c, m_ui->rb_d};
    m_combos = {m_ui->cmb_a, m_ui->cmb_b, m_ui->cmb_c, m_ui->cmb_d};
    m_ui->rb_a->setChecked(true);
    bindAutoSwitch(m_ui->chk_auto_switch);
    for (QComboBox* combo : m_combos) {
        combo->setIconSize({SwatchSize / 3, SwatchSize / 3});
        fillColors(combo, MaskBlue);
    }
    const bool xml = m_screen.usesSmartSetXml();
    m_ui->cmb_a->setCurrentIndex(xml ? 0 : 1);
    m_ui->cmb_b->setCurrentIndex(xml ? 1 : 2);
    m_ui->cmb_c->setCurrentIndex(xml ? 2 : 3);
    m_ui->cmb_d->setCurrentIndex(0);
    enableChannel(m_channel);
}

SetupColorChannelDlg::~SetupColorChannelDlg() = default;

int SetupColorChannelDlg::firstMask() const
{
    return m_screen.usesSmartSetXml() ? MaskRed : MaskBlack;
}

void SetupColorChannelDlg::fillColors(QComboBox* combo, int lastMask)
{
    combo->clear();
    for (int mask = firstMask(); mask <= lastMask; ++mask) {
        if (mask == (MaskRed | MaskGreen))
            continue;
        QPixmap swatch(SwatchSize, SwatchSize);
        swatch.fill(colorFromMask(mask));
        combo->addItem(QIcon(swatch), colorMaskName(mask), mask);
    }
}

void SetupColorChannelDlg::resetChannels(int count)
{
    const int lastMask = count <= 1 ? MaskRed : count == 2 ? MaskGreen : MaskBlue;
    for (QComboBox* combo : m_combos)
        fillColors(combo, lastMask);
    if (m_screen.usesSmartSetXml()) {
        m_ui->cmb_a->setCurrentIndex(0);
        m_ui->cmb_b->setCurrentIndex(count == 3 ? 1 : count - 1);
        m_ui->cmb_c->setCurrentIndex(m_ui->cmb_c->count() - 1);
    } else {
        // A position beyond a short list leaves its box without a choice.
        for (int channel = ChannelA; channel <= ChannelC; ++channel) {
            QComboBox* combo = m_combos[channel];
            combo->setCurrentIndex(channel + 1 < combo->count() ? channel + 1 : -1);
        }
    }
    m_ui->cmb_d->setCurrentIndex(0);
    m_channel = ChannelA;
    for (int channel = ChannelA; channel < ChannelCount; ++channel)
        m_buttons[channel]->setChecked(channel == m_channel);
}

void SetupColorChannelDlg::setColorCount(int count)
{
    m_colorCount = std::clamp(count, 1, 3);
    if (m_colorCount != m_previousCount)
        resetChannels(m_colorCount);
    m_previousCount = m_colorCount;

    m_ui->rb_b->setHidden(m_colorCount <= 1);
    m_ui->cmb_b->setHidden(m_colorCount <= 1);
    m_ui->rb_c->setHidden(m_colorCount <= 2);
    m_ui->cmb_c->setHidden(m_colorCount <= 2);
    const bool showD = !m_screen.usesSmartSetXml() && m_colorCount == 3;
    m_ui->rb_d->setVisible(showD);
    m_ui->cmb_d->setVisible(showD);
    enableChannel(m_channel);
}

void SetupColorChannelDlg::enableChannel(int channel)
{
    for (int index = ChannelA; index < ChannelCount; ++index)
        m_combos[index]->setEnabled(index == channel);
}

void SetupColorChannelDlg::sendChannel()
{
    if (m_screen.usesSmartSetXml())
        m_screen.cmdSmartSetParam(XmlChannelStep, {std::min(m_channel, int(ChannelC)) + 1});
    else
        m_screen.cmdSmartSetFpgaParam(JsonFirstChannelStep + m_channel);
}

void SetupColorChannelDlg::sendShown()
{
    sendChannel();
}

void SetupColorChannelDlg::switchNext()
{
    m_channel = (m_channel + 1) % m_colorCount;
    for (int channel = ChannelA; channel < ChannelCount; ++channel)
        m_buttons[channel]->setChecked(channel == m_channel);
    enableChannel(m_channel);
    sendChannel();
}

void SetupColorChannelDlg::chooseChannel(int channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    enableChannel(channel);
    sendChannel();
}

void SetupColorChannelDlg::on_rb_a_clicked()
{
    chooseChannel(ChannelA);
}

void SetupColorChannelDlg::on_rb_b_clicked()
{
    chooseChannel(ChannelB);
}

void SetupColorChannelDlg::on_rb_c_clicked()
{
    chooseChannel(ChannelC);
}

void SetupColorChannelDlg::on_rb_d_clicked()
{
    chooseChannel(ChannelD);
}

std::array<quint8, 4> SetupColorChannelDlg::getColorChannel() const
{
    std::array<quint8, 4> bytes{};
    for (int channel = ChannelA; channel < ChannelCount; ++channel)
        bytes[channel] = quint8(m_combos[channel]->currentIndex());
    return bytes;
}

int SetupColorChannelDlg::getRgbSequence() const
{
    if (m_colorCount < 2)
        return 0;
    static const QString Letters = QStringLiteral("RGB");
    QString word;
    for (int channel = ChannelA; channel < m_colorCount; ++channel) {
        const int position = m_combos[channel]->currentIndex();
        word += position >= 0 && position < Letters.size() ? Letters[position] : QChar('?');
    }
    if (m_colorCount == 2)
        return word == "GR" ? 1 : 0;
    return std::max(0, int(rgbOrders().indexOf(word)));
}

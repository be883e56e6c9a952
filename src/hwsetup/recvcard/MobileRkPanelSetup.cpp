#include "hwsetup/recvcard/MobileRkPanelSetup.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "hwsetup/recvcard/RecvcardAdvanceDlg.h"
#include "hwsetup/scan/DlgSmartScan.h"
#include "screen/LedScreen.h"
#include "screen/codec/FpgaJson.h"
#include "ui_MobileRkPanelSetup.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QIntValidator>
#include <QJsonObject>
#include <QThread>

#include <algorithm>

namespace {

constexpr int MinScreenSide = 2;
constexpr int MaxEditValue = 9999;
/// The connection table needs more room than the other tabs.
constexpr int ConnectionTabExtraWidth = 300;
/// What the card needs after a new module before its parameters can be read again.
constexpr unsigned long ScanChangeSettleMs = 1500;
/// Below this an OE pulse is too short for a module without a driver chip of its own.
constexpr int LeastMinOe = 48;
constexpr int RefreshSteps = 5;
constexpr int RefreshPerMultiple = 60;

/// The clock frequencies by code.
const char* const FrequencyNames[] = {"31.25MHz", "25MHz",    "20.8MHz", "17.86MHz", "15.625MHz", "13.9MHz",
                                      "12.5MHz",  "11.36MHz", "10.4MHz", "9.6MHz",   "8.3MHz",    "7.8125MHz",
                                      "6.25MHz",  "5MHz",     "4.03MHz", "3.125MHz"};
constexpr int FrequencyCount = int(std::size(FrequencyNames));

/// The hub entries by the card's "RGBGroupType".
constexpr int HubGroupTypes[] = {4, 0, 1};

int hubEntry(int groupType)
{
    const auto* found = std::find(std::begin(HubGroupTypes), std::end(HubGroupTypes), groupType);
    return found == std::end(HubGroupTypes) ? 0 : int(found - std::begin(HubGroupTypes));
}

/// The entry \a index of a "|" list; the number itself where the card reports one that the list lacks.
QString listEntry(const QString& list, int index)
{
    const QStringList entries = list.split('|');
    return index >= 0 && index < entries.size() ? entries[index] : QString::number(index);
}

/// The module's row decoder: its record holds 1 for a 138 decoder, which the list names first.
QString decoderName(int own138)
{
    const QStringList names = str::tr("With 138|None 138").split('|');
    if (own138 == 1)
        return names.value(0);
    if (own138 == 0)
        return names.value(1);
    return QString::number(own138);
}

struct ChipFamily
{
    int firstCode;
    int lastCode;
    /// One name for the whole family, or one for each code from the first.
    const char* names;
};

const ChipFamily ChipFamilies[] = {
    {100, 104, "MBI5041|MBI5042|MBI5252|MBI5153|MBI5152"},
    {200, 299, "PR505x"},
    {300, 309, "SUM2017|SUM2017T|SUM2018|SUM2019|SUM2030|SUM2031|SUM2032|SUM2033|SUM2130|SUM2131"},
};

QString driveChipName(int code)
{
    if (code == 0)
        return str::tr("Non-specific Chip|MBI|PR|SUM").split('|').first();
    for (const ChipFamily& family : ChipFamilies) {
        if (code < family.firstCode || code > family.lastCode)
            continue;
        const QStringList names = QString(family.names).split('|');
        return names.size() == 1 ? names.first() : names.value(code - family.firstCode);
    }
    return QString::number(code);
}

QString versionText(quint32 version)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version >> 24 & 0xFF)
        .arg(version >> 16 & 0xFF)
        .arg(version >> 8 & 0xFF)
        .arg(version & 0xFF);
}

void showCritical(QWidget* parent, const QString& text)
{
    showMessageBox(parent, QMessageBox::Critical, QMessageBox::Ok, str::tr("Error"), text);
}

} // namespace

MobileRkPanelSetup::MobileRkPanelSetup(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileRkPanelSetup>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    resizeForMobile(this);
    if (isMobile()) {
        m_ui->h_top->addWidget(new TopBar(false, str::tr("Setup"), this));
    } else {
        setWindowTitle(str::tr("Setup"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }
    setTexts();
    // Translated tab names may need more room than the form has.
    m_baseWidth = std::max(width(), minimumSizeHint().width());
    m_baseHeight = std::max(height(), minimumSizeHint().height());
    resize(m_baseWidth, m_baseHeight);

    auto* validator = new QIntValidator(0, MaxEditValue, this);
    for (QLineEdit* edit : {m_ui->edit_row, m_ui->edit_column, m_ui->edit_width, m_ui->edit_height})
        edit->setValidator(validator);
    m_ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->btn_conn_save->hide();

    // The boxes show what the card holds, so it is read before they are filled.
    readCard();
    m_ui->sb_width->setValue(m_screen.getWidth());
    m_ui->sb_height->setValue(m_screen.getHeight());
    refreshReceiveInfo();
    fillBasicParameters();

    showDetectState(DetectState::Done);
    if (!hasSeveralRecvCards())
        showConnectionTab(false);
    else if (!m_screen.isReplyReceived())
        buildConnectionTable();
}

MobileRkPanelSetup::~MobileRkPanelSetup()
{
    if (m_screen.isReplyReceived())
        m_screen.cmdExitHwSetup();
}

void MobileRkPanelSetup::setTexts()
{
    m_ui->group_propeties->setTitle(str::tr("Basic Options"));
    m_ui->lb_width->setText(str::tr("Width"));
    m_ui->lb_height->setText(str::tr("Height"));
    for (QPushButton* button : {m_ui->btn_setup_recvcard, m_ui->btn_setup_sendcard, m_ui->btn_setup_connect})
        button->setText(str::tr("Setup"));
    m_ui->btn_detect->setText(str::tr("Detection"));
    m_ui->btn_advanced->setText(str::tr("Advanced") + "...");

    const std::pair<QLabel*, QString> labels[] = {
        {m_ui->lb_refresh_rate, str::tr("Refresh Rate")},
        {m_ui->lb_refresh_acc, str::tr("Refresh Acceleration")},
        {m_ui->lb_freq, str::tr("Freq")},
        {m_ui->lb_grayscale, str::tr("Grayscale")},
        {m_ui->lb_brightness, str::tr("Brightness Level")},
        {m_ui->lb_priority, str::tr("Priority Mode")},
        {m_ui->lb_hub, str::tr("Hub Type")},
        {m_ui->lb_color_type, str::tr("Color Type")},
        {m_ui->lb_scan_type, str::tr("Scan Type")},
        {m_ui->lb_row_encoder, str::tr("Row Encoder")},
        {m_ui->lb_data_polar, str::tr("Data Polar")},
        {m_ui->lb_oe_polar, str::tr("OE Polar")},
        {m_ui->lb_light, str::tr("Light Efficie")},
        {m_ui->lb_min_oe, str::tr("Min OE")},
        {m_ui->lb_drive, str::tr("Drive Type")},
        {m_ui->lb_w, str::tr("Width")},
        {m_ui->lb_h, str::tr("Height")},
    };
    for (const auto& [label, text] : labels)
        label->setText(text + ':');

    m_ui->group_info->setTitle(str::tr("Parameters Info"));
    m_ui->group_tip->setTitle(str::tr("Tips"));
    m_ui->lb_state->setWordWrap(true);
    QTabWidget* tabs = m_ui->tabWidget;
    tabs->setTabText(tabs->indexOf(m_ui->tab_send), str::tr("Send Card Setup"));
    tabs->setTabText(tabs->indexOf(m_ui->tab_receive), str::tr("Receive Card Setup"));
    tabs->setTabText(tabs->indexOf(m_ui->tab_conn), str::tr("Connection Setup"));
    auto* scan = new DlgSmartScan(m_screen, false, tabs);
    tabs->insertTab(2, scan, str::tr("Scan Setup"));
    connect(scan, &DlgSmartScan::scanChanged, this, &MobileRkPanelSetup::at_scan_changed);

    m_ui->cmb_brightness->setTitle(str::tr("Brightness Level"));
    m_ui->cmb_freq->setTitle(str::tr("Freq"));
    m_ui->cmb_grayscale->setTitle(str::tr("Grayscale"));
    m_ui->cmb_hub->setTitle(str::tr("Hub Type"));
    m_ui->cmb_priority->setTitle(str::tr("Priority Mode"));
    m_ui->cmb_refresh_acce->setTitle(str::tr("Refresh Acceleration"));
    m_ui->cmb_refresh_rate->setTitle(str::tr("Refresh Rate"));
}

void MobileRkPanelSetup::readCard()
{
    if (!m_screen.isReplyReceived())
        return;
    readLayoutFromCard();
    m_screen.cmdReadCfgXml(ModuleGroup);
}

void MobileRkPanelSetup::readLayoutFromCard()
{
    if (m_screen.cmdReadFpgaParam(FpgaScreenRect))
        m_screen.cmdReadFpgaParam(FpgaLayout);
}

void MobileRkPanelSetup::fillBasicParameters()
{
    // A value that no entry shows leaves its box without a current entry.
    for (int power = 8; power <= 16; ++power)
        m_ui->cmb_grayscale->addItem(QString::number(1 << power));
    m_ui->cmb_grayscale->setCurrentIndex(
        m_ui->cmb_grayscale->findText(QString::number(m_screen.getFpgaGrayLevel())));

    m_ui->cmb_priority->addItems(
        str::tr("Brightness priority|Refresh rate priority|Grayscale priority").split('|'));
    m_ui->cmb_priority->setCurrentIndex(m_screen.getFpgaPriorityMode());
    m_ui->cmb_brightness->addItems(str::tr("Low light|Normal|High light").split('|'));
    m_ui->cmb_brightness->setCurrentIndex(m_screen.getFpgaLuminanceLevel());

    fillFrequencies();
    m_ui->cmb_hub->addItems({"HUB-75D420", "HUB-75N31", "QZ-VD36(HUB-75x12)"});
    m_ui->cmb_hub->setCurrentIndex(hubEntry(m_screen.getFpgaRgbGroupType()));
}

void MobileRkPanelSetup::fillFrequencies()
{
    // The card names the codes that its receiving cards can clock; a range beyond the list is cut to it.
    const int first = std::clamp(m_screen.getFpgaClockFreMin(), 0, FrequencyCount - 1);
    const int last = std::clamp(m_screen.getFpgaClockFreMax(), 0, FrequencyCount - 1);
    for (int code = first; code <= last; ++code)
        m_ui->cmb_freq->addItem(FrequencyNames[code]);
    const int current = m_screen.getFpgaClockFrequency();
    m_ui->cmb_freq->setCurrentIndex(current >= first && current <= last ? current - first : -1);
}

bool MobileRkPanelSetup::hasSeveralRecvCards() const
{
    return m_screen.getRecvCardRects().size() > 1;
}

void MobileRkPanelSetup::showConnectionTab(bool shown)
{
    // Taken out of the bar rather than disabled: a single receiving card has nothing to connect.
    QTabWidget* tabs = m_ui->tabWidget;
    const int index = tabs->indexOf(m_ui->tab_conn);
    if (!shown && index >= 0)
        tabs->removeTab(index);
    else if (shown && index < 0)
        tabs->addTab(m_ui->tab_conn, str::tr("Connection Setup"));
}

// ---- Send card

void MobileRkPanelSetup::on_btn_setup_sendcard_clicked()
{
    const int width = std::max(m_ui->sb_width->value(), MinScreenSide);
    const int height = std::max(m_ui->sb_height->value(), MinScreenSide);
    m_ui->sb_width->setValue(width);
    m_ui->sb_height->setValue(height);

    if (!m_screen.cmdReadVersion(false)) {
        showCritical(this, str::tr("Can't connect to controller."));
        return;
    }

    // Two or more receiving cards are laid out on the connection tab.
    QJsonObject layout;
    if (!hasSeveralRecvCards()) {
        CardConfig single = m_screen.getConfig();
        single.recvCards.rows = 1;
        single.recvCards.columns = 1;
        single.recvCards.positions = {packCell(0, 0)};
        single.recvCards.columnWidths = {width};
        single.recvCards.rowHeights = {height};
        layout = buildFpgaObject(single, FpgaLayout);
    }
    if (checkCardLimits(width, height) != WithinLimits) {
        m_ui->sb_width->setValue(m_screen.getWidth());
        m_ui->sb_height->setValue(m_screen.getHeight());
        return;
    }

    m_screen.setSize({width, height});
    if (!m_screen.cmdSetFpgaParam(layout, FpgaLayout)) {
        showCritical(this, m_screen.getErrorText());
        return;
    }

    bool ok = m_screen.cmdUpdateParam(PanelGroup);
    if (ok) {
        readLayoutFromCard();
        ok = m_screen.cmdSetupRecvCard();
        if (ok)
            m_screen.setRecvAdvancedChanged(false);
    }
    showCommandResult(ok, m_screen, this, str::tr("Setup"));
}

MobileRkPanelSetup::LimitProblem MobileRkPanelSetup::checkCardLimits(int typedWidth, int typedHeight)
{
    if (m_screen.getFpgaOneRvMin() < maxCardWidth(typedWidth)
        || m_screen.getFpgaOneRvMax() < maxCardHeight(typedHeight)) {
        messageBox(false, this, str::tr("Note"),
                   str::tr("Effective width or height is too small,please adjust the parameters!"));
        return TooLarge;
    }
    if (m_screen.getFpgaMinOe() >= LeastMinOe || m_screen.getModuleChipModel() != 0)
        return WithinLimits;
    messageBox(false, this, str::tr("Note"), str::tr("Min OE is too small,please asjust the parameters!"));
    return MinOeTooSmall;
}

int MobileRkPanelSetup::maxCardWidth(int typedWidth) const
{
    if (!hasSeveralRecvCards())
        return typedWidth;
    return m_columnWidths.isEmpty() ? 0 : *std::max_element(m_columnWidths.begin(), m_columnWidths.end());
}

int MobileRkPanelSetup::maxCardHeight(int typedHeight) const
{
    if (!hasSeveralRecvCards())
        return typedHeight;
    return m_rowHeights.isEmpty() ? 0 : *std::max_element(m_rowHeights.begin(), m_rowHeights.end());
}

void MobileRkPanelSetup::on_btn_detect_clicked()
{
    m_ui->btn_detect->setEnabled(false);
    showDetectState(DetectState::Detecting);
    if (!m_screen.cmdReadVersion(false)) {
        showCritical(this, str::tr("Can't connect to controller."));
        showDetectState(DetectState::Failed);
    } else {
        showDetectState(m_screen.cmdDetectRecvCard(true) ? DetectState::Done : DetectState::Failed);
    }
    m_ui->btn_detect->setEnabled(true);
}

void MobileRkPanelSetup::showDetectState(DetectState state)
{
    QTextEdit* edit = m_ui->edit_detect;
    switch (state) {
    case DetectState::Detecting:
        edit->setPlainText(str::tr("Detecting the recv card, please be patient..."));
        // The detection blocks for seconds: show the note before it starts.
        edit->repaint();
        return;
    case DetectState::Failed:
        edit->setPlainText(m_screen.getErrorText());
        return;
    case DetectState::Done:
        break;
    }

    const QList<quint32> versions =
        m_screen.isReplyReceived() ? m_screen.getRecvCardRects() : QList<quint32>();
    QStringList lines{
        str::tr("Detection recv card is completed, a total of %1 cards found:").arg(versions.size())};
    for (int i = 0; i < versions.size(); ++i)
        lines +=
            str::tr("Number %1 receive card, version number:%2").arg(i + 1).arg(versionText(versions[i]));
    edit->setPlainText(lines.join('\n'));
    if (versions.size() > 1) {
        showConnectionTab(true);
        buildConnectionTable();
    }
}

// ---- Receiving cards

void MobileRkPanelSetup::on_btn_setup_recvcard_clicked()
{
    if (runCommand(
            m_screen, this, [this] { return m_screen.cmdSetupRecvCard(); }, str::tr("Setup")))
        m_screen.setRecvAdvancedChanged(false);
}

void MobileRkPanelSetup::writeBasicParameter(const char* key, int value, int (LedScreen::*getter)() const,
                                             void (LedScreen::*setter)(int))
{
    if (value == (m_screen.*getter)())
        return;
    // Stored first: the project keeps the choice even when the card cannot take it now.
    (m_screen.*setter)(value);
    sendFpgaParam({{key, value}});
}

void MobileRkPanelSetup::on_cmb_refresh_rate_textActivated(const QString& arg1)
{
    writeBasicParameter("Refresh", arg1.toInt(), &LedScreen::getFpgaRefresh, &LedScreen::setFpgaRefresh);
}

void MobileRkPanelSetup::on_cmb_refresh_acce_textActivated(const QString& arg1)
{
    writeBasicParameter("RefreshMul", arg1.toInt(), &LedScreen::getFpgaRefreshMul,
                        &LedScreen::setFpgaRefreshMul);
}

void MobileRkPanelSetup::on_cmb_grayscale_textActivated(const QString& arg1)
{
    writeBasicParameter("GrayLevel", arg1.toInt(), &LedScreen::getFpgaGrayLevel,
                        &LedScreen::setFpgaGrayLevel);
}

void MobileRkPanelSetup::on_cmb_brightness_activated(int index)
{
    writeBasicParameter("LuminanceLevel", index, &LedScreen::getFpgaLuminanceLevel,
                        &LedScreen::setFpgaLuminanceLevel);
}

void MobileRkPanelSetup::on_cmb_freq_activated(int index)
{
    if (index < 0)
        return;
    // The list starts at the lowest code the card allows.
    const int first = std::clamp(m_screen.getFpgaClockFreMin(), 0, FrequencyCount - 1);
    writeBasicParameter("ClockFrequency", index + first, &LedScreen::getFpgaClockFrequency,
                        &LedScreen::setFpgaClockFrequency);
}

void MobileRkPanelSetup::on_cmb_priority_activated(int index)
{
    writeBasicParameter("PriorityMode", index, &LedScreen::getFpgaPriorityMode,
                        &LedScreen::setFpgaPriorityMode);
}

void MobileRkPanelSetup::on_cmb_hub_activated(int index)
{
    if (index < 0 || index >= int(std::size(HubGroupTypes)))
        return;
    writeBasicParameter("RGBGroupType", HubGroupTypes[index], &LedScreen::getFpgaRgbGroupType,
                        &LedScreen::setFpgaRgbGroupType);
}

void MobileRkPanelSetup::sendFpgaParam(const QJsonObject& object)
{
    if (!m_screen.isReplyReceived()) {
        messageBox(false, this, str::tr("Note"), str::tr("Disconnected"));
        return;
    }
    if (!m_screen.cmdSetFpgaParam(object, FpgaBasic)) {
        messageBox(false, this, str::tr("Error"), m_screen.getErrorText());
        return;
    }
    m_screen.setRecvAdvancedChanged(true);
    refreshReceiveInfo();
}

void MobileRkPanelSetup::refreshReceiveInfo()
{
    if (m_screen.isReplyReceived())
        m_screen.cmdReadFpgaParam(FpgaBasic);
    const int cardWidth = m_screen.getRecvCardMaxWidth();
    const int cardHeight = m_screen.getRecvCardMaxHeight();

    QComboBox* multiples = m_ui->cmb_refresh_acce;
    multiples->clear();
    for (int power = 1; power <= 4; ++power) {
        const int multiple = 1 << power;
        if (multiple >= m_screen.getFpgaRefreshMulMin() && multiple <= m_screen.getFpgaRefreshMulMax())
            multiples->addItem(QString::number(multiple));
    }
    multiples->setCurrentIndex(multiples->findText(QString::number(m_screen.getFpgaRefreshMul())));

    QComboBox* rates = m_ui->cmb_refresh_rate;
    rates->clear();
    for (int step = 1; step <= RefreshSteps; ++step)
        rates->addItem(QString::number(step * m_screen.getFpgaRefreshMul() * RefreshPerMultiple));
    rates->setCurrentIndex(rates->findText(QString::number(m_screen.getFpgaRefresh())));

    const ModuleConfig& module = m_screen.getModuleConfig();
    const QString signs = str::tr("-|+");
    m_ui->lb_color_type_info->setText(listEntry(str::tr("R|RG|RGB"), module.color - 1));
    m_ui->lb_scan_type_info->setText(QStringLiteral("1/%1").arg(module.scan));
    m_ui->lb_light_info->setText(QStringLiteral("%1%").arg(m_screen.getFpgaValidLuminance(), 0, 'g', 6));
    m_ui->lb_min_oe_info->setText(QString::number(m_screen.getFpgaMinOe()));
    m_ui->lb_drive_info->setText(driveChipName(module.chipType));
    m_ui->lb_date_polar_info->setText(listEntry(signs, module.dataPolar));
    m_ui->lb_oe_polar_info->setText(listEntry(signs, module.oePolar));
    m_ui->lb_row_encoder_info->setText(decoderName(module.own138));

    const int widthLimit = m_screen.getFpgaOneRvMin();
    const int heightLimit = m_screen.getFpgaOneRvMax();
    m_ui->lb_recv_w->setNum(cardWidth);
    m_ui->lb_recv_w2->setNum(widthLimit);
    m_ui->lb_recv_h->setNum(cardHeight);
    m_ui->lb_recv_h2->setNum(heightLimit);
    const bool tooWide = cardWidth > widthLimit;
    const bool tooHigh = cardHeight > heightLimit;
    m_ui->lb_recv_w2->setStyleSheet(tooWide ? "color:red;" : "color:blue;");
    m_ui->lb_recv_h2->setStyleSheet(tooHigh ? "color:red;" : "color:blue;");

    if (tooWide || tooHigh)
        m_ui->lb_state->setText(
            str::tr("Effective width or height is too small,please adjust the parameters!"));
    else if (m_screen.getFpgaMinOe() >= LeastMinOe || module.chipType != 0)
        m_ui->lb_state->clear();
    else
        m_ui->lb_state->setText(str::tr("Min OE is too small,please asjust the parameters!"));
}

void MobileRkPanelSetup::at_scan_changed()
{
    QThread::msleep(ScanChangeSettleMs);
    readLayoutFromCard();
    refreshReceiveInfo();
}

void MobileRkPanelSetup::on_tabWidget_currentChanged(int index)
{
    const bool wide = m_ui->tabWidget->widget(index) == m_ui->tab_conn;
    resize(m_baseWidth + (wide ? ConnectionTabExtraWidth : 0), m_baseHeight);
}

void MobileRkPanelSetup::on_btn_advanced_clicked()
{
    RecvcardAdvanceDlg dialog(m_screen, this);
    dialog.exec();
}

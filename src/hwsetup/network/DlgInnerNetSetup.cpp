#include "hwsetup/network/DlgInnerNetSetup.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "link/wire/ConnectParam.h"
#include "link/wire/Ipv4.h"
#include "screen/LedScreen.h"
#include "ui_DlgInnerNetSetup.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"

#include <QPushButton>
#include <QStyle>

namespace {

/// Ports below this belong to the system; a typed one falls back to the card's own.
constexpr int FirstFreePort = 1024;
constexpr int DefaultRemotePort = 5950;
constexpr int DefaultBaud = 57600;
constexpr int MinBaud = 9600;
constexpr int MaxBaud = 500000;

int portOf(const QString& text, int fallback)
{
    bool ok = false;
    const short port = text.toShort(&ok);
    return ok && port >= FirstFreePort ? port : fallback;
}

} // namespace

DlgInnerNetSetup::DlgInnerNetSetup(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgInnerNetSetup>())
    , m_screen(screen)
    , m_isRkxx(screen.isRkxx())
{
    m_ui->setupUi(this);
    setTexts();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->txt_mac->setReadOnly(true);
    // The whole address must show; the other columns take their width from it.
    const QMargins frame = m_ui->txt_mac->textMargins() + m_ui->txt_mac->contentsMargins();
    m_ui->txt_mac->setMinimumWidth(m_ui->txt_mac->fontMetrics().horizontalAdvance("00:00:00:00:00:00 ")
                                   + frame.left() + frame.right()
                                   + 2 * m_ui->txt_mac->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));

    m_ui->cmb_mode->addItems(str::tr("Local|Remote").split('|'));
    m_ui->cmb_apn->addItems(QStringLiteral("CMNET|UNINET|3gNET|CTNET").split('|'));
    m_ui->cmb_baud->addItems(QStringLiteral("9600|38400|57600|115200").split('|'));
    m_ui->sb_newid->setRange(1, 255);
    m_ui->sb_heartbeat->setRange(10, 255);

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DlgInnerNetSetup::at_bottonbox_setup);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->cmb_mode, qOverload<int>(&QComboBox::activated), this,
            &DlgInnerNetSetup::at_netmode_changed);

    // What the card does not answer stays as the screen has it.
    if (!isMobile()) {
        m_screen.cmdReadPanelCfg(NetworkGroup);
        if (!m_isRkxx)
            m_screen.cmdReadPanelCfg(PanelGroup);
    }
    m_hasNetSetup = m_screen.supportsInnerNetSetup();
    loadFromScreen();
    m_mode = m_screen.hasWifi() ? Wifi : m_hasNetSetup ? Network : Serial;
    updateGroups();
    resize(width(), sizeHint().height());
}

DlgInnerNetSetup::~DlgInnerNetSetup() = default;

void DlgInnerNetSetup::setTexts()
{
    setWindowTitle(str::tr("Setup"));
    m_ui->groupBox_lan->setTitle("IP " + str::tr("Options"));
    m_ui->lb_default_ip->setText(str::tr("Default IP"));
    m_ui->lb_mac->setText(str::tr("Panel Mac"));
    m_ui->cb_autoip->setText(str::tr("Auto IP"));
    m_ui->cb_dhcp2pc->setText(str::tr("Assign IP for PC"));
    m_ui->lb_submask->setText(str::tr("Submask"));
    m_ui->lb_gateway->setText(str::tr("Gateway"));
    m_ui->lb_port->setText(str::tr("Port"));
    m_ui->groupBox_wan->setTitle(str::tr("Work Type"));
    m_ui->lb_network->setText(str::tr("Network Type"));
    m_ui->lb_device_num->setText(str::tr("Device Number"));
    m_ui->cb_4g->setText(str::tr("Cluster via 4G"));
    m_ui->lb_device_name->setText(str::tr("Device Name"));
    m_ui->lb_server_ip->setText(str::tr("Server IP or domain"));
    m_ui->lb_server_port->setText(str::tr("Server port"));
    m_ui->lb_heartbeat->setText(str::tr("Heartbeat Interval"));
    m_ui->lb_apn->setText(str::tr("APN"));
    m_ui->lb_new_id->setText(str::tr("New ID"));
    m_ui->groupBox_id->setTitle(str::tr("Panel ID"));
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(str::tr("OK"));
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(str::tr("Cancel"));
}

void DlgInnerNetSetup::loadFromScreen()
{
    m_ui->txt_ip->setText(m_screen.getLocalIpText());
    m_ui->txt_submask->setText(m_screen.getSubMaskText());
    m_ui->txt_mac->setText(m_screen.getLocalMacText());
    m_ui->txt_gateway->setText(m_screen.getGatewayText());
    m_ui->cb_autoip->setChecked(m_screen.isAutoIp());
    m_ui->cb_dhcp2pc->setChecked(m_screen.isDhcpToPc());
    m_ui->txt_port->setText(QString::number(m_screen.getLocalPort()));

    if (m_screen.isReplyReceived() && m_hasNetSetup && m_screen.isAutoIp() && !m_isRkxx)
        m_ui->lb_ipinfo->setText(
            str::tr("Current Panel IP is %1 (Assigned by DHCP)").arg(m_screen.getDhcpIpText()));
    else
        m_ui->lb_ipinfo->hide();

    m_ui->cmb_mode->setCurrentIndex(m_screen.getWorkType());
    m_ui->txt_name->setText(m_screen.getDeviceName());
    m_ui->sb_heartbeat->setValue(m_screen.getHeartInterval());
    m_ui->txt_sn->setText(m_screen.getImei());
    m_ui->txt_domain->setText(m_screen.getRemoteAddr());
    m_ui->txt_dns->setText(m_screen.getDnsText());
    m_ui->cb_4g->setChecked(m_screen.isLteEnabled());
    m_ui->txt_svrport->setText(QString::number(m_screen.getRemotePort()));
    // An access point name that no item names leaves the first one, which OK then stores.
    if (const int apn = m_ui->cmb_apn->findText(m_screen.getApn()); apn >= 0)
        m_ui->cmb_apn->setCurrentIndex(apn);

    const QString baud = QString::number(m_screen.getDefBaud());
    m_ui->lb_baudinfo->setText(str::tr("Current baudrate is %1").arg(baud));
    // A rate that no item names leaves none current, and OK stores the usual rate for it.
    m_ui->cmb_baud->setCurrentIndex(m_ui->cmb_baud->findText(baud));

    m_ui->lb_wifiinfo->setText(str::tr("Please configrue the LAN parameter in web page!"));
    m_ui->lb_idinfo->setText(str::tr("Current Id is %1").arg(m_screen.getScreenId()));
    m_ui->sb_newid->setValue(m_screen.getPanelId());
}

void DlgInnerNetSetup::updateGroups()
{
    m_ui->groupBox_wifi->setVisible(m_mode == Wifi);
    m_ui->groupBox_baud->setVisible(m_mode == Serial);
    m_ui->groupBox_lan->setVisible(m_mode == Network);
    m_ui->groupBox_wan->setVisible(m_mode == Network);
    if (m_mode == Network) {
        m_ui->groupBox_wan->setEnabled(m_hasNetSetup);
        at_netmode_changed(-1);
    }
}

void DlgInnerNetSetup::at_netmode_changed(int)
{
    const bool remote = m_ui->cmb_mode->currentIndex() > 0 && m_hasNetSetup;
    for (QWidget* field : QWidgetList{m_ui->txt_name, m_ui->sb_heartbeat, m_ui->txt_domain, m_ui->txt_dns,
                                      m_ui->txt_svrport, m_ui->cmb_apn})
        field->setEnabled(remote);
    m_ui->cb_4g->setEnabled(remote && m_isRkxx);
}

void DlgInnerNetSetup::at_bottonbox_setup()
{
    if (saveToScreen())
        sendToCard();
}

bool DlgInnerNetSetup::saveToScreen()
{
    // Every address is read as decimal, "010" as ten, and none is stored unless all of them can be.
    for (const QLineEdit* address : {m_ui->txt_ip, m_ui->txt_submask, m_ui->txt_gateway, m_ui->txt_dns}) {
        if (!parseIpv4(address->text())) {
            messageBox(false, this, str::tr("Setup"), "IP Error!");
            return false;
        }
    }
    m_screen.setLocalIp(m_ui->txt_ip->text());
    m_screen.setSubMask(m_ui->txt_submask->text());
    m_screen.setGateway(m_ui->txt_gateway->text());
    m_screen.setLocalPort(portOf(m_ui->txt_port->text(), ConnectParam::DefaultPort));
    m_screen.setAutoIp(m_ui->cb_autoip->isChecked());
    m_screen.setDhcpToPc(m_ui->cb_dhcp2pc->isChecked());

    const QString mac = m_ui->txt_mac->text();
    if (mac != m_screen.getLocalMacText() && !m_screen.setLocalMacText(mac)) {
        messageBox(false, this, str::tr("Setup"), "MAC Error!");
        return false;
    }
    m_screen.setUpdateFlag(0);

    // Hidden fields write back what they were given.
    m_screen.setWorkType(m_ui->cmb_mode->currentIndex());
    m_screen.setDeviceName(m_ui->txt_name->text());
    m_screen.setHeartInterval(m_ui->sb_heartbeat->value());
    m_screen.setRemoteAddr(m_ui->txt_domain->text());
    m_screen.setDns(m_ui->txt_dns->text());
    m_screen.setRemotePort(portOf(m_ui->txt_svrport->text(), DefaultRemotePort));
    m_screen.setApn(m_ui->cmb_apn->currentText());
    m_screen.setLteEnabled(m_ui->cb_4g->isChecked());

    if (m_mode == Serial) {
        bool ok = false;
        const int baud = m_ui->cmb_baud->currentText().toInt(&ok);
        m_screen.setDefBaud(ok && baud >= MinBaud && baud <= MaxBaud ? baud : DefaultBaud);
    }
    m_screen.setPanelId(m_ui->sb_newid->value());
    return true;
}

void DlgInnerNetSetup::sendToCard()
{
    bool ok = false;
    if (m_mode == Network) {
        const bool remoteFirst = !m_isRkxx && m_hasNetSetup && m_screen.getWorkType() == 1;
        ok =
            (!remoteFirst || m_screen.cmdSetNetParam()) && m_screen.cmdUpdateParam(PanelGroup | NetworkGroup);
    } else {
        ok = m_screen.cmdUpdateParam(PanelGroup);
    }

    // Whether or not the card took them, it may have: the next command looks for it at the new settings.
    m_screen.setScreenId(m_screen.getPanelId());
    m_screen.setCommPort(m_screen.getCommPort(), m_screen.getDefBaud());
    m_screen.setCardAddress(m_screen.getLocalIpText(), m_screen.getLocalPort());
    m_screen.setUpdateFlag(0);
    m_screen.setModified();

    showCommandResult(ok, m_screen, this, str::tr("Setup"));
    if (ok)
        accept();
}

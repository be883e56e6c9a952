#include "hwsetup/connection/DlgCommunication.h"

#include "app/Str.h"
#include "screen/LedScreen.h"
#include "ui_DlgCommunication.h"

DlgCommunication::DlgCommunication(const LedScreen& screen, QWidget* parent)
    : EmbeddedDialog(parent)
    , m_ui(std::make_unique<Ui::DlgCommunication>())
{
    m_ui->setupUi(this);
    const bool serial = screen.getIoType() == IoTypeSerial;
    m_ui->lb_conn->setText(str::tr("Conn") + ':');
    m_ui->lb_conn_info->setText(serial ? str::tr("Serial port") : str::tr("Ethernet"));
    m_ui->lb_ip->setText((serial ? str::tr("Port number") : str::tr("IP Address")) + ':');
    m_ui->lb_ip_info->setText(serial ? screen.getCommPort() : screen.getCardIp());
    m_ui->lb_port->setText((serial ? str::tr("Baudrate") : str::tr("Port")) + ':');
    m_ui->lb_port_info->setNum(serial ? screen.getDefBaud() : screen.getUdpPort());
    m_ui->lb_panel_id->setText(str::tr("Panel ID") + ':');
    m_ui->lb_panel_ip_info->setNum(screen.getScreenId());
}

DlgCommunication::~DlgCommunication() = default;

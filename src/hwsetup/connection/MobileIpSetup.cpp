#include "hwsetup/connection/MobileIpSetup.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/SystemUtils.h"
#include "app/WndHelper.h"
#include "link/wire/HostPorts.h"
#include "screen/LedScreen.h"
#include "ui_MobileIpSetup.h"
#include "widgets/DialogButtons.h"
#include "widgets/IpValidator.h"
#include "widgets/UiHelpers.h"

MobileIpSetup::MobileIpSetup(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileIpSetup>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setWindowTitle(str::tr("Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedWidth(getMobileWidth());
    setUpOkCancel(m_ui->btn_ok, m_ui->btn_cancel);
    m_ui->rb_net->setText(str::tr("Net"));
    m_ui->rb_com->setText(str::tr("COM(RS232)"));
    m_ui->lb_port->setText(str::tr("Port") + ':');
    m_ui->lb_com->setText(str::tr("COM Port") + ':');
    m_ui->lb_baudrate->setText(str::tr("Baudrate") + ':');
    m_ui->lb_id->setText(str::tr("Panel ID") + ':');

    m_ui->rb_net->setChecked(true);
    m_ui->rb_net->setHidden(isMobileOs());
    m_ui->rb_com->setHidden(isMobileOs());
    showSerial(false);

    m_ui->edt_ip->setValidator(createIpValidator(this));
    m_ui->edt_ip->setText(screen.getCardIp());
    m_ui->num_port->setValue(screen.getUdpPort());
    m_ui->num_id->setValue(screen.getScreenId());
    m_ui->cmb_com->setTitle(m_ui->lb_com->text());
    m_ui->cmb_com->addItems(HostPorts::serialPortNames());
    m_ui->cmb_com->setCurrentText(screen.getCommPort());
    m_ui->cmb_baudrate->setTitle(m_ui->lb_baudrate->text());
    m_ui->cmb_baudrate->addItems(QStringLiteral("9600|19200|38400|57600|115200|256000").split('|'));
    m_ui->cmb_baudrate->setCurrentText(QString::number(screen.getCommBaudRate()));
}

MobileIpSetup::~MobileIpSetup() = default;

void MobileIpSetup::showSerial(bool serial)
{
    for (QWidget* field : QWidgetList{m_ui->lb_ip, m_ui->edt_ip, m_ui->lb_port, m_ui->num_port})
        field->setHidden(serial);
    for (QWidget* field : QWidgetList{m_ui->lb_com, m_ui->cmb_com, m_ui->lb_baudrate, m_ui->cmb_baudrate})
        field->setHidden(!serial);
    m_ui->lb_tip->clear();
}

void MobileIpSetup::on_btn_ok_clicked()
{
    if (m_ui->rb_com->isChecked()) {
        m_screen.setIoType(IoTypeSerial);
        m_screen.setCommPort(m_ui->cmb_com->currentText(), m_ui->cmb_baudrate->currentText().toInt());
    } else if (isValidIp(m_ui->edt_ip->text())) {
        m_screen.setIoType(IoTypeUdp);
        m_screen.setCardAddress(m_ui->edt_ip->text(), m_ui->num_port->value());
    } else {
        showResultText(false, m_ui->lb_tip, str::tr("IP Address bad."));
        return;
    }
    m_screen.setScreenId(m_ui->num_id->value());
    m_screen.setModified();
    accept();
}

void MobileIpSetup::on_btn_cancel_clicked()
{
    reject();
}

void MobileIpSetup::on_rb_net_clicked()
{
    showSerial(false);
}

void MobileIpSetup::on_rb_com_clicked()
{
    showSerial(true);
}

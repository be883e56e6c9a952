#include "hwsetup/wifi/DlgWifi.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "hwsetup/wifi/DlgWifiInfo.h"
#include "link/wire/Ipv4.h"
#include "link/wire/WallClock.h"
#include "screen/LedScreen.h"
#include "ui_DlgWifi.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Overlay.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int MaxApNameBytes = 23;
constexpr int ApPasswordLength = 8;
/// Older modules know nothing but the access-point mode.
constexpr int FirstStationVersion = 200;
constexpr int DesktopHeight = 465;

bool isTooSimple(const QString& password)
{
    static const QRegularExpression digitsOnly(R"(^\d{8,}$)");
    static const QRegularExpression lettersOnly(R"(^[a-zA-Z]{8,}$)");
    return digitsOnly.match(password).hasMatch() || lettersOnly.match(password).hasMatch();
}

/// A password is shown only while it is being typed.
void maskPassword(QLineEdit* field)
{
    field->setEchoMode(QLineEdit::PasswordEchoOnEdit);
}

} // namespace

DlgWifi::DlgWifi(LedScreen* screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgWifi>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setTexts();
    m_ui->chk_save->setChecked(isRemember());
    m_wifiInfo.load(WifiInfoList::defaultPath());

    setDialogTitle(this, m_ui->h_top, str::tr("Controller's WiFi"));
    m_ui->btn_setup->setIcon(uiIcon("ok"));
    m_ui->btn_setup->setIconSize(getIconSize());
    m_ui->btn_setup->setText(str::tr("OK"));

    if (!m_screen) {
        for (QWidget* hidden :
             QWidgetList{m_ui->rb_ap, m_ui->rb_lan, m_ui->rb_remote, m_ui->lb_encoding, m_ui->cmb_encoding})
            hidden->hide();
        setMode(WifiAccessPoint);
        return;
    }
    readCard();
    if (!isMobile())
        resize(width(), qMax(DesktopHeight, sizeHint().height()));
}

DlgWifi::~DlgWifi() = default;

void DlgWifi::setTexts()
{
    const int lineHeight = getLineHeight();
    m_ui->fl->setVerticalSpacing(lineHeight / 4);
    m_ui->fl->setContentsMargins(lineHeight / 2, lineHeight / 2, lineHeight / 2, lineHeight / 2);
    m_ui->rb_ap->setText(str::tr("AP Mode"));
    m_ui->rb_lan->setText(str::tr("LAN Mode"));
    m_ui->lb_ap_name->setText(str::tr("WiFi Name:"));
    m_ui->lb_ap_pwd->setText(str::tr("Password") + ':');
    m_ui->lb_lan_ssid->setText(str::tr("Router SSID:"));
    m_ui->lb_lan_pwd->setText(str::tr("Router Password:"));
    m_ui->lb_encoding->setText(str::tr("Text Encoding:"));
    m_ui->lb_st->setText(str::tr("State") + ':');
    m_ui->chk_save->setText(str::tr("Remember Password"));
    m_ui->btn_look->setText(str::tr("View"));
    m_ui->chk_autoip->setText(str::tr("Auto IP"));
    m_ui->lb_ip->setText(str::tr("IP Address") + ':');
    m_ui->lb_submask->setText(str::tr("Submask") + ':');
    m_ui->lb_gateway->setText(str::tr("Gateway") + ':');
    m_ui->edt_ap_name->setMaxLength(MaxApNameBytes);
    maskPassword(m_ui->edt_ap_pwd);
    maskPassword(m_ui->edt_lan_pwd);
}

void DlgWifi::readCard()
{
    LedScreen& screen = *m_screen;
    const auto cardMode = [&] {
        const int mode = screen.getWifiMode();
        return mode < WifiAccessPoint || mode > WifiRemote ? int(WifiStation) : mode;
    };
    m_mode = cardMode();
    m_ui->btn_refresh->setIcon(uiIcon("refresh"));
    m_ui->btn_copy->setIcon(uiIcon("copy"));
    // Only recorded: the card is sent UTF-8 in any case.
    m_ui->cmb_encoding->addItems({"UTF-8", "ANSI"});
    if (isMobileOs()) {
        m_ui->cmb_encoding->setCurrentIndex(0);
        m_ui->cmb_encoding->hide();
        m_ui->lb_encoding->hide();
    }

    if (screen.isReplyReceived()) {
        const bool ok = screen.cmdReadWifi();
        m_mode = cardMode();
        if (m_mode == WifiAccessPoint && ok)
            rememberAccessPoint(true);
        // A card that answers but refuses the read would otherwise leave the fields looking like its
        // settings.
        if (!ok && screen.isReplyReceived())
            showFailure(commandResultText(false, screen));
    }
    if (!screen.isReplyReceived()) {
        m_ui->btn_setup->setEnabled(false);
        showFailure(str::tr("Must connected to LED Screen first."));
    }
    if (!screen.hasWifi() && !screen.isRkSeries()) {
        m_ui->btn_setup->setEnabled(false);
        showFailure(str::tr("Only WiFi controller card can use this function."));
    }
    fillFields();

    if (screen.getWifiVersion() >= FirstStationVersion) {
        m_ui->rb_remote->hide();
        setMode(m_mode == WifiRemote ? WifiStation : m_mode);
        return;
    }
    for (QWidget* radio : QWidgetList{m_ui->rb_ap, m_ui->rb_lan, m_ui->rb_remote})
        radio->hide();
    if (m_mode != WifiAccessPoint) {
        m_ui->btn_setup->setEnabled(false);
        showFailure(str::tr("This function can only be used when controller is under the AP mode."));
    }
    setMode(WifiAccessPoint);
}

void DlgWifi::fillFields()
{
    const LedScreen& screen = *m_screen;
    m_ui->edt_ap_name->setText(screen.getWifiApSsid());
    m_ui->edt_ap_pwd->setText(screen.getWifiApPassword());
    m_ui->edt_lan_ssid->setText(screen.getWifiRouterSsid());
    m_ui->edt_lan_pwd->setText(screen.getWifiRouterPassword());
    m_ui->chk_autoip->setChecked(screen.getWifiDhcp() != 0);
    m_ui->edit_ip->setText(screen.getWifiLocalIp());
    m_ui->edit_submask->setText(screen.getWifiSubMask());
    m_ui->edit_gateway->setText(screen.getWifiGateway());
    m_ui->lb_state->setText(screen.getWifiStatusText());
}

void DlgWifi::setMode(int mode)
{
    m_mode = mode;
    const bool accessPoint = mode == WifiAccessPoint;
    const bool station = mode == WifiStation;
    // A card in the remote mode is shown, and set up, as a station.
    (accessPoint ? m_ui->rb_ap : m_ui->rb_lan)->setChecked(true);
    for (QWidget* field : QWidgetList{m_ui->lb_ap_name, m_ui->edt_ap_name, m_ui->lb_ap_pwd, m_ui->edt_ap_pwd,
                                      m_ui->chk_save, m_ui->btn_look})
        field->setVisible(accessPoint);
    // The address rows show whether or not "Auto IP" is ticked, so that the fixed ones can be prepared.
    for (QWidget* field :
         QWidgetList{m_ui->lb_lan_ssid, m_ui->edt_lan_ssid, m_ui->lb_lan_pwd, m_ui->edt_lan_pwd, m_ui->lb_st,
                     m_ui->lb_state, m_ui->btn_refresh, m_ui->chk_autoip, m_ui->lb_ip, m_ui->edit_ip,
                     m_ui->lb_submask, m_ui->edit_submask, m_ui->lb_gateway, m_ui->edit_gateway})
        field->setVisible(station);
    for (QWidget* remote :
         QWidgetList{m_ui->lb_wan_server, m_ui->cmb_wan_server, m_ui->lb_did, m_ui->lb_sn, m_ui->btn_copy})
        remote->hide();

    QMargins margins = m_ui->fl->contentsMargins();
    if (m_firstTopMargin < 0)
        m_firstTopMargin = margins.top();
    // The access point has fewer rows; this keeps them off the radio buttons.
    margins.setTop(accessPoint ? m_firstTopMargin + 2 * m_ui->fl->verticalSpacing() : m_firstTopMargin);
    m_ui->fl->setContentsMargins(margins);
}

void DlgWifi::showFailure(const QString& text)
{
    showResultText(false, m_ui->lb_tip, text.toHtmlEscaped());
}

void DlgWifi::on_rb_ap_clicked()
{
    setMode(WifiAccessPoint);
}

void DlgWifi::on_rb_lan_clicked()
{
    setMode(WifiStation);
}

void DlgWifi::on_rb_remote_clicked()
{
    // The remote mode is not offered: its button stays hidden.
}

void DlgWifi::on_btn_setup_clicked()
{
    if (!m_screen) {
        accept();
        return;
    }
    if (!(m_mode == WifiAccessPoint ? takeAccessPoint() : takeStation()))
        return;
    m_screen->setWifiMode(m_mode);
    sendWifi();
}

bool DlgWifi::takeAccessPoint()
{
    const QString password = m_ui->edt_ap_pwd->text();
    if (!password.isEmpty()
        && (password.size() != ApPasswordLength || password.toUtf8().size() != ApPasswordLength)) {
        showFailure(str::tr("Password must be 8 characters."));
        return false;
    }
    if (isTooSimple(password)) {
        showFailure(str::tr("New password is too simple(Don't use numbers only or letters only)"));
        return false;
    }
    m_screen->setWifiApSsid(m_ui->edt_ap_name->text());
    m_screen->setWifiApPassword(password);
    return true;
}

bool DlgWifi::takeStation()
{
    const bool automatic = m_ui->chk_autoip->isChecked();
    QStringList addresses;
    if (!automatic) {
        const struct
        {
            const QLineEdit* field;
            const char* error;
        } fields[] = {{m_ui->edit_ip, "IP Error!"},
                      {m_ui->edit_submask, "Mask Error!"},
                      {m_ui->edit_gateway, "Gateway Error!"}};
        for (const auto& row : fields) {
            // Read as decimal, so that "010" is ten; the card is sent the plain form.
            const std::optional<quint32> address = parseIpv4(row.field->text());
            if (!address) {
                messageBox(false, this, str::tr("Setup"), row.error);
                return false;
            }
            addresses += ipv4Text(*address);
        }
    }
    m_screen->setWifiDhcp(automatic ? 1 : 0);
    m_screen->setWifiRouterSsid(m_ui->edt_lan_ssid->text());
    m_screen->setWifiRouterPassword(m_ui->edt_lan_pwd->text());
    if (!automatic) {
        m_screen->setWifiLocalIp(addresses[0]);
        m_screen->setWifiSubMask(addresses[1]);
        m_screen->setWifiGateway(addresses[2]);
    }
    return true;
}

void DlgWifi::sendWifi()
{
    const bool ok = m_screen->cmdSetWifi();
    if (ok && m_mode == WifiAccessPoint)
        rememberAccessPoint(false);
    showResultText(ok, m_ui->lb_tip, commandResultText(ok, *m_screen).toHtmlEscaped());
}

void DlgWifi::rememberAccessPoint(bool keepUnchanged)
{
    m_wifiInfo.remember(m_screen->getCardId(), m_screen->getWifiApSsid(), m_screen->getWifiApPassword(),
                        wallClockSeconds(), keepUnchanged);
}

void DlgWifi::on_edt_ap_name_textChanged(const QString& text)
{
    // The module takes the name in 23 bytes of UTF-8.
    QString name = text;
    while (name.toUtf8().size() > MaxApNameBytes) {
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    if (name.size() != text.size())
        m_ui->edt_ap_name->setText(name);
}

void DlgWifi::on_cmb_encoding_currentIndexChanged(int index)
{
    m_encoding = index;
}

void DlgWifi::on_edt_lan_ssid_textChanged(const QString&)
{
    // Any router name is sent as typed.
}

void DlgWifi::on_lb_sn_linkActivated(const QString&)
{
    // The device id belongs to the remote mode, which is not offered.
}

void DlgWifi::on_btn_copy_clicked()
{
    // As above.
}

void DlgWifi::on_btn_refresh_clicked()
{
    m_ui->lb_state->setText("...");
    QCoreApplication::processEvents();
    m_screen->cmdReadWifi();
    m_ui->lb_state->setText(m_screen->getWifiStatusText());
}

void DlgWifi::on_btn_look_clicked()
{
    DlgWifiInfo list(orderedKeys(), wifiInfo(), this);
    execWithOverlay(&list);
}

void DlgWifi::on_chk_save_clicked(bool checked)
{
    setRemember(checked);
}

bool DlgWifi::saveWifiInfo()
{
    const WriteResult written = m_wifiInfo.save(WifiInfoList::defaultPath());
    if (!written)
        messageBox(false, this, str::tr("Warning"),
                   str::tr("The remembered passwords could not be saved: %1").arg(written.errorText));
    return bool(written);
}

void DlgWifi::done(int result)
{
    if (m_ui->chk_save->isChecked())
        saveWifiInfo();
    QDialog::done(result);
}

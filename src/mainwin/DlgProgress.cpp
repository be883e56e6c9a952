#include "mainwin/DlgProgress.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/SystemUtils.h"
#include "app/Version.h"
#include "app/WndHelper.h"
#include "hwsetup/DlgPassword.h"
#include "hwsetup/wifi/DlgWifi.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"
#include "ui_DlgProgress.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Overlay.h"
#include "widgets/UiHelpers.h"

#include <QDateTime>

namespace {

constexpr int StartDelayMs = 500;

QString wifiAdvice()
{
    const QString link = QStringLiteral("<a href='#wifi_setup'>%1</a>").arg(str::tr("WLAN settings"));
    return str::
        tr("\nPlease select a network which name begin with \"QZ-WIFI_xx\" in the %1 (Default password:%2).")
            .arg(link, getDefaultWifiPassword().toHtmlEscaped());
}

} // namespace

DlgProgress::DlgProgress(LedScreen& screen, ProgressMode mode, QWidget* parent, bool autoClose,
                         SendParam param)
    : QDialog(parent, Qt::Tool)
    , m_ui(std::make_unique<Ui::DlgProgress>())
    , m_screen(screen)
    , m_param(std::move(param))
    , m_mode(mode)
    , m_autoClose(autoClose)
{
    m_ui->setupUi(this);
    m_ui->btn_ok->setText(str::tr("OK"));
    m_ui->btn_cancel->setText(str::tr("Cancel"));
    DlgProgress::setButtons(false, false, true);
    if (isMobileOs())
        fitPhone();
    else if (isMobile())
        resize(getMobileWidth() - getLineHeight(), height());

    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &DlgProgress::at_timeout);
    m_startTimer.start(StartDelayMs);
}

DlgProgress::~DlgProgress() = default;

void DlgProgress::fitPhone()
{
    const QSize screen = getAvailableSize();
    const int line = getLineHeight();
    setFixedWidth(screen.width() * 8 / 10);
    setMinimumHeight(5 * line);
    move((screen.width() - frameSize().width()) / 2, screen.height() / 4);
    m_ui->btn_ok->setMinimumWidth(3 * line);
    m_ui->btn_cancel->setMinimumWidth(3 * line);
    m_ui->vl->setContentsMargins(line / 2, line / 2, line / 2, line / 2);
    m_ui->vl->setSpacing(line / 2);
}

QString DlgProgress::readBackPath()
{
    return getProjDir() + (isMobileOs() ? "temp.vexaprj" : "read.vexaprj");
}

void DlgProgress::at_timeout()
{
    m_running = true;
    m_succeeded = runOperation();
    m_running = false;

    // A cancel that came once the card had taken the data, or the export was on the disk, changed nothing:
    // the dialog stays with the result, or the user would have to guess what the sign or the disk holds. So
    // does a result that offers nothing but OK: it has more to say than that it succeeded.
    if (m_cancelled && m_succeeded)
        logText(LogInfo, "the cancel came too late: the operation had finished.");
    if (m_cancelled && !m_succeeded)
        reject();
    else if (m_mode == MODE_SEND && m_succeeded && m_autoClose && !m_cancelled && m_cancellable)
        accept();
    else if (m_ui->btn_ok->isVisible())
        m_ui->btn_ok->setFocus();
}

bool DlgProgress::runOperation()
{
    bool result = false;
    switch (m_mode) {
    case MODE_SEND:
        m_param.folder = getTempDir();
        m_param.lastWifiTip = getLastWifiTip();
        m_param.softwareVersion = VersionNumber;
        result = send("led.dat");
        if (result && m_autoClose)
            logText(LogInfo, "m_bAutoClose = true");
        logFormat(LogInfo, "send:ret=%d", result);
        break;
    case MODE_SEARCH:
        result = m_screen.searchPanel(this);
        logFormat(LogInfo, "search:ret=%d,%s", result, qUtf8Printable(m_screen.getSearchResultText(result)));
        break;
    case MODE_WRITE_USB:
        result = send("LED.QZU");
        logFormat(LogInfo, "write usb:ret=%d", result);
        break;
    case MODE_READ_BACK:
        result = m_screen.readBackProject(this, readBackPath());
        logFormat(LogInfo, "read back:ret=%d", result);
        break;
    }
    return result;
}

bool DlgProgress::send(const QString& fileName)
{
    m_param.receiver = this;
    m_param.fileName = fileName;
    m_param.hostMark = isLibLangZhChs();
    if (m_param.hostMark) {
        m_param.hostText = systemCodecName();
        m_param.macText = macAddress();
    }
    return m_screen.sendProgram(m_param);
}

void DlgProgress::done(int result)
{
    m_startTimer.stop();
    if (m_running) {
        // Past the point of no return the operation is not told: it finishes, and says so.
        if (m_cancellable) {
            m_cancelled = true;
            m_ui->btn_cancel->setEnabled(false);
        }
    } else {
        QDialog::done(result);
    }
}

bool DlgProgress::letEventsIn(bool pump)
{
    // A window does not grow by itself for a label that wraps.
    resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
    if (pump)
        QCoreApplication::processEvents();
    return !m_cancelled;
}

void DlgProgress::setRange(int max, const QString& text)
{
    m_ui->prog->setMaximum(max);
    setPos(0, text, true);
}

bool DlgProgress::setPos(int pos, const QString& text, bool pump)
{
    m_ui->prog->setValue(pos);
    if (!text.isNull()) {
        m_ui->lb_msg->setTextFormat(Qt::PlainText);
        m_ui->lb_msg->setText(text);
    }
    return letEventsIn(pump);
}

bool DlgProgress::showMessage(const QString& text, bool ok, bool pump)
{
    QString html = text.toHtmlEscaped();
    if (isMobile() && !ok && m_mode == MODE_SEARCH)
        html += wifiAdvice();
    m_ui->lb_msg->setTextFormat(Qt::RichText);
    showResultText(ok, m_ui->lb_msg, html.replace('\n', "<br>"));
    return letEventsIn(pump);
}

bool DlgProgress::ask(const QString& title, const QString& text, bool wifiHint, bool pump)
{
    if (m_cancelled)
        return false;
    const bool yes = questionBox(this, title, text) == QMessageBox::Yes;
    if (wifiHint) {
        setLastWifiTip(QDateTime::currentMSecsSinceEpoch());
        if (yes)
            runWifiSetup();
    }
    letEventsIn(pump);
    return yes;
}

QString DlgProgress::askPassword(bool pump, const QString& prompt)
{
    if (m_cancelled)
        return {};
    DlgPassword dialog(this, prompt);
    execWithOverlay(&dialog);
    letEventsIn(pump);
    return dialog.getPassword();
}

void DlgProgress::setButtons(bool, bool ok, bool cancel)
{
    m_cancellable = cancel;
    m_ui->btn_help->hide();
    m_ui->btn_ok->setVisible(ok);
    m_ui->btn_cancel->setVisible(cancel);
}

void DlgProgress::on_btn_help_clicked()
{
    accept();
}

void DlgProgress::runWifiSetup()
{
    DlgWifi dialog(&m_screen, parentWidget());
    dialog.exec();
}

void DlgProgress::on_btn_ok_clicked()
{
    if (m_mode == MODE_SEND && !m_succeeded && m_screen.getErrorCode() == ERROR_WIFI_PWD_TOO_SIMPLE)
        runWifiSetup();
    if (isMobile() && m_mode == MODE_SEARCH && !m_succeeded)
        openWlanSettings(this);
    accept();
}

void DlgProgress::on_btn_cancel_clicked()
{
    logText(LogInfo, "cancel button clicked.");
    reject();
}

void DlgProgress::on_lb_msg_linkActivated(const QString& link)
{
    if (isWifiSetupLink(link))
        accept();
}

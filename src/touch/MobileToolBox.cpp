#include "touch/MobileToolBox.h"

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/SetupAccess.h"
#include "app/Str.h"
#include "app/SystemUtils.h"
#include "app/WndHelper.h"
#include "app/dialogs/DlgAbout.h"
#include "app/dialogs/DlgBugReport.h"
#include "app/dialogs/DlgOptions.h"
#include "hwsetup/DlgPassword.h"
#include "hwsetup/device/DlgDeviceLock.h"
#include "hwsetup/panel/MobilePanelSetup.h"
#include "hwsetup/panel/MobileRmPanelSetup.h"
#include "hwsetup/recvcard/MobileRkPanelSetup.h"
#include "hwsetup/schedule/DlgBright.h"
#include "hwsetup/schedule/DlgSleep.h"
#include "hwsetup/wifi/DlgWifi.h"
#include "link/wire/Protocol.h"
#include "mainwin/DlgProgress.h"
#include "screen/LedScreen.h"
#include "touch/MobileFontDown.h"
#include "ui_MobileToolBox.h"
#include "widgets/CommandResult.h"
#include "widgets/LedHelperUi.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Overlay.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QCursor>
#include <QMenu>

namespace {

/// A card that sets this bit of its device information keeps no program that could be read back.
constexpr int NoReadBackFlag = 0x10;

/// The card gets this long to find its receiving cards after the probe.
constexpr int RecvCardProbeMs = 1000;

/// Leaves the card's hardware set-up mode, however the set-up ends, once it was entered.
class HwSetupMode
{
public:
    explicit HwSetupMode(LedScreen& screen)
        : m_screen(screen)
    {
    }
    ~HwSetupMode()
    {
        if (m_entered)
            m_screen.cmdExitHwSetup();
    }
    Q_DISABLE_COPY_MOVE(HwSetupMode)

    void enter()
    {
        m_entered = m_screen.cmdEnterHwSetup();
        if (!m_entered)
            return;
        if (m_screen.cmdDetectRecvCard(false))
            sleepMs(RecvCardProbeMs);
    }

    /// For a dialog that leaves the mode itself when it closes and the card still answers.
    void handOver() { m_handedOver = m_entered; }
    void afterHandOver()
    {
        // The dialog did not get through to the card: the mode may still be on.
        m_entered = m_handedOver && !m_screen.isReplyReceived();
    }

private:
    LedScreen& m_screen;
    bool m_entered = false;
    bool m_handedOver = false;
};

} // namespace

MobileToolBox::MobileToolBox(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileToolBox>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resizeForMobile(this);

    m_topBar = new TopBar(true, str::tr("Tool Box"), this);
    m_ui->h_top->addWidget(m_topBar);
    // The menu opens once the tap on the title bar is over.
    connect(m_topBar, &TopBar::moreClicked, this, &MobileToolBox::at_top_more_clicked, Qt::QueuedConnection);

    const int width = getMobileWidth();
    m_ui->grid->setSpacing(getMobileHeight() / 10);
    const QList<QAbstractButton*> buttons{m_ui->btn_bright, m_ui->btn_setup, m_ui->btn_sleep,
                                          m_ui->btn_wifi,   m_ui->btn_font,  m_ui->btn_clear,
                                          m_ui->btn_time,   m_ui->btn_report};
    const int iconEdge = getBigIconSize() * 3 / 4;
    uniformButtonSize(buttons, width / 2 - width / 10, 0, iconEdge);

    const QStringList icons{"light", "setup", "sleep", "wifi", "font", "clear", "clock", "report"};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIcon(uiIcon(icons[i]));
        buttons[i]->setIconSize(QSize(iconEdge, iconEdge));
    }
    m_ui->btn_bright->setText(str::tr("Brightness"));
    m_ui->btn_setup->setText(str::tr("Screen Setup"));
    m_ui->btn_sleep->setText(str::tr("Turn On/Off"));
    m_ui->btn_font->setText(str::tr("Font Download"));
    m_ui->btn_time->setText(str::tr("Sync Time"));
    m_ui->btn_report->setText(str::tr("Bug Report"));
}

MobileToolBox::~MobileToolBox() = default;

void MobileToolBox::at_top_more_clicked()
{
    QMenu menu(this);
    connect(menu.addAction(str::tr("About") + "..."), &QAction::triggered, this,
            &MobileToolBox::at_about_clicked);
    connect(menu.addAction(str::tr("Options") + "..."), &QAction::triggered, this,
            &MobileToolBox::at_options_clicked);

    const QVariant info = m_screen.getXData(XDataFlags);
    if (info.isValid()) {
        if ((info.toInt() & NoReadBackFlag) == 0)
            connect(menu.addAction(str::tr("Read back program") + "..."), &QAction::triggered, this,
                    &MobileToolBox::at_read_back_clicked);
        connect(menu.addAction(str::tr("Device Lock")), &QAction::triggered, this,
                &MobileToolBox::at_device_lock_clicked);
    }
    execMenu(menu, QCursor::pos());
}

void MobileToolBox::at_about_clicked()
{
    DlgAbout dialog(this);
    dialog.exec();
}

void MobileToolBox::at_options_clicked()
{
    DlgOptions dialog(this);
    dialog.exec();
    // A changed time-out counts from the next command on.
    m_screen.setTimeout(getTimeout());
}

void MobileToolBox::at_device_lock_clicked()
{
    DlgDeviceLock dialog(m_screen, this);
    execWithOverlay(&dialog);
}

void MobileToolBox::at_read_back_clicked()
{
    const QMessageBox::StandardButton answer = showMessageBox(
        this, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, str::tr("Note"),
        str::tr("Reading back the program will overwrite the current program content, whether to continue?"),
        QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    if (!LedHelper::reachCard(this, m_screen))
        return;
    DlgProgress dialog(m_screen, MODE_READ_BACK, this);
    execWithOverlay(&dialog);
    if (dialog.succeeded())
        m_readBack = true;
}

void MobileToolBox::on_btn_font_clicked()
{
    MobileFontDown dialog(this);
    dialog.exec();
}

void MobileToolBox::on_btn_bright_clicked()
{
    DlgBright dialog(&m_screen, this);
    dialog.exec();
}

void MobileToolBox::on_btn_sleep_clicked()
{
    DlgSleep dialog(&m_screen, this);
    dialog.exec();
}

void MobileToolBox::on_btn_wifi_clicked()
{
    DlgWifi dialog(&m_screen, this);
    dialog.exec();
}

void MobileToolBox::on_btn_report_clicked()
{
    DlgBugReport dialog(this);
    dialog.exec();
}

void MobileToolBox::on_btn_clear_clicked()
{
    if (questionBox(this, str::tr("Note"), str::tr("Clear Panel") + "?") != QMessageBox::Yes)
        return;
    showCommandResult(m_screen.cmdClearPanel(), m_screen, this);
}

void MobileToolBox::on_btn_time_clicked()
{
    showCommandResult(m_screen.cmdUpdateParam(TimeGroup), m_screen, this);
}

void MobileToolBox::on_btn_setup_clicked()
{
    HwSetupMode setupMode(m_screen);
    const bool rk = m_screen.isRkSeries();
    if (rk && m_screen.isReplyReceived())
        setupMode.enter();

    DlgPassword prompt(this);
    if (execWithOverlay(&prompt) != QDialog::Accepted)
        return;
    const SetupAccess level = checkSetupPassword(prompt.getPassword());
    if (level != SetupAccess::PanelSetup && level != SetupAccess::PanelSetupExtended)
        return;

    const bool extended = level == SetupAccess::PanelSetupExtended;
    if (m_screen.getCardType().isRzSeries() || m_screen.isRnySeries()) {
        MobileRmPanelSetup dialog(extended, m_screen, this);
        dialog.exec();
    } else if (rk) {
        setupMode.handOver();
        {
            // It leaves the set-up mode itself when it closes.
            MobileRkPanelSetup dialog(m_screen, this);
            dialog.exec();
        }
        setupMode.afterHandOver();
    } else {
        MobilePanelSetup dialog(extended, m_screen, this);
        dialog.exec();
    }
}

#include "hwsetup/schedule/DlgAutoSyncTime.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "ui_DlgAutoSyncTime.h"
#include "widgets/DialogButtons.h"

namespace {

const QString BroadcastAddress = QStringLiteral("255.255.255.255");

} // namespace

DlgAutoSyncTime::DlgAutoSyncTime(const QString& address, const QTime& time, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgAutoSyncTime>())
    , m_address(address)
{
    m_ui->setupUi(this);
    m_ui->chk_auto->setText(str::tr("Automatic sync time"));
    m_ui->chk_broadcast->setText(str::tr("Broadcast"));
    m_ui->lb_interval->setText(str::tr("Time interval") + ':');
    m_ui->lb_hour->setText(str::tr("Day"));
    m_ui->lb_time->setText(str::tr("Time") + ':');
    setUpOkCancel(m_ui->btn_ok, m_ui->btn_cancel);
    // The interval's unit and the time's label would read as one.
    m_ui->horizontalLayout->insertSpacing(m_ui->horizontalLayout->indexOf(m_ui->lb_time), getLineHeight());

    const bool automatic = isAutoSyncTime();
    m_ui->chk_auto->setChecked(automatic);
    m_ui->chk_broadcast->setChecked(isSyncTimeBroadcast());
    showTarget(isSyncTimeBroadcast());
    // An interval never set reads 0, and shows as the least one.
    m_ui->sb_time->setValue(getSyncInterval());
    m_ui->time->setTime(time);

    if (!isMobile()) {
        setWindowTitle(str::tr("Automatic sync time"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }
    on_chk_auto_clicked(automatic);
}

DlgAutoSyncTime::~DlgAutoSyncTime() = default;

void DlgAutoSyncTime::showTarget(bool broadcast)
{
    m_ui->lb_ip->setText(broadcast ? BroadcastAddress : m_address);
}

void DlgAutoSyncTime::on_btn_ok_clicked()
{
    m_choice = {m_ui->chk_auto->isChecked(), m_ui->chk_broadcast->isChecked(), m_ui->sb_time->value(),
                m_ui->time->time()};
    accept();
}

void DlgAutoSyncTime::on_btn_cancel_clicked()
{
    reject();
}

void DlgAutoSyncTime::on_chk_broadcast_clicked(bool checked)
{
    showTarget(checked);
}

void DlgAutoSyncTime::on_chk_auto_clicked(bool checked)
{
    for (QWidget* option : QWidgetList{m_ui->sb_time, m_ui->chk_broadcast, m_ui->time})
        option->setEnabled(checked);
}

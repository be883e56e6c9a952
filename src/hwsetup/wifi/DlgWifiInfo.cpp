#include "hwsetup/wifi/DlgWifiInfo.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "hwsetup/wifi/DlgWifi.h"
#include "ui_DlgWifiInfo.h"

#include <QLabel>

DlgWifiInfo::DlgWifiInfo(const QStringList& ids, const QMap<QString, WifiInfo>& infos, DlgWifi* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgWifiInfo>())
    , m_owner(parent)
{
    m_ui->setupUi(this);
    if (isMobile()) {
        resize(getMobileWidth() * 4 / 5, getMobileHeight() / 2);
    } else {
        setWindowTitle(str::tr("Password"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }
    m_ui->lb_pwd->setText(str::tr("Password"));
    m_ui->lb_name->setText(str::tr("Name"));
    m_ui->btn_close->setText(str::tr("Close"));
    m_ui->btn_clear->setText(str::tr("Clear"));

    for (const QString& id : ids) {
        const WifiInfo info = infos.value(id);
        auto* name = new QLabel(info.name, this);
        auto* password = new QLabel(info.pwd, this);
        for (QLabel* label : {name, password}) {
            // Names come from cards and users: never rich text.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignCenter);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        m_ui->fl->addRow(name, password);
    }
}

DlgWifiInfo::~DlgWifiInfo() = default;

void DlgWifiInfo::on_btn_close_clicked()
{
    accept();
}

void DlgWifiInfo::on_btn_clear_clicked()
{
    m_owner->clearWifiInfo();
    m_owner->saveWifiInfo();
    accept();
}

#include "app/dialogs/DlgAbout.h"

#include "app/AppPaths.h"
#include "app/BuildSwitches.h"
#include "app/FileUtils.h"
#include "app/Str.h"
#include "app/Version.h"
#include "app/WndHelper.h"
#include "app/dialogs/Updater.h"
#include "ui_DlgAbout.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

namespace {
constexpr qint64 WorthClearingBytes = 1024 * 1024;
}

DlgAbout::DlgAbout(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgAbout>())
{
    m_ui->setupUi(this);
    resizeForMobile(this);
    setDialogTitle(this, m_ui->h_top, isMobile() ? str::tr("Options") : str::tr("About"));
    m_ui->v_body->setSpacing(getLineHeight());

    const int qrEdge = getMobileWidth() * 6 / 10;
    m_ui->lb_qr->setFixedSize(qrEdge, qrEdge);
    m_ui->lb_qr->setPixmap(QPixmap(":/image/help/qr.png"));
    m_ui->lb_title->setText(QString("%1 %2").arg(ProductName, VersionText));
    m_ui->lb_title->setStyleSheet("font-weight: bold; font-size: " + getBigFontText());
    m_ui->lb_text->setText(str::tr("Scan QR Code to share soft."));
    m_ui->btn_update->setText(str::tr("Get New Version"));
    showTempSize();
    resize(size().expandedTo(sizeHint()));
}

DlgAbout::~DlgAbout() = default;

void DlgAbout::on_btn_update_clicked()
{
    runUpdateCheck(true);
    m_ui->btn_update->setEnabled(false);
}

void DlgAbout::on_lb_temp_linkActivated(const QString& link)
{
    if (link == "#clear") {
        clearTempDir();
        showTempSize();
    }
}

void DlgAbout::showTempSize()
{
    const qint64 bytes = folderSize(getTempDir());
    QString text = str::tr("Temporary file %1").arg(sizeText(bytes));
    if (bytes > WorthClearingBytes)
        text += QString("<a href='#clear'>%1</a>").arg(str::tr("Clear"));
    m_ui->lb_temp->setText(text);
}

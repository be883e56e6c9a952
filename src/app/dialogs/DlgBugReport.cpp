#include "app/dialogs/DlgBugReport.h"

#include "app/AppPaths.h"
#include "app/Str.h"
#include "app/Version.h"
#include "app/WebService.h"
#include "app/WndHelper.h"
#include "ui_DlgBugReport.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QUrl>

namespace {

constexpr int TimeoutMs = 10000;

QString reportUrl(const QString& mail, const QString& body)
{
    const auto encoded = [](const QString& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    return webServiceUrl(QString("bugreport.aspx?mail=%1&body=%2&soft=%3")
                             .arg(encoded(mail), encoded(body), QString(ProductName) + VersionText));
}

} // namespace

DlgBugReport::DlgBugReport(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgBugReport>())
{
    m_ui->setupUi(this);
    resizeForMobile(this);
    setDialogTitle(this, m_ui->h_top, str::tr("Bug Report"));

    const int margin = getLineHeight() / 2;
    m_ui->v_body->setContentsMargins(margin, margin, margin, margin);
    m_ui->v_body->setSpacing(margin / 2);
    m_ui->lb_body->setText(str::tr("Enter your comments & suggestions here, help us improve products."));
    m_ui->lb_contact->setText(str::tr("Your e-mail address:"));
    m_ui->btn_ok->setText(str::tr("OK"));
    m_ui->btn_ok->setIcon(uiIcon("ok"));

    connect(&m_request, &HttpGet::downloadEnd, this, &DlgBugReport::at_downloadEnd);
}

DlgBugReport::~DlgBugReport() = default;

void DlgBugReport::on_btn_ok_clicked()
{
    const QString url = reportUrl(m_ui->edt_contact->text(), m_ui->txt_body->toPlainText());
    m_ui->lb_err->setText("...");
    m_ui->btn_ok->setEnabled(false);
    if (m_request.isRunning()) {
        // The comment was edited while the report was on its way: the edited one is sent in its place,
        // and the end of the first is no result to show.
        const QSignalBlocker quiet(m_request);
        m_request.stop();
    }
    if (!m_request.start(url, getTempDir() + "report.ret", TimeoutMs))
        at_downloadEnd(false);
}

void DlgBugReport::on_txt_body_textChanged()
{
    updateOkButton();
}

void DlgBugReport::updateOkButton()
{
    m_ui->btn_ok->setEnabled(!m_ui->txt_body->document()->isEmpty());
}

void DlgBugReport::at_downloadEnd(bool succeed)
{
    if (succeed) {
        accept();
        return;
    }

    // Qt's error text quotes the whole address, and with it the comment, which would fill the dialog.
    static const QRegularExpression query("\\?mail=.*&soft=\\S*",
                                          QRegularExpression::DotMatchesEverythingOption);
    showResultText(false, m_ui->lb_err, m_request.getErrorString().remove(query).toHtmlEscaped());
    updateOkButton();
}

#include "app/dialogs/Updater.h"

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/SystemUtils.h"
#include "app/Version.h"
#include "app/WebService.h"
#include "model/Xml.h"
#include "platform/UrlOpener.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkRequest>
#include <QPointer>

#include <utility>

namespace {

constexpr int TimeoutMs = 10000;

QPointer<Updater> registeredUpdater;

bool isCheckDue()
{
    if (getCheckSpan() == CheckNever)
        return false;
    // A day that cannot be read counts as today, until a check by hand writes a good one.
    const QDate last = getLastCheck();
    const qint64 days = last.isValid() ? last.daysTo(QDate::currentDate()) : 0;
    return days >= getCheckPeriodDays();
}

int showUpdateBox(QMessageBox::Icon icon, QMessageBox::StandardButtons buttons, const QString& text)
{
    return showMessageBox(QApplication::activeWindow(), icon, buttons, str::tr("Update"), text);
}

void offerUpdate(const QDomElement& info)
{
    const QString language = getLangSuffix();
    const QDomElement addresses = info.firstChildElement("url");
    const QString ownAddress = xmlReadText(addresses, language).trimmed();
    const QString address = ownAddress.isEmpty() ? addresses.text().trimmed() : ownAddress;
    if (!isWebAddress(QUrl(address))) {
        logFormatStr(LogWarning, "update url bad: %s", address);
        return;
    }

    const QString detail = xmlReadText(info.firstChildElement("detail"), language).replace("\\n", "\n");
    if (detail.trimmed().isEmpty()) {
        logFormatStr(LogWarning, "update detail missing: %s", language);
        return;
    }

    if (showUpdateBox(QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, detail) == QMessageBox::Yes)
        openUrl(QUrl(address),
                [address](const QString&) { logFormatStr(LogError, "open url failed:%s", address); });
}

} // namespace

Updater::Updater(QObject* parent)
    : QObject(parent)
    , m_transfer(this)
{
    connect(&m_transfer, &HttpTransfer::dataReceived, this,
            [this](const QByteArray& data) { m_received += data; });
    connect(&m_transfer, &HttpTransfer::finished, this, &Updater::at_finished);
}

bool Updater::checkUpdate(bool manual)
{
    if (isRunning() || (!manual && !isCheckDue()))
        return false;

    setLastCheck(QDate::currentDate());
    m_manual = manual;

    const QString address = downloadAreaUrl(QString("update/%1_%2.xml").arg(ProductName, getOsType()));
    QNetworkRequest request{QUrl(address)};
    if (!request.url().isValid()) {
        logText(LogWarning, "URL is not valid: " + address);
        return false;
    }
    request.setRawHeader("User-Agent", userAgent());
    m_transfer.start(request, TimeoutMs);
    return true;
}

void Updater::at_finished(HttpTransfer::Outcome outcome, const QString& errorText)
{
    const QByteArray received = std::exchange(m_received, {});
    if (outcome == HttpTransfer::Outcome::TimedOut)
        logText(LogWarning, "update time out.");
    else if (outcome == HttpTransfer::Outcome::Failed)
        logFormatStr(LogWarning, "at_net_error %s", errorText);
    else
        handleUpdateInfo(received.left(static_cast<int>(qstrlen(received.constData()))));
}

void Updater::handleUpdateInfo(const QByteArray& xml) const
{
    QDomDocument document;
    if (!xmlLoadData(document, xml, "update"))
        return;

    const QDomElement info = document.documentElement();
    if (xmlReadInt(info, "version") > VersionNumber)
        offerUpdate(info);
    else if (m_manual)
        showUpdateBox(QMessageBox::Information, QMessageBox::Ok, str::tr("Current version is the latest."));
}

void setUpdater(Updater* updater)
{
    registeredUpdater = updater;
}

bool runUpdateCheck(bool manual)
{
    return registeredUpdater && registeredUpdater->checkUpdate(manual);
}

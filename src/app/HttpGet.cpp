#include "app/HttpGet.h"

#include "app/FileUtils.h"

#include <QNetworkRequest>

namespace {

constexpr int ShortestTimeoutMs = 100;
constexpr char WriteErrorText[] = "error on write file.";

} // namespace

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
    , m_transfer(this)
{
    connect(&m_transfer, &HttpTransfer::dataReceived, this, &HttpGet::at_dataReceived);
    connect(&m_transfer, &HttpTransfer::progress, this, &HttpGet::at_net_downloadProgress);
    connect(&m_transfer, &HttpTransfer::finished, this, &HttpGet::at_finished);
}

bool HttpGet::start(const QString& url, const QString& fileName, int timeoutMs)
{
    if (isRunning())
        return false;

    const QUrl address(url);
    if (!address.isValid())
        return refuse("URL is not valid: " + url);
    if (fileName.isEmpty())
        return refuse("filename is empty.");

    // Unbuffered, so that a full disk shows at the write and not only when the file is closed.
    m_file.setFileName(fileName + ".tmp");
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return refuse(tr("Open file failed.") + m_file.errorString());

    m_target = fileName;
    m_errorText.clear();
    m_percent = 0;
    m_transfer.start(QNetworkRequest(address), timeoutMs == 0 ? 0 : qMax(timeoutMs, ShortestTimeoutMs));
    return true;
}

void HttpGet::stop()
{
    if (isRunning())
        fail({});
}

bool HttpGet::refuse(const QString& errorText)
{
    m_errorText = errorText;
    return false;
}

void HttpGet::fail(const QString& errorText)
{
    m_transfer.abort();
    m_file.close();
    m_errorText = errorText;
    emit downloadEnd(false);
}

void HttpGet::at_dataReceived(const QByteArray& data)
{
    if (m_file.write(data) != data.size())
        fail(WriteErrorText);
}

void HttpGet::at_net_downloadProgress(qint64 received, qint64 total)
{
    const int percent = total > 0 ? static_cast<int>(received * 100 / total) : -1;
    if (percent != m_percent) {
        m_percent = percent;
        emit percentChanged(percent);
    }
}

void HttpGet::at_finished(HttpTransfer::Outcome outcome, const QString& errorText)
{
    m_file.close();
    if (outcome == HttpTransfer::Outcome::TimedOut)
        fail(tr("timed out."));
    else if (outcome == HttpTransfer::Outcome::Failed)
        fail(errorText);
    else if (!replaceFile(m_file.fileName(), m_target))
        fail(WriteErrorText);
    else
        emit downloadEnd(true);
}

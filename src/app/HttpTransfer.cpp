#include "app/HttpTransfer.h"

#include "app/WebService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <utility>

HttpTransfer::HttpTransfer(QObject* parent)
    : QObject(parent)
    , m_timer(this)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpTransfer::at_timeout);
}

HttpTransfer::~HttpTransfer()
{
    abort();
}

void HttpTransfer::start(QNetworkRequest request, int timeoutMs)
{
    abort();
    m_running = true;

    if (!isWebAddress(request.url())) {
        // There is no reply to wait for: the timer reports that, once the caller has returned.
        m_timer.start(0);
        return;
    }

    // Most runs of the program never need a manager, and making one is slow.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpTransfer::at_net_readyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpTransfer::at_net_finished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (isSuccessfulResponse())
            emit progress(received, total);
    });
    if (timeoutMs > 0)
        m_timer.start(timeoutMs);
}

void HttpTransfer::abort()
{
    m_running = false;
    m_timer.stop();
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool HttpTransfer::isSuccessfulResponse() const
{
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
}

void HttpTransfer::finish(Outcome outcome, const QString& errorText)
{
    abort();
    emit finished(outcome, errorText);
}

void HttpTransfer::at_net_readyRead()
{
    if (m_timer.isActive())
        m_timer.start();

    const QByteArray data = m_reply->readAll();
    if (isSuccessfulResponse())
        emit dataReceived(data);
}

void HttpTransfer::at_net_finished()
{
    if (m_reply->error() != QNetworkReply::NoError) {
        finish(Outcome::Failed, m_reply->errorString());
    } else if (!isSuccessfulResponse()) {
        // A redirect that Qt does not follow is no error to it.
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        finish(Outcome::Failed, tr("The server answered with status %1.").arg(status));
    } else {
        finish(Outcome::Complete);
    }
}

void HttpTransfer::at_timeout()
{
    if (m_reply)
        finish(Outcome::TimedOut);
    else
        finish(Outcome::Failed, tr("No web service is set up."));
}

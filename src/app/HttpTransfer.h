#pragma once

#include <QObject>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

/// One GET request at a time. It follows redirects, passes on only the body of a successful final
/// response, and gives up when no data arrives for a while.
class HttpTransfer : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Complete, Failed, TimedOut };
    Q_ENUM(Outcome)

    explicit HttpTransfer(QObject* parent = nullptr);
    ~HttpTransfer() override;

    /// Ends later with one finished(), also when the address is none that could be asked. A time-out of 0
    /// waits for ever.
    void start(QNetworkRequest request, int timeoutMs);

    /// Drops the request without a signal.
    void abort();

    bool isRunning() const { return m_running; }

signals:
    void dataReceived(const QByteArray& data);
    /// \a total is 0 or less when the server does not tell it.
    void progress(qint64 received, qint64 total);
    /// \a errorText comes with Outcome::Failed, and may quote the server.
    void finished(HttpTransfer::Outcome outcome, const QString& errorText);

private:
    bool isSuccessfulResponse() const;
    void finish(Outcome outcome, const QString& errorText = {});
    void at_net_readyRead();
    void at_net_finished();
    void at_timeout();

    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
    QTimer m_timer;
    bool m_running = false;
};

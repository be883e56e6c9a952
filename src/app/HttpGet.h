#pragma once

#include "app/HttpTransfer.h"

#include <QFile>
#include <QObject>

/// Downloads one address into one file. The bytes go to a ".tmp" file that replaces the target only when
/// it is complete, so a failed download never damages what is there.
class HttpGet : public QObject
{
    Q_OBJECT

public:
    explicit HttpGet(QObject* parent = nullptr);

    /// When this returns true, exactly one downloadEnd() follows; when false, none does. The time-out counts
    /// from the last data received, and 0 means none.
    [[nodiscard]] bool start(const QString& url, const QString& fileName, int timeoutMs);

    /// Ends a running download as failed.
    void stop();

    bool isRunning() const { return m_transfer.isRunning(); }

    /// Why the last start or download failed. May quote the server, so never show it as rich text.
    QString getErrorString() const { return m_errorText; }

signals:
    /// -1 when the length is unknown.
    void percentChanged(int percent);
    void downloadEnd(bool succeed);

private:
    bool refuse(const QString& errorText);
    void fail(const QString& errorText);
    void at_dataReceived(const QByteArray& data);
    void at_net_downloadProgress(qint64 received, qint64 total);
    void at_finished(HttpTransfer::Outcome outcome, const QString& errorText);

    HttpTransfer m_transfer;
    QFile m_file;
    QString m_target;
    QString m_errorText;
    int m_percent = 0;
};

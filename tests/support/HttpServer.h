#pragma once

#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QUrl>
#include <QVector>

#include <functional>

class QTcpSocket;

/// A web server on loopback, driven by the event loop of the test. It answers 404 to every path that it has
/// not been told about. Paths begin with "/" and have no query.
class HttpServer
{
public:
    struct Request
    {
        QUrl url;
        QMap<QByteArray, QByteArray> headers; ///< by their names in lower case
    };

    /// Writes the whole response, status line first, and closes the socket when it is done.
    using Responder = std::function<void(QTcpSocket&)>;

    HttpServer();

    QString url(const QString& path) const;

    /// Makes this server the base address in the settings; needs a Shell.
    void useAsWebService() const;

    void serve(const QString& path, const QByteArray& body, int status = 200);
    void redirect(const QString& path, const QString& target);

    /// Sends the first bytes of a longer body and then nothing more.
    void stall(const QString& path, const QByteArray& start = {});

    void respond(const QString& path, Responder responder);

    const QVector<Request>& requests() const { return m_requests; }

private:
    void readRequest(QTcpSocket& socket);

    QMap<QString, Responder> m_responders;
    QVector<Request> m_requests;
    QTcpServer m_server;
};

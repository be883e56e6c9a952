#include "support/HttpServer.h"

#include "support/Shell.h"

#include <QTcpSocket>

namespace {

QByteArray head(int status, int length, const QByteArray& moreHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(length) + "\r\n" + moreHeaders + "\r\n";
}

HttpServer::Responder answer(int status, const QByteArray& body, const QByteArray& moreHeaders = {})
{
    return [response = head(status, body.size(), moreHeaders) + body](QTcpSocket& socket) {
        socket.write(response);
        socket.disconnectFromHost();
    };
}

} // namespace

HttpServer::HttpServer()
{
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { readRequest(*socket); });
    });
}

QString HttpServer::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort()) + path;
}

void HttpServer::useAsWebService() const
{
    Shell::configure("Web/baseUrl", url("/"));
}

void HttpServer::serve(const QString& path, const QByteArray& body, int status)
{
    respond(path, answer(status, body));
}

void HttpServer::redirect(const QString& path, const QString& target)
{
    respond(path, answer(302, "moved", "Location: " + url(target).toUtf8() + "\r\n"));
}

void HttpServer::stall(const QString& path, const QByteArray& start)
{
    respond(path, [start](QTcpSocket& socket) { socket.write(head(200, start.size() + 1000) + start); });
}

void HttpServer::respond(const QString& path, Responder responder)
{
    m_responders[path] = std::move(responder);
}

void HttpServer::readRequest(QTcpSocket& socket)
{
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;

    Request request{QUrl::fromEncoded(socket.readLine().split(' ').value(1)), {}};
    for (const QByteArray& line : socket.readAll().split('\n')) {
        if (const int colon = line.indexOf(':'); colon > 0)
            request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    m_requests.append(request);
    m_responders.value(request.url.path(), answer(404, "not here"))(socket);
}

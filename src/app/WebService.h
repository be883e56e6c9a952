#pragma once

// The addresses of the web services, below the base address of the settings. While that is empty they
// name no host, and a request for one fails without anything being sent.

#include <QByteArray>
#include <QString>

class QUrl;

QString webServiceUrl(const QString& path);

/// An address in the download area, which serves update information, pictures and fonts.
QString downloadAreaUrl(const QString& path);

/// The "User-Agent" header by which the services know this program.
QByteArray userAgent();

/// Whether this is an http or https address with a host.
bool isWebAddress(const QUrl& url);

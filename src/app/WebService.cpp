#include "app/WebService.h"

#include "app/AppSettings.h"
#include "app/SystemUtils.h"
#include "app/Version.h"

#include <QUrl>

QString webServiceUrl(const QString& path)
{
    const QString base = getWebBaseUrl();
    return base + (base.endsWith('/') ? "" : "/") + path;
}

QString downloadAreaUrl(const QString& path)
{
    return webServiceUrl("dlcfg/" + path);
}

QByteArray userAgent()
{
    return QString("LumetraKve_%1(%2)").arg(VersionText, getOsType()).toUtf8();
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

#include "link/wire/SocketLog.h"

#include "model/LibConfig.h"

#include <QAbstractSocket>

void logSocketFailure(const QAbstractSocket& socket, const QString& format)
{
    libLog(LogError, format.arg(socket.error()).arg(socket.errorString()));
    libLog(LogInfo, QString("socket state:%1").arg(socket.state()));
}

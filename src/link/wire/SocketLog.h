#pragma once

// The log lines that all users of sockets share.

#include <QString>

class QAbstractSocket;

/// Logs \a format, whose last two placeholders take the socket's error number and text, and its state.
void logSocketFailure(const QAbstractSocket& socket, const QString& format);

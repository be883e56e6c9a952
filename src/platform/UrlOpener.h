#pragma once

// Hands a local page, a folder or a web address to the desktop, which opens it in the program that the
// user has for it. Whether that worked is learnt from the opener's exit status: Qt's own call reports
// success as soon as the opener has started, before it has found a program or given up.

#include <QStringList>

#include <functional>

class QUrl;

/// Opens \a url without waiting. When the opener cannot be started or ends with a failure, \a notOpened
/// runs with the reason, on the application's thread, from which this is called; it never runs when the
/// address was opened. The opener may run for as long as the program that it started does.
void openUrl(const QUrl& url, std::function<void(const QString& reason)> notOpened);

/// The command to which the address is appended, `xdg-open` unless replaced; an empty one brings that
/// back.
void setUrlOpener(const QStringList& command);

#pragma once

// The one way in which the program replaces a file: whoever opens the path finds either the old
// content or the whole new one, whatever fails and whenever the process dies.

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;

/// Why a file was not written; converts to true when it was.
struct [[nodiscard]] WriteResult
{
    enum Status { Written, OpenFailed, WriteFailed };

    Status status = Written;
    QString errorText;

    explicit operator bool() const { return status == Written; }
};

/// Lets \a writer fill a temporary file, which then takes the place of \a path. The writer returns false
/// to give up; a failed write to the device is noticed without its help.
WriteResult writeFileAtomically(const QString& path, const std::function<bool(QFileDevice&)>& writer);

WriteResult writeFileAtomically(const QString& path, const QByteArray& content);

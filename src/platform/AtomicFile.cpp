#include "platform/AtomicFile.h"

#include <QSaveFile>

#include <cerrno>

namespace {

/// Qt loses the system's reason for some failed writes, a full disk among them.
QString failureText(const QSaveFile& file, int cause)
{
    const QString text = file.errorString();
    if (cause != 0 && (file.error() == QFileDevice::NoError || text == QLatin1String("Unknown error")))
        return qt_error_string(cause);
    return text;
}

} // namespace

WriteResult writeFileAtomically(const QString& path, const std::function<bool(QFileDevice&)>& writer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteResult::OpenFailed, file.errorString()};

    // commit() does not notice when the last buffered bytes find no room, so they are flushed first.
    errno = 0;
    bool written = writer(file);
    int cause = errno;
    if (written) {
        written = file.flush();
        cause = errno;
    }
    if (written) {
        written = file.commit();
        cause = errno;
    }
    if (!written)
        return {WriteResult::WriteFailed, failureText(file, cause)};
    return {};
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& content)
{
    return writeFileAtomically(path,
                               [&](QFileDevice& file) { return file.write(content) == content.size(); });
}

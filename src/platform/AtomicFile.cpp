#include "platform/AtomicFile.h"

#include <QSaveFile>

WriteResult writeFileAtomically(const QString& path, const std::function<bool(QFileDevice&)>& writer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteResult::OpenFailed, file.errorString()};

    // commit() does not notice when the last buffered bytes find no room, so they are flushed first.
    if (!writer(file) || !file.flush() || !file.commit())
        return {WriteResult::WriteFailed, file.errorString()};
    return {};
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& content)
{
    return writeFileAtomically(path,
                               [&](QFileDevice& file) { return file.write(content) == content.size(); });
}

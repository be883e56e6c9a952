#include "screen/compiler/TreeSink.h"

#include "model/LibConfig.h"
#include "screen/LedScreen.h"
#include "screen/compiler/SendContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int ChunkSize = 256 * 1024;

/// Hands over exactly \a length bytes in chunks; false when \a take refuses one or the file ends early.
template <typename Take>
bool forEachChunk(QFile& file, qint64 length, LedScreen& screen, Take take)
{
    while (length > 0) {
        const QByteArray chunk = file.read(qMin<qint64>(length, ChunkSize));
        if (chunk.isEmpty()) {
            libLog(LogError,
                   QStringLiteral("ERROR: when read video(%1): %2").arg(file.fileName(), file.errorString()));
            screen.setErrorCode(ERROR_FILE_OPEN);
            return false;
        }
        if (!take(chunk))
            return false;
        length -= chunk.size();
    }
    return true;
}

} // namespace

bool TreeSink::fail(ErrorCode code)
{
    m_screen.setErrorCode(code);
    return false;
}

DiskSink::DiskSink(LedScreen& screen, SendContext& context, QString folder)
    : TreeSink(screen, context)
    , m_folder(std::move(folder))
{
}

// These files replace nothing, and the playlist, which is written last, is what makes the tree count; waiting
// for the disk after each of thousands of frames would gain no safety.
bool DiskSink::open(QFile& file, const QString& path)
{
    file.setFileName(m_folder + path);
    QDir().mkpath(QFileInfo(file).path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    libLog(LogError,
           QStringLiteral("ERROR: when open file(%1) to Write: %2").arg(file.fileName(), file.errorString()));
    return fail(ERROR_FILE_OPEN);
}

bool DiskSink::addFile(const QString& path, const QByteArray& content)
{
    QFile file;
    if (!open(file, path))
        return false;
    if (file.write(content) != content.size()) {
        libLog(LogError,
               QStringLiteral("ERROR: when write file(%1): %2").arg(file.fileName(), file.errorString()));
        file.remove();
        return fail(ERROR_FILE_WRITE);
    }
    m_context.sent += content.size();
    return m_context.reportProgress(0);
}

bool DiskSink::addVideo(const QString& path, QFile& video)
{
    QFile file;
    if (!open(file, path))
        return false;
    if (saveVideoToFile(video, file))
        return true;
    file.remove();
    return false;
}

bool DiskSink::saveVideoToFile(QFile& video, QFile& file)
{
    return forEachChunk(video, video.size(), m_screen, [&](const QByteArray& chunk) {
        if (file.write(chunk) != chunk.size()) {
            libLog(LogError, QStringLiteral("ERROR: when save video to file(%1): %2")
                                 .arg(file.fileName(), file.errorString()));
            return fail(ERROR_FILE_WRITE);
        }
        m_context.sent += chunk.size();
        return m_context.reportProgress(0);
    });
}

bool SizingSink::addFile(const QString& path, const QByteArray& content)
{
    count(path, content.size());
    return true;
}

bool SizingSink::addVideo(const QString& path, QFile& video)
{
    count(path, video.size());
    return true;
}

void SizingSink::count(const QString& path, qint64 size)
{
    m_files.add(QFileInfo(path).fileName(), size);
    for (QString folder = QFileInfo(path).path(); folder != "." && !m_folders.contains(folder);
         folder = QFileInfo(folder).path()) {
        m_folders.insert(folder);
        m_files.addFolder(QFileInfo(folder).fileName());
    }
}

StreamSink::StreamSink(LedScreen& screen, SendContext& context, QStringList ambiguousVideos)
    : TreeSink(screen, context)
    , m_ambiguousVideos(std::move(ambiguousVideos))
{
}

bool StreamSink::addFile(const QString& path, const QByteArray& content)
{
    appendHead(WithContent, path, content.size());
    m_pending.append(content);
    return m_pending.size() < ChunkSize || flush();
}

bool StreamSink::addVideo(const QString& path, QFile& video)
{
    const QString name = QFileInfo(path).fileName();
    const qint64 length = video.size();
    if (m_screen.hasCardResource(name) && !m_ambiguousVideos.contains(name, Qt::CaseInsensitive)) {
        appendHead(HeldByCard, path, length);
        m_context.total = qMax<qint64>(1, m_context.total - length);
        return true;
    }

    appendHead(WithContent, path, length);
    return forEachChunk(video, length, m_screen, [this](const QByteArray& chunk) {
        m_pending.append(chunk);
        return flush();
    });
}

bool StreamSink::finish()
{
    appendHead(EndOfTree, {}, 0);
    return flush();
}

void StreamSink::appendHead(EntryKind kind, const QString& path, qint64 length)
{
    const QByteArray name = path.toUtf8();
    m_pending.append("FILE");
    m_pending.appendU16(kind);
    m_pending.appendU16(name.size());
    m_pending.appendU32(quint32(length));
    m_pending.appendU32(quint32(length >> 32));
    m_pending.append(name);
}

bool StreamSink::flush()
{
    const qint64 streamed = m_screen.sendRawList(m_pending, m_context);
    m_context.sent += streamed;
    m_pending.clear();
    return streamed > 0;
}

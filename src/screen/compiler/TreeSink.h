#pragma once

#include "link/wire/ErrorCode.h"
#include "model/ByteList.h"
#include "screen/compiler/DiskExport.h"

#include <QSet>
#include <QString>

class LedScreen;
class QFile;
struct SendContext;

/// Where the files of a folder tree go. Each call returns false when the run cannot go on; the screen's error
/// code or the context's cancel flag then says why.
class TreeSink
{
public:
    TreeSink(LedScreen& screen, SendContext& context)
        : m_screen(screen)
        , m_context(context)
    {
    }
    virtual ~TreeSink() = default;

    [[nodiscard]] virtual bool addFile(const QString& path, const QByteArray& content) = 0;

    /// \a video is open, and may be too large for memory.
    [[nodiscard]] virtual bool addVideo(const QString& path, QFile& video) = 0;

    [[nodiscard]] virtual bool finish() { return true; }

protected:
    bool fail(ErrorCode code);

    LedScreen& m_screen;
    SendContext& m_context;
};

/// Writes the tree into a folder.
class DiskSink : public TreeSink
{
public:
    DiskSink(LedScreen& screen, SendContext& context, QString folder);

    bool addFile(const QString& path, const QByteArray& content) override;
    bool addVideo(const QString& path, QFile& video) override;

private:
    bool saveVideoToFile(QFile& video, QFile& file);
    bool open(QFile& file, const QString& path);

    QString m_folder;
};

/// Counts what a DiskSink would write, and writes nothing.
class SizingSink : public TreeSink
{
public:
    using TreeSink::TreeSink;

    bool addFile(const QString& path, const QByteArray& content) override;
    bool addVideo(const QString& path, QFile& video) override;

    const ExportFiles& files() const { return m_files; }

private:
    void count(const QString& path, qint64 size);

    ExportFiles m_files;
    QSet<QString> m_folders;
};

/// Streams the tree over the screen's open connection, without the videos that the card holds.
class StreamSink : public TreeSink
{
public:
    /// A card knows its videos by file name alone, so those in \a ambiguousVideos are always sent.
    StreamSink(LedScreen& screen, SendContext& context, QStringList ambiguousVideos);

    bool addFile(const QString& path, const QByteArray& content) override;
    bool addVideo(const QString& path, QFile& video) override;
    bool finish() override;

private:
    enum EntryKind { WithContent, HeldByCard, EndOfTree };

    void appendHead(EntryKind kind, const QString& path, qint64 length);
    bool flush();

    QStringList m_ambiguousVideos;
    ByteList m_pending;
};

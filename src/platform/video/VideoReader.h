#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <memory>

/// Reads the pictures of a video file one after the other, through FFmpeg. It holds one picture at a time,
/// however long the clip is.
class VideoReader
{
public:
    /// Only local files in the usual container formats are opened: no addresses, devices or play lists.
    explicit VideoReader(const QString& path);
    ~VideoReader();
    Q_DISABLE_COPY_MOVE(VideoReader)

    /// Why the file could not be opened or read to its end; empty while all is well.
    const QString& errorString() const { return m_error; }
    /// Whether the file opened but holds no pictures, as one of sound alone does.
    bool lacksVideo() const { return m_lacksVideo; }

    /// Moves on to the next picture; false at the end of the clip and on failure.
    bool next();

    /// When the current picture appears and disappears, counted from the first picture.
    std::chrono::milliseconds startTime() const { return m_start; }
    std::chrono::milliseconds endTime() const { return m_end; }

    /// The current picture, upright, opaque and stretched to \a size; null when there is none.
    QImage picture(QSize size);

private:
    struct Decoder;

    bool succeeded(int result);
    bool open(const QString& path);
    bool feedDecoder();
    void advanceClock();

    std::unique_ptr<Decoder> m_decoder;
    QString m_error;
    bool m_lacksVideo = false;
    std::chrono::milliseconds m_start{0};
    std::chrono::milliseconds m_end{0};
};

#include "props/AlbumPicture.h"

#include "app/Log.h"
#include "platform/AtomicFile.h"
#include "platform/imagefile/GifWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {

constexpr int JpegQuality = 95;

// Qt reads only the first frame of an animation into a QImage, so an animation is copied frame by frame.
bool saveAnimation(QImageReader& reader, const QString& path)
{
    GifOutput gif;
    bool begun = false;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        const int delay = reader.nextImageDelay() / 10;
        if (!begun && !(begun = GifBegin(gif, path, frame.size(), delay))) {
            logText(LogError, "GifBegin error...");
            return false;
        }
        // The selector writes ARGB32 frames: the bytes lie in memory as blue, green, red.
        if (!GifWriteFrame(gif, frame.convertToFormat(QImage::Format_ARGB32), delay)) {
            logText(LogError, "GifWriteFrame error...");
            return false;
        }
    }
    if (!begun) {
        logFormatStr(LogError, "album picture unreadable: %s", reader.errorString());
        return false;
    }
    if (!GifEnd(gif)) {
        logText(LogError, "GifEnd error...");
        return false;
    }
    logText(LogInfo, "create gif OK");
    return true;
}

bool saveStill(QImageReader& reader, const QString& path, int ledWidth, int ledHeight)
{
    const QImage image = reader.read();
    if (image.isNull()) {
        logFormatStr(LogError, "album picture unreadable: %s", reader.errorString());
        return false;
    }

    QByteArray encoded;
    QBuffer buffer(&encoded);
    QImageWriter writer(&buffer, QFileInfo(path).suffix().toLatin1());
    writer.setQuality(JpegQuality);
    if (!writer.write(shrinkForLed(image, ledWidth, ledHeight))) {
        logFormatStr2(LogError, "save album picture %s failed: %s", path, writer.errorString());
        return false;
    }
    const WriteResult written = writeFileAtomically(path, encoded);
    if (!written)
        logFormatStr2(LogError, "save album picture %s failed: %s", path, written.errorText);
    return bool(written);
}

} // namespace

QImage shrinkForLed(const QImage& image, int ledWidth, int ledHeight)
{
    const int limit = 2 * qMax(ledWidth, ledHeight);
    const int width = image.width();
    const int height = image.height();
    if (qMin(width, height) < limit)
        return image;

    const QSize size = width < height ? QSize(limit, int(qint64(limit) * height / width))
                                      : QSize(int(qint64(width) * limit / height), limit);
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool saveAlbumPicture(const QByteArray& bytes, const QString& path, int ledWidth, int ledHeight)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "gif")
        return saveAnimation(reader, path);
    return saveStill(reader, path, ledWidth, ledHeight);
}

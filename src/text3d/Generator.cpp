#include "text3d/Generator.h"

#include "platform/AtomicFile.h"
#include "platform/imagefile/GifWriter.h"
#include "platform/imagefile/Scrambler.h"
#include "text3d/GenerateAnimation.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtDebug>

#include <algorithm>

namespace {

enum Result { NothingRendered = 0, NoFolder = -1, BadParameter = -2, GifFailed = -3, NoLog = -4 };

constexpr int FinalFrameDelay = 100; // a flip rests for a second on its starting position
constexpr int ScrambleLimit = 8192;
constexpr int ScrambledHead = 4096;

/// The log before the renderer takes it over: every line flushed at once, so that a crash leaves it readable.
class StartLog
{
public:
    explicit StartLog(const QString& path)
        : m_file(path)
    {
    }
    bool open()
    {
        QFile::remove(m_file.fileName());
        return m_file.open(QIODevice::ReadWrite);
    }
    QString errorString() const { return m_file.errorString(); }
    void write(const QByteArray& line)
    {
        m_file.write(line);
        m_file.flush();
    }
    void close() { m_file.close(); }

private:
    QFile m_file;
};

/// Scrambles the head of the finished file: half of a short one, 4096 bytes of a longer one. A file that
/// cannot be opened for writing, such as one its owner has made read-only, stays plain and whole, which the
/// caller may still count; false means that the file could not be read back or replaced.
bool scrambleFile(const QString& path, const GenerateAnimation& renderer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        renderer.log("open file failed, encode failed");
        return true;
    }
    QByteArray content = file.readAll();
    file.close();
    if (content.size() != QFileInfo(path).size()) {
        renderer.log("read file len error");
        return false;
    }
    xorBuffer(content, content.size() > ScrambleLimit ? ScrambledHead : content.size() / 2);
    if (const WriteResult written = writeFileAtomically(path, content); !written) {
        renderer.log("failed to write file: " + written.errorText.toLocal8Bit());
        return false;
    }
    return true;
}

int writeGif(const QString& path, const QList<QImage>& frames, QSize size, int delay, int action,
             const GenerateAnimation& renderer)
{
    renderer.log("create gif start");
    GifOutput gif;
    if (!GifBegin(gif, path, size, delay)) {
        renderer.log(path.toLocal8Bit());
        renderer.log(QFileInfo(path).path().toLocal8Bit());
        renderer.log("GifBegin end,创建gif图片失败");
        return GifFailed;
    }
    QImage buffer;
    for (int i = 0; i < frames.size(); ++i) {
        // RGBA bytes with full alpha, whatever the framebuffer gave.
        buffer = frames[i].convertToFormat(QImage::Format_RGBX8888).convertToFormat(QImage::Format_RGBA8888);
        const bool last = i == frames.size() - 1;
        const int frameDelay = action != int(Effect3d::Rotation) && last ? FinalFrameDelay : delay;
        if (!GifWriteFrame(gif, buffer, frameDelay)) {
            renderer.log("GifWriteFrame failed");
            return GifFailed;
        }
    }
    if (!GifEnd(gif)) {
        renderer.log("GifEnd failed");
        return GifFailed;
    }
    renderer.log("create gif end");
    renderer.log("delete end");
    return frames.size();
}

} // namespace

int generate_impl(const char* outputPath, int width, int height, const char* text, const char* fontName,
                  int weight, int italic, int verticalOffset, int frameCount, int delay, int action,
                  const QImage* texture, int color, int scramble)
{
    if (!outputPath)
        return BadParameter;
    const QString path = QString::fromLocal8Bit(outputPath);
    const int slash = path.lastIndexOf('/');
    const QString folder = slash < 0 ? path : path.left(slash);
    if (!QDir(folder).exists()) {
        qDebug("dir not found: %s", qPrintable(folder));
        if (!QDir().mkdir(folder))
            return NoFolder;
    }

    StartLog startLog(QString("%1/log.txt").arg(folder));
    if (!startLog.open()) {
        qDebug("open file failed %s", qPrintable(startLog.errorString()));
        return NoLog;
    }
    startLog.write("dll start... \r\n");
    startLog.write("============================= \r\n");
    if (!text || !texture || width <= 0 || height <= 0 || frameCount <= 0) {
        startLog.write("宽高或帧数参数不合法 \r\n");
        return BadParameter;
    }
    width = std::min(width, Max3dSide);
    height = std::min(height, Max3dSide);
    frameCount = std::min(frameCount, Max3dFrames);
    startLog.write("create GenerateAnimation start \r\n");
    startLog.close();

    GenerateAnimation renderer(width, height, folder, verticalOffset);
    renderer.log("create GenerateAnimation end \r\n");
    const QString line = QString::fromLocal8Bit(text);
    renderer.log("generate start...");
    QList<QImage> frames;
    const QByteArray font(fontName ? fontName : "");
    if (!texture->isNull())
        renderer.generateWithImage(frames, frameCount, line, font, weight, italic, action, *texture);
    else
        renderer.generateWithColors(frames, frameCount, line, font, weight, italic, action,
                                    {QRgb(color) & 0xFFFFFF});
    renderer.log("generate end...");
    renderer.log(QByteArray("ret = ") + QByteArray::number(frames.size()));
    if (frames.isEmpty())
        return NothingRendered;

    const int result = writeGif(path, frames, QSize(width, height), delay, action, renderer);
    frames.clear();
    if (result > 0 && scramble == 1 && !scrambleFile(path, renderer))
        return NothingRendered;
    return result;
}

int generate(const char* outputPath, int width, int height, const char* text, const char* fontName,
             int weight, int italic, int verticalOffset, int frameCount, int delay, int action,
             const char* texturePath, int color, int scramble)
{
    const QImage texture =
        texturePath && *texturePath ? QImage(QString::fromLocal8Bit(texturePath)) : QImage();
    return generate_impl(outputPath, width, height, text, fontName, weight, italic, verticalOffset,
                         frameCount, delay, action, &texture, color, scramble);
}

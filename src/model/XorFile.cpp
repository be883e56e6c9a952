#include "model/XorFile.h"

#include "model/LibConfig.h"
#include "platform/imagefile/Scrambler.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace {

enum Crypt { Plain = 0, Scrambled = 1 };

constexpr int MillisecondsPerDelay = 10;
constexpr int MinDelay = 2;

QByteArray refuse(const QString& message)
{
    libLog(LogError, message);
    return {};
}

} // namespace

QByteArray readXorFile(const QString& path, int crypt)
{
    if (path.isEmpty())
        return refuse("readXorFile path is null.");
    if (crypt != Plain && crypt != Scrambled)
        return refuse(QString("readXorFile unknown type %1, %2").arg(QString::number(crypt), path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QString("readXorFile %1 failed.%2").arg(path, file.errorString()));
    const qint64 size = file.size();
    if (size > MaxXorFileSize)
        return refuse(QString("readXorFile too large file.%1,%2").arg(path, QString::number(size)));

    QByteArray content = file.read(size);
    if (content.isEmpty())
        return refuse(QString("readXorFile read failed.%1,%2").arg(path, file.errorString()));
    if (content.size() != size) {
        return refuse(QString("readXorFile read len err.%1,%2 != %3")
                          .arg(path, QString::number(content.size()), QString::number(size)));
    }

    if (crypt == Scrambled)
        xorFileContent(content);
    return content;
}

QImage readXorImage(const QString& path, int crypt)
{
    return QImage::fromData(readXorFile(path, crypt));
}

QPixmap readXorPixmap(const QString& path, int crypt)
{
    return QPixmap::fromImage(readXorImage(path, crypt));
}

Animation readXorFrames(const QString& path, int crypt)
{
    QByteArray content = readXorFile(path, crypt);
    if (content.isEmpty()) {
        libLog(LogNone, QString("**无法解密图片文件:%1, %2").arg(path, QString::number(crypt)));
        return {};
    }

    QBuffer buffer(&content);
    QImageReader reader(&buffer);
    Animation animation;
    for (int left = reader.imageCount(); left > 0; --left) {
        const QImage frame = reader.read();
        if (frame.isNull())
            continue;
        animation.frames << frame;
        animation.delays << std::max(reader.nextImageDelay() / MillisecondsPerDelay, MinDelay);
    }
    return animation;
}

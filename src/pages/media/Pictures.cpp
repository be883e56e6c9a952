#include "pages/media/Pictures.h"

#include "model/Colors.h"
#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "pages/FrameTools.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {

constexpr qint64 MaxPageBytes = 128 << 20;
constexpr qint64 MaxPageFrames = 3000;

} // namespace

Animation readPicture(const ResourceRef& picture, ResType type)
{
    Animation animation =
        readXorFrames(getResourceFilePath(picture.name, type, picture.from), picture.readingCrypt());
    if (animation.frames.isEmpty())
        libLog(LogError, "cannot read the picture " + picture.name);
    return animation;
}

QString pictureError(const ResourceRef& picture, ResType type)
{
    const QString path = getResourceFilePath(picture.name, type, picture.from);
    if (QFileInfo(path).size() > MaxXorFileSize)
        return Libstr::tr("The file is larger than %1 MiB.").arg(MaxXorFileSize >> 20);
    return unreadableFileReason(path);
}

QString unreadableFileReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return Libstr::tr("The file does not exist.");
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (info.size() == 0)
        return Libstr::tr("The file is empty.");
    return Libstr::tr("The file is damaged or in a format that cannot be read.");
}

QImage fitPicture(const QImage& picture, QSize size, QRgb fill)
{
    // Shrinking must average, or thin lines vanish; enlarging keeps the dots of small pictures sharp.
    const bool shrinks = size.width() < picture.width() || size.height() < picture.height();
    QImage frame = filledImage(size, fill | OpaqueBlack);
    QPainter(&frame).drawImage(0, 0,
                               picture.scaled(size, Qt::IgnoreAspectRatio,
                                              shrinks ? Qt::SmoothTransformation : Qt::FastTransformation));
    return frame;
}

ColorDepth ColorDepth::of(const LedPage& page)
{
    const ILedScreen* screen = page.getScreenInfo();
    return {page.getColorMask(), screen && screen->isFullColorCard()};
}

void ColorDepth::apply(QImage& frame, int limit) const
{
    const QRgb available = rgbFromMask(channels) & RGB_MASK;
    const auto shown = [=](QRgb color) { return color & available ? (color & available) | OpaqueBlack : 0; };
    const auto level = [=](int value) { return value > limit ? 0xFF : 0; };
    if (hasLevels)
        mapPixels(frame, shown);
    else
        mapPixels(frame,
                  [=](QRgb p) { return shown(qRgb(level(qRed(p)), level(qGreen(p)), level(qBlue(p)))); });
}

bool ColorDepth::operator==(const ColorDepth& other) const
{
    return channels == other.channels && hasLevels == other.hasLevels;
}

int frameBudget(QSize size)
{
    const qint64 frameBytes =
        std::max<qint64>(1, qint64(size.width()) * size.height() * qint64(sizeof(QRgb)));
    return int(qBound<qint64>(1, MaxPageBytes / frameBytes, MaxPageFrames));
}

#include "pages/FrameTools.h"

#include "model/Colors.h"

#include <QPainter>

#include <algorithm>

namespace {

const QRgb* rowOf(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

bool isRowBlank(const QImage& image, int y, QRgb background)
{
    const QRgb* row = rowOf(image, y);
    return std::all_of(row, row + image.width(), [=](QRgb pixel) { return pixel == background; });
}

/// Like QImage::copy, with \a fill where \a area leaves the image.
QImage cutOut(const QImage& image, const QRect& area, QRgb fill)
{
    QImage result = filledImage(area.size(), fill);
    if (result.isNull())
        return result;
    const QRect covered = area & image.rect();
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(result.scanLine(y - area.top()));
        std::copy_n(rowOf(image, y) + covered.left(), covered.width(), target + covered.left() - area.left());
    }
    return result;
}

} // namespace

int alignedOffset(Align align, int content, int room)
{
    if (align == Align::Start)
        return 0;
    return align == Align::End ? room - content : (room - content) / 2;
}

QImage filledImage(QSize size, QRgb fill)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

BlankRows findBlankRows(const QImage& image, QRgb background)
{
    const int height = image.height();
    BlankRows blank;
    while (blank.top < height && isRowBlank(image, blank.top, background))
        ++blank.top;
    if (blank.top == height)
        return {height, height};
    while (isRowBlank(image, height - 1 - blank.bottom, background))
        ++blank.bottom;
    return blank;
}

bool isImageBlank(const QImage& image, QRgb background)
{
    return findBlankRows(image, background).top == image.height();
}

QImage alignVertically(const QImage& image, QRgb background, Align align, int height)
{
    const BlankRows blank = findBlankRows(image, background);
    const int content = std::max(0, image.height() - blank.top - blank.bottom);
    return cutOut(image, {0, blank.top - alignedOffset(align, content, height), image.width(), height},
                  background);
}

QVector<QImage> splitIntoTiles(const QImage& strip, QSize tileSize, Qt::Orientation direction, QRgb fill)
{
    const QPoint step =
        direction == Qt::Vertical ? QPoint(0, tileSize.height()) : QPoint(tileSize.width(), 0);
    QVector<QImage> tiles;
    for (QRect area({}, tileSize); area.intersects(strip.rect()); area.translate(step))
        tiles << cutOut(strip, area, fill);
    return tiles;
}

void setAllRenderHints(QPainter& painter, bool on)
{
    painter.setRenderHints(
        QPainter::TextAntialiasing | QPainter::Antialiasing | QPainter::SmoothPixmapTransform, on);
}

void flattenEdges(QImage& frame)
{
    mapPixels(frame,
              [](QRgb pixel) { return qAlpha(pixel) == 0 ? pixel : qPremultiply(pixel) | OpaqueBlack; });
}

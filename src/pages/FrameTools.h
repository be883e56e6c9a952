#pragma once

// Cutting and placing of ARGB32 images. Pixels are copied, never blended, so a background with alpha 0 keeps
// its colour.

#include <QImage>
#include <QVector>

#include <algorithm>

class QPainter;

/// Along either axis. The numbers are stored in project files; an unknown one centres.
enum class Align { Center = 1, Start = 2, End = 3 };

/// Where \a content pixels begin when they are aligned in \a room pixels; negative when they overflow.
int alignedOffset(Align align, int content, int room);

/// Null when there is not enough memory.
QImage filledImage(QSize size, QRgb fill);

/// The rows above and below the content; an image without content reports its height for both.
struct BlankRows
{
    int top = 0;
    int bottom = 0;
};

BlankRows findBlankRows(const QImage& image, QRgb background);
bool isImageBlank(const QImage& image, QRgb background);

/// An image of the given height with the rows of \a image that hold content.
QImage alignVertically(const QImage& image, QRgb background, Align align, int height);

/// Cuts \a strip into tiles along \a direction; what it does not cover of the last one is \a fill.
QVector<QImage> splitIntoTiles(const QImage& strip, QSize tileSize, Qt::Orientation direction, QRgb fill);

/// Switches every kind of smoothing on or off.
void setAllRenderHints(QPainter& painter, bool on);

/// Turns the half-transparent pixels that smoothing leaves into opaque, dimmer ones: cards know no alpha.
void flattenEdges(QImage& frame);

/// Replaces every pixel of an ARGB32 image by what \a map makes of it.
template <typename Map>
void mapPixels(QImage& image, Map map)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, map);
    }
}

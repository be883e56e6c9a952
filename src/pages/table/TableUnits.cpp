#include "pages/table/TableUnits.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int StandardDpi = 96;
constexpr double PointsPerInch = 72;
constexpr double PixelsPerCharacter = 8;
/// Keeps a size that was converted from pixels from being truncated to one pixel less.
constexpr double RoundingNoise = 1e-6;

int dpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qMax(1, int(screen->logicalDotsPerInch())) : StandardDpi;
}

int columnMargin()
{
    if (dpi() <= StandardDpi)
        return 5;
    return dpi() < 2 * StandardDpi ? 7 : 9;
}

} // namespace

int columnWidthToPixels(double characters)
{
    return int(columnMargin() + characters * PixelsPerCharacter * dpi() / StandardDpi + RoundingNoise);
}

double pixelsToColumnWidth(int pixels)
{
    return qMax(0, pixels - columnMargin()) * StandardDpi / PixelsPerCharacter / dpi();
}

int pointsToPixels(double points)
{
    return int(points * dpi() / PointsPerInch + RoundingNoise);
}

double pixelsToPoints(int pixels)
{
    return pixels * PointsPerInch / dpi();
}

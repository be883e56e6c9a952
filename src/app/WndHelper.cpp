#include "app/WndHelper.h"

#include "app/BuildSwitches.h"
#include "app/Log.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

namespace {

constexpr QSize TouchWindowSize(480, 640);

struct Metrics
{
    QSize availableSize;
    QSize iconSize;
    QSize mobileSize;
    int iconEdge = 32;
    int lineHeight = 32;
    int fontPointSize = 9;
    int fontPixelSize = 12;
    QString fontFamily;
    QString iconScaleSuffix;
} metrics;

void measureAppFont()
{
    const QFont font = QApplication::font();
    metrics.fontFamily = font.family();
    metrics.fontPixelSize = font.pixelSize();
    metrics.fontPointSize = font.pointSize();

    const int height = QFontMetrics(font).height();
    metrics.iconScaleSuffix = "@2x";
    metrics.iconEdge = 4 * height / 3;
    metrics.iconSize = {metrics.iconEdge, metrics.iconEdge};
    metrics.lineHeight = 5 * height / 3;
    logFormat(LogInfo, "win32 fm.h=%d", height);
}

void measureScreen(const QScreen& screen)
{
    const QSize before = metrics.availableSize;
    const QSize now = screen.availableSize();
    if (before.isValid() && before != now) {
        logFormat(LogInfo, "screen size changed.old=%dx%d,new=%dx%d", before.width(), before.height(),
                  now.width(), now.height());
    }
    metrics.availableSize = now;
    metrics.mobileSize = isMobileOs() ? now : TouchWindowSize;
}

void logMetrics(const QScreen& screen)
{
    logFormat(LogInfo, "screenCount=%d, aW=%d, aH=%d, w=%d, h=%d", QApplication::screens().size(),
              metrics.availableSize.width(), metrics.availableSize.height(), screen.virtualSize().width(),
              screen.virtualSize().height());
    logFormat(LogInfo, "logic=%.2f, physical=%.2f, rate=%.2f, scale=%s", screen.logicalDotsPerInch(),
              screen.physicalDotsPerInch(), qBound(1.0, screen.physicalDotsPerInch() / 96, 4.0),
              qUtf8Printable(metrics.iconScaleSuffix));
    logFormat(LogInfo, "bi=%d, i=%d, ti=%d,l=%d", getBigIconSize(), metrics.iconEdge, metrics.iconEdge,
              metrics.lineHeight);
    logFormat(LogInfo, "font px=%d, font pt=%d, %s", metrics.fontPixelSize, metrics.fontPointSize,
              qUtf8Printable(metrics.fontFamily));
    logFormat(LogInfo, "g_line_height=%d", metrics.lineHeight);
}

} // namespace

void WndHelper::initWnd()
{
    const QScreen& screen = *QApplication::primaryScreen();
    measureScreen(screen);
    measureAppFont();
    logMetrics(screen);
}

QSize getAvailableSize()
{
    return metrics.availableSize;
}

int getLineHeight()
{
    return metrics.lineHeight;
}

QSize getIconSize()
{
    return metrics.iconSize;
}

int getBigIconSize()
{
    return metrics.iconSize.isValid() ? 8 * metrics.iconEdge / 3 : 64;
}

int getTouchTargetSize()
{
    return metrics.lineHeight + metrics.lineHeight / 2;
}

int getMobileWidth()
{
    return metrics.mobileSize.width();
}

int getMobileHeight()
{
    return metrics.mobileSize.height();
}

int getToolSpace()
{
    constexpr int ToolsPerRow = 11;
    constexpr int ToolFrame = 8;
    const int rowWidth = getMobileWidth() - getMobileWidth() / 20;
    return (rowWidth / ToolsPerRow - metrics.iconEdge - ToolFrame) / 2;
}

QString getFontFamily()
{
    return metrics.fontFamily;
}

QString getBigFontText()
{
    if (metrics.fontPointSize > 0)
        return QString("%1pt").arg(metrics.fontPointSize * 5 / 4);
    if (metrics.fontPixelSize > 0)
        return QString("%1px").arg(metrics.fontPixelSize * 5 / 4);
    return "20pt";
}

QString getPlatformName()
{
    return "pc";
}

QString getIconScaleSuffix()
{
    return metrics.iconScaleSuffix;
}

QString uiIconPath(const QString& name)
{
    return QString("%1%2%3.png").arg(name.startsWith(':') ? "" : ":/ui/", name, metrics.iconScaleSuffix);
}

QIcon uiIcon(const QString& name)
{
    return QIcon(uiIconPath(name));
}

#include "model/LedWindow.h"

#include "model/BorderPatterns.h"
#include "model/ByteList.h"
#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/Libstr.h"
#include "model/Xml.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTime>

#include <algorithm>
#include <array>

namespace {

Q_LOGGING_CATEGORY(windowTrace, "lumetra.window", QtInfoMsg)

constexpr int RowAlignment = 32;
constexpr int StripLength = 32;

constexpr int SolidPattern = BorderPatterns.size() - 1;

constexpr QRect FallbackRect(0, 0, 128, 32);

// Far beyond any real screen; a single frame of the largest area takes 64 MiB.
constexpr int MaxCoordinate = 0xFFFF;
constexpr qint64 MaxArea = 1 << 24;

QRect parseRect(const QString& text)
{
    const QStringList fields = text.split(',');
    std::array<int, 4> numbers{};
    if (fields.size() != int(numbers.size()))
        return FallbackRect;

    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        numbers[i] = fields[i].toInt(&ok);
        if (!ok || numbers[i] < -MaxCoordinate || numbers[i] > MaxCoordinate)
            return FallbackRect;
    }
    const auto [left, top, width, height] = numbers;
    const bool sound = width > 0 && height > 0 && qint64(width) * height <= MaxArea;
    return sound ? QRect(left, top, width, height) : FallbackRect;
}

/// Widens the span from \a first to \a last to \a length, moving it back where it would pass \a maximum.
void growSpan(int& first, int& last, int length, int minimum, int maximum)
{
    if (last - first + 1 >= length)
        return;
    if (length - 1 <= maximum - first) {
        last = first + length - 1;
    } else {
        last = maximum;
        first = qMax(maximum - length + 1, minimum);
    }
}

} // namespace

LedWindow::LedWindow()
{
    setName(Libstr::tr("Window"));
    setFrontend(false);
}

std::unique_ptr<ILedObj> LedWindow::clone() const
{
    return std::make_unique<LedWindow>(*this);
}

std::vector<LedPage*> LedWindow::pages() const
{
    return children<LedPage>();
}

LedPage* LedWindow::page(int index) const
{
    return dynamic_cast<LedPage*>(child(index));
}

bool LedWindow::hasStreamerPage() const
{
    const auto all = pages();
    return std::any_of(all.begin(), all.end(), [](const LedPage* page) { return page->isStreamerEnabled(); });
}

bool LedWindow::hasVideoPage() const
{
    const auto all = pages();
    return std::any_of(all.begin(), all.end(),
                       [](const LedPage* page) { return page->getType() == LedObjType::Video; });
}

void LedWindow::setRect(const QRect& rect)
{
    m_rect = rect;
    qCDebug(windowTrace, "**set WINDOW position, size:%dx%d, pos:%d-%d-%d-%d", rect.width(), rect.height(),
            rect.left(), rect.top(), rect.right(), rect.bottom());
}

void LedWindow::setCoords(int left, int top, int right, int bottom)
{
    setRect({QPoint(left, top), QPoint(right, bottom)});
}

int LedWindow::getAlignedWidth() const
{
    return alignToMultiple(getWidth(), RowAlignment);
}

QRect LedWindow::getInnerRect() const
{
    const ILedScreen* screen = getScreenInfo();
    const bool inset = m_border.enabled && screen && screen->isFullColorCard();
    const QRect inner = inset ? m_rect.adjusted(1, 1, -1, -1) : m_rect;
    return {inner.topLeft(), inner.size().expandedTo({1, 1})};
}

void LedWindow::fitBestSize(int width, int height)
{
    if (m_border.enabled) {
        width += 2;
        height += 2;
    }
    if ((getWidth() >= width && getHeight() >= height) || !getScreenInfo())
        return;

    int left, top, right, bottom;
    m_rect.getCoords(&left, &top, &right, &bottom);
    qCDebug(windowTrace, "**the best wnd size is: %dx%d", width, height);
    qCDebug(windowTrace, "**current wnd position, size:%dx%d, pos:%d-%d-%d-%d", getWidth(), getHeight(), left,
            top, right, bottom);

    const QRect area = getProgram()->getContentArea();
    growSpan(left, right, width, area.left(), area.right());
    growSpan(top, bottom, height, area.top(), area.bottom());
    setCoords(left, top, right, bottom);
}

void LedWindow::buildBorderStrip()
{
    int pattern = qMax(0, m_border.type);
    QRgb color = m_border.color;

    // These cards get the strip as a picture, so "Random" has to be settled here.
    if (const ILedScreen* screen = getScreenInfo(); screen && screen->isRkxx()) {
        QRandomGenerator random(QTime::currentTime().msecsSinceStartOfDay());
        pattern = pattern == 0 ? random.bounded(1, SolidPattern) : pattern - 1;
        if (color == WndBorderParam::RandomColor)
            color = rgbFromMask(random.bounded(colorMaskOfType(screen->getColorType()) + 1));
    }

    const quint32 litPixels = BorderPatterns[qMin(pattern, SolidPattern)];
    m_borderStrip = QImage(StripLength, 1, QImage::Format_ARGB32);
    for (int x = 0; x < StripLength; ++x)
        m_borderStrip.setPixel(x, 0, litPixels >> x & 1 ? color : OpaqueBlack);
}

bool LedWindow::prepare(bool all, bool keep)
{
    if (!keep)
        buildBorderStrip();
    return ILedObj::prepare(all, keep);
}

void LedWindow::saveProperties(QDomElement& element) const
{
    element.setAttribute("frontend", isFrontend() ? 1 : 0);
    element.setAttribute("size",
                         QString("%1,%2,%3,%4").arg(getX()).arg(getY()).arg(getWidth()).arg(getHeight()));

    QDomElement border = xmlAppendElement(element, "border");
    xmlAppendIntElement(border, "enable", m_border.enabled);
    xmlAppendIntElement(border, "type", m_border.type);
    xmlAppendIntElement(border, "action", m_border.action);
    xmlAppendIntElement(border, "speed", m_border.speed);
    xmlAppendTextElement(border, "color", colorToHex(m_border.color));
}

void LedWindow::loadAttributes(const QDomElement& element)
{
    setFrontend(xmlReadIntAttribute(element, "frontend") != 0);
    setRect(parseRect(element.attribute("size")));
}

bool LedWindow::loadProperty(const QDomElement& property)
{
    if (property.tagName() != "border")
        return false;

    m_border.enabled = xmlReadBool(property, "enable");
    m_border.type = xmlReadInt(property, "type");
    m_border.action = xmlReadInt(property, "action");
    m_border.speed = xmlReadInt(property, "speed");

    // The file has no alpha, so "Random" is spelled like black, which nobody could see on a border.
    const QRgb color = colorFromHex(xmlReadText(property, "color"));
    m_border.color = color == OpaqueBlack ? WndBorderParam::RandomColor : color;
    return true;
}

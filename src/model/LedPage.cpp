#include "model/LedPage.h"

#include "model/ILedScreen.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"
#include "model/Xml.h"

#include <limits>

namespace {

constexpr int TicksPerSecond = 100;
constexpr QSize OrphanSize(64, 32);

bool isContinuous(PageAction action)
{
    return action == PageAction::ContinuousMoveLeft || action == PageAction::ContinuousMoveRight;
}

} // namespace

int LedPage::getStayTime() const
{
    if (isContinuous(m_effect.action))
        return 0;
    if (m_effect.action == PageAction::AlwaysHold)
        return HoldForever;
    return qBound(0, m_effect.delay, std::numeric_limits<int>::max() / TicksPerSecond) * TicksPerSecond;
}

ScrollMode LedPage::getScrollMode() const
{
    const PageAction action = m_effect.action;
    if (isContinuous(action))
        return ScrollMode::HorizontalStrip;

    // A move that never stops shows the content as one strip.
    if (m_effect.delay == 0 && (action == PageAction::MoveLeft || action == PageAction::MoveRight))
        return ScrollMode::HorizontalStrip;
    if (m_effect.delay == 0 && (action == PageAction::MoveUp || action == PageAction::MoveDown))
        return ScrollMode::VerticalStrip;
    return ScrollMode::Pages;
}

ExitType LedPage::getEffectiveExitType() const
{
    return getScrollMode() == ScrollMode::Pages ? m_effect.exitType : ExitType::None;
}

bool LedPage::isReverseOrder() const
{
    const LedObjType type = getType();
    if (type != LedObjType::Text && type != LedObjType::Table && type != LedObjType::Weather)
        return false;

    const PageAction action = m_effect.action;
    return action == PageAction::ContinuousMoveRight
           || ((action == PageAction::MoveRight || action == PageAction::MoveDown) && getFrameDelay(0) == 0);
}

bool LedPage::supportsExEffect() const
{
    switch (getType()) {
    case LedObjType::Text:
    case LedObjType::Animate:
    case LedObjType::Table:
    case LedObjType::Weather:
        return true;
    case LedObjType::Clock:
    case LedObjType::Date: {
        const ILedScreen* screen = getScreenInfo();
        return screen && screen->isFullColorCard();
    }
    default:
        return false;
    }
}

bool LedPage::isTimeDriven() const
{
    const LedObjType type = getType();
    return type == LedObjType::Clock || type == LedObjType::Date || type == LedObjType::Count;
}

void LedPage::setStroke(StrokeParam::Side side, int width, QRgb color)
{
    if (width > 0)
        m_stroke.sides[side].width = width;
    if (color & RGB_MASK)
        m_stroke.sides[side].color = color;
}

QImage LedPage::getPlayFrame(int index) const
{
    return getFrame(isReverseOrder() ? getFrameCount() - index - 1 : index);
}

int LedPage::getFrameDelay(int index) const
{
    const int delay = m_delays.value(index, NoDelay);
    return delay >= 0 ? delay : getStayTime();
}

void LedPage::appendFrame(const QImage& frame, int delay)
{
    insertFrame(m_frames.size(), frame, delay);
}

void LedPage::insertFrame(int index, const QImage& frame, int delay)
{
    index = qBound(0, index, m_frames.size());
    m_frames.insert(index, frame);
    m_delays.insert(index, delay);
}

void LedPage::setFrames(const QVector<QImage>& frames, const QVector<int>& delays)
{
    m_frames = frames;
    if (!delays.isEmpty())
        m_delays = delays;
    while (m_delays.size() < m_frames.size())
        m_delays << NoDelay;
    m_delays.resize(m_frames.size());
}

void LedPage::clearFrames()
{
    m_frames.clear();
    m_delays.clear();
}

int LedPage::getWidth() const
{
    if (const LedWindow* window = getWindow())
        return window->getInnerWidth();
    libLogFormat(LogError, "call LedPage::getWidth(), NULL parent!!!");
    return OrphanSize.width();
}

int LedPage::getHeight() const
{
    if (const LedWindow* window = getWindow())
        return window->getInnerHeight();
    libLogFormat(LogError, "call LedPage::getHeight(), NULL parent!!!");
    return OrphanSize.height();
}

int LedPage::getColorMask() const
{
    const ILedScreen* screen = getScreenInfo();
    return screen ? colorMaskOfType(screen->getColorType()) : MaskRed;
}

void LedPage::saveProperties(QDomElement& element) const
{
    xmlAppendIntElement(element, "action", static_cast<int>(m_effect.action));
    xmlAppendIntElement(element, "speed", m_effect.speed);
    xmlAppendIntElement(element, "delay", m_effect.delay);
    xmlAppendIntElement(element, "step", m_effect.step);
    xmlAppendIntElement(element, "exittype", static_cast<int>(m_effect.exitType));
    xmlAppendIntElement(element, "overlaptype", static_cast<int>(m_effect.overlapType));
    xmlAppendTextElement(element, "bgcolor", colorToHex(m_background));

    QDomElement streamer = xmlAppendElement(element, "streamer");
    xmlAppendIntElement(streamer, "enable", m_streamer.enabled);
    xmlAppendIntElement(streamer, "speed", m_streamer.speed);
    m_streamer.image.appendTo(streamer);

    m_stroke.appendTo(element);
}

bool LedPage::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    const auto number = [&] { return property.text().toInt(); };
    if (tag == "action") {
        m_effect.action = static_cast<PageAction>(number());
    } else if (tag == "speed") {
        m_effect.speed = number();
    } else if (tag == "delay") {
        m_effect.delay = number();
    } else if (tag == "step") {
        m_effect.step = number();
    } else if (tag == "exittype") {
        m_effect.exitType = static_cast<ExitType>(number());
    } else if (tag == "overlaptype") {
        m_effect.overlapType = static_cast<OverlapType>(number());
    } else if (tag == "bgcolor") {
        setBgColor(colorFromHex(property.text()));
    } else if (tag == "streamer") {
        m_streamer.enabled = xmlReadBool(property, "enable");
        m_streamer.speed = xmlReadInt(property, "speed");
        m_streamer.image = ResourceRef::fromXml(property);
    } else if (tag == "stroke") {
        m_stroke.load(property);
    } else {
        return false;
    }
    return true;
}

#include "mainwin/preview/Borders.h"

#include "mainwin/preview/PreviewHost.h"
#include "model/BorderPatterns.h"

#include <QRandomGenerator>

namespace {

constexpr int SlowestRandomSpeed = 14;
constexpr int PatternLength = 32;
constexpr int PatternCount = BorderPatterns.size();
constexpr int MaxStep = 255;
/// The flash count comes round to 1 when it reaches this.
constexpr int FlashCountEnd = 595;

int wrapped(int value, int period)
{
    return (value % period + period) % period;
}

/// Sets the outer \a thickness rings of a picture, each clockwise from its upper left corner, to
/// colorAt(side, along, depth). \a along counts from the corner of the picture at which that side begins.
template <typename ColorAt>
void walkRings(Pixels picture, int thickness, ColorAt colorAt)
{
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int depth = 0; depth < thickness && 2 * depth <= qMin(right, bottom); ++depth) {
        for (int along = depth; along < right - depth; ++along)
            picture.row(depth)[along] = colorAt(Qt::TopEdge, along, depth);
        for (int along = depth; along < bottom - depth; ++along)
            picture.row(along)[right - depth] = colorAt(Qt::RightEdge, along, depth);
        for (int along = depth; along < right - depth; ++along)
            picture.row(bottom - depth)[right - along] = colorAt(Qt::BottomEdge, along, depth);
        for (int along = depth; along < bottom - depth; ++along)
            picture.row(bottom - along)[depth] = colorAt(Qt::LeftEdge, along, depth);
    }
}

/// The way around the perimeter to the beginning of \a side.
int sideStart(Qt::Edge side, QSize size)
{
    switch (side) {
    case Qt::TopEdge:
        return 0;
    case Qt::RightEdge:
        return size.width();
    case Qt::BottomEdge:
        return size.width() + size.height();
    default:
        return 2 * size.width() + size.height();
    }
}

} // namespace

BorderMotion::BorderMotion(int action, BorderAction lastAction, int speed, QRandomGenerator& random)
    : m_action(
        static_cast<BorderAction>(action ? action : random.bounded(1, static_cast<int>(lastAction) + 1)))
    , m_pause(2 * qint64(speed ? speed : random.bounded(1, SlowestRandomSpeed + 1)))
{
}

bool BorderMotion::isDue()
{
    if (++m_borderTick <= m_pause)
        return false;
    m_borderTick = 0;
    return true;
}

bool BorderMotion::nextFlashIsOn()
{
    int& count = PreviewHost::s_flashCounter;
    const bool on = count & 4;
    if (++count >= FlashCountEnd)
        count = 1;
    return on;
}

WindowBorder::WindowBorder(const WndBorderParam& param, int colorMask, QRandomGenerator& random)
    : m_motion(param.action, BorderAction::ReverseFlash, param.speed, random)
    , m_borderPattern(
          BorderPatterns[param.type > 0 ? qMin(param.type, PatternCount) - 1 : random.bounded(PatternCount)])
    , m_borderColor(param.color)
{
    if (m_borderColor == WndBorderParam::RandomColor)
        m_borderColor = rgbFromMask(random.bounded(1, colorMask + 1));
    m_borderColor |= OpaqueBlack;
}

void WindowBorder::stepBorder(Pixels window)
{
    if (!m_motion.isDue())
        return;

    switch (m_motion.action()) {
    case BorderAction::Clockwise:
        drawDotBorder(window, PatternLength - 1 - m_borderPhase++, m_borderColor, NoPixel);
        break;
    case BorderAction::Anticlockwise:
        drawDotBorder(window, m_borderPhase++, m_borderColor, NoPixel);
        break;
    case BorderAction::Flash:
        drawDotBorder(window, 0, m_motion.nextFlashIsOn() ? m_borderColor : NoPixel, NoPixel);
        break;
    case BorderAction::ReverseFlash:
        if (m_motion.nextFlashIsOn())
            drawDotBorder(window, 0, m_borderColor, NoPixel);
        else
            drawDotBorder(window, 0, ~m_borderColor, WhitePixel);
        break;
    default:
        break;
    }
}

void WindowBorder::drawDotBorder(Pixels window, unsigned start, QRgb lit, QRgb dark) const
{
    unsigned dot = start;
    walkRings(window, 1,
              [&](Qt::Edge, int, int) { return m_borderPattern >> dot++ % PatternLength & 1 ? lit : dark; });
}

ProgramBorder::ProgramBorder(const ProgramBorderParam& param, QRandomGenerator& random)
    : m_motion(param.action, BorderAction::RunAnticlockwise, param.speed, random)
    , m_borderImg(withWordPixels(param.picture))
    , m_borderStep(qBound(0, param.step, MaxStep))
    , m_borderFlat(param.flat)
{
}

void ProgramBorder::stepBorder(Pixels screen)
{
    if (m_borderImg.isNull() || !m_motion.isDue())
        return;

    switch (const BorderAction action = m_motion.action()) {
    case BorderAction::Clockwise:
    case BorderAction::Anticlockwise:
        drawRing(screen,
                 action == BorderAction::Clockwise ? m_borderImg.width() - 1 - m_borderPhase : m_borderPhase);
        m_borderPhase += m_borderStep;
        break;
    case BorderAction::Flash:
        flashRing(screen, m_motion.nextFlashIsOn());
        break;
    case BorderAction::ReverseFlash:
        drawRing(screen, 0, m_motion.nextFlashIsOn() ? 0 : WhitePixel);
        break;
    case BorderAction::RunClockwise:
    case BorderAction::RunAnticlockwise:
        runRing(screen, action == BorderAction::RunClockwise);
        break;
    default:
        break;
    }
}

QRgb ProgramBorder::sample(Qt::Edge side, int along, int depth) const
{
    const int lastRow = m_borderImg.height() - 1;
    QPoint at(along, depth);
    if (m_borderFlat && side == Qt::RightEdge)
        at = {depth, wrapped(along, lastRow + 1)};
    else if (m_borderFlat && side == Qt::BottomEdge)
        at = {along, lastRow - depth};
    else if (m_borderFlat && side == Qt::LeftEdge)
        at = {depth, lastRow - wrapped(along, lastRow + 1)};
    return constPixelsOf(m_borderImg).row(at.y())[wrapped(at.x(), m_borderImg.width())];
}

void ProgramBorder::drawRing(Pixels screen, int shift, QRgb flip) const
{
    walkRings(screen, thickness(),
              [&](Qt::Edge side, int along, int depth) { return sample(side, shift + along, depth) ^ flip; });
}

void ProgramBorder::flashRing(Pixels screen, bool on) const
{
    if (on)
        drawRing(screen, 0);
    else
        walkRings(screen, thickness(), [](Qt::Edge, int, int) { return NoPixel; });
}

void ProgramBorder::runRing(Pixels screen, bool forward)
{
    const int perimeter = 2 * (screen.width() + screen.height());
    const int quarter = perimeter / 4;
    if (quarter == 0)
        return;

    walkRings(screen, thickness(), [&](Qt::Edge side, int along, int depth) {
        const int way = wrapped(sideStart(side, screen.size()) + along - m_borderOffset, perimeter);
        return way / quarter % 2 ? NoPixel : sample(side, m_borderPhase + along, depth);
    });

    const int advance = forward ? m_borderStep : -m_borderStep;
    m_borderPhase -= advance;
    m_borderOffset += advance;
    if (m_borderOffset >= perimeter)
        m_borderOffset = 0;
    else if (m_borderOffset < 0)
        m_borderOffset = perimeter - 1;
}

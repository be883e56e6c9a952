#include "mainwin/preview/WindowPlayer.h"

#include <algorithm>

namespace {

QSize bufferSize(const WindowSnapshot& window)
{
    return window.pages.empty() ? QSize() : window.rect.size();
}

bool isLaser(ExitType type)
{
    return type >= exitLike(PageAction::LeftLaser) && type <= exitLike(PageAction::BottomLaser);
}

void overlay(Pixels screen, ConstPixels window, QPoint at, OverlapType overlap)
{
    const auto combine = [&](auto rule) { combinePixels(screen, window, at, rule); };
    switch (overlap) {
    case OverlapType::Over:
        return combine([](QRgb under, QRgb own) { return own == NoPixel ? under : own; });
    case OverlapType::Or:
        return combine(std::bit_or());
    case OverlapType::Xor:
        return combine(std::bit_xor());
    case OverlapType::Invert:
        return combine([](QRgb under, QRgb own) { return own == NoPixel ? under : ~under; });
    case OverlapType::Mask:
        return combine([](QRgb under, QRgb own) { return own == NoPixel ? NoPixel : under; });
    case OverlapType::And:
        return combine(std::bit_and());
    default:
        return copyPixels(screen, window, at);
    }
}

} // namespace

WindowPlayer::WindowPlayer(WindowSnapshot window, int colorMask, QRandomGenerator& random)
    : m_window(std::move(window))
    , m_play(makePixelBuffer(bufferSize(m_window)))
    , m_swipe(makePixelBuffer(bufferSize(m_window)))
    , m_host(pixelsOf(m_play).inset(borderWidth()), pixelsOf(m_swipe).inset(borderWidth()), random)
{
    if (m_play.isNull() || m_swipe.isNull()) {
        m_window.pages.clear();
        return;
    }
    if (m_window.border.enabled)
        m_border.emplace(m_window.border, colorMask, random);
    loadPlayFrame();
    m_host.setup(page().action);
}

void WindowPlayer::previewStep(Pixels screen)
{
    if (m_window.pages.empty())
        return;
    composeInto(screen);
    stepStreamer();
    stepEffect();
    if (m_border)
        m_border->stepBorder(pixelsOf(m_swipe));
}

void WindowPlayer::setLiveFrame(int pageIndex, const QImage& image)
{
    const size_t index = pageIndex;
    if (index >= m_window.pages.size())
        return;
    m_window.pages[index].frames.front().image = image;

    // An effect finishes with the picture that it began with.
    if (index == m_pageIndex && m_holding) {
        loadPlayFrame();
        m_host.reveal();
    }
}

void WindowPlayer::loadPlayFrame()
{
    const QImage& frame = page().frames[m_frameIndex].image;
    if (frame.isNull())
        return;

    // Some cards' pages are rendered for the room inside the border, the others' for the whole window.
    const Pixels play = pixelsOf(m_play);
    if (frame.size() == play.size()) {
        copyPixels(play, constPixelsOf(frame));
    } else {
        fillPixels(play, NoPixel);
        copyPixels(play.inset(borderWidth()), constPixelsOf(frame));
    }
}

void WindowPlayer::composeInto(Pixels screen)
{
    if (const QVector<QImage>& streamer = page().streamer.frames; !streamer.isEmpty()) {
        // Opaque, or a dark spot of the streamer would erase the content under it for good.
        combinePixels(
            pixelsOf(m_swipe).inset(borderWidth()),
            constPixelsOf(streamer[m_streamerIndex % streamer.size()]), {},
            [](QRgb own, QRgb texture) { return own == NoPixel ? NoPixel : texture | OpaqueBlack; });
    }
    overlay(screen, withStroke(), m_window.rect.topLeft(), page().overlap);
}

ConstPixels WindowPlayer::withStroke()
{
    const ConstPixels swipe = constPixelsOf(m_swipe);
    const auto& sides = page().stroke.sides;
    if (std::none_of(sides.begin(), sides.end(), std::mem_fn(&StrokeParam::Line::enabled)))
        return swipe;

    // Drawn on a copy, so that the effect does not carry the stroke along and get it stroked again.
    if (m_stroked.isNull())
        m_stroked = makePixelBuffer(swipe.size());
    const Pixels stroked = pixelsOf(m_stroked);
    copyPixels(stroked, swipe);
    const int margin = borderWidth();
    strokeBuffer(stroked.row(0), swipe.row(0), stroked.size(),
                 stroked.rect().adjusted(margin, margin, -margin, -margin), page().stroke, page().background);
    return stroked;
}

void WindowPlayer::stepStreamer()
{
    const LayerSnapshot& streamer = page().streamer;
    if (!streamer.frames.isEmpty() && ++m_streamerTick >= streamer.interval) {
        m_streamerTick = 0;
        m_streamerIndex = (m_streamerIndex + 1) % streamer.frames.size();
    }
}

void WindowPlayer::stepEffect()
{
    const int hold = page().frames[m_frameIndex].hold;
    ++m_tick;
    if (m_holding) {
        if (m_tick < hold)
            return;
        m_holding = false;
        m_host.start(page().exit);
    }
    if (m_tick <= page().speed)
        return;

    m_tick = 0;
    const PreviewHost::Result result = m_host.step();
    if (result == PreviewHost::Result::Running)
        return;
    if (result == PreviewHost::Result::Entered && hold > 0)
        m_holding = true;
    else if (result == PreviewHost::Result::Entered && page().exit != ExitType::None)
        m_host.start(page().exit);
    else
        nextFrame();
}

void WindowPlayer::nextFrame()
{
    if (++m_frameIndex == page().frames.size()) {
        m_frameIndex = 0;
        m_pageIndex = (m_pageIndex + 1) % m_window.pages.size();
    }
    loadPlayFrame();
    m_host.start(page().action);
    if (isLaser(page().exit))
        m_host.clearSwipe();
}

#include "mainwin/preview/ProgramPlayer.h"

#include "model/Colors.h"

ProgramPlayer::ProgramPlayer(ProgramSnapshot program, quint32 seed)
    : m_random(seed)
    , m_background(std::move(program.background))
    , m_borderWidth(program.borderWidth)
    , m_border(program.border, m_random)
    , m_backdrop(makePixelBuffer(program.size))
    , m_channels(rgbFromMask(program.colorMask) & RGB_MASK)
    , m_lightsOnOrOff(program.lightsOnOrOff)
{
    if (program.backgroundShownAtStart && !m_background.frames.isEmpty())
        renderBackgroundFrame();
    for (WindowSnapshot& window : program.windows)
        m_windows.emplace_back(std::move(window), program.colorMask, m_random);
}

void ProgramPlayer::previewStep(QImage& frame)
{
    if (frame.size() != m_backdrop.size() || frame.format() != QImage::Format_RGB32)
        frame = QImage(m_backdrop.size(), QImage::Format_RGB32);
    const Pixels screen = pixelsOf(frame);

    m_border.stepBorder(pixelsOf(m_backdrop));
    copyPixels(screen, constPixelsOf(m_backdrop));
    stepBackground();
    for (auto window = m_windows.rbegin(); window != m_windows.rend(); ++window)
        window->previewStep(screen);

    // Up to here alpha only told content from background. The sign shows only the colours its card has,
    // and a card without grey levels lights a colour from the top bit of its channel: content made for
    // another screen (yellow text on a screen since set to one colour) shows here as it will there.
    if (m_lightsOnOrOff) {
        const QRgb topBits = m_channels & 0x808080;
        combinePixels(screen, screen, {},
                      [topBits](QRgb pixel, QRgb) { return ((pixel & topBits) >> 7) * 0xFF | OpaqueBlack; });
    } else {
        combinePixels(screen, screen, {},
                      [channels = m_channels](QRgb pixel, QRgb) { return (pixel & channels) | OpaqueBlack; });
    }
}

void ProgramPlayer::setLiveFrame(const LiveFrame& frame)
{
    if (frame.window >= 0 && size_t(frame.window) < m_windows.size())
        m_windows[frame.window].setLiveFrame(frame.page, frame.image);
}

void ProgramPlayer::stepBackground()
{
    if (m_background.frames.isEmpty() || ++m_bgTick < m_background.interval)
        return;
    m_bgTick = 0;
    m_bgIndex = (m_bgIndex + 1) % m_background.frames.size();
    renderBackgroundFrame();
}

void ProgramPlayer::renderBackgroundFrame()
{
    const Pixels backdrop = pixelsOf(m_backdrop);
    const QImage& frame = m_background.frames.at(m_bgIndex);
    const QImage fitted = m_borderWidth > 0 ? frame.scaled(backdrop.inset(m_borderWidth).size()) : frame;

    // The ring keeps its pixels, even where its picture is higher than the border is wide.
    const int ring = m_border.thickness();
    const int offset = m_borderWidth - ring;
    copyPixels(backdrop.inset(ring), constPixelsOf(fitted), {offset, offset});
}

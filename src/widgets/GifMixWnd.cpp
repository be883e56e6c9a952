#include "widgets/GifMixWnd.h"

#include "app/Log.h"

#include <QPainter>

namespace {

constexpr int TickMs = 50;
constexpr int DelayUnitsPerTick = TickMs / 10;

} // namespace

GifMixWnd::GifMixWnd(const QString& file, int crypt, ResType type, QWidget* parent)
    : QWidget(parent)
    , m_timer(this)
    , m_animation(readXorFrames(file, crypt))
    , m_resType(type)
{
    const int frames = m_animation.frames.size();
    const int delays = m_animation.delays.size();
    if (frames < 2 || frames != delays) {
        logFormat(LogError, "gif frame count err. %s, frames %d, delays %d", qUtf8Printable(file), frames,
                  delays);
        return;
    }
    connect(&m_timer, &QTimer::timeout, this, &GifMixWnd::at_timer);
    m_timer.start(TickMs);
}

void GifMixWnd::at_timer()
{
    if (++m_frameTick >= m_animation.delays[m_frameIdx] / DelayUnitsPerTick) {
        m_frameTick = 0;
        m_frameIdx = (m_frameIdx + 1) % m_animation.frames.size();
        update();
    }
    if (hasSample()) {
        m_textOffset = (m_textOffset + 1) % qMax(1, width());
        update();
    }
}

QImage GifMixWnd::scrolledSample()
{
    if (m_sample.size() != size())
        m_sample = QImage(":/image/fairy/mixtext.png").scaled(size());

    QImage scrolled(size(), QImage::Format_ARGB32_Premultiplied);
    scrolled.fill(Qt::transparent);
    QPainter painter(&scrolled);
    painter.drawImage(-m_textOffset, 0, m_sample);
    painter.drawImage(width() - m_textOffset, 0, m_sample);
    painter.end();
    return scrolled;
}

void GifMixWnd::paintEvent(QPaintEvent*)
{
    if (m_animation.frames.isEmpty())
        return;

    // Mixed aside: masking on the widget itself would cut holes into the window.
    QImage mix =
        m_animation.frames[m_frameIdx].scaled(size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (hasSample()) {
        QPainter mixer(&mix);
        if (m_resType == ResType::TextBackground)
            mixer.setCompositionMode(QPainter::CompositionMode_DestinationAtop);
        mixer.drawImage(0, 0, scrolledSample());
    }

    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, mix);
}

// What happens to the frames of every page once its class has rendered them.

#include "model/ILedScreen.h"
#include "model/LayerPages.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"

#include <QPainter>

bool LedPage::prepare(bool all, bool keep)
{
    const bool rendered = !addPlaceholderFrame();
    if (rendered && !keep) {
        drawStroke(m_frames);

        // The other full-colour cards play the streamer themselves, from a layer window.
        const ILedScreen* screen = getScreenInfo();
        if (!all && screen && screen->isRkxx())
            prepareStreamer();
    }
    setSendable(rendered && !all);
    return rendered;
}

QImage LedPage::blankFrame() const
{
    QImage frame(getSize(), QImage::Format_ARGB32);
    frame.fill(m_background);
    return frame;
}

bool LedPage::addPlaceholderFrame()
{
    if (getFrameCount() > 0)
        return false;

    QImage frame = blankFrame();
    QFont font("Arial", 12, QFont::Normal, true);
    font.setStyleStrategy(QFont::NoAntialias); // a half-lit pixel would be neither content nor background
    QPainter painter(&frame);
    painter.setFont(font);
    painter.setPen(Qt::blue);
    painter.drawText(frame.rect(), Qt::AlignCenter, getName());
    painter.end();
    appendFrame(frame);
    return true;
}

void LedPage::drawStroke(QVector<QImage>& frames) const
{
    if (!supportsExEffect())
        return;
    for (QImage& frame : frames)
        strokeFrame(frame, m_stroke, m_background);
}

void LedPage::strokePixels(QRgb* target, const QRgb* source, QSize size, bool inset) const
{
    const int margin = inset ? 1 : 0;
    const QRect area(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
    if (target)
        strokeBuffer(target, source, size, area, m_stroke, m_background);
}

bool LedPage::prepareStreamer()
{
    m_streamer.frames.clear();
    if (!m_streamer.enabled)
        return false;

    if (LedProgram* program = getProgram()) {
        const RenderedLayer layer = renderLayer(*program, createStreamerPage(m_streamer));
        m_streamer.frames = layer.frames;
        m_streamer.interval = layer.firstFrameDelay;
    }
    return true;
}

#include "pages/live/TextCanvas.h"

#include "pages/font/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

/// The card's fonts are exactly as high as their size, where the face that stands in for them adds a little
/// room at large sizes.
int lineHeightOf(const QFont& font, const QFontMetrics& metrics)
{
    const int excess = metrics.height() - font.pixelSize();
    return excess > 0 && excess <= font.pixelSize() / 16 ? font.pixelSize() : metrics.height();
}

} // namespace

QSize measureText(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return text.isEmpty() ? QSize(0, 0) : QSize(metrics.horizontalAdvance(text), lineHeightOf(font, metrics));
}

QFont sharpTextFont(const QString& family, int pointSize)
{
    QFont font = makeTextFont(family, pointSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TextCanvas::TextCanvas(QImage frame)
    : m_frame(std::move(frame))
{
}

int TextCanvas::draw(QPoint topLeft, const QFont& font, QRgb color, const QString& text)
{
    const QSize size = measureText(font, text);
    if (size.isEmpty() || m_frame.isNull())
        return size.width();

    QPainter painter(&m_frame);
    painter.setFont(font);
    painter.setPen(QColor(color));
    // By the baseline, which characters from a fallback face then share with the rest.
    const QFontMetrics metrics(font);
    const int baseline = metrics.ascent() - (metrics.height() - size.height() + 1) / 2;
    painter.drawText(topLeft + QPoint(0, baseline), text);
    return size.width();
}

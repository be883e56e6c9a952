#pragma once

#include <QFont>
#include <QImage>

/// The size of the text's line; 0 by 0 for an empty text.
QSize measureText(const QFont& font, const QString& text);

/// A text font without anti-aliasing, so that it matches the digits that the card puts beside it.
QFont sharpTextFont(const QString& family, int pointSize);

/// A frame onto which single lines of text are set.
class TextCanvas
{
public:
    explicit TextCanvas(QImage frame);

    QSize size() const { return m_frame.size(); }
    // Where something of that extent starts when it is centred; 0 when it does not fit.
    int centeredX(int width) const { return qMax(0, (m_frame.width() - width) / 2); }
    int centeredY(int height) const { return qMax(0, (m_frame.height() - height) / 2); }

    /// Returns the width of the text.
    int draw(QPoint topLeft, const QFont& font, QRgb color, const QString& text);

    QImage& frame() { return m_frame; }

private:
    QImage m_frame;
};

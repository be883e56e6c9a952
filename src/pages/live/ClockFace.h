#pragma once

#include "model/Colors.h"

#include <QImage>

/// The marks of the hours, or of the minutes.
struct ClockMarks
{
    enum Shape { Circle, Rectangle, Numeral };

    int size = 0;
    QRgb color = OpaqueRed;
    int shape = Circle;
};

struct ClockHand
{
    int width = 0;
    QRgb color = OpaqueRed;
    int length = 0;
};

/// The largest round face that fits a frame. It turns about the middle of a pixel, which keeps even a tiny
/// face symmetrical, and all of it is drawn in whole pixels.
class ClockFace
{
public:
    static constexpr int MaxSize = 10;

    explicit ClockFace(QSize frameSize);

    QPoint center() const { return m_center; }
    int radius() const { return m_radius; }

    /// \a numeralFamily is the font of numerals that are large enough to have a choice.
    void drawMarks(QImage& frame, const ClockMarks& hours, const ClockMarks& minutes,
                   const QString& numeralFamily) const;
    /// \a turns is the part of a full circle from twelve o'clock.
    void drawHand(QImage& frame, const ClockHand& hand, double turns) const;

private:
    /// Where a box of that size lies when its middle is \a distance from the centre.
    QRect boxAt(double turns, double distance, QSize size) const;
    void drawDot(QImage& frame, const ClockMarks& marks, double turns) const;
    void drawRim(QImage& frame, QRgb color) const;
    void drawNumerals(QImage& frame, const ClockMarks& marks, const QString& family, int inset) const;

    QPoint m_center;
    int m_radius;
};

#include "pages/live/ClockFace.h"

#include "pages/FrameTools.h"
#include "pages/live/CardFont.h"
#include "pages/live/TextCanvas.h"

#include <QtMath>

namespace {

/// Below this radius sixty single pixels no longer look evenly spaced.
constexpr int SmallestRadiusForMinutes = 24;
/// Below this radius there is room for the numerals of the quarters only.
constexpr int SmallestRadiusForAllNumerals = 20;
constexpr int SmallestLegiblePointSize = 8;

QPointF direction(double turns)
{
    return {std::sin(2 * M_PI * turns), -std::cos(2 * M_PI * turns)};
}

/// Sets the pixels of \a area that \a covers answers true for.
template <typename Covers>
void fill(QImage& frame, const QRect& area, QRgb color, Covers covers)
{
    const QRect inside = area & frame.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (covers(QPoint(x, y)))
                line[x] = color | OpaqueBlack;
        }
    }
}

QRect squareAround(QPoint center, int reach)
{
    return {center - QPoint(reach, reach), center + QPoint(reach, reach)};
}

/// The text cut to its ink, which is opaque.
QImage inkOf(const QFont& font, const QString& text)
{
    TextCanvas canvas(filledImage(measureText(font, text), 0));
    canvas.draw({0, 0}, font, OpaqueBlack, text);
    const QImage& image = canvas.frame();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(ink);
}

} // namespace

ClockFace::ClockFace(QSize frameSize)
    : m_center((frameSize.width() - 1) / 2, (frameSize.height() - 1) / 2)
    , m_radius(qMin(m_center.x(), m_center.y()))
{
}

QRect ClockFace::boxAt(double turns, double distance, QSize size) const
{
    // Rounded alike on both sides of the centre, whatever the noise in the last digits of a sine.
    const auto start = [](double offset, int extent) {
        const int nearEdge = int(std::floor(std::abs(offset) - (extent - 1) / 2.0 + 0.5 + 1e-6));
        return offset < -1e-6 ? -(nearEdge + extent - 1) : nearEdge;
    };
    const QPointF offset = direction(turns) * distance;
    return {m_center + QPoint(start(offset.x(), size.width()), start(offset.y(), size.height())), size};
}

void ClockFace::drawDot(QImage& frame, const ClockMarks& marks, double turns) const
{
    const int size = qMin(marks.size, MaxSize);
    const QRect box = boxAt(turns, m_radius - (size - 1) / 2.0, {size, size});
    const QPointF middle = QPointF(box.topLeft() + box.bottomRight()) / 2;
    const double reach = size / 2.0 - 0.2;
    fill(frame, box, marks.color, [&](QPoint pixel) {
        const QPointF offset = pixel - middle;
        return marks.shape == ClockMarks::Rectangle || std::hypot(offset.x(), offset.y()) <= reach;
    });
}

void ClockFace::drawRim(QImage& frame, QRgb color) const
{
    fill(frame, squareAround(m_center, m_radius), color, [this](QPoint pixel) {
        const QPoint offset = pixel - m_center;
        const auto [minor, major] = std::minmax({qAbs(offset.x()), qAbs(offset.y())});
        return major == qRound(std::sqrt(m_radius * m_radius - minor * minor));
    });
}

void ClockFace::drawNumerals(QImage& frame, const ClockMarks& marks, const QString& family, int inset) const
{
    const int pointSize = qMin(5 + qMin(marks.size, MaxSize), m_radius / 3);
    const QFont font =
        pointSize < SmallestLegiblePointSize ? CardFont{0, {}}.toFont() : sharpTextFont(family, pointSize);
    for (int hour = 1; hour <= 12; ++hour) {
        const double turns = hour / 12.0;
        if (hour % 3 != 0 && m_radius < SmallestRadiusForAllNumerals) {
            const QRect dot = boxAt(turns, m_radius - inset, {1, 1});
            fill(frame, dot, marks.color, [](QPoint) { return true; });
            continue;
        }

        const QImage ink = inkOf(font, QString::number(hour));
        const QPointF outwards = direction(turns);
        const double extent =
            std::abs(outwards.x()) * (ink.width() - 1) + std::abs(outwards.y()) * (ink.height() - 1);
        const QRect box = boxAt(turns, m_radius - inset - extent / 2, ink.size());
        fill(frame, box, marks.color,
             [&](QPoint pixel) { return qAlpha(ink.pixel(pixel - box.topLeft())) != 0; });
    }
}

void ClockFace::drawMarks(QImage& frame, const ClockMarks& hours, const ClockMarks& minutes,
                          const QString& numeralFamily) const
{
    const bool numerals = hours.size > 0 && hours.shape == ClockMarks::Numeral;
    const bool hourDots = hours.size > 0 && !numerals;

    if (minutes.size == 1 && m_radius < SmallestRadiusForMinutes) {
        drawRim(frame, minutes.color);
    } else if (minutes.size > 0) {
        for (int minute = 0; minute < 60; ++minute) {
            if (minute % 5 != 0 || !hourDots)
                drawDot(frame, minutes, minute / 60.0);
        }
    }

    if (numerals)
        drawNumerals(frame, hours, numeralFamily, minutes.size > 0 ? qMin(minutes.size, MaxSize) + 1 : 0);
    for (int hour = 0; hourDots && hour < 12; ++hour)
        drawDot(frame, hours, hour / 12.0);
}

void ClockFace::drawHand(QImage& frame, const ClockHand& hand, double turns) const
{
    // Measured along the nearer axis, a slanted hand has the same number of pixels in every row or column.
    const QPointF along = direction(turns);
    const double halfWidth =
        hand.width / 2.0 * (hand.width > 2 ? 1 : qMax(std::abs(along.x()), std::abs(along.y())));
    fill(frame, squareAround(m_center, hand.length + hand.width), hand.color, [&](QPoint pixel) {
        const QPoint offset = pixel - m_center;
        const double forward = QPointF::dotProduct(offset, along);
        const double sideways = offset.y() * along.x() - offset.x() * along.y() + 1e-6;
        return forward > -halfWidth && forward < hand.length + 0.5 && std::abs(sideways) < halfWidth;
    });
}

#include "assets/library/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ColorSteps = 36;

double stepped(double value)
{
    return std::round(std::clamp(value, 0.0, 1.0) * ColorSteps) / ColorSteps;
}

double mix(double from, double to, double share)
{
    return from + (to - from) * share;
}

double octave(double u, double v, int columns, int rows)
{
    const double x = fraction(u) * columns;
    const double y = fraction(v) * rows;
    const auto corner = [&](int dx, int dy) {
        return chance((int(x) + dx) % columns, (int(y) + dy) % rows, columns);
    };
    const auto eased = [](double share) { return share * share * (3 - 2 * share); };
    const double across = eased(fraction(x));
    return mix(mix(corner(0, 0), corner(1, 0), across), mix(corner(0, 1), corner(1, 1), across),
               eased(fraction(y)));
}

} // namespace

QList<QImage> shade(const QSize& size, int frameCount, const Shader& shader)
{
    QList<QImage> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const double v = (y + 0.5) / size.height();
            for (int x = 0; x < size.width(); ++x)
                line[x] = Black | shader((x + 0.5) / size.width(), v, double(frame) / frameCount);
        }
        frames << image;
    }
    return frames;
}

QList<QImage> draw(const QSize& size, int frameCount, const Drawing& drawing)
{
    QList<QImage> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Black);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        drawing(painter, double(frame) / frameCount);
        painter.end();
        frames << image;
    }
    return frames;
}

Drawing wrapped(int width, const Drawing& drawing)
{
    return [=](QPainter& painter, double t) {
        for (int shift : {-width, 0, width}) {
            painter.save();
            painter.translate(shift, 0);
            drawing(painter, t);
            painter.restore();
        }
    };
}

QRgb ramp(const std::vector<QRgb>& stops, double position)
{
    const double place = stepped(position) * double(stops.size() - 1);
    const size_t index = std::min(size_t(place), stops.size() - 2);
    const auto channel = [&](int (*of)(QRgb)) {
        return qRound(mix(of(stops[index]), of(stops[index + 1]), place - double(index)));
    };
    return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
}

QRgb hue(double turn, double brightness)
{
    return QColor::fromHsvF(fraction(stepped(fraction(turn))), 1, stepped(brightness)).rgb();
}

QRgb dimmed(QRgb color, double brightness)
{
    return ramp({Black, color}, brightness);
}

double fraction(double value)
{
    return value - std::floor(value);
}

double wave(double phase)
{
    return 0.5 + 0.5 * std::sin(Tau * phase);
}

double chance(int a, int b, int c)
{
    quint32 hash = 0x9E3779B9;
    for (int value : {a, b, c}) {
        hash = (hash ^ quint32(value)) * 0x85EBCA6B;
        hash = (hash ^ hash >> 15) * 0xC2B2AE35;
        hash ^= hash >> 13;
    }
    return std::ldexp(hash, -32);
}

double noise(double u, double v, int columns, int rows, int octaves)
{
    double sum = 0;
    double weights = 0;
    for (int i = 0; i < octaves; ++i) {
        const double weight = std::ldexp(1, -i);
        sum += weight * octave(u, v, columns << i, rows << i);
        weights += weight;
    }
    return sum / weights;
}

QPainterPath heart(const QPointF& centre, double radius)
{
    QPainterPath path({0, 0.95});
    path.cubicTo(-1.9, -0.35, -0.6, -1.45, 0, -0.45);
    path.cubicTo(0.6, -1.45, 1.9, -0.35, 0, 0.95);
    return QTransform::fromScale(radius, radius).map(path).translated(centre);
}

QPainterPath star(const QPointF& centre, double radius, int points, double waist)
{
    QPainterPath path({0, -radius});
    for (int i = 1; i < 2 * points; ++i) {
        const double angle = Tau * i / (2 * points);
        path.lineTo(QPointF(std::sin(angle), -std::cos(angle)) * radius * (i % 2 ? waist : 1));
    }
    path.closeSubpath();
    return path.translated(centre);
}

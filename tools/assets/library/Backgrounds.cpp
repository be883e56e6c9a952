// Animations for behind a program on full-colour signs. They tile sideways, and are dark or sparse enough
// for text to stand out on them.

#include "assets/library/Canvas.h"
#include "assets/library/Library.h"

#include <cmath>

namespace {

constexpr int Width = 128;
constexpr int Height = 32;
constexpr int Frames = 24;

QList<QImage> shaded(const Shader& shader)
{
    return shade({Width, Height}, Frames, shader);
}

/// One of many things that are spread evenly across the picture; each lives from age 0 to 1, then again.
struct Particle
{
    int number;
    double x;
    double age;

    double trait(int which) const { return chance(number, which); }
    double fall(double margin) const { return age * (Height + 2 * margin) - margin; }
    double rise(double margin) const { return Height - fall(margin); }
    double sway(double reach) const { return x + reach * std::sin(Tau * (age + trait(0))); }
};

QList<QImage> particles(int count, QRgb top, QRgb bottom, void (*drawOne)(QPainter&, const Particle&))
{
    const Drawing all = wrapped(Width, [=](QPainter& painter, double t) {
        constexpr double GoldenSection = 0.618034; // keeps neighbours apart in time
        for (int i = 0; i < count; ++i) {
            const double x = std::floor((i + 0.6 * chance(i, count)) * Width / count);
            drawOne(painter, {i, x, fraction(t + i * GoldenSection + 0.2 * chance(count, i))});
        }
    });
    return draw({Width, Height}, Frames, [=](QPainter& painter, double t) {
        for (int y = 0; y < Height; ++y)
            painter.fillRect(0, y, Width, 1, ramp({top, bottom}, double(y) / Height));
        all(painter, t);
    });
}

void twinkle(QPainter& painter, const Particle& p)
{
    const QPoint at(int(p.x), 1 + int(p.trait(1) * (Height - 2)));
    const QRgb color = p.number % 3 ? White : qRgb(255, 220, 90);
    const int reach = p.number % 4 ? 0 : qRound(2.4 * wave(p.age));
    const QColor rays = ramp({0x000030, color}, 0.6 * wave(p.age));
    painter.fillRect(at.x() - reach, at.y(), 2 * reach + 1, 1, rays);
    painter.fillRect(at.x(), at.y() - reach, 1, 2 * reach + 1, rays);
    painter.fillRect(QRect(at, at), ramp({0x202060, color}, wave(p.age)));
}

void snowflake(QPainter& painter, const Particle& p)
{
    const QPoint at(qRound(p.sway(2)), qRound(p.fall(2)));
    if (p.number % 4) {
        painter.fillRect(QRect(at, at), QColor(170, 200, 255));
        return;
    }
    painter.fillRect(at.x() - 1, at.y(), 3, 1, Qt::white);
    painter.fillRect(at.x(), at.y() - 1, 1, 3, Qt::white);
}

void raindrop(QPainter& painter, const Particle& p)
{
    constexpr int Tail = 14;
    for (int i = 0; i < Tail; ++i) {
        const QRgb color = i ? dimmed(0x00D040, 1 - double(i) / Tail) : qRgb(190, 255, 200);
        painter.fillRect(int(p.x), int(p.age * (Height + Tail)) - i, 1, 1, color);
    }
}

void meteor(QPainter& painter, const Particle& p)
{
    constexpr int Tail = 16;
    const int head = int(p.age * (Height + Tail));
    for (int i = 0; i < Tail; ++i) {
        const QRgb color = ramp({White, 0x30C0FF, 0x1040B0, 0x080830}, double(i) / Tail);
        painter.fillRect(int(p.x) - 2 * (head - i), head - i, 2, 1, color);
    }
}

void bubble(QPainter& painter, const Particle& p)
{
    const int size = 3 + int(p.trait(1) * 6);
    const QPoint corner(qRound(p.sway(2)), qRound(p.rise(9)));
    painter.setPen(QColor(60, 190, 255));
    painter.drawEllipse(QRect(corner, QSize(size, size)));
    painter.fillRect(corner.x() + size / 3, corner.y() + size / 3, 1, 1, Qt::white);
}

void floatingHeart(QPainter& painter, const Particle& p)
{
    const QPointF at(qRound(p.sway(2)) + 0.5, qRound(p.rise(7)));
    painter.fillPath(heart(at, 4 + p.number % 3), QColor(p.number % 2 ? 0xE00030 : 0xE0408C));
}

void confetto(QPainter& painter, const Particle& p)
{
    const int width = 1 + qRound(2 * wave(3 * p.age));
    painter.fillRect(qRound(p.sway(3)), qRound(p.fall(3)), width, 4 - width, hue(p.trait(1)));
}

void firework(QPainter& painter, const Particle& p)
{
    constexpr double Ascent = 0.2;
    constexpr int Rays = 16;
    const QPointF centre(p.x, 9 + p.trait(1) * 10);
    if (p.age < Ascent) {
        painter.fillRect(int(p.x), int(Height - (Height - centre.y()) * p.age / Ascent), 1, 3, Orange);
        return;
    }
    const double burst = (p.age - Ascent) / (1 - Ascent);
    for (int spark = 0; spark < 6; ++spark) {
        const double radius = 16 * std::sqrt(burst) * (0.5 + spark / 10.0);
        const QColor color = hue(p.number * 0.17, std::min(1.0, 2.5 * (1 - burst)) * (spark + 3) / 8);
        for (int ray = 0; ray < Rays; ++ray) {
            const QPointF way(std::cos(Tau * ray / Rays), std::sin(Tau * ray / Rays));
            const QPoint at = (centre + way * radius + QPointF(0, 4 * burst * burst)).toPoint();
            painter.fillRect(QRect(at, at), color);
        }
    }
}

QRgb fire(double u, double v, double t)
{
    const double heat = 1.1 * noise(u, v / 2 + t, 16, 3) + 0.95 * v - 0.85;
    return ramp({Black, 0x700000, 0xE02000, 0xFF9000, 0xFFE050}, heat);
}

QRgb sea(double u, double v, double t)
{
    if (v > 0.74 + 0.16 * wave(3 * u - t))
        return 0x0080E0;
    if (v > 0.54 + 0.2 * wave(2 * u + t))
        return 0x0048B0;
    if (v > 0.36 + 0.18 * wave(4 * u - t + 0.3))
        return 0x002470;
    return ramp({0x000010, 0x000838}, 2 * v);
}

QRgb aurora(double u, double v, double t)
{
    const double hem = 0.5 + 0.25 * wave(2 * u + t) + 0.15 * wave(3 * u - t);
    const double glow = v > hem ? 1 - 9 * (v - hem) : 1 - 1.3 * (hem - v);
    const double folds = 0.6 + 0.4 * noise(u + 0.02 * wave(t), 0, 32, 1, 1);
    return ramp({0x000014, 0x300860, 0x0060A0, 0x00D070}, glow * folds);
}

QRgb plasma(double u, double v, double t)
{
    const double level = wave(2 * u + t) + wave(v / 2 + 0.4 * wave(u - t)) + wave(3 * u - 0.7 * v - t);
    return hue(0.4 * level + t, 0.5);
}

QRgb sunburst(double u, double v, double t)
{
    const double x = (u - 0.5) * Width;
    const double y = (v - 0.5) * Height;
    const double glow = 1 - std::hypot(x, y) / Width;
    return dimmed(fraction(12 * std::atan2(y, x) / Tau + t) < 0.5 ? 0xC00000 : 0x500000, glow);
}

QRgb ripples(double u, double v, double t)
{
    const double distance = std::hypot((fraction(2 * u) - 0.5) * Width / 2, (v - 0.5) * Height);
    return ramp({0x080018, 0x200050, 0x8020D0}, wave(distance / 12 - t));
}

QRgb danceFloor(double u, double v, double t)
{
    if (fraction(u * 16) > 0.875 || fraction(v * 4) > 0.875)
        return Black;
    const int tile = int(u * 16) * 4 + int(v * 4);
    return hue(chance(tile), 0.08 + 0.55 * std::pow(wave(t + chance(tile, 1)), 3));
}

QRgb equaliser(double u, double v, double t)
{
    const int bar = int(u * 16);
    const double level = 0.1 + 0.55 * wave(t + chance(bar)) + 0.35 * wave(3 * t + chance(bar, 1));
    const double segment = std::floor((1 - v) * 8) / 8;
    if (fraction(u * 16) > 0.875 || fraction(v * 8) < 0.25 || segment > level)
        return Black;
    return hue(0.36 - 0.41 * segment, 0.6);
}

} // namespace

Pictures backgrounds()
{
    return {
        {"stars.gif", "Starry sky", "星空", "星空", particles(56, 0x000010, 0x000838, twinkle), 8},
        {"fireworks.gif", "Fireworks", "烟花", "煙火", particles(6, Black, Black, firework), 8},
        {"confetti.gif", "Confetti", "彩纸", "彩紙", particles(36, Black, Black, confetto), 8},
        {"hearts.gif", "Hearts", "爱心", "愛心", particles(12, 0x100008, 0x300018, floatingHeart), 9},
        {"snow.gif", "Snow", "飘雪", "飄雪", particles(48, 0x000418, 0x082050, snowflake), 10},
        {"bubbles.gif", "Bubbles", "气泡", "氣泡", particles(16, 0x003060, 0x000820, bubble), 9},
        {"meteors.gif", "Meteors", "流星雨", "流星雨", particles(8, 0x080830, 0x080830, meteor)},
        {"rain.gif", "Green rain", "光雨", "光雨", particles(32, Black, Black, raindrop)},
        {"fire.gif", "Fire", "火焰", "火焰", shaded(fire)},
        {"sea.gif", "Sea", "海浪", "海浪", shaded(sea), 8},
        {"aurora.gif", "Aurora", "极光", "極光", shaded(aurora), 12},
        {"plasma.gif", "Plasma", "幻彩", "幻彩", shaded(plasma), 12},
        {"sunburst.gif", "Sunburst", "光芒", "光芒", shaded(sunburst), 5},
        {"ripples.gif", "Ripples", "涟漪", "漣漪", shaded(ripples), 5},
        {"dancefloor.gif", "Dance floor", "舞池", "舞池", shaded(danceFloor), 8},
        {"equaliser.gif", "Equaliser", "音乐频谱", "音樂頻譜", shaded(equaliser), 8},
    };
}

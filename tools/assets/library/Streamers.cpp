// Animations that fill the letters of a text. They tile, and are bright all over, or strokes would vanish.

#include "assets/library/Canvas.h"
#include "assets/library/Library.h"

#include <cmath>

namespace {

QList<QImage> flowing(const Shader& shader)
{
    return shade({64, 32}, 32, shader);
}

QRgb rainbow(double u, double, double t)
{
    return hue(u + t);
}

QRgb slantedRainbow(double u, double v, double t)
{
    return hue(2 * u + v + t);
}

QRgb rainbowRings(double u, double v, double t)
{
    return hue(std::hypot(2 * u - 1, v - 0.5) - t);
}

QRgb gold(double u, double v, double t)
{
    return ramp({0xFF9000, 0xFFC810, 0xFFE860, White}, std::pow(wave(u + v / 4 - t), 4));
}

QRgb flame(double u, double v, double t)
{
    return ramp({Red, 0xFF5000, 0xFFB000, 0xFFFF60}, 1.3 * noise(u, v + t, 8, 2, 2) + 0.7 * v - 0.5);
}

QRgb ice(double u, double v, double t)
{
    return ramp({0x0070FF, 0x00D0FF, White}, wave(v + 0.25 * wave(2 * u) + t));
}

QRgb neon(double u, double v, double t)
{
    return ramp({0xFF10A0, 0xB040FF, Cyan}, wave(u + 0.2 * wave(v + t) + t));
}

QRgb candy(double u, double v, double t)
{
    return fraction(4 * u + 2 * v + 2 * t + 0.01) < 0.5 ? Red : White;
}

QRgb festival(double u, double v, double t)
{
    constexpr QRgb Colors[] = {Red, Yellow, Green, Yellow};
    return Colors[int(4 * fraction(2 * u + std::abs(v - 0.5) + t))];
}

QRgb glitter(double u, double v, double t)
{
    const double flash = std::pow(wave(2 * t + chance(int(u * 32), int(v * 16))), 8);
    return ramp({0xFF2090, White}, std::round(4 * flash) / 4);
}

} // namespace

Pictures streamers()
{
    return {
        {"rainbow.gif", "Rainbow", "彩虹", "彩虹", flowing(rainbow)},
        {"slanted.gif", "Slanted rainbow", "斜彩虹", "斜彩虹", flowing(slantedRainbow)},
        {"rings.gif", "Rainbow rings", "彩环", "彩環", flowing(rainbowRings)},
        {"gold.gif", "Gold", "流金", "流金", flowing(gold)},
        {"flame.gif", "Flame", "烈焰", "烈焰", flowing(flame)},
        {"ice.gif", "Ice", "冰蓝", "冰藍", flowing(ice)},
        {"neon.gif", "Neon", "霓虹", "霓虹", flowing(neon)},
        {"candy.gif", "Candy", "糖果", "糖果", flowing(candy)},
        {"festival.gif", "Festival", "节庆", "節慶", flowing(festival)},
        {"glitter.gif", "Glitter", "闪粉", "閃粉", flowing(glitter)},
    };
}

// Surfaces for 3D text. They tile both ways, and are light, as the text is lit from one side against black.

#include "assets/library/Canvas.h"
#include "assets/library/Library.h"

#include <algorithm>
#include <cmath>

namespace {

QList<QImage> tile(const std::function<QRgb(double u, double v)>& surface)
{
    return shade({64, 64}, 1, [&](double u, double v, double) { return surface(u, v); });
}

QList<QImage> metal(QRgb dark, QRgb middle, QRgb shine)
{
    return tile([=](double u, double v) {
        return ramp({dark, middle, shine}, 0.75 * wave(u + v) + 0.3 * noise(u, v, 2, 32, 2));
    });
}

QList<QImage> veined(QRgb vein, QRgb middle, QRgb stone)
{
    return tile([=](double u, double v) {
        return ramp({vein, middle, stone}, std::sqrt(wave(2 * u + v + 1.6 * noise(u, v, 3, 3, 4))));
    });
}

QList<QImage> cloudy(const std::vector<QRgb>& colors, int cells)
{
    return tile([&](double u, double v) { return ramp(colors, 2 * noise(u, v, cells, cells, 4) - 0.5); });
}

/// The distance to the nearest wall between irregular cells: 0 on the wall.
double wallDistance(double u, double v, int cells)
{
    std::vector<double> distances;
    for (int column = int(u * cells) - 1; column <= int(u * cells) + 1; ++column) {
        for (int row = int(v * cells) - 1; row <= int(v * cells) + 1; ++row) {
            const int cell = (row + cells) % cells * cells + (column + cells) % cells;
            distances.push_back(std::hypot(column + 0.1 + 0.8 * chance(cell, 1) - u * cells,
                                           row + 0.1 + 0.8 * chance(cell, 2) - v * cells));
        }
    }
    std::sort(distances.begin(), distances.end());
    return distances[1] - distances[0];
}

QList<QImage> cracked(const std::vector<QRgb>& fromWallToMiddle)
{
    return tile([&](double u, double v) { return ramp(fromWallToMiddle, 2 * wallDistance(u, v, 4)); });
}

QRgb wood(double u, double v)
{
    const double ring = fraction(4 * v + 1.2 * noise(u, v, 2, 3, 2));
    return ramp({0xF0B868, 0xD08840, 0x90501C}, 0.7 * ring + 0.3 * noise(u, v, 4, 32, 1));
}

QRgb bricks(double u, double v)
{
    const int course = int(4 * v);
    const double along = fraction(u + course % 2 / 4.0) * 2;
    if (fraction(4 * v) < 0.125 || fraction(along) < 0.0625)
        return 0xF0E0C8;
    return ramp({0xA82810, 0xF07040}, 0.5 * chance(course, int(along)) + 0.5 * noise(u, v, 16, 16, 2));
}

QRgb rainbow(double u, double v)
{
    return hue(u + v);
}

QRgb candy(double u, double v)
{
    return ramp({0xFF1030, White}, 4 * wave(2 * (u + v)) - 1.5);
}

QRgb chequers(double u, double v)
{
    return (int(4 * u) + int(4 * v)) % 2 ? 0xFFD820 : 0xF02810;
}

QRgb polkaDots(double u, double v)
{
    const double distance = std::hypot(fraction(2 * (u + v)) - 0.5, fraction(2 * (u - v)) - 0.5);
    return ramp({White, 0xFF3090}, 16 * (distance - 0.26));
}

QRgb tiger(double u, double v)
{
    return ramp({0x502000, 0xFF8810, 0xFFB838}, 3 * wave(4 * u + 1.3 * noise(u, v, 3, 4, 2)) - 0.4);
}

QRgb mosaic(double u, double v)
{
    if (fraction(8 * u) < 0.125 || fraction(8 * v) < 0.125)
        return White;
    return hue(chance(int(8 * u), int(8 * v)));
}

} // namespace

Pictures textures()
{
    return {
        {"gold.png", "Gold", "黄金", "黃金", metal(0xB87000, 0xFFC820, 0xFFF8B8)},
        {"silver.png", "Silver", "白银", "白銀", metal(0x788090, 0xC8D0DC, White)},
        {"copper.png", "Copper", "红铜", "紅銅", metal(0x983810, 0xE88048, 0xFFD8B8)},
        {"marble.png", "Marble", "大理石", "大理石", veined(0x606878, 0xD0D0D8, White)},
        {"jade.png", "Jade", "翡翠", "翡翠", veined(0xD0FFE0, 0x40D890, 0x089858)},
        {"ruby.png", "Ruby", "红宝石", "紅寶石", veined(0xFFC0C8, 0xFF3850, 0xD00020)},
        {"wood.png", "Wood", "木纹", "木紋", tile(wood)},
        {"bricks.png", "Bricks", "砖墙", "磚牆", tile(bricks)},
        {"fire.png", "Fire", "火焰", "火焰", cloudy({0xD00000, 0xFF6000, 0xFFC000, 0xFFFFA0}, 4)},
        {"sky.png", "Sky", "蓝天", "藍天", cloudy({0x1878FF, 0x58B0FF, White}, 3)},
        {"grass.png", "Grass", "草地", "草地", cloudy({0x108010, 0x48C020, 0xB8F050}, 8)},
        {"lava.png", "Lava", "熔岩", "熔岩", cracked({0xFFF060, 0xFF6000, 0xB01800, 0x801000})},
        {"water.png", "Water", "水波", "水波", cracked({White, 0x40D8FF, 0x10A0F0, 0x0880E0})},
        {"rainbow.png", "Rainbow", "彩虹", "彩虹", tile(rainbow)},
        {"candy.png", "Candy", "糖果", "糖果", tile(candy)},
        {"chequers.png", "Chequers", "方格", "方格", tile(chequers)},
        {"dots.png", "Polka dots", "圆点", "圓點", tile(polkaDots)},
        {"tiger.png", "Tiger", "虎纹", "虎紋", tile(tiger)},
        {"mosaic.png", "Mosaic", "马赛克", "馬賽克", tile(mosaic)},
    };
}

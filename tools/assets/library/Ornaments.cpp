// Backgrounds for animated text. They keep to the upper and lower edge: on a one-colour sign anything
// behind the letters would merge with them.

#include "assets/library/Canvas.h"
#include "assets/library/Library.h"

#include <cmath>

namespace {

constexpr int Width = 128;
constexpr int Height = 32;
constexpr int Cell = 16;

/// Draws a motif into every cell of the upper edge, and turned about into the lower one. \a drift is the
/// number of cells that the row moves in one loop.
QList<QImage> edges(int drift, void (*motif)(QPainter& painter, int cell, double t))
{
    return draw({Width, Height}, Cell, [=](QPainter& painter, double t) {
        for (bool lower : {false, true}) {
            for (int cell = -2; cell <= Width / Cell; ++cell) {
                painter.resetTransform();
                if (lower)
                    painter.setTransform({-1, 0, 0, -1, Width, Height});
                painter.translate(std::round((cell + drift * t) * Cell), 0);
                motif(painter, (cell + Width / Cell) % (Width / Cell), t);
            }
        }
    });
}

void chevrons(QPainter& painter, int, double)
{
    for (int y = 0; y < 5; ++y)
        painter.fillRect(2 - std::abs(y - 2), y, 8, 1, White);
}

void ribbon(QPainter& painter, int, double)
{
    for (int x = 0; x < Cell; ++x)
        painter.fillRect(x, qRound(3 * wave((x + 0.5) / Cell)), 1, 2, White);
}

void sparkle(QPainter& painter, int cell, double t)
{
    for (int i = 0; i < 2; ++i) {
        const int reach = qRound(3.4 * wave(t + cell * 0.375 + i * 0.5));
        const int x = 4 + 8 * i;
        painter.fillRect(x - reach, 3, 2 * reach + 1, 1, White);
        painter.fillRect(x, 3 - reach, 1, 2 * reach + 1, White);
        if (reach == 3)
            painter.fillRect(x - 1, 2, 3, 3, White);
    }
}

void bars(QPainter& painter, int cell, double t)
{
    for (int i = 0; i < 4; ++i)
        painter.fillRect(4 * i, 0, 3, 1 + qRound(4 * wave(t + (cell * 4 + i) / 8.0)), White);
}

void beads(QPainter& painter, int, double)
{
    painter.fillRect(1, 0, 3, 5, White);
    painter.fillRect(0, 1, 5, 3, White);
    painter.fillRect(9, 1, 3, 3, White);
}

void fairyLights(QPainter& painter, int cell, double t)
{
    constexpr QRgb Colors[] = {Red, Yellow, Green, Magenta};
    for (int i = 0; i < 2; ++i) {
        const QRgb color = Colors[(2 * cell + i + int(4 * t)) % 4];
        painter.fillRect(8 * i + 3, 0, 2, 4, color);
        painter.fillRect(8 * i + 2, 1, 4, 2, color);
    }
}

void rainbowBand(QPainter& painter, int cell, double t)
{
    for (int x = 0; x < Cell; ++x)
        painter.fillRect(x, 0, 1, 3, hue((cell + double(x) / Cell) / 4 - t));
}

void pennants(QPainter& painter, int cell, double t)
{
    for (int y = 0; y < 4; ++y) {
        const int flutter = qRound((wave(t + cell / 4.0) - 0.5) * y);
        painter.fillRect(y + flutter, y, 7 - 2 * y, 1, Red);
        painter.fillRect(8 + y + flutter, y, 7 - 2 * y, 1, cell % 2 ? Yellow : Green);
    }
}

} // namespace

Pictures ornaments()
{
    return {
        {"[chevrons.gif", "Chevrons", "箭头", "箭頭", edges(1, chevrons)},
        {"[ribbons.gif", "Ribbons", "飘带", "飄帶", edges(1, ribbon)},
        {"[sparkles.gif", "Sparkles", "闪烁", "閃爍", edges(0, sparkle), 8},
        {"[bars.gif", "Bars", "律动", "律動", edges(0, bars)},
        {"[beads.gif", "Beads", "珠链", "珠鏈", edges(1, beads)},
        {"fairylights.gif", "Fairy lights", "彩灯", "彩燈", edges(0, fairyLights), 8},
        {"rainbowband.gif", "Rainbow band", "彩虹带", "彩虹帶", edges(0, rainbowBand), 8},
        {"pennants.gif", "Pennants", "彩旗", "彩旗", edges(0, pennants), 8},
    };
}

#include "mainwin/preview/Borders.h"
#include "mainwin/preview/Framed.h"
#include "mainwin/preview/PreviewHost.h"
#include "model/Colors.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Inside = 0xFF336699;

/// The outer ring of a picture clockwise from its upper left corner, the way the dots walk.
std::vector<QPoint> walk(QSize size)
{
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    std::vector<QPoint> points;
    for (int x = 0; x < right; ++x)
        points.emplace_back(x, 0);
    for (int y = 0; y < bottom; ++y)
        points.emplace_back(right, y);
    for (int x = right; x > 0; --x)
        points.emplace_back(x, bottom);
    for (int y = bottom; y > 0; --y)
        points.emplace_back(0, y);
    return points;
}

/// The positions on the walk that show \a color.
std::vector<int> litDots(const Framed& window, QRgb color)
{
    std::vector<int> lit;
    const std::vector<QPoint> points = walk(window.size());
    for (size_t i = 0; i < points.size(); ++i) {
        if (window.at(points[i].x(), points[i].y()) == color)
            lit.push_back(i);
    }
    return lit;
}

WndBorderParam dots(int type, int action, int speed, QRgb color = OpaqueRed)
{
    WndBorderParam param;
    param.enabled = true;
    param.type = type;
    param.action = action;
    param.speed = speed;
    param.color = color;
    return param;
}

/// Ticks until the border draws, and tells how many ticks that took.
int ticksToUpdate(WindowBorder& border, Framed& window)
{
    window.fill(Inside);
    for (int ticks = 1; ticks < 1000; ++ticks) {
        border.stepBorder(window.area());
        if (window.at(0, 0) != Inside)
            return ticks;
    }
    return 0;
}

TEST(PreviewBorders, AWindowBorderMovesEvery2SpeedPlus1Ticks)
{
    QRandomGenerator random(1);
    for (const auto& [speed, ticks] : {std::pair{1, 3}, {14, 29}}) {
        Framed window({8, 4});
        WindowBorder border(dots(14, 1, speed), MaskRed, random);
        EXPECT_EQ(ticksToUpdate(border, window), ticks) << speed;
        EXPECT_EQ(ticksToUpdate(border, window), ticks) << speed;
    }
}

TEST(PreviewBorders, DotsRunClockwiseOrAnticlockwiseOneDotAnUpdate)
{
    QRandomGenerator random(1);
    Framed window({8, 4});

    // Pattern 0x11111111 lights one dot in four.
    WindowBorder clockwise(dots(1, 1, 1), MaskRed, random);
    ticksToUpdate(clockwise, window);
    EXPECT_EQ(litDots(window, OpaqueRed), (std::vector<int>{1, 5, 9, 13, 17}));
    EXPECT_EQ(litDots(window, NoPixel).size(), 15u);
    EXPECT_EQ(window.at(3, 2), Inside);
    ticksToUpdate(clockwise, window);
    EXPECT_EQ(litDots(window, OpaqueRed), (std::vector<int>{2, 6, 10, 14, 18}));

    WindowBorder anticlockwise(dots(1, 2, 1), MaskRed, random);
    ticksToUpdate(anticlockwise, window);
    EXPECT_EQ(litDots(window, OpaqueRed), (std::vector<int>{0, 4, 8, 12, 16}));
    ticksToUpdate(anticlockwise, window);
    EXPECT_EQ(litDots(window, OpaqueRed), (std::vector<int>{3, 7, 11, 15, 19}));
}

TEST(PreviewBorders, FlashingBordersShareOneCountAndChangeEveryFourUpdatesOfThemAll)
{
    QRandomGenerator random(1);
    Framed window({6, 3});
    Framed other({6, 3});
    const QRgb color = qRgb(0, 255, 0);
    WindowBorder flash(dots(14, 3, 1, color), 7, random);
    WindowBorder reverse(dots(14, 4, 1, color), 7, random);

    PreviewHost::s_flashCounter = 0;
    for (int count = 0; count < 32; count += 2) {
        ticksToUpdate(flash, window);
        EXPECT_EQ(window.at(2, 0), count & 4 ? color : NoPixel) << count;
        ticksToUpdate(reverse, other);
        EXPECT_EQ(other.at(2, 0), (count + 1) & 4 ? color : ~color) << count + 1;
    }

    // The count comes round to 1, not 0, so the dark state lasts six updates there.
    PreviewHost::s_flashCounter = 588;
    std::vector<bool> lit;
    for (int update = 0; update < 14; ++update) {
        ticksToUpdate(flash, window);
        lit.push_back(window.at(2, 0) == color);
    }
    EXPECT_EQ(lit, (std::vector<bool>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));

    // The inverted state shows the dark dots white.
    PreviewHost::s_flashCounter = 0;
    WindowBorder sparse(dots(1, 4, 1, color), 7, random);
    ticksToUpdate(sparse, window);
    EXPECT_EQ(window.at(0, 0), ~color);
    EXPECT_EQ(window.at(1, 0), WhitePixel);
}

TEST(PreviewBorders, ARandomColourIsOneThatTheScreenShows)
{
    for (quint32 seed = 0; seed < 20; ++seed) {
        QRandomGenerator random(seed);
        Framed window({4, 4});
        WindowBorder border(dots(14, 1, 1, WndBorderParam::RandomColor), MaskRed | MaskGreen, random);
        ticksToUpdate(border, window);
        const QRgb shown = window.at(1, 0);
        EXPECT_TRUE(shown == OpaqueRed || shown == qRgb(0, 255, 0) || shown == qRgb(255, 255, 0))
            << Qt::hex << shown;
    }
}

/// A picture of \a size whose pixels tell their row and column.
QImage borderPicture(QSize size, QImage::Format format = QImage::Format_ARGB32)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(10 + y, 10 + x, 200));
    }
    return picture.convertToFormat(format);
}

ProgramBorderParam ring(const QImage& picture, int action, int step = 1, bool flat = false)
{
    return {picture, action, 1, step, flat};
}

/// Steps the ring until it draws.
void updateRing(ProgramBorder& border, Framed& screen)
{
    for (int tick = 0; tick < 3; ++tick)
        border.stepBorder(screen.area());
}

TEST(PreviewBorders, TheProgramRingTakesOneRowOfItsPictureARing)
{
    QRandomGenerator random(1);
    Framed screen({128, 32});
    screen.fill(Inside);
    ProgramBorder border(ring(borderPicture({16, 3}), 2), random);
    updateRing(border, screen);

    for (int depth = 0; depth < 3; ++depth) {
        EXPECT_EQ(screen.at(20 + depth, depth), borderPicture({16, 3}).pixel(4 + depth, depth));
        EXPECT_EQ(qRed(screen.at(127 - depth, 16)), 10 + depth);
        EXPECT_EQ(qRed(screen.at(50, 31 - depth)), 10 + depth);
        EXPECT_EQ(qRed(screen.at(depth, 9)), 10 + depth);
    }
    EXPECT_EQ(screen.at(3, 3), Inside);
    EXPECT_EQ(screen.at(124, 28), Inside);
}

TEST(PreviewBorders, ARunningRingLightsTwoQuartersOfItsWayAndMovesOn)
{
    QRandomGenerator random(1);
    Framed screen({128, 32});
    ProgramBorder border(ring(borderPicture({16, 1}), 5), random);
    updateRing(border, screen);

    // The way around is 320 pixels long: 0 to 79 and 160 to 239 are lit.
    EXPECT_NE(screen.at(79, 0), NoPixel);
    EXPECT_EQ(screen.at(80, 0), NoPixel);
    EXPECT_EQ(screen.at(127, 20), NoPixel);
    EXPECT_NE(screen.at(127 - 0, 31), NoPixel); // 160, the bottom's first
    EXPECT_NE(screen.at(127 - 79, 31), NoPixel);
    EXPECT_EQ(screen.at(127 - 80, 31), NoPixel);
    EXPECT_EQ(screen.at(0, 10), NoPixel);

    updateRing(border, screen);
    EXPECT_EQ(screen.at(0, 0), NoPixel);
    EXPECT_NE(screen.at(80, 0), NoPixel);
}

TEST(PreviewBorders, NoBorderDrawsOutsideItsPictureWhateverTheSizes)
{
    const QImage pictures[] = {
        borderPicture({16, 3}),
        borderPicture({1, 1}),
        borderPicture({15, 40}),
        borderPicture({16, 16}, QImage::Format_Indexed8),
        borderPicture({3, 2}, QImage::Format_RGB16),
    };
    QRandomGenerator random(3);
    for (const QSize size :
         {QSize(1, 1), QSize(1, 5), QSize(5, 1), QSize(3, 5), QSize(17, 9), QSize(64, 32)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        for (int action = 0; action <= 6; ++action) {
            for (const QImage& picture : pictures) {
                for (const bool flat : {false, true}) {
                    Framed screen(size);
                    ProgramBorder border(ring(picture, action, 5, flat), random);
                    for (int update = 0; update < 12; ++update)
                        updateRing(border, screen);
                    EXPECT_TRUE(screen.frameIsUntouched()) << action;
                }
            }
            if (action > 4)
                continue;
            Framed window(size);
            WindowBorder dotted(dots(0, action, 0, WndBorderParam::RandomColor), 7, random);
            for (int tick = 0; tick < 200; ++tick)
                dotted.stepBorder(window.area());
            EXPECT_TRUE(window.frameIsUntouched()) << action;
        }
    }
}

} // namespace

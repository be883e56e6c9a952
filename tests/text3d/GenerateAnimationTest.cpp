#include "text3d/GenerateAnimation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QSize Size(320, 64);

/// Saves the frames for a look when LUMETRA_FRAMES names a folder.
void keep(const QList<QImage>& frames, const QString& name)
{
    const QString folder = qEnvironmentVariable("LUMETRA_FRAMES");
    if (folder.isEmpty())
        return;
    for (int i = 0; i < frames.size(); i += std::max(1, frames.size() / 4))
        frames[i].save(QString("%1/%2_%3.png").arg(folder, name).arg(i));
}

struct Render
{
    QTemporaryDir folder;
    QList<QImage> frames;

    bool run(int count, const QString& text, int action, const std::vector<QRgb>& colors = {0xFF0000},
             int weight = 400)
    {
        GenerateAnimation renderer(Size.width(), Size.height(), folder.path(), 0);
        return renderer.generateWithColors(frames, count, text, "Liberation Sans", weight, 0, action, colors);
    }
};

int litPixels(const QImage& frame, QRect area = {})
{
    if (area.isNull())
        area = frame.rect();
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            lit += qGray(frame.pixel(x, y)) > 40;
    }
    return lit;
}

TEST(GenerateAnimation, ringShowsLitTextAndTurns)
{
    Render run;
    ASSERT_TRUE(run.run(72, "Welcome to use", 0));
    keep(run.frames, "ring");
    ASSERT_EQ(run.frames.size(), 72);
    EXPECT_EQ(run.frames[0].size(), Size);
    EXPECT_GT(litPixels(run.frames[0]), 1000);
    EXPECT_NE(run.frames[0], run.frames[18]);
    // Lit in its colour.
    int red = 0;
    for (int x = 0; x < Size.width(); ++x) {
        const QColor pixel = run.frames[0].pixelColor(x, Size.height() / 2);
        red += pixel.red() > 150 && pixel.green() < 100;
    }
    EXPECT_GT(red, 20);
}

TEST(GenerateAnimation, aFlipFacingTheViewerShowsTheHoleOfO)
{
    Render run;
    ASSERT_TRUE(run.run(4, "O", 2, {0xFFFFFF}, 900));
    keep(run.frames, "flip_o");
    ASSERT_EQ(run.frames.size(), 5);
    const QImage& front = run.frames[0];
    EXPECT_EQ(run.frames[4], front) << "the last frame shows the start again";
    const QPoint centre = front.rect().center();
    EXPECT_LT(qGray(front.pixel(centre)), 20) << "the hole is filled";
    int ring = 0;
    for (int x = 0; x < Size.width(); ++x)
        ring += qGray(front.pixel(x, centre.y())) > 100;
    EXPECT_GT(ring, 8);
    // A quarter turn about the horizontal axis shows the letter edge on.
    EXPECT_LT(litPixels(run.frames[1]), litPixels(front) / 3);
}

TEST(GenerateAnimation, flipsTurnTheirOwnWays)
{
    Render horizontal, incline;
    ASSERT_TRUE(horizontal.run(8, "Welcome", 1));
    ASSERT_TRUE(incline.run(8, "Welcome", 3));
    keep(horizontal.frames, "flip_h");
    keep(incline.frames, "flip_i");
    EXPECT_EQ(horizontal.frames[0], incline.frames[0]) << "no tilt at the start";
    EXPECT_NE(horizontal.frames[4], incline.frames[4]) << "tilted half way";
    EXPECT_EQ(incline.frames[8], incline.frames[0]);
}

TEST(GenerateAnimation, chineseAndTexturesAreDrawn)
{
    Render chinese;
    ASSERT_TRUE(chinese.run(4, QStringLiteral("欢迎使用"), 1));
    keep(chinese.frames, "chinese");
    EXPECT_GT(litPixels(chinese.frames[0]), 1000);

    Render gradient;
    ASSERT_TRUE(gradient.run(2, "Welcome", 2, {0x00FF00, 0x0000FF}, 900));
    keep(gradient.frames, "gradient");
    const QImage& frame = gradient.frames[0];
    int green = 0, blue = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor pixel = frame.pixelColor(x, y);
            green += pixel.green() > 120 && pixel.blue() < 80;
            blue += pixel.blue() > 120 && pixel.green() < 80;
        }
    }
    EXPECT_GT(green, 100);
    EXPECT_GT(blue, 100);
}

TEST(GenerateAnimation, emptyOrOverlongTextsStillRender)
{
    Render empty;
    ASSERT_TRUE(empty.run(3, "", 0));
    ASSERT_EQ(empty.frames.size(), 3);
    EXPECT_EQ(litPixels(empty.frames[0]), 0);

    Render overlong;
    ASSERT_TRUE(overlong.run(1, QString(300, 'W') + "x", 1));
    EXPECT_EQ(overlong.frames.size(), 2);
}

TEST(GenerateAnimation, twoColoursMakeAGradientFromTheFirstToTheMiddle)
{
    const QImage gradient = GenerateAnimation::gradientTexture({0xFF0000, 0x0000FF});
    EXPECT_EQ(gradient.size(), QSize(128, 32));
    EXPECT_GT(qRed(gradient.pixel(2, 16)), 230);
    EXPECT_GT(qBlue(gradient.pixel(66, 16)), 230);
    EXPECT_GT(qBlue(gradient.pixel(120, 16)), 230);
}

} // namespace

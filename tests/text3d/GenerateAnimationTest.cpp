#include "text3d/GenerateAnimation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QSize Size(320, 64);

struct Render
{
    QTemporaryDir folder;
    QList<QImage> frames;

    bool color(int count, const QString& text, int action, QRgb color = 0xFF0000)
    {
        GenerateAnimation renderer(Size.width(), Size.height(), folder.path(), 1);
        return renderer.generateWithColors(frames, count, text, "Liberation Sans", 400, 0, action, {color});
    }
};

int litPixels(const QImage& frame)
{
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            lit += qGray(frame.pixel(x, y)) > 40;
    }
    return lit;
}

TEST(GenerateAnimation, ringShowsLitTextAndTurns)
{
    Render run;
    ASSERT_TRUE(run.color(72, "Welcome to use", 0));
    ASSERT_EQ(run.frames.size(), 72);
    for (int i : {0, 18, 36})
        run.frames[i].save(QString("/tmp/t3d_ring_%1.png").arg(i));
    EXPECT_EQ(run.frames[0].size(), Size);
    EXPECT_GT(litPixels(run.frames[0]), 1000);
    EXPECT_NE(run.frames[0], run.frames[18]);
}

} // namespace

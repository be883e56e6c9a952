#include "Ink.h"
#include "pages/animate/LedAnimatePage.h"
#include "pages/animate/TextAnimations.h"
#include "pages/media/Pictures.h"
#include "pages/text/RichText.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <gtest/gtest.h>

namespace {

struct AnimatePage : testing::Test
{
    AnimatePage()
    {
        page.setContent(richText("Go 欢迎"));
        page.setHAlign(Align::Center);
    }

    QVector<QImage> play(const QString& type)
    {
        page.setActionName(type);
        EXPECT_TRUE(page.prepare(true, false));
        return page.getFrames();
    }

    TestTree tree{{96, 24}};
    LedAnimatePage& page = tree.addPage<LedAnimatePage>();
};

} // namespace

TEST_F(AnimatePage, EveryTypeStartsWithThePlainTextAndMovesInItsOwnWay)
{
    ASSERT_EQ(animateTypeIds(), "1|2|3|4|5|7|8|9|10|11|12|13|14|15|16");
    ASSERT_EQ(animateTypeNames().count('|'), 14);
    TextOptions options;
    options.size = page.getSize();
    options.horizontal = Align::Center;
    const QImage plain = renderRichText(page.getContent(), options).frames.first();

    tree.screen.colorType = 1;
    QVector<QVector<QImage>> seen;
    for (const QString& type : animateTypeIds().split('|')) {
        const QVector<QImage> frames = play(type);
        EXPECT_EQ(frames.first(), plain) << type;
        EXPECT_GT(frames.size() - frames.count(plain), 20) << type;
        EXPECT_EQ(colorsOf(frames), (QSet<QRgb>{0, RedInk})) << type;
        EXPECT_FALSE(seen.contains(frames)) << type;
        seen << frames;
    }
    EXPECT_EQ(play("6"), seen.first());
}

TEST_F(AnimatePage, TheTextLeavesOnTheSideThatItsTypeNames)
{
    for (const auto& [type, leftwards] : {std::pair{"1", true},
                                          {"2", false},
                                          {"3", true},
                                          {"4", false},
                                          {"9", true},
                                          {"10", false},
                                          {"11", true},
                                          {"12", true},
                                          {"13", false}}) {
        QRect last;
        for (const QImage& frame : play(type)) {
            if (inkOf(frame).isNull())
                break;
            last = inkOf(frame);
        }
        EXPECT_EQ(last.center().x() < 48, leftwards) << type;
    }
}

TEST_F(AnimatePage, SpeedAndStayApplyWithoutANewRendering)
{
    play("5");
    EXPECT_EQ(page.getStep(), 1);
    page.setDelay(3);
    page.setSpeed(5);
    EXPECT_EQ(page.getFrameDelay(0), 300);
    EXPECT_EQ(page.getFrameDelay(1), 7);
}

TEST_F(AnimatePage, ALongTextStaysInTheBudgetAndShowsEveryPage)
{
    page.setContent(richText(QString("欢迎使用欢迎").repeated(80)));
    const QVector<QImage> frames = play("1");
    EXPECT_LE(frames.size(), frameBudget(page.getSize()));
    int rests = 0;
    for (int i = 0; i < frames.size(); ++i)
        rests += page.getFrameDelay(i) == page.getStayTime();
    EXPECT_EQ(rests, 80);
}

TEST_F(AnimatePage, TheBackgroundIsTintedAndAMissingOneLeavesTheText)
{
    page.setBackgroundEnabled(true);
    page.setBackground({"[chevrons.gif"});
    page.setColor(Qt::green);
    const QVector<QImage> frames = play("5");
    EXPECT_EQ(colorsOf(frames), (QSet<QRgb>{0, RedInk, GreenInk}));
    EXPECT_NE(frames[0], frames[10]);
    EXPECT_EQ(inkOf(frames[0], RedInk), inkOf(frames[10], RedInk));

    for (const auto& copy : {reloaded(page), cloneOf(page)}) {
        auto* same = tree.window.appendChild(cloneOf(*copy));
        same->prepare(true, false);
        EXPECT_EQ(same->getFrames(), frames);
    }

    const LogCapture log;
    page.setBackground({"gone.gif"});
    EXPECT_EQ(colorsOf(play("5")), (QSet<QRgb>{0, RedInk}));
    EXPECT_TRUE(log.contains("gone.gif"));
}

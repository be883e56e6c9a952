#include "Ink.h"
#include "pages/media/LedVideoPage.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct VideoPage : testing::Test
{
    QString ffmpeg(const QString& name, const QString& arguments)
    {
        const QString path = folder.filePath(name);
        EXPECT_EQ(QProcess::execute("ffmpeg", ("-v error -y " + arguments).split(' ') << path), 0) << name;
        return path;
    }

    /// One second: red in the left half, which turns green half-way.
    QString makeClip(const QString& name, const QString& options = "-r 25")
    {
        return ffmpeg(name, "-f lavfi -i color=black:176x144:d=1,drawbox=w=88:c=red:t=fill,"
                            "drawbox=w=88:c=lime:t=fill:enable='gte(t,0.5)' "
                                + options);
    }

    bool show(const QString& path)
    {
        page.setFile({path, ResFrom::UserPicture, 1});
        return page.prepare(false, false);
    }

    QTemporaryDir folder;
    TestTree tree{{50, 16}};
    LedVideoPage& page = tree.addPage<LedVideoPage>();
};

} // namespace

TEST_F(VideoPage, PlaysEveryFormatAndRateAtItsTruePace)
{
    for (const auto& [name, options] : {std::pair{"a:b.mp4", "-r 60"},
                                        {"片.rmvb", "-f rm -c:v rv20"},
                                        {"a.wmv", "-r 25"},
                                        {"a.3gp", "-r 25"},
                                        {"a.mkv", "-r 10"},
                                        {"a.avi", "-r 30"},
                                        {"a.flv", "-r 25"},
                                        {"a.mpg", "-r 25"},
                                        {"a.m4v", "-r 25"}}) {
        ASSERT_TRUE(show(makeClip(name, options))) << name;
        EXPECT_NEAR(page.getFrameCount() * page.getFrameDelay(0), 100, 20) << name;
        EXPECT_EQ(inkOf(page.getFrame(8), RedInk), QRect(0, 0, 25, 16)) << name;
        EXPECT_EQ(inkOf(page.getFrame(18), GreenInk), QRect(0, 0, 25, 16)) << name;
    }
}

TEST_F(VideoPage, StandsATelephonesClipUpright)
{
    ASSERT_TRUE(show(ffmpeg("turned.mp4", "-i " + makeClip("a.mp4") + " -c copy -metadata:s:v rotate=90")));
    const QImage expected(ffmpeg("first.png", "-i " + page.getFileName() + " -frames:v 1 -s 50x16"));
    const QRect ink = inkOf(page.getFrame(0), RedInk);
    EXPECT_EQ(ink.size(), QSize(50, 8));
    EXPECT_GT(qRed(expected.pixel(ink.center())), 200);
}

TEST_F(VideoPage, ALongClipStaysInTheBudgetAndSaysSo)
{
    const LogCapture log;
    ASSERT_TRUE(show(ffmpeg("long.mkv", "-f lavfi -i color=red:16x16:r=1:d=600")));
    EXPECT_EQ(page.getFrameCount(), frameBudget(page.getSize()));
    EXPECT_TRUE(log.contains("only the first 120 s"));
    EXPECT_EQ(page.keptTimeNotice(), "The sign shows only the first 120 s of this video.");
}

TEST_F(VideoPage, TellsHowMuchOfTheClipTheSignShows)
{
    // A large window fills the budget long before a clip has run out; slow clips keep the fixture small.
    tree.window.setRect({0, 0, 512, 256});
    ASSERT_EQ(frameBudget(page.getSize()), 256);
    struct Case
    {
        const char* clip;
        const char* input;
        const char* notice;
    };
    for (const auto& [clip, input, notice] :
         {Case{"fits.mkv", "color=red:16x16:r=1:d=10", ""},
          Case{"longer.mkv", "color=red:16x16:r=1:d=11",
               "The sign shows only the first 10.24 s of this video."},
          // The last picture starts before the frames end, and lasts beyond them.
          Case{"slow.mkv", "color=red:16x16:r=0.25:d=12",
               "The sign shows only the first 10.24 s of this video."}}) {
        ASSERT_TRUE(show(ffmpeg(clip, QString("-f lavfi -i ") + input))) << clip;
        EXPECT_EQ(page.keptTimeNotice(), notice) << clip;
    }

    // Cached frames keep their notice; a smaller window takes the whole clip.
    EXPECT_TRUE(page.prepare(true, false));
    EXPECT_NE(page.keptTimeNotice(), "");
    tree.window.setRect({0, 0, 256, 128});
    EXPECT_TRUE(page.prepare(true, false));
    EXPECT_EQ(page.keptTimeNotice(), "");

    tree.window.setRect({0, 0, 512, 256});
    page.setFile({page.getFileName(), ResFrom::UserPicture, 1});
    EXPECT_EQ(page.keptTimeNotice(), "") << "nothing is known of a file before it is rendered";
}

TEST_F(VideoPage, AFolderTreeCardPlaysTheWholeClip)
{
    tree.screen.cardCode = RkxxCard;
    ASSERT_TRUE(show(ffmpeg("long.mkv", "-f lavfi -i color=red:16x16:r=1:d=600")));
    EXPECT_EQ(page.keptTimeNotice(), "");

    // Nor does a page that once was cut say so on such a card, whether it shows its clip or another does.
    tree.screen.cardCode = PlainCard;
    ASSERT_TRUE(page.prepare(false, false));
    ASSERT_NE(page.keptTimeNotice(), "");
    tree.screen.cardCode = RkxxCard;
    auto* first = tree.window.insertChild(0, cloneOf(page));
    tree.program.prepare(false, false);
    EXPECT_TRUE(first->isSendable());
    EXPECT_EQ(page.keptTimeNotice(), "");
}

TEST_F(VideoPage, DecodesAgainOnlyWhenSomethingChanged)
{
    ASSERT_TRUE(show(makeClip("a.avi")));
    const qint64 first = page.getFrame(0).cacheKey();
    page.prepare(true, false);
    EXPECT_EQ(page.getFrame(0).cacheKey(), first);
    EXPECT_EQ(reloaded(*cloneOf(page))->getVideoFile(), page.getFileName());

    tree.window.setRect({0, 0, 20, 10});
    page.prepare(true, false);
    EXPECT_EQ(page.getFrame(0).size(), QSize(20, 10));
    QFile::remove(page.getFileName());
    EXPECT_FALSE(page.prepare(true, false));
}

TEST_F(VideoPage, WhatIsNoVideoGivesThePlaceholderAndSaysWhy)
{
    writeFile(folder.filePath("empty.mp4"), "");
    writeFile(folder.filePath("cut.mp4"), readFile(makeClip("a.mp4")).left(300));
    writeFile(folder.filePath("list.mp4"), "ffconcat version 1.0\nfile a.mp4\n");
    ffmpeg("sound.mp4", "-f lavfi -i sine=d=0.2");
    QFile::copy(ffmpeg("still.png", "-f lavfi -i color=red:16x16 -frames:v 1"), folder.filePath("still.mp4"));

    const char* const damaged = "The file is damaged or in a format that cannot be read.";
    for (const auto& [name, reason] : {std::pair{"missing.mp4", "The file does not exist."},
                                       {"empty.mp4", "The file is empty."},
                                       {"cut.mp4", damaged},
                                       {"list.mp4", damaged},
                                       {"sound.mp4", "The file holds no pictures."},
                                       {"still.mp4", damaged}}) {
        const LogCapture log;
        EXPECT_FALSE(show(folder.filePath(name))) << name;
        EXPECT_EQ(page.getFrameCount(), 1);
        EXPECT_EQ(page.getMediaError(), reason) << name;
        EXPECT_EQ(LedVideoPage::videoError(folder.filePath(name)), reason) << name;
        EXPECT_TRUE(log.contains(name));
    }

    EXPECT_TRUE(show(folder.filePath("a.mp4")));
    EXPECT_EQ(page.getMediaError(), "");
    EXPECT_EQ(LedVideoPage::videoError(page.getFileName()), "");
    // Frames that come from the cache are as good as new ones.
    EXPECT_TRUE(page.prepare(true, false));
    EXPECT_EQ(page.getMediaError(), "");
}

TEST_F(VideoPage, AFolderTreeCardTakesOneVideoAProgram)
{
    tree.screen.cardCode = RkxxCard;
    page.setFile({makeClip("a.avi"), ResFrom::UserPicture, 1});
    auto* second = tree.window.appendChild(cloneOf(page));
    const LogCapture log;
    tree.program.prepare(false, false);
    EXPECT_TRUE(page.isSendable());
    EXPECT_FALSE(second->isSendable());
    EXPECT_TRUE(log.contains("ERROR: draw# has vdo-wnd, ingore this"));

    EXPECT_TRUE(page.prepare(true, false)) << "prepared by itself, as after an edit";
    page.setSelected(false);
    tree.program.prepare(false, false);
    EXPECT_TRUE(second->isSendable());
}

#include "Ink.h"
#include "model/XorFile.h"
#include "pages/FrameTools.h"
#include "pages/media/LedImagePage.h"
#include "pages/media/LedVirtualPage.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ImagePage : testing::Test
{
    /// A picture of four columns: orange, dim blue, near white and transparent.
    ImagePage()
    {
        QImage picture = filledImage({4, 1}, 0);
        picture.setPixel(0, 0, qRgb(255, 120, 0));
        picture.setPixel(1, 0, qRgb(0, 0, 101));
        picture.setPixel(2, 0, qRgb(250, 250, 250));
        picture.save(folder.filePath("a.png"));
        page.setImage({folder.filePath("a.png"), ResFrom::UserPicture, 0});
    }

    QVector<QRgb> diagonal()
    {
        EXPECT_TRUE(page.prepare(true, false));
        const QImage frame = page.getFrame(0);
        EXPECT_EQ(frame.size(), page.getSize());
        return {frame.pixel(0, 0), frame.pixel(4, 4), frame.pixel(8, 8), frame.pixel(15, 15)};
    }

    QTemporaryDir folder;
    TestTree tree{{16, 16}};
    LedImagePage& page = tree.addPage<LedImagePage>();
};

} // namespace

TEST_F(ImagePage, ShowsWhatTheScreenCan)
{
    EXPECT_EQ(diagonal(), (QVector<QRgb>{0xFFFFFF00, BlueInk, 0xFFFFFFFF, 0}));
    tree.screen.colorType = 2;
    EXPECT_EQ(diagonal(), (QVector<QRgb>{0xFFFFFF00, 0, 0xFFFFFF00, 0}));
    tree.screen.colorType = 1;
    EXPECT_EQ(diagonal(), (QVector<QRgb>{RedInk, 0, RedInk, 0}));
    tree.screen.colorType = 3;
    tree.screen.cardCode = RzCard;
    EXPECT_EQ(diagonal(), (QVector<QRgb>{qRgb(255, 120, 0), qRgb(0, 0, 101), qRgb(250, 250, 250), 0}));
}

TEST_F(ImagePage, FillRemovalLimitAndRotationApplyAndAreSaved)
{
    page.setFillColor(GreenInk);
    page.setRemoveColor(qRgb(240, 240, 240));
    page.setRmColorRange(10);
    page.setRmLighter(120);
    page.setRotateAngle(3);
    page.setAnimationSpeed(-3);
    page.setSpeed(7);
    EXPECT_EQ(diagonal(), (QVector<QRgb>{GreenInk, 0, 0, RedInk}));

    auto* copy = tree.window.appendChild(reloaded(*cloneOf(page)));
    copy->prepare(true, false);
    EXPECT_EQ(copy->getFrames(), page.getFrames());
    EXPECT_EQ(copy->getAnimationSpeed(), -3);
    EXPECT_EQ(copy->getSpeed(), 7);
}

TEST_F(ImagePage, TheSpeedShiftsTheDelaysOfAScrambledAnimation)
{
    page.setImage({"heart.gif"});
    ASSERT_TRUE(page.prepare(true, false));
    ASSERT_GT(page.getFrameCount(), 1);
    const int delay = page.getFrameDelay(0);
    page.setAnimationSpeed(3);
    EXPECT_EQ(page.getFrameDelay(0), delay + 3);
    page.setAnimationSpeed(-1000);
    EXPECT_EQ(page.getFrameDelay(0), 1);
}

TEST_F(ImagePage, AnUnreadablePictureGivesThePlaceholderKeepsItsNameAndSaysWhy)
{
    const QByteArray png = readFile(folder.filePath("a.png"));
    writeFile(folder.filePath("empty.png"), "");
    writeFile(folder.filePath("cut.png"), png.left(40));
    QByteArray garbled = png;
    for (int i = png.indexOf("IDAT") + 4; i < garbled.size() - 12; ++i)
        garbled[i] = char(garbled[i] ^ 0x5A);
    writeFile(folder.filePath("garbled.png"), garbled);
    writeFile(folder.filePath("large.png"), png + QByteArray(MaxXorFileSize, '\0'));

    const char* const damaged = "The file is damaged or in a format that cannot be read.";
    for (const auto& [name, reason] : {std::pair{"missing.png", "The file does not exist."},
                                       {"empty.png", "The file is empty."},
                                       {"cut.png", damaged},
                                       {"garbled.png", damaged},
                                       {"large.png", "The file is larger than 10 MiB."}}) {
        const LogCapture log;
        page.setImage({folder.filePath(name), ResFrom::UserPicture, 0});
        EXPECT_FALSE(page.prepare(false, false)) << name;
        EXPECT_EQ(page.getFrameCount(), 1);
        EXPECT_EQ(page.getFileName(), folder.filePath(name));
        EXPECT_EQ(page.getMediaError(), reason) << name;
        EXPECT_TRUE(log.contains(name));
    }

    page.setImage({folder.filePath("a.png"), ResFrom::UserPicture, 0});
    EXPECT_TRUE(page.prepare(false, false));
    EXPECT_EQ(page.getMediaError(), "");
    page.setImage({});
    page.prepare(false, false);
    EXPECT_EQ(page.getMediaError(), "") << "a page without a picture has nothing to read";
}

TEST(VirtualPage, RendersBackgroundsAndStreamersAtTheirSpeed)
{
    TestTree tree({80, 24}, 3, RzCard);
    auto& page = tree.addPage<LedVirtualPage>();
    ProgramBackgroundParam background;
    background.animations[0] = {true, 0, {"stars.gif"}};
    page.setProgramBackground(background);
    ASSERT_TRUE(page.prepare(false, false));
    const int frames = page.getFrameCount();
    const int delay = page.getFrameDelay(0);
    EXPECT_EQ(page.getFrame(0).size(), QSize(80, 24));

    background.animations[1] = {true, 9, {"stars.gif"}};
    page.setProgramBackground(background);
    EXPECT_FALSE(page.prepare(false, true));
    page.prepare(false, false);
    EXPECT_EQ(page.getFrameCount(), 2 * frames);
    EXPECT_EQ(page.getFrameDelay(0), delay + 9);

    auto& image = tree.addPage<LedImagePage>();
    image.setStreamerEnabled(true);
    image.setStreamerImage({"rainbow.gif"});
    image.prepareStreamer();
    EXPECT_GT(image.getStreamerFrameCount(), 1);
    EXPECT_GT(colorsOf({image.getStreamerFrame(0)}).size(), 8);
}

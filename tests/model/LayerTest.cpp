#include "model/SamplePage.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <gtest/gtest.h>

namespace {

/// A window on part of the screen, with a page that has a streamer and one that has none, over a background.
struct LayeredTree : TestTree
{
    explicit LayeredTree(quint16 cardCode)
        : TestTree({64, 32}, 3, cardCode)
    {
        window.setRect({8, 8, 32, 16});
        page.setStreamerEnabled(true);
        page.setStreamerImage({"rainbow.gif"});
        page.setOverlapType(OverlapType::And);
        addPage<SamplePage>();
        program.setBgEnable1(true);
        program.setBgImage1({"stars.gif"});
    }

    SamplePage& page =
        addPage<SamplePage>(LedObjType::Text, QVector<QImage>{filledImage({32, 16}, OpaqueRed)});
};

} // namespace

TEST(Layers, FolderTreeCardsGetThemAsFramesOfTheScreensSize)
{
    LayeredTree tree(RkxxCard);
    tree.program.setLayerWindows(true);
    ASSERT_TRUE(tree.program.prepare(false, false));
    EXPECT_EQ(tree.program.childCount(), 1);
    EXPECT_EQ(tree.page.getStreamerFrame(0).size(), QSize(64, 32));
    EXPECT_EQ(tree.program.getBgFrames().value(0).size(), QSize(64, 32));
    EXPECT_GT(tree.program.getDataSize(), tree.window.getDataSize());

    tree.addPage<SamplePage>(LedObjType::Video);
    EXPECT_FALSE(tree.program.prepareBackground());
    EXPECT_TRUE(tree.program.getBgFrames().isEmpty());
}

TEST(Layers, AMissingPictureLeavesNoPlaceholderOnTheSign)
{
    LayeredTree tree(RkxxCard);
    tree.program.setBgImage1({"missing.gif"});
    tree.page.setStreamerImage({"missing.gif"});
    tree.program.prepare(false, false);
    EXPECT_TRUE(tree.program.getBgFrames().isEmpty());
    EXPECT_EQ(tree.page.getStreamerFrameCount(), 0);
}

TEST(Layers, CardsThatPlayThemGetExtraWindowsForTheTimeOfASend)
{
    LayeredTree tree(RzCard);
    const LedWindow& plain = tree.addWindow({40, 0, 8, 8});
    tree.program.setLayerWindows(true);
    tree.program.setLayerWindows(true);

    ASSERT_EQ(tree.program.childCount(), 4);
    const LedWindow& streamers = *tree.program.window(1);
    EXPECT_EQ(tree.window.getLayerRole(), LayerRole::Source);
    EXPECT_EQ(tree.page.getLayerRole(), LayerRole::Source);
    EXPECT_EQ(streamers.getLayerRole(), LayerRole::Layer);
    EXPECT_EQ(streamers.getRect(), tree.window.getRect());
    ASSERT_EQ(streamers.childCount(), 1);
    EXPECT_EQ(streamers.page(0)->getOverlapType(), OverlapType::And);
    EXPECT_EQ(tree.program.window(3)->getRect(), QRect(0, 0, 64, 32));

    tree.program.prepare(false, false);
    EXPECT_EQ(tree.program.sendableChildCount(), 3);
    tree.window.setSelected(false);
    tree.program.setLayerWindows(true);
    tree.program.prepare(false, false);
    EXPECT_EQ(tree.program.sendableChildCount(), 1) << "the streamer stays behind with its window";

    tree.program.setLayerWindows(false);
    EXPECT_EQ(tree.program.childCount(), 2);
    EXPECT_EQ(tree.program.window(1), &plain);
    EXPECT_EQ(tree.window.getLayerRole(), LayerRole::Plain);
    EXPECT_EQ(tree.page.getLayerRole(), LayerRole::Plain);
}

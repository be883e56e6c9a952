#include "model/Colors.h"
#include "pages/FrameTools.h"
#include "pages/GrayBits.h"

#include <gtest/gtest.h>

TEST(GrayBits, SpreadsTheTopBitsOfALevelOverThePlanes)
{
    QImage image = filledImage({2, 1}, qRgb(0xF0, 0, 0));
    image.setPixel(1, 0, qRgb(0x10, 0, 0));
    const GrayBitLayout layout{4, 10, true, MaskRed};
    QVector<quint32> words(layout.wordCount());
    QVector<quint32> expected = words;
    expected[0] = expected[40] = 0xC0000000;
    expected[10] = expected[20] = expected[30] = 0x80000000;

    EXPECT_EQ(imageToGrayBits(image, words, layout), 1);
    EXPECT_EQ(words, expected);
}

TEST(GrayBits, ChannelsAndRowsFollowEachOtherAcrossWordsAndStayInsideThePlanes)
{
    QImage image = filledImage({6, 4}, 0);
    image.setPixel(4, 1, qRgb(0, 0, 0x80)); // bits 30 to 32
    const GrayBitLayout layout{1, 2, false, MaskWhite};
    QVector<quint32> words(layout.wordCount());

    EXPECT_EQ(imageToGrayBits(image, words, layout), 3);
    EXPECT_EQ(words, (QVector<quint32>{0, 1, 0xC0000000, 1}));

    words.removeLast();
    EXPECT_EQ(imageToGrayBits(image, words, layout), 0);
}

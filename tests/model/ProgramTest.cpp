#include "model/ByteList.h"
#include "model/SamplePage.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Program : public testing::Test
{
protected:
    Program() { setUserImageDir(m_images.path() + '/'); }

    static ResourceRef addPicture(ResType type, const QImage& image)
    {
        const QString folder = resourceFolder(type, ResFrom::Downloaded);
        EXPECT_TRUE(QDir().mkpath(folder) && image.save(folder + "picture.png"));
        return {"picture.png", ResFrom::Downloaded, 0};
    }

    static void addBorder(LedProgram& program, int width)
    {
        program.setBorderEnabled(true);
        ASSERT_TRUE(
            program.setBorderImage(addPicture(ResType::ProgramBorder, filledImage({16, width}, OpaqueRed))));
    }

private:
    QTemporaryDir m_images;
};

QByteArray cardRecord(const ScheduleParam& schedule)
{
    ByteList list;
    schedule.writeCardRecord(list);
    return list.bytes().toHex();
}

quint32 litPixels(const QImage& strip)
{
    quint32 bits = 0;
    for (int x = 0; x < strip.width(); ++x)
        bits |= quint32(strip.pixel(x, 0) != OpaqueBlack) << x;
    return bits;
}

} // namespace

TEST(Schedule, WhatIsOffGoesToTheCardAsTheFullRange)
{
    LedProgram program;
    loadXmlText(program, "<program><startdate>80004e20</startdate><enddate>4e21</enddate>"
                         "<starttime>no</starttime><playtime>1</playtime></program>");
    program.setWeekdayEnabled(Qt::Sunday, false);
    program.setWeekdayEnabled(Qt::Saturday, false);
    EXPECT_EQ(program.getStartDate(), QDate(2024, 10, 4));
    EXPECT_EQ(cardRecord(program), "030000ff00000000ffffffff00000000ffffffff");
    EXPECT_TRUE(
        toXmlText(program).contains("<starttime>80007080</starttime><endtime>fd20</endtime><week>190<"));

    program.setDateRangeEnabled(true);
    program.setTimeRangeEnabled(true);
    program.setWeekFilterEnabled(true);
    program.setPlayType(PlayType::Timing);
    EXPECT_EQ(cardRecord(program), "0300013e204e0000214e00008070000020fd0000");
}

TEST_F(Program, WindowsAreFittedInsideTheBorder)
{
    const std::pair<QRect, QRect> cases[] = {
        {{10, 10, 20, 10}, {10, 10, 20, 10}}, {{0, 0, 20, 10}, {2, 2, 20, 10}},
        {{50, 25, 20, 10}, {42, 20, 20, 10}}, {{200, 200, 20, 10}, {2, 2, 20, 10}},
        {{0, 0, 500, 500}, {2, 2, 60, 28}},   {{20, 10, 5, 10}, {2, 2, 9, 5}},
    };
    for (const auto& [before, after] : cases) {
        TestTree tree({64, 32});
        addBorder(tree.program, 2);
        tree.program.fitWindows();
        EXPECT_EQ(tree.window.getRect(), QRect(2, 2, 60, 28));

        const LedWindow& window = tree.addWindow(before);
        tree.program.fitWindows();
        EXPECT_EQ(window.getRect(), after);
    }
}

TEST_F(Program, ABorderThatLeavesNoRoomIsSwitchedOff)
{
    TestTree tree({64, 32});
    addBorder(tree.program, 14);
    tree.program.fitWindows();
    EXPECT_FALSE(tree.program.isBorderEnabled());
    EXPECT_EQ(tree.window.getRect(), QRect(0, 0, 64, 32));
}

TEST_F(Program, WindowsConflictWhenTheyOverlapOrReachIntoTheBorder)
{
    TestTree tree({64, 16});
    tree.addWindow({32, 0, 32, 16});
    tree.window.setCoords(0, 0, 32, 15);
    EXPECT_TRUE(tree.program.hasWindowConflict());
    tree.window.setCoords(0, 0, 31, 15);
    EXPECT_FALSE(tree.program.hasWindowConflict());
    addBorder(tree.program, 1);
    EXPECT_TRUE(tree.program.hasWindowConflict());
}

TEST_F(Program, TheBorderPictureGivesWidthAndTiles)
{
    TestTree tree;
    QImage picture = filledImage({8, 3}, OpaqueRed);
    picture.setPixel(5, 1, qRgb(0, 255, 0));
    tree.program.setBorderEnabled(true);
    tree.program.setBorderImage(addPicture(ResType::ProgramBorder, picture));
    tree.program.prepare(true, false);
    EXPECT_EQ(tree.program.getBorderCorner().size(), QSize(3, 16));
    EXPECT_EQ(tree.program.getBorderCorner().pixel(1, 5), qRgb(0, 255, 0));

    addPicture(ResType::ProgramBorder, filledImage({40, 10}, OpaqueRed));
    tree.program.setBorderFlat(true);
    tree.program.prepare(true, false);
    EXPECT_EQ(tree.program.getBorderTile().size(), QSize(16, 10));
    EXPECT_EQ(tree.program.getBorderCorner().size(), QSize(10, 10));
    EXPECT_EQ(reloaded(tree.program)->getBorderWidth(), 10);

    const LogCapture log;
    EXPECT_FALSE(tree.program.setBorderImage({"missing.png"}));
    EXPECT_EQ(tree.program.getBorderName(), "picture.png");
    EXPECT_TRUE(log.contains("ERROR: setBorderImage failed::/image/border/program/missing.png"));
}

TEST_F(Program, AUsersOwnBorderPictureIsReadAsItIsWhateverItsCryptFlagSays)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("frame.png");
    ASSERT_TRUE(filledImage({8, 5}, OpaqueRed).save(path));

    TestTree tree;
    loadXmlText(tree.program, QString("<program><border><enable>1</enable><from>3</from><crypt>1</crypt>"
                                      "<name>%1</name></border></program>")
                                  .arg(path));
    EXPECT_EQ(tree.program.getBorderWidth(), 5);
    tree.program.prepare(true, false);
    EXPECT_EQ(tree.program.getBorderTile().pixel(0, 0), OpaqueRed);
}

TEST(Window, OnlyFullColourCardsTakeTheBorderFromThePageArea)
{
    TestTree tree;
    tree.window.setBorderEnabled(true);
    tree.window.setCoords(10, 5, 73, 36);
    EXPECT_EQ(tree.window.getInnerRect(), QRect(10, 5, 64, 32));
    tree.screen.cardCode = RjvCard;
    EXPECT_EQ(tree.window.getInnerRect(), QRect(11, 6, 62, 30));
    tree.window.setRect({0, 0, 1, 2});
    EXPECT_EQ(tree.window.getInnerRect().size(), QSize(1, 1));
}

TEST(Window, GrowsForItsContentWithinTheScreen)
{
    TestTree tree;
    tree.window.setCoords(90, 0, 121, 15);
    tree.window.fitBestSize(40, 20);
    EXPECT_EQ(tree.window.getRect(), QRect(88, 0, 40, 20));
    tree.window.setBorderEnabled(true);
    tree.window.fitBestSize(500, 19);
    EXPECT_EQ(tree.window.getRect(), QRect(0, 0, 128, 21));
}

TEST(Window, TheBorderStripShowsThePattern)
{
    const std::tuple<quint16, int, quint32> cases[] = {{PlainCard, 0, 0x11111111},
                                                       {PlainCard, 8, 0xFF00FF00},
                                                       {RkxxCard, 3, 0x55555555},
                                                       {PlainCard, 999, 0xFFFFFFFF}};
    for (const auto& [card, type, pattern] : cases) {
        TestTree tree({128, 32}, 3, card);
        tree.window.setBorderType(type);
        tree.window.prepare(true, false);
        EXPECT_EQ(litPixels(tree.window.getBorderStrip()), pattern) << type;
    }
}

TEST(Window, AnUnsoundSizeInAFileGivesTheDefaultRectangle)
{
    for (const char* size : {"", "1,2", "1,2,3,4,5", "a,b,c,d", "0,0,0,32", "0,0,32,-1", "0,0,60000,60000",
                             "2147483647,0,8,8", "0,0,99999999999,1"}) {
        LedWindow window;
        loadXmlText(window, QString("<window size='%1'/>").arg(size));
        EXPECT_EQ(window.getRect(), QRect(0, 0, 128, 32)) << size;
    }
}

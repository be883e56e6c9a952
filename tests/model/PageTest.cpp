#include "model/ByteList.h"
#include "model/Rotation.h"
#include "model/SamplePage.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <gtest/gtest.h>

namespace {

const QMap<char, QRgb> Palette{{'.', 0x00000020}, {'#', 0xFFFFFFFF}, {'l', 0xFF100000},
                               {'t', 0xFF200000}, {'r', 0xFF300000}, {'b', 0xFF400000}};

/// Rows are separated by "|".
QImage picture(const QByteArray& drawing)
{
    const QByteArrayList rows = drawing.split('|');
    QImage image(rows[0].size(), rows.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, Palette[rows[y][x]]);
    }
    return image;
}

QByteArray drawingOf(const QImage& image)
{
    QByteArray drawing;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawing += Palette.key(image.pixel(x, y), '?');
        drawing += '|';
    }
    return drawing.chopped(1);
}

void strokeAllSides(LedPage& page, int width)
{
    page.setBgColor(Palette['.']);
    for (const auto side : StrokeParam::AllSides) {
        page.setStrokeEnabled(side, true);
        page.setStroke(side, width, Palette["ltrb"[side]]);
    }
}

} // namespace

TEST(Page, TheActionDecidesStayLayoutAndOrder)
{
    struct Case
    {
        PageAction action;
        int delay;
        int stay;
        ScrollMode mode;
        bool reverse;
    };
    const Case cases[] = {
        {PageAction::AlwaysHold, 3, 0xFFFF, ScrollMode::Pages, false},
        {PageAction::ContinuousMoveLeft, 3, 0, ScrollMode::HorizontalStrip, false},
        {PageAction::ContinuousMoveRight, 3, 0, ScrollMode::HorizontalStrip, true},
        {PageAction::MoveRight, 0, 0, ScrollMode::HorizontalStrip, true},
        {PageAction::MoveRight, 2, 200, ScrollMode::Pages, false},
        {PageAction::MoveUp, 0, 0, ScrollMode::VerticalStrip, false},
        {PageAction::MoveDown, 0, 0, ScrollMode::VerticalStrip, true},
        {PageAction::Direct, -5, 0, ScrollMode::Pages, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        for (const LedObjType type : {LedObjType::Table, LedObjType::Image}) {
            SamplePage page(type);
            page.setFrames({picture("l"), picture("r")});
            page.setAction(c.action);
            page.setDelay(c.delay);
            page.setExitType(ExitType::Random);
            EXPECT_EQ(page.getFrameDelay(0), c.stay);
            EXPECT_EQ(page.getScrollMode(), c.mode);
            EXPECT_EQ(page.getEffectiveExitType() == ExitType::Random, c.mode == ScrollMode::Pages);
            EXPECT_EQ(drawingOf(page.getPlayFrame(0)), c.reverse && type == LedObjType::Table ? "r" : "l");
        }
    }
}

TEST(Page, DelaysStayWithTheirFrames)
{
    SamplePage page;
    page.setAction(PageAction::Direct);
    page.appendFrame(picture("l"));
    page.appendFrame(picture("r"), 20);
    page.insertFrame(0, picture("t"), 10);

    EXPECT_EQ(drawingOf(page.getFrame(0)), "t");
    EXPECT_EQ(page.getFrameDelay(0), 10);
    EXPECT_EQ(page.getFrameDelay(1), 100);
    EXPECT_EQ(page.getFrameDelay(2), 20);
    EXPECT_TRUE(page.getFrame(-1).isNull() && page.getFrame(3).isNull());
}

TEST(Page, CommonFieldsAreStoredInTheirFixedForm)
{
    const QString saved = "<object><action>7</action><speed>2</speed><delay>3</delay><step>4</step>"
                          "<exittype>5</exittype><overlaptype>6</overlaptype><bgcolor>0a0b0c</bgcolor>"
                          "<streamer><enable>1</enable><speed>9</speed><from>2</from><crypt>0</crypt>"
                          "<name>a.gif</name></streamer><stroke><enable>1,0,0,1</enable><size>2,3,4,5</size>"
                          "<color>000001,000002,000003,000004</color></stroke></object>";
    SamplePage page;
    loadXmlText(page, saved);
    EXPECT_EQ(toXmlText(*page.clone()), saved);
    EXPECT_EQ(page.getBgColor().rgba(), 0x000A0B0Cu);

    loadXmlText(page, "<page><streamer/><stroke><size>9,8</size><color>x,1,1,1,1,1</color></stroke></page>");
    EXPECT_EQ(page.getStreamerSpeed(), 0);
    EXPECT_TRUE(toXmlText(page).contains("<enable>0,0,0,1</enable><size>9,8,4,5</size>"
                                         "<color>ff0000,000001,000001,000001</color>"));
}

TEST(Page, APageWithoutFramesShowsItsNameAndIsNotSent)
{
    TestTree tree;
    auto& page = tree.addPage<SamplePage>();
    page.setBgColor(0x123456);

    EXPECT_FALSE(page.prepare(false, false));
    EXPECT_FALSE(page.isSendable());
    const QImage frame = page.getFrame(0);
    ASSERT_EQ(frame.size(), QSize(128, 32));
    const auto* pixels = reinterpret_cast<const QRgb*>(frame.constBits());
    EXPECT_EQ(QSet<QRgb>(pixels, pixels + 128 * 32), QSet<QRgb>({0x00123456, 0xFF0000FF}));
}

TEST(Page, WithoutAWindowItStillHasASize)
{
    const LogCapture log;
    EXPECT_EQ(SamplePage().getSize(), QSize(64, 32));
    EXPECT_TRUE(log.contains("NULL parent"));
}

TEST(Stroke, FramesKeepTheFirstColourAndPreviewBuffersTheLast)
{
    const QImage content = picture("......|......|#..#..|......");
    TestTree tree(content.size());
    auto& page = tree.addPage<SamplePage>(LedObjType::Text, QVector<QImage>{content});
    strokeAllSides(page, 2);
    page.setStroke(StrokeParam::Top, 0, OpaqueBlack);

    page.prepare(true, false);
    EXPECT_EQ(drawingOf(page.getFrame(0)), "t..t..|t..t..|#rr#rr|b..b..");

    for (const auto& [inset, expected] :
         {std::pair{false, "t..t..|t..t..|#ll#rr|b..b.."}, std::pair{true, "......|...t..|#ll#r.|......"}}) {
        QImage target = content.copy();
        page.strokePixels(reinterpret_cast<QRgb*>(target.bits()),
                          reinterpret_cast<const QRgb*>(content.constBits()), content.size(), inset);
        EXPECT_EQ(drawingOf(target), expected);
    }
}

TEST(Stroke, OnlyPagesWithExtraEffectsGetOne)
{
    const std::tuple<LedObjType, quint16, const char*> cases[] = {{LedObjType::Image, RzCard, ".#."},
                                                                  {LedObjType::Clock, PlainCard, ".#."},
                                                                  {LedObjType::Clock, RzCard, "l#r"}};
    for (const auto& [type, card, expected] : cases) {
        TestTree tree({3, 1}, 3, card);
        auto& page = tree.addPage<SamplePage>(type, QVector<QImage>{picture(".#.")});
        strokeAllSides(page, 1);
        page.prepare(true, false);
        EXPECT_EQ(drawingOf(page.getFrame(0)), expected);
    }
}

TEST(Stroke, TheCardRecordHoldsColoursAndTheWidthsOfSidesThatAreOn)
{
    SamplePage page;
    strokeAllSides(page, 2);
    page.setStrokeEnabled(StrokeParam::Top, false);
    page.setStroke(StrokeParam::Bottom, 99, 0);

    ByteList list;
    EXPECT_EQ(page.writeStrokeInfo(list), 20);
    EXPECT_EQ(list.bytes().toHex(), "00000000100000200000300000400000202f0000");
}

TEST(Rotation, TurnsTheContentAndKeepsTheBackgroundsColour)
{
    QImage source = picture("lt.|rb#");
    source.setPixel(2, 0, 0);
    const QColor fill = QColor::fromRgba(Palette['.']);
    EXPECT_EQ(drawingOf(rotateFrame(source, Rotation::CounterClockwise, {2, 3}, fill)), ".#|tb|lr");
    EXPECT_EQ(drawingOf(rotateFrame(source, Rotation::UpsideDown, {3, 2}, fill)), "#br|.tl");
    EXPECT_EQ(drawingOf(rotateFrame(source, Rotation::Clockwise, {2, 3}, fill)), "rl|bt|#.");
    EXPECT_EQ(drawingOf(rotateFrame(source, Rotation(9), {6, 2}, fill)), "lltt..|rrbb##");
}

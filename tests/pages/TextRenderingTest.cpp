#include "Ink.h"
#include "pages/text/RichText.h"
#include "pages/text/SpecialFontRenderer.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

TextOptions optionsFor(QSize size, ScrollMode mode)
{
    TextOptions options;
    options.size = size;
    options.mode = mode;
    return options;
}

const TextOptions Strip = optionsFor({64, 16}, ScrollMode::HorizontalStrip);
const TextOptions Pages = optionsFor({64, 16}, ScrollMode::Pages);

} // namespace

TEST(RichText, StripsAreCutIntoFramesWithoutBlankEnds)
{
    const TextOptions column = optionsFor({16, 40}, ScrollMode::VerticalStrip);
    const struct
    {
        QString text;
        TextOptions options;
        int frames;
        int lastExtent;
    } cases[] = {
        {"", Strip, 0, 0},
        {QString(13, '8'), Strip, 2, 40},
        {QString(16, '8'), Strip, 2, 0},
        {QString(8, '8') + "  ", Strip, 1, 64},
        {QString(8, ' ') + "88", Strip, 1, 16},
        {"欢迎使用", column, 2, 24},
    };
    for (const auto& c : cases) {
        const TextFrames text = renderRichText(richText(c.text), c.options);
        EXPECT_EQ(text.frames.size(), c.frames) << c.text;
        EXPECT_EQ(text.lastExtent, c.lastExtent) << c.text;
    }
}

TEST(RichText, TenThousandCharactersRenderWholeAndEvenly)
{
    for (const QString unit : {"abc def ", "欢迎使用"}) {
        const int count = 10'000 / unit.size();
        const QVector<QImage> frames = renderRichText(richText(unit.repeated(count)), Strip).frames;
        ASSERT_EQ(frames.size(), count);
        EXPECT_EQ(frames.count(frames.first()), count);
    }
}

TEST(RichText, SmallTextIsSharpAndSmoothedTextHasNoAlpha)
{
    for (const char* family : {"SimSun", "Arial"}) {
        for (const int size : {6, 9, 12}) {
            const QString html = richText("Ag 欢迎", size, family);
            EXPECT_EQ(colorsOf(renderRichText(html, Strip).frames), (QSet<QRgb>{0, RedInk}))
                << family << size;
        }
    }
    EXPECT_GT(inkOf(renderRichText(richText("<u>n</u>", 9), Strip).frames[0]).height(),
              inkOf(renderRichText(richText("n", 9), Strip).frames[0]).height());

    TextOptions smooth = Strip;
    smooth.antialias = true;
    const QSet<QRgb> colors = colorsOf(renderRichText(richText("Ag", 12, "Arial"), smooth).frames);
    EXPECT_GT(colors.size(), 2);
    for (const QRgb color : colors)
        EXPECT_TRUE(color == 0 || qAlpha(color) == 255);
}

TEST(RichText, SpacingWidensCharactersAndLines)
{
    TextOptions options = Strip;
    options.charSpace = 150;
    EXPECT_EQ(renderRichText(richText("8888"), options).lastExtent, 48);

    options = optionsFor({64, 30}, ScrollMode::Pages);
    EXPECT_EQ(renderRichText(richText("a<br>b", 9), options).frames.size(), 1);
    options.lineSpace = 150;
    EXPECT_EQ(renderRichText(richText("a<br>b", 9), options).frames.size(), 2);
    EXPECT_EQ(renderRichText(richText("a<br>b", 30), options).frames.size(), 2);
}

TEST(RichText, TurnedTextKeepsTheFrameSizeAndAClearBackgroundItsColour)
{
    for (const Rotation rotation : {Rotation::CounterClockwise, Rotation::UpsideDown, Rotation::Clockwise}) {
        TextOptions options = Strip;
        options.rotation = rotation;
        options.background = 0x000000FF;
        const QVector<QImage> frames = renderRichText(richText("欢迎"), options).frames;
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0].size(), options.size);
        EXPECT_EQ(colorsOf(frames), (QSet<QRgb>{options.background, RedInk}));
        EXPECT_EQ(inkOf(frames[0], RedInk).center().x() < 32, rotation == Rotation::CounterClockwise);
    }
}

TEST(SpecialFont, PagesTakeWholeLinesBrokenAtWordsAndAlignThem)
{
    TextOptions options = Pages;
    QVector<QImage> frames = renderSpecialFontText(richText("HHHHHHH HHHHH HHHHHHH"), options, "[5x7").frames;
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(inkOf(frames[0]), QRect(0, 0, 41, 15));
    EXPECT_EQ(inkOf(frames[1]), QRect(0, 4, 41, 7));

    options.horizontal = options.vertical = Align::End;
    frames = renderSpecialFontText(richText("H<font color='#00ff00'>H</font>"), options, "[5x7").frames;
    EXPECT_EQ(inkOf(frames.value(0), RedInk), QRect(53, 9, 5, 7));
    EXPECT_EQ(inkOf(frames.value(0), GreenInk), QRect(59, 9, 5, 7));
}

TEST(SpecialFont, ChineseTakesAWholeCellAndLatinHalfOfOne)
{
    const TextFrames text = renderSpecialFontText(richText("ab欢", 40), Strip, "[16x16");
    EXPECT_EQ(text.lastExtent, 32);
    EXPECT_GT(inkOf(text.frames.value(0)).right(), 28);
}

TEST(SpecialFont, AMissingFontGivesNoFrames)
{
    const LogCapture log;
    for (const char* family : {"", "Arial", "[7x9"})
        EXPECT_TRUE(renderSpecialFontText(richText("a"), Strip, family).frames.isEmpty());
    EXPECT_TRUE(log.contains("ERROR: load special font info failed, [7x9"));
}

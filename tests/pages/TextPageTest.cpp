#include "Ink.h"
#include "pages/LedWeatherPage.h"
#include "pages/text/LedTextPage.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <gtest/gtest.h>

TEST(TextPage, EveryFieldSurvivesSaveLoadAndClone)
{
    const QString fields =
        "<content>&lt;b>a  b&lt;/b></content><text>a  b</text><halign>3</halign><valign>2</valign>"
        "<lineSpace>120</lineSpace><charSpace>80</charSpace><fontfamily>[5x7</fontfamily>"
        "<rotateangle>3</rotateangle><lastSize>30</lastSize><lastFamily>宋体</lastFamily><moveX>1</moveX>"
        "<moveY>2</moveY><stretchX>3</stretchX><stretchY>4</stretchY><antialias>1</antialias>";
    LedTextPage page;
    loadXmlText(page, "<page>" + fields + "</page>");

    const auto compact = [](QString xml) { return xml.remove(QRegExp("\n *")); };
    EXPECT_TRUE(compact(toXmlText(page)).contains(fields)) << toXmlText(page);
    EXPECT_EQ(toXmlText(*page.clone()), toXmlText(page));
    EXPECT_EQ(page.getSummary(), "a  b");
    EXPECT_EQ(page.getVAlign(), Align::Start);
    EXPECT_EQ(page.getCharSpace(), 80);
}

TEST(TextPage, DefaultContentFollowsLanguageAndHeight)
{
    const QString language = getLibLanguage();
    for (const auto& [code, height, text, style] :
         {std::tuple{"en_US", 31, "Welcome to use", "'Arial'; font-size:12pt"},
          std::tuple{"zh_cht", 32, "歡迎使用", "'宋体'; font-size:24pt"}}) {
        setLibLanguage(code);
        TestTree tree({128, height});
        auto& page = tree.addPage<LedTextPage>();
        page.setDefaultContent();
        EXPECT_EQ(page.getText(), text);
        EXPECT_TRUE(page.getContent().contains(style));
        EXPECT_TRUE(page.prepare(true, false));
    }
    setLibLanguage(language);
}

TEST(TextPage, RendersItsStripOnAnOpaqueBackgroundAndTellsTheCardWhereItEnds)
{
    TestTree tree({64, 16});
    auto& page = tree.addPage<LedTextPage>();
    page.setContent(richText(QString(10, '8')));
    page.setBgColor(BlueInk);
    ASSERT_TRUE(page.prepare(false, false));
    EXPECT_EQ(colorsOf(page.getFrames()), (QSet<QRgb>{BlueInk, RedInk}));
    EXPECT_EQ(page.getHeaderWidth(), 16);

    page.setFontFamily("[5x7");
    page.prepare(false, true);
    EXPECT_EQ(page.getFrameCount(), 2);
    page.prepare(false, false);
    EXPECT_EQ(page.getHeaderWidth(), 60);
}

TEST(TextPage, PlaysBackwardsToTheRightUnlessTurnedClockwise)
{
    LedTextPage page;
    page.setAction(PageAction::ContinuousMoveRight);
    EXPECT_TRUE(page.isReverseOrder());
    page.setRotateAngle(Rotation::Clockwise);
    EXPECT_FALSE(page.isReverseOrder());
    page.setAction(PageAction::MoveDown);
    page.setDelay(0);
    EXPECT_TRUE(page.isReverseOrder());
}

TEST(TextPage, PagesWithoutContentShowTheirNameAndAreNeverSent)
{
    TestTree tree;
    auto& text = tree.addPage<LedTextPage>();
    text.setContent("");
    for (LedPage* page : std::initializer_list<LedPage*>{&text, &tree.addPage<LedWeatherPage>()}) {
        page->prepare(true, false);
        EXPECT_FALSE(page->prepare(false, false));
        EXPECT_FALSE(page->isSendable());
        EXPECT_EQ(page->getFrameCount(), 1);
    }
}

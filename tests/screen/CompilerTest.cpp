#include "model/BorderPatterns.h"
#include "pages/live/LedDatePage.h"
#include "screen/compiler/CardDataCompiler.h"
#include "support/CompiledScreen.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <gmock/gmock.h>

namespace {

const ResourceRef Streamer{"rainbow.gif"};

/// One white pixel at (5, 5) on the see-through black of a page.
class DotPage : public NoisePage
{
public:
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<DotPage>(*this); }

    bool prepare(bool all, bool keep) override
    {
        clearFrames();
        QImage frame = blankFrame();
        frame.setPixel(Dot, 0xFFFFFFFF);
        appendFrame(frame);
        return LedPage::prepare(all, keep);
    }

    static constexpr QPoint Dot{5, 5};
};

class Compiler : public testing::TestWithParam<CardClass>
{
};

INSTANTIATE_TEST_SUITE_P(Family, Compiler,
                         testing::Values(CardClass::Standard, CardClass::Rjv, CardClass::Rz,
                                         CardClass::Rkxx));

TEST_P(Compiler, FramesArrivePixelForPixelInEveryDepthAndChannelOrder)
{
    for (int variant = 0; variant < 18; ++variant) {
        SCOPED_TRACE(variant);
        CompiledScreen sign(GetParam(), {96, 32}, 1 + variant / 6);
        sign.screen.setRgbSequence(variant % 6);
        sign.screen.setGrayScale(1 + variant % 8);
        LedProgram& program = sign.addProgram();
        for (const QRect& rect : {QRect(0, 0, 37, 13), QRect(40, 3, 56, 29)}) {
            LedWindow& window = sign.addWindow(program, rect);
            sign.addPage(window, 2).setAction(PageAction::ContinuousMoveRight);
            sign.addPage(window, 3);
        }
        program.window(1)->setBorderEnabled(true);

        const cardreader::Content card = sign.writeAndRead();
        ASSERT_EQ(card.programs.size(), 1);
        EXPECT_EQ(card.channelOrder, sign.screen.getRgbSequenceText().toLatin1());
        for (int w = 0; w < 2; ++w) {
            const cardreader::Window window = card.programs[0].windows.value(w);
            EXPECT_EQ(window.rect, program.window(w)->getRect());
            for (int p = 0; p < 2; ++p) {
                const LedPage& page = *program.window(w)->page(p);
                const QVector<cardreader::Frame> frames = window.pages.value(p).frames;
                ASSERT_EQ(frames.size(), page.getFrameCount());
                for (int f = 0; f < frames.size(); ++f) {
                    EXPECT_EQ(frames[f].image, sign.atCardDepth(page.getPlayFrame(f)));
                    EXPECT_EQ(frames[f].delay, 10 + f);
                }
            }
        }
    }
}

TEST_P(Compiler, ScheduleBordersAndEffectsArrive)
{
    CompiledScreen sign(GetParam());
    LedProgram& program = sign.addProgram();
    program.setPlayType(PlayType::Timing);
    program.setPlayTime(1);
    program.setDateRangeEnabled(true);
    program.setStartDate({1970, 1, 11});
    program.setEndDate({1970, 2, 1});
    program.setWeekFilterEnabled(true);
    program.setWeekdayEnabled(Qt::Sunday, false);
    ASSERT_TRUE(program.setBorderImage({"bulbs.png"}));
    program.setBorderEnabled(true);
    program.setBorderAction(4);
    program.setBorderSpeed(5);
    program.setBorderStep(2);
    LedWindow& window = sign.addWindow(program, {});
    window.setBorder({true, 5, 7, 3, 0xFF00FF00});
    LedPage& page = sign.addPage(window);
    page.setAction(PageAction::Mosaics);
    page.setExitType(ExitType::MoveRight);
    page.setSpeed(9);
    page.setStep(4);
    page.setDelay(12);

    const cardreader::Program got = sign.writeAndRead().programs.value(0);
    EXPECT_EQ(std::tuple(got.playType, got.playTime, got.week), std::tuple(1, 3, 0x7E));
    EXPECT_EQ(std::tuple(got.startDate, got.endDate), std::tuple(10U, 31U));
    EXPECT_EQ(std::tuple(got.startTime, got.endTime), std::tuple(0U, 0xFFFFFFFFU));

    ASSERT_TRUE(got.border);
    EXPECT_EQ(std::tuple(got.border->width, got.border->action, got.border->speed, got.border->step),
              std::tuple(program.getBorderWidth(), 4, 5, 2));
    EXPECT_EQ(got.border->tile, sign.atCardDepth(program.getBorderTile()));
    EXPECT_EQ(got.border->corner, sign.atCardDepth(program.getBorderCorner()));

    const cardreader::Window gotWindow = got.windows.value(0);
    EXPECT_EQ(gotWindow.rect, program.getContentArea());
    ASSERT_TRUE(gotWindow.border);
    EXPECT_EQ(std::tuple(gotWindow.border->speed, gotWindow.border->action), std::tuple(7, 3));
    EXPECT_EQ(gotWindow.border->color, 0xFF00FF00);
    EXPECT_EQ(gotWindow.border->pattern, BorderPatterns[sign.screen.isRkxx() ? 4 : 5]);

    const cardreader::Page gotPage = gotWindow.pages.value(0);
    EXPECT_EQ(std::tuple(gotPage.action, gotPage.exitType, gotPage.speed, gotPage.step, gotPage.stay),
              std::tuple(42, 4, 9, 4, 1200));
}

TEST_P(Compiler, WhatIsUntickedOrEmptyStaysBehindEvenIfItWasSentBefore)
{
    CompiledScreen sign(GetParam());
    for (int i = 0; i < 2; ++i) {
        LedProgram& program = sign.addProgram();
        for (const int left : {0, 48}) {
            LedWindow& window = sign.addWindow(program, {left, 0, 48, 32});
            for (const int frames : {300, 2, 0})
                sign.addPage(window, left == 0 && i == 0 ? qMin(frames, 3) : frames);
        }
    }
    ASSERT_TRUE(sign.screen.prepare(false, false));
    sign.screen.child(0)->setSelected(false);
    sign.screen.child(1)->child(0)->setSelected(false);
    sign.screen.child(1)->child(1)->child(1)->setSelected(false);

    const cardreader::Content card = sign.writeAndRead();
    ASSERT_EQ(card.programs.size(), 1);
    ASSERT_EQ(card.programs[0].windows.size(), 1);
    ASSERT_EQ(card.programs[0].windows[0].pages.size(), 1);
    EXPECT_EQ(card.programs[0].windows[0].pages[0].frames.size(), 300);
}

TEST_P(Compiler, CardKeepsTheWholeProjectWithTheHostMarkAndWithoutPasswords)
{
    CompiledScreen sign(GetParam());
    sign.screen.setWifiApPassword("top-secret");
    LedPage& page = sign.addPage(sign.addWindow(sign.addProgram(), {}));
    page.setStreamerEnabled(true);
    page.setStreamerImage(Streamer);
    sign.addProgram().setSelected(false);
    sign.param.hostMark = true;
    sign.param.hostText = "till";
    sign.param.macText = "00:11:22:33:44:55";

    const QByteArray item = sign.writeAndRead().items.value(0);
    EXPECT_FALSE(item.contains("top-secret"));
    writeFile(sign.disk.filePath("read.vexaprj"), item);
    LedProject read;
    ASSERT_TRUE(read.loadFromFile(sign.disk.filePath("read.vexaprj")));
    ASSERT_EQ(read.child(0)->child(0)->childCount(), 2);
    EXPECT_EQ(read.child(0)->child(0)->child(0)->childCount(), 1) << "a layer window was kept";

    EXPECT_THAT(CompiledScreen::hostMark(item).toStdString(),
                testing::StartsWith("Sys:till\nMac Address:00:11:22:33:44:55\nTime:2"));
}

TEST_P(Compiler, FramesCarryTheStrokeThatTheRecordDescribes)
{
    CompiledScreen sign(GetParam(), {32, 16});
    LedWindow& window = sign.addWindow(sign.addProgram(), {0, 0, 32, 16});
    LedPage& page = *window.appendChild(std::make_unique<DotPage>());
    const std::array<QRgb, 4> colors{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    const std::array<int, 4> widths{1, 2, 3, 1};
    for (const StrokeParam::Side side : StrokeParam::AllSides) {
        page.setStrokeEnabled(side, true);
        page.setStroke(side, widths[side], colors[side]);
    }

    QImage stroked(page.getSize(), QImage::Format_RGB32);
    stroked.fill(Qt::black);
    stroked.setPixel(DotPage::Dot, 0xFFFFFFFF);
    for (const QPoint& at : {QPoint(4, 5)})
        stroked.setPixel(at, colors[StrokeParam::Left]);
    for (const QPoint& at : {QPoint(5, 4), QPoint(5, 3)})
        stroked.setPixel(at, colors[StrokeParam::Top]);
    for (const QPoint& at : {QPoint(6, 5), QPoint(7, 5), QPoint(8, 5)})
        stroked.setPixel(at, colors[StrokeParam::Right]);
    for (const QPoint& at : {QPoint(5, 6)})
        stroked.setPixel(at, colors[StrokeParam::Bottom]);

    const cardreader::Page got = sign.writeAndRead().programs.value(0).windows.value(0).pages.value(0);
    ASSERT_EQ(got.frames.size(), 1);
    EXPECT_EQ(got.frames[0].image, sign.atCardDepth(stroked));
    const bool takesRecord = sign.screen.isRzSeries() || sign.screen.isRkxx();
    ASSERT_EQ(got.stroke.has_value(), takesRecord);
    if (takesRecord) {
        EXPECT_EQ(got.stroke->colors, colors);
        EXPECT_EQ(got.stroke->widths, widths);
    }
}

TEST(CardData, GlyphsHaveTheScreensChannelsAndGreyScaleOnEveryClass)
{
    for (const CardClass cardClass : {CardClass::Standard, CardClass::Rz}) {
        for (const int colorType : {1, 3}) {
            SCOPED_TRACE(testing::Message() << int(cardClass) << " " << colorType);
            CompiledScreen sign(cardClass, {96, 32}, colorType);
            sign.screen.setGrayScale(6);
            LedWindow& window = sign.addWindow(sign.addProgram(), {});
            window.appendChild(std::make_unique<LedDatePage>());

            // The reader takes the glyph data to end where the image table begins, to the byte.
            const cardreader::Content card = sign.writeAndRead();
            ASSERT_GT(card.glyphs.size(), 100);
            const QImage& zeroZero = card.glyphs.first();
            ASSERT_FALSE(zeroZero.isNull());
            int ink = 0;
            for (int y = 0; y < zeroZero.height(); ++y) {
                for (int x = 0; x < zeroZero.width(); ++x)
                    ink += zeroZero.pixel(x, y) != OpaqueBlack;
            }
            EXPECT_GT(ink, zeroZero.width());
        }
    }
}

TEST(CardData, HeaderAsksForAOneBitFrameOfEveryWindowAndAnIndexByClass)
{
    for (const CardClass cardClass : {CardClass::Standard, CardClass::Rjv, CardClass::Rz}) {
        for (const int colorType : {1, 3}) {
            SCOPED_TRACE(testing::Message() << int(cardClass) << " " << colorType);
            CompiledScreen sign(cardClass, {96, 32}, colorType);
            sign.addPage(sign.addWindow(sign.addProgram(), {0, 0, 96, 32}));
            LedProgram& narrow = sign.addProgram();
            sign.addPage(sign.addWindow(narrow, {0, 0, 33, 32}));
            sign.addPage(sign.addWindow(narrow, {40, 0, 33, 32}));
            // Rows of 33 pixels take 64 bits a channel: 2 × 64 × 32 > 96 × 32 > 2 × 33 × 32.
            const quint32 largest = 2 * 64 * 32 * colorType / 8;

            const cardreader::Content card = sign.writeAndRead();
            EXPECT_EQ(card.frameMemory, largest);
            EXPECT_EQ(card.indexSize, cardClass == CardClass::Rz ? 0x40000U : 0x80000U);
        }
    }
}

TEST(CompilerLayers, StreamersStayPairedWithTheirPages)
{
    CompiledScreen sign(CardClass::Rz);
    LedProgram& program = sign.addProgram();
    program.setBgEnable1(true);
    program.setBgImage1({"stars.gif"});
    LedWindow& window = sign.addWindow(program, {});
    for (const OverlapType overlap : {OverlapType::Or, OverlapType::Xor, OverlapType::Mask}) {
        LedPage& page = sign.addPage(window);
        page.setStreamerEnabled(true);
        page.setStreamerImage(overlap == OverlapType::Xor ? ResourceRef{"missing.gif"} : Streamer);
        page.setOverlapType(overlap);
    }
    window.page(0)->setSelected(false);

    const QVector<cardreader::Window> windows = sign.writeAndRead().programs.value(0).windows;
    ASSERT_EQ(windows.size(), 3);
    EXPECT_EQ(std::tuple(windows[0].layerRole, windows[1].layerRole, windows[2].layerRole),
              std::tuple(2, 3, 1));
    ASSERT_EQ(windows[0].pages.size(), 2);
    EXPECT_EQ(std::tuple(windows[0].pages[0].layerRole, windows[0].pages[1].layerRole), std::tuple(1, 2));
    ASSERT_EQ(windows[1].pages.size(), 1);
    EXPECT_EQ(windows[1].pages[0].overlapType, int(OverlapType::Mask));
    EXPECT_GT(windows[2].pages.value(0).frames.size(), 1);
    EXPECT_EQ(program.childCount(), 1);
}

TEST(CompilerLayers, FolderTreeHoldsBackgroundStreamerAndVideo)
{
    CompiledScreen sign(CardClass::Rkxx);
    LedProgram& program = sign.addProgram();
    program.setBgEnable1(true);
    program.setBgImage1({"stars.gif"});
    LedWindow& window = sign.addWindow(program, {});
    LedPage& page = sign.addPage(window);
    page.setStreamerEnabled(true);
    page.setStreamerImage(Streamer);
    const QByteArray clip(700'000, 'v');
    writeFile(sign.addPage(window).videoFile = sign.disk.filePath("source/clip.mp4"), clip);

    const cardreader::Program got = sign.writeAndRead().programs.value(0);
    EXPECT_GT(got.background.size(), 1);
    EXPECT_GT(got.windows.value(0).pages.value(0).streamer.size(), 1);
    EXPECT_EQ(readFile(sign.disk.filePath("TAVMIX/" + got.windows.value(0).pages.value(1).videoFile)), clip);
    EXPECT_EQ(sign.screen.getSendResources(), "clip.mp4/");
}

TEST(CardData, WindowHoldsTwoHundredPages)
{
    CompiledScreen sign(CardClass::Standard, {32, 8}, 1);
    LedWindow& window = sign.addWindow(sign.addProgram(), {});
    for (int i = 0; i < 201; ++i)
        sign.addPage(window);
    EXPECT_EQ(sign.writeAndRead().programs.value(0).windows.value(0).pages.size(), 200);
}

TEST(CardData, ReaderRefusesEveryTruncation)
{
    CompiledScreen sign(CardClass::Rz, {32, 8});
    sign.addPage(sign.addWindow(sign.addProgram(), {0, 0, 32, 8}));
    sign.screen.prepare(false, false);
    CardDataCompiler compiler(sign.screen);
    ASSERT_EQ(compiler.compile(), CardDataCompiler::Result::Compiled);

    EXPECT_TRUE(cardreader::readCardData(compiler.data()));
    for (int length = 0; length < compiler.data().size(); length += 7)
        EXPECT_FALSE(cardreader::readCardData(compiler.data().left(length))) << length;
}

} // namespace

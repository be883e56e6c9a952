#include "mainwin/preview/Framed.h"
#include "mainwin/preview/ProgramPlayer.h"
#include "mainwin/preview/WindowPlayer.h"
#include "model/Colors.h"
#include "model/SamplePage.h"
#include "support/TestTree.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Blue = 0xFF0000FF;

QImage solid(QSize size, QRgb color)
{
    return filledImage(size, color);
}

PageSnapshot pageOf(std::initializer_list<QImage> frames, int hold, PageAction action = PageAction::Direct)
{
    PageSnapshot page;
    for (const QImage& frame : frames)
        page.frames.push_back({frame, hold});
    page.action = action;
    return page;
}

/// Plays a window at (0, 0) of a screen of its size and records one pixel of the screen a tick.
class Playing
{
public:
    Playing(QSize size, std::vector<PageSnapshot> pages, QRect rect = {})
        : screen(size)
        , m_player({rect.isNull() ? QRect({0, 0}, size) : rect, {}, std::move(pages)}, MaskRed, m_random)
    {
    }

    /// The pixel at \a at after each of \a ticks ticks.
    std::vector<QRgb> run(int ticks, QPoint at = {})
    {
        std::vector<QRgb> shown;
        for (int i = 0; i < ticks; ++i) {
            tick();
            shown.push_back(screen.at(at.x(), at.y()));
        }
        return shown;
    }

    void tick()
    {
        screen.fill(NoPixel);
        m_player.previewStep(screen.area());
    }

    Framed screen;

private:
    QRandomGenerator m_random{5};
    WindowPlayer m_player;
};

/// For how many ticks in a row the first frame stays after it has come.
int ticksShown(const std::vector<QRgb>& shown, QRgb color)
{
    const auto first = std::find(shown.begin(), shown.end(), color);
    return std::find_if(first, shown.end(), [color](QRgb pixel) { return pixel != color; }) - first;
}

TEST(PreviewWindow, AFrameStaysForItsHoldAndTheTickThatBringsTheNext)
{
    for (const int hold : {5, 12}) {
        Playing window({4, 2}, {pageOf({solid({4, 2}, Red), solid({4, 2}, Green)}, hold)});
        const std::vector<QRgb> shown = window.run(40);
        EXPECT_EQ(shown.front(), NoPixel);
        EXPECT_EQ(ticksShown(shown, Red), hold + 1);
        EXPECT_EQ(ticksShown(shown, Green), hold + 1);
    }
}

TEST(PreviewWindow, AnEffectStepsOnceEverySpeedPlusOneTicks)
{
    for (const int speed : {0, 3}) {
        PageSnapshot page = pageOf({solid({4, 1}, Red)}, 50, PageAction::MoveLeft);
        page.speed = speed;
        Playing window({4, 1}, {page});
        const std::vector<QRgb> shown = window.run(40, {0, 0});

        // The left column is the last to come, after four steps.
        const int arrival = std::find(shown.begin(), shown.end(), Red) - shown.begin();
        EXPECT_EQ(arrival, 4 * (speed + 1)) << speed;
    }
}

TEST(PreviewWindow, AContinuousMoveGoesOnWithTheNextFrameAtOnce)
{
    Playing window({3, 1},
                   {pageOf({solid({3, 1}, Red), solid({3, 1}, Green)}, 0, PageAction::ContinuousMoveLeft)});
    window.run(4);
    EXPECT_EQ(window.screen.colors(), std::vector<QRgb>(3, Red & RGB_MASK));
    window.tick();
    EXPECT_EQ(window.screen.colors(), (std::vector<QRgb>{Red & RGB_MASK, Red & RGB_MASK, Green & RGB_MASK}));
}

TEST(PreviewWindow, ANewerPictureOfAHeldClockShowsAtOnce)
{
    QRandomGenerator random(2);
    WindowPlayer player({{0, 0, 2, 1}, {}, {pageOf({solid({2, 1}, Red)}, 350, PageAction::MoveLeft)}}, 7,
                        random);
    Framed screen({2, 1});
    for (int tick = 0; tick < 4; ++tick)
        player.previewStep(screen.area());
    EXPECT_EQ(screen.at(0, 0), Red);

    player.setLiveFrame(0, solid({2, 1}, Green));
    player.setLiveFrame(1, solid({2, 1}, Blue)); // no such page
    player.previewStep(screen.area());
    player.previewStep(screen.area());
    EXPECT_EQ(screen.at(0, 0), Green);
    EXPECT_EQ(screen.at(1, 0), Green);
}

TEST(PreviewWindow, AWindowBeyondTheScreenIsClipped)
{
    const QRect rects[] = {
        {-5, -3, 20, 10}, {10, 4, 20, 20}, {14, 0, 2, 8}, {-30, -30, 100, 100}, {20, 20, 5, 5}};
    for (const QRect& rect : rects) {
        for (const bool border : {false, true}) {
            WindowSnapshot snapshot{rect, {}, {pageOf({solid(rect.size(), Blue)}, 3, PageAction::Random)}};
            snapshot.border.enabled = border;
            snapshot.pages.front().streamer = {{solid({16, 8}, Green)}, 1};
            snapshot.pages.front().overlap = OverlapType::Xor;
            QRandomGenerator random(2);
            WindowPlayer player(snapshot, 7, random);
            Framed screen({16, 8});
            for (int tick = 0; tick < 300; ++tick)
                player.previewStep(screen.area());
            EXPECT_TRUE(screen.frameIsUntouched()) << rect.x() << "," << rect.y();
        }
    }
}

TEST(PreviewWindow, TheStreamerFillsTheContentInsideTheBorderRowByRow)
{
    // A streamer as wide as the screen, of which the window inside its border uses the upper left part.
    QImage streamer(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x)
            streamer.setPixel(x, y, qRgb(x * 10, y * 10, 1));
    }
    QImage content = solid({4, 3}, Red);
    content.setPixel(0, 0, NoPixel);
    PageSnapshot page = pageOf({content}, 100);
    page.streamer = {{streamer}, 1000};
    WindowSnapshot snapshot{{2, 1, 6, 5}, {}, {page}};
    snapshot.border.enabled = true;
    snapshot.border.action = int(BorderAction::Flash);

    QRandomGenerator random(2);
    WindowPlayer player(snapshot, 7, random);
    Framed screen({16, 8});
    for (int tick = 0; tick < 3; ++tick)
        player.previewStep(screen.area());

    EXPECT_EQ(screen.at(3, 2), NoPixel); // the content's hole stays
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            if (i + j > 0) {
                EXPECT_EQ(screen.at(3 + i, 2 + j), qRgb(i * 10, j * 10, 1)) << i << "," << j;
            }
        }
    }
}

TEST(PreviewWindow, AMaskWindowBlacksOutTheScreenWhereItHasNoPixel)
{
    QImage content = solid({2, 1}, Red);
    content.setPixel(1, 0, NoPixel);
    PageSnapshot page = pageOf({content}, 100);
    page.overlap = OverlapType::Mask;
    QRandomGenerator random(2);
    WindowPlayer player({{0, 0, 2, 1}, {}, {page}}, 7, random);
    Framed screen({3, 1});

    screen.fill(Blue);
    player.previewStep(screen.area());
    screen.fill(Blue);
    player.previewStep(screen.area());
    EXPECT_EQ(screen.colors(), (std::vector<QRgb>{Blue & RGB_MASK, NoPixel, Blue & RGB_MASK}));
}

TEST(PreviewSnapshot, HoldsFollowThePageTypeAndItsEffect)
{
    struct Case
    {
        LedObjType type;
        PageAction action;
        int delay;
        int hold;
    };
    const Case cases[] = {
        {LedObjType::Text, PageAction::Direct, 50, 100},
        {LedObjType::Text, PageAction::Direct, 150, 150},
        {LedObjType::Image, PageAction::Direct, 50, 50},
        {LedObjType::Text, PageAction::MoveUp, 1000, 400},
        {LedObjType::Video, PageAction::MoveUp, 1000, 4},
        {LedObjType::Clock, PageAction::MoveUp, 10, 350},
        {LedObjType::Text, PageAction::ContinuousMoveLeft, 300, 0},
    };
    for (const Case& c : cases) {
        TestTree tree({16, 8});
        auto& page = tree.addPage<SamplePage>(c.type);
        page.setAction(c.action);
        page.appendFrame(solid({16, 8}, Red), c.delay);
        const ProgramSnapshot snapshot = takeSnapshot(tree.program, {});
        EXPECT_EQ(snapshot.windows.front().pages.front().frames.front().hold, c.hold)
            << int(c.type) << " " << int(c.action) << " " << c.delay;
    }
}

TEST(PreviewSnapshot, OnlyCardsThatPlayLayersGetStreamerOverlapAndStroke)
{
    for (const quint16 card : {PlainCard, RkxxCard, RzCard}) {
        TestTree tree({16, 8}, 3, card);
        auto& page = tree.addPage<SamplePage>();
        page.appendFrame(solid({16, 8}, Red));
        page.setOverlapType(OverlapType::Mask);
        page.setStrokeEnabled(StrokeParam::Top, true);
        const PageSnapshot shot = takeSnapshot(tree.program, {}).windows.front().pages.front();
        const bool layers = card != PlainCard;
        EXPECT_EQ(shot.overlap, layers ? OverlapType::Mask : OverlapType::Replace) << card;
        EXPECT_EQ(shot.stroke.sides[StrokeParam::Top].enabled, layers) << card;
    }
}

TEST(PreviewSnapshot, AWindowWithoutFramesOrOffTheScreenStaysBlack)
{
    TestTree tree({16, 8});
    tree.addPage<SamplePage>();
    LedWindow& away = tree.addWindow({40, 0, 8, 8});
    away.appendChild(std::make_unique<SamplePage>())->appendFrame(solid({8, 8}, Red));
    const ProgramSnapshot snapshot = takeSnapshot(tree.program, {});
    ASSERT_EQ(snapshot.windows.size(), 2u);
    EXPECT_TRUE(snapshot.windows[0].pages.empty());
    EXPECT_TRUE(snapshot.windows[1].pages.empty());
}

TEST(PreviewProgram, TheFirstWindowLiesOnTopAndTheFrameIsOpaque)
{
    TestTree tree({8, 4});
    tree.window.setRect({4, 0, 4, 4});
    auto& top = tree.addPage<SamplePage>();
    top.appendFrame(solid({4, 4}, Red));
    top.setAction(PageAction::Direct);
    top.setSpeed(0);
    auto& under = *tree.addWindow({0, 0, 8, 4}).appendChild(std::make_unique<SamplePage>());
    under.appendFrame(solid({8, 4}, Green));
    under.setAction(PageAction::Direct);
    under.setSpeed(0);

    ProgramPlayer player(takeSnapshot(tree.program, {}), 1);
    QImage frame;
    for (int tick = 0; tick < 2; ++tick)
        player.previewStep(frame);
    ASSERT_EQ(frame.size(), QSize(8, 4));
    EXPECT_EQ(frame.pixel(1, 1), Green);
    EXPECT_EQ(frame.pixel(6, 1), Red);
}

} // namespace

TEST(PreviewProgram, TheFrameShowsOnlyWhatTheCardCanLight)
{
    // Content kept from a screen with more colours, with channels between dark and full.
    const QRgb content = qRgb(200, 100, 255);
    struct Case
    {
        int colours;
        quint16 card;
        QRgb shown;
    };
    const Case cases[] = {
        {1, PlainCard, qRgb(255, 0, 0)},   {2, PlainCard, qRgb(255, 0, 0)},
        {3, PlainCard, qRgb(255, 0, 255)}, {1, FullColorCard, qRgb(200, 0, 0)},
        {3, FullColorCard, content},
    };
    for (const Case& c : cases) {
        TestTree tree({4, 4}, c.colours, c.card);
        auto& page = tree.addPage<SamplePage>();
        page.appendFrame(solid({4, 4}, content));
        page.setAction(PageAction::Direct);
        page.setSpeed(0);
        ProgramPlayer player(takeSnapshot(tree.program, {}), 1);
        QImage frame;
        for (int tick = 0; tick < 2; ++tick)
            player.previewStep(frame);
        EXPECT_EQ(frame.pixel(1, 1), c.shown) << c.colours << " " << c.card;
    }
}

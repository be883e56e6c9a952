#include "mainwin/preview/Framed.h"
#include "mainwin/preview/PreviewHost.h"
#include "model/Colors.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Steps = std::function<int(int width, int height)>;

/// How many steps each effect takes, as the card counts them: kinds that are not listed take one step
/// a column, kinds outside the range one step.
struct StepRule
{
    std::set<int> kinds;
    Steps steps;
};

Steps fixed(int steps)
{
    return [steps](int, int) { return steps; };
}

const Steps Width = [](int w, int) { return w; };
const Steps Height = [](int, int h) { return h; };

const std::vector<StepRule> EntrySteps = {
    {{7, 8, 18, 19, 30, 31, 38, 40}, Height},
    {{9}, fixed(72)},
    {{10, 11}, [](int, int h) { return 4 * h; }},
    {{12, 13}, fixed(49)},
    {{14, 15, 32, 33}, [](int w, int) { return (w + 1) / 2; }},
    {{20, 21}, [](int w, int) { return 2 * w; }},
    {{22, 23}, [](int, int h) { return 2 * h; }},
    {{24, 25, 26, 27}, [](int w, int h) { return std::min(w, h); }},
    {{34, 35}, [](int, int h) { return (h + 1) / 2; }},
    {{36, 37}, fixed(32)},
    {{42}, fixed(256)},
    {{43, 44}, [](int w, int h) { return (w + h) / 2; }},
    {{45, 46}, [](int w, int h) { return w + h; }},
};

const std::vector<StepRule> ExitSteps = {
    {{5, 6, 16, 17, 28, 29, 36, 38}, Height},
    {{7}, fixed(72)},
    {{8, 9}, [](int, int h) { return 4 * h; }},
    {{10}, fixed(66)},
    {{11}, fixed(49)},
    {{12, 13}, [](int w, int) { return w / 2; }},
    {{30, 31}, [](int w, int) { return (w + 1) / 2; }},
    {{18, 19}, [](int w, int) { return 2 * w; }},
    {{20, 21}, [](int, int h) { return 2 * h; }},
    {{22, 23, 24, 25}, [](int w, int h) { return std::min(w, h); }},
    {{32, 33}, [](int, int h) { return (h + 1) / 2; }},
    {{34, 35}, fixed(32)},
    {{40}, fixed(256)},
    {{41, 42}, [](int w, int h) { return (w + h) / 2; }},
    {{43, 44}, [](int w, int h) { return w + h; }},
};

int expectedSteps(const std::vector<StepRule>& rules, int kind, int last, QSize size)
{
    if (kind < 3 || kind > last)
        return 1;
    for (const StepRule& rule : rules) {
        if (rule.kinds.count(kind))
            return std::max(1, rule.steps(size.width(), size.height()));
    }
    return std::max(1, size.width());
}

/// Runs the effect that was started to its end and tells how many steps it took.
int runToEnd(PreviewHost& host, PreviewHost::Result end)
{
    constexpr int MostSteps = 100'000;
    for (int steps = 1; steps <= MostSteps; ++steps) {
        const PreviewHost::Result result = host.step();
        if (result != PreviewHost::Result::Running) {
            EXPECT_EQ(result, end);
            return steps;
        }
    }
    ADD_FAILURE() << "the effect does not end";
    return MostSteps;
}

/// The play and the swipe picture of one window, each in its frame.
struct Window
{
    explicit Window(QSize size)
        : play(size)
        , swipe(size)
        , host(play.area(), swipe.area(), random)
    {
    }

    Framed play;
    Framed swipe;
    QRandomGenerator random{7};
    PreviewHost host;
};

const QSize Sizes[] = {{1, 1}, {1, 6}, {6, 1}, {2, 2}, {3, 5}, {17, 9}, {64, 32}};

TEST(PreviewEffects, EveryEntryTakesItsStepsStaysInsideAndEndsOnThePicture)
{
    for (const QSize size : Sizes) {
        // 0 is Random, and the numbers above the list act as Direct.
        for (int kind = 0; kind <= PageActionCount + 1; ++kind) {
            SCOPED_TRACE(testing::Message()
                         << "entry " << kind << " at " << size.width() << "x" << size.height());
            Window window(size);
            window.play.paint(patternAt);
            window.host.start(PageAction(kind));

            const int steps = runToEnd(window.host, PreviewHost::Result::Entered);
            if (kind != 0) {
                EXPECT_EQ(steps, expectedSteps(EntrySteps, kind, PageActionCount - 1, size));
            }
            EXPECT_EQ(window.swipe.colors(), window.play.colors());
            EXPECT_TRUE(window.swipe.frameIsUntouched());
            EXPECT_TRUE(window.play.frameIsUntouched());
        }
    }
}

TEST(PreviewEffects, EveryExitTakesItsStepsStaysInsideAndEmptiesTheWindowOrLeavesThePicture)
{
    const std::vector<QRgb> empty;
    for (const QSize size : Sizes) {
        for (int kind = 0; kind <= PageActionCount; ++kind) {
            SCOPED_TRACE(testing::Message()
                         << "exit " << kind << " at " << size.width() << "x" << size.height());
            Window window(size);
            window.play.paint(patternAt);
            window.swipe.paint(patternAt);
            const std::vector<QRgb> shown = window.swipe.colors();
            window.host.start(ExitType(kind));

            const int steps = runToEnd(window.host, PreviewHost::Result::Left);
            if (kind != int(ExitType::Random)) {
                EXPECT_EQ(steps, expectedSteps(ExitSteps, kind, 44, size));
            }
            const std::vector<QRgb> left = window.swipe.colors();
            if (kind == int(ExitType::Random))
                EXPECT_TRUE(left == shown || left == std::vector<QRgb>(left.size(), NoPixel));
            else if (kind >= int(ExitType::MoveLeft) && kind <= 44)
                EXPECT_EQ(left, std::vector<QRgb>(left.size(), NoPixel));
            else
                EXPECT_EQ(left, shown);
            EXPECT_TRUE(window.swipe.frameIsUntouched());
            EXPECT_TRUE(window.play.frameIsUntouched());
        }
    }
}

TEST(PreviewEffects, AStepAfterTheLastDrawsNothingMore)
{
    Window window({5, 3});
    window.play.paint(patternAt);
    window.host.start(PageAction::MoveLeft);
    runToEnd(window.host, PreviewHost::Result::Entered);
    const std::vector<QRgb> shown = window.swipe.colors();
    EXPECT_EQ(window.host.step(), PreviewHost::Result::Entered);
    EXPECT_EQ(window.swipe.colors(), shown);
}

/// Runs the first \a steps steps.
void runSteps(PreviewHost& host, int steps)
{
    for (int i = 0; i < steps; ++i)
        host.step();
}

/// The columns of the swipe picture that show the play picture from top to bottom.
std::vector<int> shownColumns(const Window& window)
{
    std::vector<int> columns;
    for (int x = 0; x < window.swipe.size().width(); ++x) {
        bool shown = true;
        for (int y = 0; y < window.swipe.size().height(); ++y)
            shown = shown && window.swipe.at(x, y) == window.play.at(x, y);
        if (shown)
            columns.push_back(x);
    }
    return columns;
}

TEST(PreviewEffects, TheHorizontalShutterOpensBlindsSixteenColumnsApart)
{
    Window window({20, 4});
    window.play.paint(patternAt);
    window.host.start(PageAction::HorizontalShutter);
    runSteps(window.host, 1);
    EXPECT_EQ(shownColumns(window), (std::vector<int>{0, 16}));
    runSteps(window.host, 1);
    EXPECT_EQ(shownColumns(window), (std::vector<int>{0, 16}));
    runSteps(window.host, 1);
    EXPECT_EQ(shownColumns(window), (std::vector<int>{0, 1, 16, 17}));
}

TEST(PreviewEffects, TheSlideFromTheLowerLeftBeginsWithTheTopRightCornerInTheLastRow)
{
    Window window({17, 9});
    window.play.paint(patternAt);
    window.host.start(PageAction::FromLowerLeft);
    runSteps(window.host, 1);

    // After one of nine steps the slide has come a column and no row: the last two columns of the first row.
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 17; ++x) {
            const QRgb expected = y == 8 && x < 2 ? window.play.at(15 + x, 0) : NoPixel;
            EXPECT_EQ(window.swipe.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST(PreviewEffects, LasersAndScrollsDrawWhiteAheadOfWhatTheyReveal)
{
    Window laser({17, 9});
    laser.play.paint(patternAt);
    laser.swipe.paint(patternAt);
    laser.host.start(PageAction::LeftLaser);
    runSteps(laser.host, 1);
    EXPECT_EQ(shownColumns(laser), std::vector<int>{16});
    int whiteRows = 0;
    for (int y = 0; y < 9; ++y) {
        const QRgb first = laser.swipe.at(0, y);
        whiteRows += first == WhitePixel;
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(laser.swipe.at(x, y), first) << x << "," << y;
        EXPECT_TRUE(first == WhitePixel || first == NoPixel);
    }
    EXPECT_EQ(whiteRows, 1);

    Window scroll({17, 3});
    scroll.play.paint(patternAt);
    scroll.host.start(PageAction::ScrollOpen);
    runSteps(scroll.host, 1);
    EXPECT_EQ(shownColumns(scroll), (std::vector<int>{8, 9}));
    for (const int rod : {6, 7, 10, 11})
        EXPECT_EQ(scroll.swipe.at(rod, 1), WhitePixel) << rod;
    EXPECT_EQ(scroll.swipe.at(5, 1), NoPixel);
}

TEST(PreviewEffects, FlashesAlternateEveryEightSteps)
{
    Window window({4, 2});
    window.play.paint(patternAt);
    window.host.start(PageAction::Flash);
    runSteps(window.host, 1);
    EXPECT_EQ(window.swipe.colors(), window.play.colors());
    runSteps(window.host, 8);
    EXPECT_EQ(window.swipe.colors(), std::vector<QRgb>(8, NoPixel));
    runSteps(window.host, 8);
    EXPECT_EQ(window.swipe.colors(), window.play.colors());

    window.host.start(PageAction::ReverseFlash);
    runSteps(window.host, 9);
    EXPECT_EQ(window.swipe.at(1, 1), ~window.play.at(1, 1) & RGB_MASK);
}

TEST(PreviewEffects, WearLeavesPureBlackPixelsEmpty)
{
    Window window({3, 2});
    window.play.paint([](int x, int) -> QRgb { return x == 1 ? OpaqueBlack : qRgb(200, 10, 10); });
    window.host.start(PageAction::Wear);
    runToEnd(window.host, PreviewHost::Result::Entered);
    EXPECT_EQ(window.swipe.at(1, 0), NoPixel);
    EXPECT_EQ(window.swipe.at(0, 0) & RGB_MASK, qRgb(200, 10, 10) & RGB_MASK);
}

TEST(PreviewEffects, TheShutterExitBlacksOutEveryColumn)
{
    Window window({20, 4});
    window.play.paint(patternAt);
    window.swipe.paint(patternAt);
    window.host.start(exitLike(PageAction::HorizontalShutter));
    runSteps(window.host, 1);
    EXPECT_EQ(window.swipe.at(0, 0), NoPixel);
    EXPECT_EQ(window.swipe.at(16, 3), NoPixel);
    EXPECT_EQ(window.swipe.at(1, 0), patternAt(1, 0));
    EXPECT_EQ(runToEnd(window.host, PreviewHost::Result::Left), 31);
    EXPECT_EQ(window.swipe.colors(), std::vector<QRgb>(80, NoPixel));
}

} // namespace

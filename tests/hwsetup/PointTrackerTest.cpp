#include "hwsetup/smart/PointTracker.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using Press = PointTracker::Press;

struct Sent
{
    int step;
    QVector<int> values;
    bool operator==(const Sent& other) const { return step == other.step && values == other.values; }
};

void PrintTo(const Sent& sent, std::ostream* out)
{
    *out << sent.step << " {";
    for (const int value : sent.values)
        *out << value << ' ';
    *out << '}';
}

/// A tracker whose card accepts everything, or refuses what it is told to.
struct Tracking
{
    explicit Tracking(bool xml)
        : tracker(xml, [this](int step, const QVector<int>& values) {
            if (refuse)
                return false;
            sent.append({step, values});
            return true;
        })
    {
    }

    void start(const PointTracker::Geometry& geometry)
    {
        ModuleConfig module;
        module.moduleWidth = geometry.width;
        module.moduleHeight = geometry.height;
        module.lineCount = geometry.rowsPerScan;
        module.nullPointCount = geometry.nullCount;
        module.nullPointNum = geometry.nullSpan;
        tracker.start(module, geometry);
        sent.clear();
    }

    /// Presses the LEDs of \a rows from the left, row by row.
    Press traceRows(std::initializer_list<int> rows)
    {
        Press last = Press::Ignored;
        for (const int row : rows) {
            for (int column = 1; column <= tracker.geometry().width; ++column)
                last = tracker.press(row, column);
        }
        return last;
    }

    PointTracker tracker;
    QVector<Sent> sent;
    bool refuse = false;
};

TEST(PointTracker, LaterGroupsCostOnePressEach)
{
    Tracking tracking(false);
    tracking.start({16, 16, 4, 0, 0});
    EXPECT_EQ(tracking.tracker.totalSteps(), 67);
    EXPECT_EQ(tracking.tracker.mode(), PointTracker::Mode::NoNulls);
    // One scan line lights a row of each quarter.
    EXPECT_EQ(tracking.traceRows({1, 5, 9, 13}), Press::Numbered);
    EXPECT_EQ(tracking.sent.first(), (Sent{31, {0}}));
    EXPECT_EQ(tracking.sent.last(), (Sent{31, {12 << 8 | 15}}));

    // The next group starts straight below the first; one column off is refused and changes nothing.
    EXPECT_EQ(tracking.tracker.press(2, 2), Press::WrongFirstPoint);
    EXPECT_EQ(tracking.tracker.numberAt(1, 1), 0);
    EXPECT_EQ(tracking.tracker.press(2, 1), Press::Numbered);
    EXPECT_EQ(tracking.sent.last().values.size(), 64);
    EXPECT_EQ(tracking.sent.last().values.first(), 1 << 8 | 0);
    EXPECT_EQ(tracking.tracker.numberAt(5, 15), 96);
    EXPECT_EQ(tracking.tracker.press(3, 1), Press::Numbered);
    EXPECT_EQ(tracking.tracker.press(4, 1), Press::Completed);
    EXPECT_EQ(tracking.tracker.currentStep(), 67);
    EXPECT_EQ(tracking.tracker.numberedCount(), 256);

    const ModuleConfig module = tracking.tracker.buildModule(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    EXPECT_EQ(module.scanCfg.split(',').mid(15, 2), QStringList({"10", "41"}));
    EXPECT_EQ(module.pointLocus.size(), 256);
    EXPECT_EQ(module.pointLocus[16], ModuleConfig::locusOf(0, 4));
    EXPECT_EQ(module.pointLocus[64], ModuleConfig::locusOf(0, 1));
    EXPECT_EQ(module.scan, 4);
    EXPECT_EQ(module.scanGroupPoints(), 64);
    EXPECT_EQ(module.descriptionEnu, "1/4,16x16,2024-05-06 07:08:09");
    EXPECT_TRUE(module.isLocusSound());
}

TEST(PointTracker, NullPointsAreSkippedBeforeTheAutomaticGroups)
{
    // Two null points before the eight LEDs of each row, two rows a scan, on a card told which place to
    // light.
    Tracking tracking(true);
    tracking.start({8, 4, 2, 2, 8});
    EXPECT_EQ(tracking.tracker.mode(), PointTracker::Mode::Before);
    for (const int row : {1, 3}) {
        EXPECT_TRUE(tracking.tracker.skipNullPoints());
        for (int column = 1; column <= 8; ++column)
            tracking.tracker.press(row, column);
    }
    EXPECT_EQ(tracking.tracker.chainNumber(), 20);
    EXPECT_THAT(tracking.sent.mid(0, 2), ElementsAre(Sent{13, {2}}, Sent{13, {3}}));

    EXPECT_EQ(tracking.tracker.press(2, 1), Press::Completed);
    const ModuleConfig module = tracking.tracker.buildModule(QDateTime::currentDateTime());
    // Each row reads its two null places and then its LEDs; the second scan line follows the first.
    EXPECT_TRUE(module.scanCfg.startsWith("1,2,3,4,5,6,7,8,9,a,15,16,17")) << module.scanCfg;
    EXPECT_EQ(module.pointLocus.size(), 40);
    EXPECT_EQ(module.pointLocus[0], 0);
    EXPECT_EQ(module.pointLocus[2], ModuleConfig::locusOf(0, 0));
    EXPECT_EQ(module.pointLocus[12], ModuleConfig::locusOf(0, 2));
    EXPECT_EQ(module.pointLocus[22], ModuleConfig::locusOf(0, 1));
    EXPECT_TRUE(module.isLocusSound());
}

TEST(PointTracker, StepBackOverAGroupRestoresTheChainFromBeforeIt)
{
    Tracking tracking(true);
    tracking.start({8, 6, 2, 2, 8});
    for (const int row : {1, 4}) {
        tracking.tracker.skipNullPoints();
        for (int column = 1; column <= 8; ++column)
            tracking.tracker.press(row, column);
    }
    const int chainBefore = tracking.tracker.chainNumber();
    const int stepBefore = tracking.tracker.currentStep();
    ASSERT_EQ(tracking.tracker.press(2, 1), Press::Numbered);
    EXPECT_EQ(tracking.tracker.numberedCount(), 32);

    ASSERT_TRUE(tracking.tracker.stepBack());
    EXPECT_EQ(tracking.sent.last(), (Sent{13, {stepBefore}}));
    EXPECT_EQ(tracking.tracker.numberedCount(), 16);
    EXPECT_EQ(tracking.tracker.chainNumber(), chainBefore);
    EXPECT_EQ(tracking.tracker.numberAt(1, 0), 0);

    // Traced again, the module comes out whole.
    EXPECT_EQ(tracking.tracker.press(2, 1), Press::Numbered);
    EXPECT_EQ(tracking.tracker.press(3, 1), Press::Completed);
}

TEST(PointTracker, StepBackAndResetUndoWhatTheCardUndid)
{
    Tracking tracking(false);
    tracking.start({8, 2, 1, 0, 0});
    EXPECT_FALSE(tracking.tracker.stepBack());
    tracking.tracker.press(1, 1);
    tracking.tracker.press(1, 3);
    EXPECT_EQ(tracking.tracker.press(1, 3), Press::Ignored);

    tracking.refuse = true;
    EXPECT_EQ(tracking.tracker.press(1, 4), Press::Refused);
    EXPECT_FALSE(tracking.tracker.stepBack());
    EXPECT_FALSE(tracking.tracker.reset());
    EXPECT_EQ(tracking.tracker.numberedCount(), 2);

    tracking.refuse = false;
    ASSERT_TRUE(tracking.tracker.stepBack());
    EXPECT_EQ(tracking.sent.last(), (Sent{32, {1}}));
    EXPECT_EQ(tracking.tracker.numberAt(0, 2), 0);
    EXPECT_EQ(tracking.tracker.currentStep(), 1);
    ASSERT_TRUE(tracking.tracker.reset());
    EXPECT_EQ(tracking.sent.last(), (Sent{33, {}}));
    EXPECT_EQ(tracking.tracker.numberedCount(), 0);
    EXPECT_EQ(tracking.tracker.numberAt(0, 0), 0);
}

TEST(PointTracker, CountsThatDoNotAddUpAskForANewStart)
{
    // A void press where the module has none leaves the steps one ahead of the cells.
    Tracking tracking(false);
    tracking.start({8, 1, 1, 1, 0});
    EXPECT_EQ(tracking.tracker.mode(), PointTracker::Mode::After);
    tracking.tracker.skipNullPoints();
    tracking.tracker.skipNullPoints();
    for (int column = 1; column < 8; ++column)
        EXPECT_EQ(tracking.tracker.press(1, column), column < 7 ? Press::Numbered : Press::CountError);
}

TEST(PointTracker, NullPointsBetweenTheLedsFollowTheLongerRun)
{
    // Six LEDs, two null places, then two LEDs; the card lights them in the order of the row.
    Tracking tracking(false);
    tracking.start({8, 1, 1, 2, 2});
    EXPECT_EQ(tracking.tracker.mode(), PointTracker::Mode::Between);
    for (int column = 1; column <= 6; ++column)
        tracking.tracker.press(1, column);
    tracking.tracker.skipNullPoints();
    tracking.tracker.skipNullPoints();
    tracking.tracker.press(1, 7);
    EXPECT_EQ(tracking.tracker.press(1, 8), Press::Completed);
    const ModuleConfig module = tracking.tracker.buildModule(QDateTime::currentDateTime());
    EXPECT_EQ(module.scanCfg, "1,2,3,4,5,6,7,8,9,a");
    EXPECT_THAT(module.pointLocus.mid(5, 5), ElementsAre(5, 0, 0, 6, 7));
}

} // namespace

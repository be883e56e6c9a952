// The three editors of an analogue clock, each on a real page of a small tree.

#include "editors/EditClockDlg.h"
#include "editors/EditClockLagDlg.h"
#include "editors/EditClockTextDlg.h"
#include "editors/Editing.h"
#include "pages/live/LedClockPage.h"
#include "pages/live/WallClock.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using ClockEditors = ShellTest;

QImage shown(LedPage& page)
{
    EXPECT_TRUE(page.prepare(true, false));
    return page.getFrame(0);
}

} // namespace

TEST_F(ClockEditors, EveryListOfTheFaceWritesItsValue)
{
    TestTree tree({64, 32}, 2);
    auto& clock = tree.addPage<LedClockPage>();
    EditClockDlg editor(nullptr);
    open(editor, clock);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    const struct
    {
        const char* list;
        int index;
        std::function<int()> stored;
        int expected;
    } cases[] = {
        {"cmb_hourdot", 5, [&] { return clock.getHourDotSize(); }, 5},
        {"cmb_mindot", 10, [&] { return clock.getMinuteDotSize(); }, 10},
        {"cmb_hour", 4, [&] { return clock.getHourHandSize(); }, 4},
        {"cmb_min", 0, [&] { return clock.getMinuteHandSize(); }, 0},
        {"cmb_sec", 7, [&] { return clock.getSecondHandSize(); }, 7},
        {"cmb_mindot_type", 1, [&] { return clock.getMinuteDotType(); }, 1},
        {"cmb_hourdot_type", 2, [&] { return clock.getHourDotType(); }, 2},
        {"cmb_hourdot_color", 1, [&] { return int(clock.getHourDotColor()); }, int(rgbFromMask(2))},
        {"cmb_mindot_color", 2, [&] { return int(clock.getMinuteDotColor()); }, int(rgbFromMask(3))},
        {"cmb_hour_color", 1, [&] { return int(clock.getHourHandColor()); }, int(rgbFromMask(2))},
        {"cmb_min_color", 2, [&] { return int(clock.getMinuteHandColor()); }, int(rgbFromMask(3))},
        {"cmb_sec_color", 1, [&] { return int(clock.getSecondHandColor()); }, int(rgbFromMask(2))},
    };
    for (const auto& c : cases) {
        changes.clear();
        choose(editor, c.list, c.index);
        EXPECT_EQ(c.stored(), c.expected) << c.list;
        ASSERT_EQ(changes.count(), 1) << c.list;
        EXPECT_EQ(changes.at(0).at(0).toInt(), EditDlg::FramesChanged) << c.list;
    }
    EXPECT_EQ(child<QComboBox>(editor, "cmb_hourdot_type").count(), 3);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_mindot_type").count(), 2);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_sec_color").count(), 3) << "red, green and the two";
}

TEST_F(ClockEditors, MarksOfSizeZeroOfferNeitherColourNorShape)
{
    TestTree tree;
    auto& clock = tree.addPage<LedClockPage>();
    clock.setHourDotSize(0);
    clock.setFixedTextFontName("Liberation Serif");
    EditClockDlg editor(nullptr);
    open(editor, clock);
    EXPECT_FALSE(child<QWidget>(editor, "cmb_hourdot_color").isEnabled());
    EXPECT_FALSE(child<QWidget>(editor, "cmb_hourdot_type").isEnabled());
    EXPECT_TRUE(child<QWidget>(editor, "cmb_mindot_type").isEnabled());

    choose(editor, "cmb_hourdot", 1);
    EXPECT_EQ(clock.getHourDotSize(), 1);
    EXPECT_TRUE(child<QWidget>(editor, "cmb_hourdot_color").isEnabled());
    EXPECT_TRUE(child<QWidget>(editor, "cmb_hourdot_type").isEnabled());

    // The numerals are drawn in the fixed text's font, which any choice of shape resets.
    choose(editor, "cmb_hourdot_type", clock.getHourDotType());
    EXPECT_EQ(clock.getFixedTextFontName(), "Arial");

    choose(editor, "cmb_mindot", 0);
    EXPECT_FALSE(child<QWidget>(editor, "cmb_mindot_color").isEnabled());
    EXPECT_FALSE(child<QWidget>(editor, "cmb_mindot_type").isEnabled());
}

TEST_F(ClockEditors, ALagOfMinusOneAndAHalfHoursShowsTheTimeNinetyMinutesEarlier)
{
    const QDateTime now(QDate(2024, 3, 9), QTime(14, 20, 5), Qt::UTC);
    freezeWallClock(now);
    TestTree tree({64, 32});
    auto& clock = tree.addPage<LedClockPage>();
    const QImage before = shown(clock);

    EditClockLagDlg editor(nullptr);
    open(editor, clock);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    choose(editor, "cmb_lag", 1);
    type(editor, "sb_hour", "1");
    type(editor, "sb_min", "30");
    EXPECT_EQ(clock.getAddMinutes(), -90);
    EXPECT_EQ(changes.count(), 4) << "the sign, the hour and each digit of the minutes";

    freezeWallClock(now.addSecs(90 * 60));
    EXPECT_EQ(shown(clock), before);
    freezeWallClock({});
}

TEST_F(ClockEditors, TheLagIsShownAndChangedPartByPart)
{
    TestTree tree;
    auto& clock = tree.addPage<LedClockPage>();
    clock.setAddMinutes(-90);
    EditClockLagDlg editor(nullptr);
    open(editor, clock);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_lag").currentText(), "-");
    auto& hours = child<QSpinBox>(editor, "sb_hour");
    auto& minutes = child<QSpinBox>(editor, "sb_min");
    EXPECT_EQ(hours.value(), 1);
    EXPECT_EQ(minutes.value(), 30);
    EXPECT_EQ(hours.maximum(), 48);
    EXPECT_EQ(minutes.maximum(), 59);
    EXPECT_FALSE(child<QWidget>(editor, "btn_stroke").isVisibleTo(&editor));
    EXPECT_FALSE(child<QWidget>(editor, "cmb_speed").isVisibleTo(&editor));

    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    minutes.setValue(45);
    EXPECT_EQ(clock.getAddMinutes(), -105);
    choose(editor, "cmb_lag", 0);
    EXPECT_EQ(clock.getAddMinutes(), 105);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ClockEditors, TheFixedTextIsShownWhileItHasAText)
{
    TestTree tree;
    auto& clock = tree.addPage<LedClockPage>();
    clock.setFixedText("Tokyo");
    clock.setFixedTextEnabled(true);
    EditClockTextDlg editor(nullptr);
    open(editor, clock);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    type(editor, "edit_text", "");
    EXPECT_FALSE(clock.isFixedTextEnabled());
    EXPECT_TRUE(clock.getFixedText().isEmpty());
    for (const char* name : {"cmb_font", "cmb_color", "cmb_size", "chk_text"})
        EXPECT_FALSE(child<QWidget>(editor, name).isEnabled()) << name;

    type(editor, "edit_text", "N");
    EXPECT_TRUE(clock.isFixedTextEnabled());
    EXPECT_EQ(clock.getFixedText(), "N");
    for (const char* name : {"cmb_font", "cmb_color", "cmb_size", "chk_text"})
        EXPECT_TRUE(child<QWidget>(editor, name).isEnabled()) << name;

    // The box takes the text off the face and keeps it.
    click(editor, "chk_text");
    EXPECT_FALSE(clock.isFixedTextEnabled());
    EXPECT_EQ(clock.getFixedText(), "N");
    EXPECT_GE(changes.count(), 3);
    for (const QList<QVariant>& change : changes)
        EXPECT_EQ(change.at(0).toInt(), EditDlg::FramesChanged);
}

TEST_F(ClockEditors, TheFixedTextsStyleAndPlaceAreWritten)
{
    TestTree tree({64, 32}, 1);
    auto& clock = tree.addPage<LedClockPage>();
    clock.setFixedText("Tokyo");
    clock.setFixedTextFontSize(9);
    clock.setFixedTextPos({1, 0});
    EditClockTextDlg editor(nullptr);
    open(editor, clock);
    auto& sizes = child<QComboBox>(editor, "cmb_size");
    EXPECT_EQ(sizes.count(), 36);
    EXPECT_EQ(sizes.itemText(0), "8");
    EXPECT_EQ(sizes.itemText(35), "128");
    EXPECT_EQ(sizes.currentText(), "9");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_color").count(), 1);

    choose(editor, "cmb_size", sizes.findText("48"));
    EXPECT_EQ(clock.getFixedTextFontSize(), 48);
    auto& fonts = child<QComboBox>(editor, "cmb_font");
    choose(editor, "cmb_font", fonts.findText("Liberation Serif"));
    EXPECT_EQ(clock.getFixedTextFontName(), "Liberation Serif");

    for (int i = 0; i < 3; ++i)
        click(editor, "btn_left");
    EXPECT_EQ(clock.getFixedTextPos(), QPoint(-2, 0)) << "past the edge of the face";
    click(editor, "btn_bottom");
    click(editor, "btn_right");
    click(editor, "btn_top");
    click(editor, "btn_top");
    EXPECT_EQ(clock.getFixedTextPos(), QPoint(-1, -1));
}

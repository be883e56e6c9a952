// The two editors of a count-down page: how it shows the time, and what it counts.

#include "editors/EditCountdownDlg.h"
#include "editors/EditCountdownOptionDlg.h"
#include "editors/Editing.h"
#include "model/Colors.h"
#include "pages/live/LedCountPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

using CountdownEditors = ShellTest;

struct UnitShown
{
    bool day, hour, minute, second;
    bool operator==(const UnitShown& other) const
    {
        return day == other.day && hour == other.hour && minute == other.minute && second == other.second;
    }
};

UnitShown shownUnits(const LedCountPage& page)
{
    return {page.isDayEnabled(), page.isHourEnabled(), page.isMinuteEnabled(), page.isSecondEnabled()};
}

bool unitChoiceEnabled(const EditDlg& editor)
{
    bool enabled = true;
    for (const char* name : {"chk_day", "chk_hour", "chk_min", "chk_sec"})
        enabled = enabled && child<QCheckBox>(editor, name).isEnabled();
    return enabled;
}

} // namespace

TEST_F(CountdownEditors, NumberBoxesColourTheNumbersAndTextBoxesTheWords)
{
    TestTree tree({128, 32}, 3);
    auto& page = tree.addPage<LedCountPage>();
    EditCountdownDlg editor(nullptr);
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    // Lists of numbers start with red, lists of words with black.
    choose(editor, "cmb_day_digital_color", 1);
    choose(editor, "cmb_hour_digital_color", 2);
    choose(editor, "cmb_min_digital_color", 3);
    choose(editor, "cmb_sec_digital_color", 6);
    choose(editor, "cmb_day_text_color", 0);
    choose(editor, "cmb_hour_text_color", 2);
    choose(editor, "cmb_min_text_color", 4);
    choose(editor, "cmb_sec_text_color", 7);
    EXPECT_EQ(page.getDayNumColor(), rgbFromMask(2));
    EXPECT_EQ(page.getHourNumColor(), rgbFromMask(3));
    EXPECT_EQ(page.getMinuteNumColor(), rgbFromMask(4));
    EXPECT_EQ(page.getSecondNumColor(), rgbFromMask(7));
    EXPECT_EQ(page.getDayTextColor(), qRgb(0, 0, 0));
    EXPECT_EQ(page.getHourTextColor(), rgbFromMask(2));
    EXPECT_EQ(page.getMinuteTextColor(), rgbFromMask(4));
    EXPECT_EQ(page.getSecondTextColor(), rgbFromMask(7));
    EXPECT_EQ(takeTypes(changes), QVector<int>(8, EditDlg::FramesChanged));
}

TEST_F(CountdownEditors, ColourListsFollowTheScreen)
{
    TestTree tree({64, 16}, 1);
    auto& page = tree.addPage<LedCountPage>();
    page.setHourNumColor(OpaqueRed);
    page.setHourTextColor(qRgb(0, 0, 0));
    EditCountdownDlg editor(nullptr);
    open(editor, page);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_hour_digital_color").count(), 1);
    const auto& words = child<QComboBox>(editor, "cmb_hour_text_color");
    EXPECT_EQ(words.count(), 2);
    EXPECT_EQ(words.itemText(0), "Black");
    EXPECT_EQ(words.currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_day_text_color").currentIndex(), 1);
}

TEST_F(CountdownEditors, TheColonFormShowsHoursMinutesAndSeconds)
{
    TestTree tree;
    auto& page = tree.addPage<LedCountPage>();
    page.setMinuteEnabled(false);
    page.setSecondEnabled(false);
    EditCountdownDlg editor(nullptr);
    open(editor, page);
    const auto& formats = child<QComboBox>(editor, "cmb_fmt");
    EXPECT_EQ(formats.count(), 3);
    EXPECT_EQ(formats.itemText(2), "HH:MM:SS");
    EXPECT_EQ(formats.currentIndex(), 0);
    EXPECT_TRUE(unitChoiceEnabled(editor));

    choose(editor, "cmb_fmt", LedCountPage::Colons);
    EXPECT_EQ(page.getFormat(), LedCountPage::Colons);
    EXPECT_EQ(shownUnits(page), (UnitShown{false, true, true, true}));
    EXPECT_FALSE(child<QCheckBox>(editor, "chk_day").isChecked());
    EXPECT_TRUE(child<QCheckBox>(editor, "chk_sec").isChecked());
    EXPECT_FALSE(child<QCheckBox>(editor, "chk_day").isEnabled());
    EXPECT_FALSE(unitChoiceEnabled(editor));

    choose(editor, "cmb_fmt", LedCountPage::TraditionalChinese);
    EXPECT_TRUE(unitChoiceEnabled(editor));
    EXPECT_EQ(shownUnits(page), (UnitShown{false, true, true, true}));
    click(editor, "chk_day");
    click(editor, "chk_min");
    EXPECT_EQ(shownUnits(page), (UnitShown{true, true, false, true}));

    // As stored.
    for (const int format : {int(LedCountPage::Colons), int(LedCountPage::Letters)}) {
        page.setFormat(format);
        EditCountdownDlg reopened(nullptr);
        open(reopened, page);
        EXPECT_EQ(unitChoiceEnabled(reopened), format == LedCountPage::Letters);
        EXPECT_EQ(child<QComboBox>(reopened, "cmb_fmt").currentIndex(),
                  format == LedCountPage::Letters ? -1 : format);
        EXPECT_EQ(page.getFormat(), format);
    }
}

TEST_F(CountdownEditors, TheTargetMovesByTheDateOrTheTimeAlone)
{
    TestTree tree;
    auto& page = tree.addPage<LedCountPage>();
    page.setTargetTime({{2024, 3, 5}, {7, 8, 9}});
    EditCountdownOptionDlg editor(nullptr);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    open(editor, page);
    EXPECT_EQ(changes.count(), 0);
    auto& date = child<QDateEdit>(editor, "target_date");
    auto& time = child<QTimeEdit>(editor, "target_time");
    EXPECT_EQ(date.text(), "2024/3/5");
    EXPECT_EQ(time.text(), "07:08:09");
    EXPECT_EQ(page.getTargetTime(), QDateTime({2024, 3, 5}, {7, 8, 9}));

    date.setDate({2024, 3, 6});
    EXPECT_EQ(page.getTargetTime(), QDateTime({2024, 3, 6}, {7, 8, 9}));
    time.setTime({23, 0, 0});
    EXPECT_EQ(page.getTargetTime(), QDateTime({2024, 3, 6}, {23, 0, 0}));
    EXPECT_EQ(takeTypes(changes), QVector<int>(2, EditDlg::FramesChanged));
}

TEST_F(CountdownEditors, TheTargetDateStopsWhereTheCardsCountStops)
{
    // The card counts 32 bits of seconds from 1970: earlier and later dates would wrap.
    TestTree tree;
    auto& page = tree.addPage<LedCountPage>();
    EditCountdownOptionDlg editor(nullptr);
    open(editor, page);
    auto& date = child<QDateEdit>(editor, "target_date");
    EXPECT_EQ(date.minimumDate(), QDate(1970, 1, 1));
    EXPECT_EQ(date.maximumDate(), QDate(2105, 12, 31));

    child<QTimeEdit>(editor, "target_time").setTime({12, 0, 0});
    date.setDate({1969, 12, 31});
    EXPECT_EQ(page.getTargetTime(), QDateTime({1970, 1, 1}, {12, 0, 0}));
    date.setDate({2106, 3, 1});
    EXPECT_EQ(page.getTargetTime(), QDateTime({2105, 12, 31}, {12, 0, 0}));
}

TEST_F(CountdownEditors, TypeAndSizeAreWritten)
{
    TestTree tree;
    auto& page = tree.addPage<LedCountPage>();
    page.setCardFont({2, {"Liberation Sans", 20, QFont::Normal, false}});
    EditCountdownOptionDlg editor(nullptr);
    open(editor, page);
    const auto& sizes = child<QComboBox>(editor, "cmb_count_size");
    EXPECT_EQ(sizes.itemText(5), "Cust:Liberation Sans,20");
    EXPECT_EQ(sizes.currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_type").currentIndex(), CountDown);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    choose(editor, "cmb_type", CountUp);
    EXPECT_EQ(page.getCountType(), CountUp);
    choose(editor, "cmb_count_size", 0);
    EXPECT_EQ(page.getFontSize(), 0);
    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) { dialog.reject(); });
        choose(editor, "cmb_count_size", 5);
    }
    EXPECT_EQ(page.getFontSize(), 0);
    EXPECT_EQ(sizes.currentIndex(), 0);
    EXPECT_EQ(changes.count(), 2);
}

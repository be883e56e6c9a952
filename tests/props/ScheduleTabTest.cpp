#include "model/ByteList.h"
#include "props/ProgDateTimeRange.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

class ScheduleTab : public testing::Test
{
protected:
    ScheduleTab() { m_tab.show(); }

    QCheckBox& box(const char* name) { return child<QCheckBox>(m_tab, name); }
    QDateEdit& date(const char* name) { return child<QDateEdit>(m_tab, name); }
    QTimeEdit& time(const char* name) { return child<QTimeEdit>(m_tab, name); }

    /// The schedule as the card receives it: the record's bytes after play time and play type.
    QByteArray cardSchedule() const
    {
        ByteList record;
        m_program.writeCardRecord(record);
        return record.bytes().mid(3);
    }

    Shell m_shell;
    TestTree m_tree;
    LedProgram& m_program = m_tree.program;
    ProgDateTimeRange m_tab{&m_program, nullptr};
    QSignalSpy m_changed{&m_tab, &ProgramWidget::programPropertyChanged};
};

const char* const DayBoxes[] = {"chk_week1", "chk_week2", "chk_week3", "chk_week4",
                                "chk_week5", "chk_week6", "chk_week7"};

TEST_F(ScheduleTab, ANewProgramPlaysAlways)
{
    const QDate today = QDate::currentDate();
    for (const char* name : {"chk_date", "chk_time", "chk_week"})
        EXPECT_FALSE(box(name).isChecked()) << name;
    for (const char* name : {"date_start", "date_end", "time_start", "time_end"})
        EXPECT_FALSE(child(m_tab, name).isEnabled()) << name;
    for (const char* name : DayBoxes) {
        EXPECT_TRUE(box(name).isChecked()) << name;
        EXPECT_FALSE(box(name).isEnabled()) << name;
    }
    EXPECT_EQ(date("date_start").date(), today);
    EXPECT_EQ(date("date_end").date(), today.addMonths(1));
    EXPECT_EQ(time("time_start").time(), QTime(8, 0));
    EXPECT_EQ(time("time_end").time(), QTime(18, 0));
    EXPECT_EQ(m_tab.windowTitle(), "Timing");
}

TEST_F(ScheduleTab, RangesKeepTheirValuesWhileOffAndReachTheCard)
{
    const QDate start = QDate::currentDate().addDays(3);
    date("date_start").setDate(start);
    EXPECT_EQ(m_program.getStartDate(), start);
    EXPECT_FALSE(m_program.isDateRangeEnabled());

    click(m_tab, "chk_date");
    EXPECT_TRUE(m_program.isDateRangeEnabled());
    EXPECT_EQ(m_program.getStartDate(), start);
    EXPECT_TRUE(date("date_end").isEnabled());
    date("date_end").setDate(start.addDays(10));

    click(m_tab, "chk_time");
    time("time_start").setTime(QTime(22, 0));
    time("time_end").setTime(QTime(6, 0));
    EXPECT_EQ(m_program.getStartTime(), QTime(22, 0));
    EXPECT_EQ(m_program.getEndTime(), QTime(6, 0));

    click(m_tab, "chk_week");
    click(m_tab, "chk_week7");
    click(m_tab, "chk_week1");
    EXPECT_FALSE(m_program.isWeekdayEnabled(Qt::Sunday));
    EXPECT_FALSE(m_program.isWeekdayEnabled(Qt::Monday));
    EXPECT_TRUE(m_program.isWeekdayEnabled(Qt::Saturday));

    ByteList expected;
    const auto days = static_cast<quint32>(QDate(1970, 1, 1).daysTo(start));
    expected.appendU8(0x7C);
    expected.appendU32(days);
    expected.appendU32(days + 10);
    expected.appendU32(22 * 3600);
    expected.appendU32(6 * 3600);
    EXPECT_EQ(cardSchedule(), expected.bytes());

    click(m_tab, "chk_date");
    click(m_tab, "chk_week");
    EXPECT_FALSE(m_program.isDateRangeEnabled());
    EXPECT_EQ(m_program.getStartDate(), start);
    EXPECT_FALSE(m_program.isWeekFilterEnabled());
    EXPECT_FALSE(m_program.isWeekdayEnabled(Qt::Sunday));
    EXPECT_FALSE(box("chk_week6").isEnabled());

    for (const QVariantList& arguments : m_changed)
        EXPECT_EQ(arguments, QVariantList{false});
}

TEST_F(ScheduleTab, EscapeClosesTheDialogAndKeepsTheChanges)
{
    click(m_tab, "chk_time");
    QTest::keyClick(&m_tab, Qt::Key_Escape);
    EXPECT_FALSE(m_tab.isVisible());
    EXPECT_EQ(m_tab.result(), QDialog::Rejected);
    EXPECT_TRUE(m_program.isTimeRangeEnabled());
}

TEST(ScheduleTabDates, AStoredDateOutsideTheSpanMovesToItsNearerEnd)
{
    const Shell shell;
    TestTree tree;
    const QDate today = QDate::currentDate();
    tree.program.setStartDate(today.addYears(-3));
    tree.program.setEndDate(today.addYears(30));
    tree.program.setStartTime(QTime(23, 59, 59));

    const ProgDateTimeRange tab(&tree.program, nullptr);
    EXPECT_EQ(tree.program.getStartDate(), today.addYears(-1));
    EXPECT_EQ(tree.program.getEndDate(), today.addYears(20));
    EXPECT_FALSE(tree.program.isDateRangeEnabled());
    EXPECT_EQ(tree.program.getStartTime(), QTime(23, 59, 59));
}

} // namespace

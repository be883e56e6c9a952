// The editor of date and time pages.

#include "editors/EditTimeDlg.h"
#include "editors/Editing.h"
#include "pages/live/LedDatePage.h"
#include "props/catalog/FontRegistry.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TimeEditor : public ShellTest
{
protected:
    TimeEditor() { open(m_editor, m_date); }

    QComboBox& list(const char* name) { return child<QComboBox>(m_editor, name); }

    TestTree m_tree{{128, 32}, 2};
    LedDatePage& m_date = m_tree.addPage<LedDatePage>();
    EditTimeDlg m_editor{nullptr};
};

} // namespace

TEST_F(TimeEditor, EveryControlWritesItsValue)
{
    QSignalSpy changes(&m_editor, &EditDlg::pageChanged);
    const struct
    {
        std::function<void()> act;
        std::function<bool()> written;
        const char* what;
    } cases[] = {
        {[&] { click(m_editor, "rb_multi"); }, [&] { return !m_date.isSingleLine(); }, "multi-line"},
        {[&] { click(m_editor, "rb_single"); }, [&] { return m_date.isSingleLine(); }, "single line"},
        {[&] { choose(m_editor, "cmb_order", 1); }, [&] { return m_date.getSequence() == 1; }, "order"},
        {[&] { choose(m_editor, "cmb_date", 11); }, [&] { return m_date.getDateFormat() == 11; },
         "date style"},
        {[&] { choose(m_editor, "cmb_time", 9); }, [&] { return m_date.getTimeFormat() == 9; }, "time style"},
        {[&] { choose(m_editor, "cmb_week", 2); }, [&] { return m_date.getWeekFormat() == 2; }, "week style"},
        {[&] { choose(m_editor, "cmb_date_color", 1); },
         [&] { return m_date.getDateColor() == rgbFromMask(2); }, "date colour"},
        {[&] { choose(m_editor, "cmb_week_color", 2); },
         [&] { return m_date.getWeekColor() == rgbFromMask(3); }, "week colour"},
        {[&] { choose(m_editor, "cmb_time_color", 1); },
         [&] { return m_date.getTimeColor() == rgbFromMask(2); }, "time colour"},
        {[&] { click(m_editor, "chk_time"); }, [&] { return !m_date.isTimeEnabled(); }, "time off"},
        {[&] { choose(m_editor, "cmb_size", 4); }, [&] { return m_date.getFontSize() == 4; }, "size"},
    };
    for (const auto& c : cases) {
        changes.clear();
        c.act();
        EXPECT_TRUE(c.written()) << c.what;
        ASSERT_EQ(changes.count(), 1) << c.what;
        EXPECT_EQ(changes.at(0).at(0).toInt(), EditDlg::FramesChanged) << c.what;
    }
    EXPECT_EQ(list("cmb_date").count(), 12);
    EXPECT_EQ(list("cmb_week").count(), 13);
    EXPECT_EQ(list("cmb_time").count(), 10);
    EXPECT_FALSE(list("cmb_time").isEnabled());
}

TEST_F(TimeEditor, APartThatIsOffOffersNeitherStyleNorColour)
{
    auto& date = m_tree.addPage<LedDatePage>();
    date.setWeekEnabled(false);
    EditTimeDlg editor(nullptr);
    open(editor, date);
    EXPECT_FALSE(child<QCheckBox>(editor, "chk_week").isChecked());
    EXPECT_FALSE(child<QWidget>(editor, "cmb_week").isEnabled());
    EXPECT_FALSE(child<QWidget>(editor, "cmb_week_color").isEnabled());
    EXPECT_TRUE(child<QCheckBox>(editor, "chk_date").isChecked());

    click(editor, "chk_week");
    EXPECT_TRUE(date.isWeekEnabled());
    EXPECT_TRUE(child<QWidget>(editor, "cmb_week").isEnabled());
    EXPECT_TRUE(child<QWidget>(editor, "cmb_week_color").isEnabled());
}

TEST_F(TimeEditor, AWeekStyleBeyondTheCardsFontsTurnsToTheCustomFont)
{
    m_date.setCustomFontName("Liberation Sans");
    choose(m_editor, "cmb_size", 2);
    choose(m_editor, "cmb_week", 3);
    EXPECT_EQ(list("cmb_size").currentIndex(), 5);
    EXPECT_EQ(m_date.getRealSize(), 5);
    EXPECT_EQ(m_date.getFontSize(), 5);
    EXPECT_EQ(m_date.getCustomFontPointSize(), 12);
    EXPECT_EQ(list("cmb_size").itemText(5), "Cust:Liberation Sans,12");

    choose(m_editor, "cmb_size", 4);
    EXPECT_EQ(list("cmb_size").currentIndex(), 5);
    EXPECT_EQ(m_date.getFontSize(), 5);
    EXPECT_EQ(m_date.getCustomFontPointSize(), 36);
    EXPECT_EQ(list("cmb_size").itemText(5), "Cust:" + fontNameFromFamily("Liberation Sans", "en_US") + ",36");

    choose(m_editor, "cmb_week", 0);
    choose(m_editor, "cmb_size", 3);
    EXPECT_EQ(m_date.getFontSize(), 3);
    EXPECT_EQ(m_date.getRealSize(), 3);
    EXPECT_EQ(list("cmb_size").currentIndex(), 3);
}

TEST_F(TimeEditor, TheLagIsShownAndChangedPartByPart)
{
    m_date.setAddMinutes(-125);
    EditTimeDlg editor(nullptr);
    open(editor, m_date);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_lag").currentText(), "-");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_lag_hour").currentText(), "2");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_lag_minute").currentText(), "5");
    choose(editor, "cmb_lag_minute", 0);
    EXPECT_EQ(m_date.getAddMinutes(), -120);
    choose(editor, "cmb_lag", 0);
    EXPECT_EQ(m_date.getAddMinutes(), 120);

    // A sign chosen before any hours is kept for them.
    choose(m_editor, "cmb_lag", 1);
    choose(m_editor, "cmb_lag_hour", 1);
    choose(m_editor, "cmb_lag_minute", 30);
    EXPECT_EQ(m_date.getAddMinutes(), -90);
}

TEST_F(TimeEditor, ValuesThatNoEntryStandsForAreKept)
{
    m_date.setAddMinutes(50 * 60 + 10);
    m_date.setDateFormat(40);
    EditTimeDlg editor(nullptr);
    open(editor, m_date);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_lag_hour").currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_date").currentIndex(), -1);

    choose(editor, "cmb_lag_minute", 5);
    EXPECT_EQ(m_date.getAddMinutes(), 50 * 60 + 5);
    EXPECT_EQ(m_date.getDateFormat(), 40);
}

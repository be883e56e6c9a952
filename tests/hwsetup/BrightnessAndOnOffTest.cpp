#include "hwsetup/schedule/DlgBright.h"
#include "hwsetup/schedule/DlgSleep.h"
#include "screen/LedScreen.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

constexpr quint16 Unused = DayPeriod::Unused;

using card::Fault;

class CardDialogs : public testing::Test
{
protected:
    explicit CardDialogs(quint16 model = TestCards::Older)
        : m_card(model)
    {
        m_card.attach(m_screen);
    }

    /// What a search reads of the card, which the dialogs then show.
    void readCard(ConfigGroup group)
    {
        ASSERT_TRUE(m_screen.cmdReadPanelCfg(group));
        m_card.clearCommands();
    }

    /// The commands that changed something on the card.
    QVector<int> writes() const
    {
        QVector<int> codes = m_card.codes();
        codes.removeAll(CMD_READ_PARAM);
        return codes;
    }

    BrightnessConfig cardBrightness() const { return m_card.state().config.brightness; }
    SleepConfig cardSleep() const { return m_card.state().config.sleep; }

    Shell m_shell;
    LedScreen m_screen;
    RunningCard m_card;
    ModalAnswers m_answers;
};

QTime timeOf(const QWidget& dialog, const QString& name)
{
    return child<QTimeEdit>(dialog, name).time();
}

void setTime(QWidget& dialog, const QString& name, QTime time)
{
    child<QTimeEdit>(dialog, name).setTime(time);
}

int currentPage(const QWidget& dialog)
{
    return child<QTabWidget>(dialog, "tab").currentIndex();
}

// ---- Brightness

using Brightness = CardDialogs;

TEST_F(Brightness, ShowsTheCardsScheduleAndOpeningWritesNothing)
{
    m_card.edit([](card::CardState& state) {
        BrightnessConfig& brightness = state.config.brightness;
        brightness.mode = BrightTiming;
        brightness.value = 9;
        brightness.periods[0] = {7 * 60 + 30, 7 * 60 + 30, 12};
        brightness.periods[1] = {19 * 60, 19 * 60, 3};
        brightness.periods[2] = {Unused | (22 * 60 + 15), Unused | (22 * 60 + 15), 6};
    });
    readCard(BrightnessGroup);

    DlgBright dialog(&m_screen, nullptr);
    dialog.show();
    EXPECT_TRUE(child<QRadioButton>(dialog, "rb_timing").isChecked());
    EXPECT_EQ(currentPage(dialog), 1);
    EXPECT_FALSE(child<QTabWidget>(dialog, "tab").tabBar()->isVisible());
    EXPECT_EQ(child<QLabel>(dialog, "lb_current").text(), "Current brightness is: 9");
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_manual_value").currentIndex(), 9);

    EXPECT_TRUE(child<QCheckBox>(dialog, "chk_sel0").isChecked());
    EXPECT_EQ(timeOf(dialog, "time0"), QTime(7, 30));
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_value1").currentIndex(), 3);
    // A row out of use shows its time and level, disabled.
    EXPECT_FALSE(child<QCheckBox>(dialog, "chk_sel2").isChecked());
    EXPECT_EQ(timeOf(dialog, "time2"), QTime(22, 15));
    EXPECT_FALSE(child(dialog, "time2").isEnabled());
    EXPECT_FALSE(child(dialog, "cmb_value2").isEnabled());
    EXPECT_TRUE(child(dialog, "btn_timing").isEnabled());
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_value0").itemText(15), "15(Max)");

    dialog.close();
    EXPECT_EQ(writes(), QVector<int>{});
}

TEST_F(Brightness, ScheduleIsSentWithUnusedRowsMarkedAndShownOnReopening)
{
    {
        DlgBright dialog(&m_screen, nullptr);
        dialog.show();
        click(dialog, "rb_timing");
        for (const int row : {0, 3}) {
            click(dialog, QString("chk_sel%1").arg(row));
            EXPECT_TRUE(child(dialog, QString("time%1").arg(row)).isEnabled());
        }
        setTime(dialog, "time0", QTime(6, 0));
        choose(dialog, "cmb_value0", 4);
        setTime(dialog, "time3", QTime(23, 59));
        choose(dialog, "cmb_value3", 0);
        setTime(dialog, "time1", QTime(12, 0));

        m_answers.expectMessage("Command succeed.");
        click(dialog, "btn_timing");
        EXPECT_TRUE(dialog.isVisible()) << "stays open for another change";
    }
    const BrightnessConfig sent = cardBrightness();
    EXPECT_EQ(int(sent.mode), BrightTiming);
    EXPECT_EQ(sent.periods[0].start, 360);
    EXPECT_EQ(sent.periods[0].end, 360);
    EXPECT_EQ(sent.periods[0].value, 4);
    EXPECT_EQ(sent.periods[1].start, Unused | 720);
    EXPECT_EQ(sent.periods[1].end, Unused | 720);
    EXPECT_EQ(sent.periods[3].start, 1439);
    EXPECT_EQ(sent.periods[3].value, 0);
    EXPECT_EQ(sent.periods[4].start, Unused) << "rows the dialog does not show are left alone";

    m_screen.setBrightMode(BrightManual);
    readCard(BrightnessGroup);
    DlgBright again(&m_screen, nullptr);
    EXPECT_TRUE(child<QRadioButton>(again, "rb_timing").isChecked());
    EXPECT_TRUE(child<QCheckBox>(again, "chk_sel3").isChecked());
    EXPECT_FALSE(child<QCheckBox>(again, "chk_sel1").isChecked());
    EXPECT_EQ(timeOf(again, "time3"), QTime(23, 59));
    EXPECT_EQ(child<QComboBox>(again, "cmb_value0").currentIndex(), 4);
}

TEST_F(Brightness, ManualLevelIsSentAndTheLevelReadBackIsShown)
{
    DlgBright dialog(&m_screen, nullptr);
    dialog.show();
    EXPECT_EQ(currentPage(dialog), 0);
    choose(dialog, "cmb_manual_value", 5);
    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_manual");
    EXPECT_EQ(int(cardBrightness().mode), BrightManual);
    EXPECT_EQ(cardBrightness().value, 5);
    EXPECT_EQ(child<QLabel>(dialog, "lb_current").text(), "Current brightness is: 5");

    // The card may dim itself; Read Back shows what it says and leaves the page alone.
    m_card.edit([](card::CardState& state) { state.config.brightness.value = 11; });
    click(dialog, "btn_read");
    EXPECT_EQ(child<QLabel>(dialog, "lb_current").text(), "Current brightness is: 11");
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_manual_value").currentIndex(), 5);
}

TEST_F(Brightness, SensitivityIsStoredAsTheOffsetPlusFifteen)
{
    const struct
    {
        int index;
        int offset;
        int stored;
    } offsets[] = {{0, -9, 6}, {9, 0, 15}, {18, 9, 24}};
    for (const auto& row : offsets) {
        SCOPED_TRACE(row.offset);
        DlgBright dialog(&m_screen, nullptr);
        dialog.show();
        click(dialog, "rb_auto");
        EXPECT_EQ(currentPage(dialog), 2);
        auto& sensitivity = child<QComboBox>(dialog, "cmb_auto_value");
        ASSERT_EQ(sensitivity.count(), 19);
        choose(dialog, "cmb_auto_value", row.index);
        EXPECT_EQ(sensitivity.currentText(), QString::number(row.offset));
        m_answers.expectMessage("Command succeed.");
        click(dialog, "btn_auto");
        EXPECT_EQ(int(cardBrightness().mode), BrightAuto);
        EXPECT_EQ(cardBrightness().periods[0].value, row.stored);
    }
    m_screen.setBrightItemValue(0, 15);
    const DlgBright dialog(&m_screen, nullptr);
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_auto_value").currentText(), "0");
    EXPECT_TRUE(child<QRadioButton>(dialog, "rb_auto").isChecked());
}

TEST_F(Brightness, ValuesBeyondTheListsShowTheNearestAndAreNeverStoredAsNoLevel)
{
    m_card.edit([](card::CardState& state) {
        BrightnessConfig& brightness = state.config.brightness;
        brightness.mode = BrightAuto;
        brightness.value = 200;
        brightness.periods[0] = {60, 60, 2};
        brightness.periods[1] = {120, 120, 99};
    });
    readCard(BrightnessGroup);

    DlgBright dialog(&m_screen, nullptr);
    dialog.show();
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_manual_value").currentIndex(), 15);
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_value1").currentIndex(), 15);
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_auto_value").currentText(), "-9");

    click(dialog, "rb_manual");
    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_manual");
    EXPECT_EQ(cardBrightness().value, 15);
}

TEST_F(Brightness, ARefusingOrSilentCardGivesTheFailureAndKeepsTheLabel)
{
    m_screen.setTimeout(150);
    DlgBright dialog(&m_screen, nullptr);
    dialog.show();
    choose(dialog, "cmb_manual_value", 3);

    m_card.fail(CMD_UPDATE_PARAM, Fault::refuse(card::ParametersLocked), 1);
    m_answers.expectMessage("Command failed: ");
    click(dialog, "btn_manual");
    EXPECT_EQ(cardBrightness().value, 15);
    EXPECT_EQ(child<QLabel>(dialog, "lb_current").text(), "Current brightness is: 15");

    m_card.setFaultRule([](const card::Command&) { return Fault{Fault::DropRequest}; });
    m_answers.expectMessage("Command failed: ");
    click(dialog, "btn_manual");
    m_answers.expectMessage("Read failed:");
    click(dialog, "btn_read");
    EXPECT_EQ(child<QLabel>(dialog, "lb_current").text(), "Current brightness is: 3")
        << "a screen keeps the level chosen before a failed send";
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(Brightness, WithoutAScreenEveryOkOnlyConfirms)
{
    const std::pair<const char*, const char*> pages[] = {
        {"rb_manual", "btn_manual"}, {"rb_auto", "btn_auto"}, {"chk_sel0", "btn_timing"}};
    for (const auto& [choice, ok] : pages) {
        SCOPED_TRACE(ok);
        DlgBright dialog(nullptr, nullptr);
        dialog.show();
        EXPECT_FALSE(child(dialog, "btn_read").isVisible());
        EXPECT_FALSE(child(dialog, "lb_current").isVisible());
        EXPECT_EQ(currentPage(dialog), 1);
        click(dialog, choice);
        click(dialog, ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(writes(), QVector<int>{});
}

// ---- Timed on/off

using OnOff = CardDialogs;

TEST_F(OnOff, OpensOnWhatTheCardHoldsAndWritesNothing)
{
    m_card.edit([](card::CardState& state) {
        state.config.sleep.mode = SleepTiming;
        state.config.sleep.periods[0] = {23 * 60, 7 * 60 - 1, 0};
    });
    DlgSleep dialog(&m_screen, nullptr);
    dialog.show();
    EXPECT_TRUE(child<QRadioButton>(dialog, "rb_timing").isChecked());
    EXPECT_EQ(currentPage(dialog), 1);
    EXPECT_EQ(timeOf(dialog, "time_shutdown"), QTime(23, 0));
    EXPECT_EQ(timeOf(dialog, "time_wakeup"), QTime(7, 0));
    EXPECT_EQ(child<QPushButton>(dialog, "btn_timing").minimumWidth(),
              child<QPushButton>(dialog, "btn_cancel").minimumWidth());
    EXPECT_EQ(writes(), QVector<int>{});
    EXPECT_EQ(m_card.codes(), QVector<int>{CMD_READ_PARAM});
}

TEST_F(OnOff, ScheduleIsSentAsTheSpanOffAndTurningOnAtMidnightWrapsBack)
{
    const struct
    {
        QTime off;
        QTime on;
        int end;
    } schedules[] = {{QTime(23, 0), QTime(7, 0), 419}, {QTime(20, 30), QTime(0, 0), 1439}};
    for (const auto& row : schedules) {
        SCOPED_TRACE(row.end);
        {
            DlgSleep dialog(&m_screen, nullptr);
            dialog.show();
            click(dialog, "rb_timing");
            setTime(dialog, "time_shutdown", row.off);
            setTime(dialog, "time_wakeup", row.on);
            m_answers.expectMessage("Command succeed.");
            click(dialog, "btn_timing");
        }
        const SleepConfig sent = cardSleep();
        EXPECT_EQ(int(sent.mode), SleepTiming);
        EXPECT_EQ(sent.periods[0].start, row.off.hour() * 60 + row.off.minute());
        EXPECT_EQ(sent.periods[0].end, row.end);
        EXPECT_EQ(sent.periods[0].value, 0);
        for (int period = 1; period < 4; ++period)
            EXPECT_TRUE(sent.periods[period].start & Unused) << period;

        m_screen.setSleepItemEnd(0, 0);
        const DlgSleep again(&m_screen, nullptr);
        EXPECT_EQ(timeOf(again, "time_wakeup"), row.on);
        EXPECT_EQ(timeOf(again, "time_shutdown"), row.off);
    }
}

TEST_F(OnOff, TurningOnOffNowAndCancellingTheScheduleRunByHand)
{
    m_card.edit([](card::CardState& state) { state.config.sleep.mode = SleepTiming; });
    DlgSleep dialog(&m_screen, nullptr);
    dialog.show();

    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_cancel");
    EXPECT_EQ(int(cardSleep().mode), SleepManual);
    EXPECT_TRUE(cardSleep().panelOn);

    click(dialog, "rb_manual");
    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_shutdown");
    EXPECT_FALSE(cardSleep().panelOn);
    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_wakeup");
    EXPECT_TRUE(cardSleep().panelOn);
}

TEST_F(OnOff, ARefusingOrSilentCardGivesTheFailure)
{
    m_screen.setTimeout(150);
    m_card.fail(CMD_SET_SLEEP, Fault::refuse(card::ParametersLocked));
    DlgSleep dialog(&m_screen, nullptr);
    dialog.show();
    m_answers.expectMessage("Command failed: ");
    click(dialog, "btn_shutdown");
    EXPECT_TRUE(cardSleep().panelOn);

    m_card.setFaultRule([](const card::Command&) { return Fault{Fault::DropRequest}; });
    m_answers.expectMessage("Command failed: ");
    click(dialog, "btn_shutdown");
    EXPECT_TRUE(dialog.isVisible());

    // Opening on a silent card says nothing and shows what the screen holds.
    m_screen.setSleepMode(SleepTiming);
    m_screen.setSleepItemStart(0, 60);
    const DlgSleep silent(&m_screen, nullptr);
    EXPECT_EQ(timeOf(silent, "time_shutdown"), QTime(1, 0));
    EXPECT_TRUE(m_answers.isDone());
}

TEST_F(OnOff, WithoutAScreenOnlyTheScheduleIsConfirmed)
{
    DlgSleep dialog(nullptr, nullptr);
    dialog.show();
    EXPECT_EQ(currentPage(dialog), 1);
    EXPECT_FALSE(child(dialog, "btn_cancel").isVisible());
    EXPECT_FALSE(child(dialog, "rb_manual").isEnabled());
    EXPECT_TRUE(child<QRadioButton>(dialog, "rb_timing").isChecked());
    click(dialog, "btn_timing");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_card.codes(), QVector<int>{});
}

class ClocklessCard : public CardDialogs
{
protected:
    ClocklessCard()
        : CardDialogs(TestCards::Clockless)
    {
    }
};

TEST_F(ClocklessCard, OffersOnlyWhatRunsByHand)
{
    m_screen.setBrightMode(BrightTiming);
    m_card.edit([](card::CardState& state) { state.config.sleep.mode = SleepTiming; });

    DlgBright brightness(&m_screen, nullptr);
    brightness.show();
    EXPECT_FALSE(child(brightness, "rb_timing").isVisible());
    EXPECT_FALSE(child(brightness, "rb_auto").isVisible());
    EXPECT_TRUE(child<QRadioButton>(brightness, "rb_manual").isChecked());
    EXPECT_EQ(currentPage(brightness), 0);

    DlgSleep onOff(&m_screen, nullptr);
    onOff.show();
    EXPECT_FALSE(child(onOff, "rb_timing").isVisible());
    EXPECT_TRUE(child<QRadioButton>(onOff, "rb_manual").isChecked());
    EXPECT_EQ(currentPage(onOff), 0);
}

} // namespace

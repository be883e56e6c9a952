#include "hwsetup/smart/DlgSmartSetup.h"
#include "link/wire/Protocol.h"
#include "screen/LedScreen.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A screen on a simulated card, with a module of the user's own already in its list.
struct Sign
{
    explicit Sign(quint16 model)
        : card(model)
    {
        screen.setColorType(3);
        card.attach(screen);
        ModuleConfig own;
        own.setName("Own module");
        screen.addModuleConfig(own);
        SwitchingPage::setAutoSwitch(false);
    }

    QVector<int> steps() const
    {
        QVector<int> numbers;
        for (const card::SmartStep& step : card.state().smartSteps)
            numbers.append(step.step);
        return numbers;
    }
    QVector<int> valuesOf(int step) const
    {
        for (const card::SmartStep& sent : card.state().smartSteps) {
            if (sent.step == step)
                return sent.values;
        }
        return {};
    }
    void forget()
    {
        card.edit([](card::CardState& state) { state.smartSteps.clear(); });
    }

    Shell shell;
    RunningCard card;
    LedScreen screen;
};

/// Moves a step and lets the layout show the new page.
void press(DlgSmartSetup& wizard, const char* button)
{
    click(wizard, button);
    QApplication::processEvents();
}

void clickCell(DlgSmartSetup& wizard, int row, int column)
{
    auto& table = child<QTableWidget>(wizard, "table");
    QTableWidgetItem* item = table.item(row - 1, column - 1);
    table.scrollToItem(item);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(item).center());
}

/// From the first page to the tracking of an 8 x 4 module that lights two rows at a time.
void goToTracking(DlgSmartSetup& wizard)
{
    type(wizard, "sb_module_width", "8");
    for (int step = DlgSmartSetup::BaseInfo; step < DlgSmartSetup::Rows; ++step)
        press(wizard, "btn_next");
    type(wizard, "sb_rows", "4");
    press(wizard, "btn_next");
    ASSERT_EQ(child<QComboBox>(wizard, "cmb_rows").currentText(), "1");
    choose(wizard, "cmb_rows", 1);
    press(wizard, "btn_next");
    ASSERT_EQ(wizard.currentStep(), DlgSmartSetup::TrackPoint);
}

class WholeWizard : public testing::TestWithParam<quint16>
{
};

TEST_P(WholeWizard, EndsWithAModuleThatIsSavedSentAndListed)
{
    Sign sign(GetParam());
    const bool xml = sign.screen.usesSmartSetXml();
    DlgSmartSetup wizard(sign.screen, nullptr);
    wizard.show();
    QApplication::processEvents();
    EXPECT_THAT(sign.steps(), ElementsAre(1));
    goToTracking(wizard);
    if (xml) {
        EXPECT_THAT(sign.valuesOf(2), ElementsAre(3, 8, 1, 0, 0, 16));
        EXPECT_THAT(sign.steps().mid(0, 12), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13));
        EXPECT_THAT(sign.valuesOf(12), ElementsAre(2));
    } else {
        EXPECT_THAT(sign.steps(), ElementsAre(1, 2, 4, 6, 8, 9, 11, 13, 14, 16, 20, 21, 23, 24, 26, 27, 29));
        EXPECT_THAT(sign.valuesOf(20), ElementsAre(1, 2, 3, 0));
        EXPECT_THAT(sign.valuesOf(26), ElementsAre(2));
    }
    EXPECT_EQ(wizard.windowTitle(), "Track point");
    EXPECT_FALSE(child(wizard, "btn_next").isEnabled());

    // Rows 1 and 3 make the first scan group; one press below its first LED traces the second.
    for (const int row : {1, 3}) {
        for (int column = 1; column <= 8; ++column)
            clickCell(wizard, row, column);
    }
    EXPECT_EQ(child<QTableWidget>(wizard, "table").item(2, 7)->text(), "16");
    sign.forget();
    ModalAnswers answers;
    answers.expect([](QDialog& describe) {
        EXPECT_EQ(describe.windowTitle(), "Description");
        EXPECT_TRUE(child<QLineEdit>(describe, "edit_descrip").text().startsWith("1/2,8x4,"));
        type(describe, "edit_descrip", "Shop front");
        click(describe, "btn_ok");
    });
    clickCell(wizard, 2, 1);
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_THAT(sign.steps(), xml ? ElementsAreArray({13, 15}) : ElementsAreArray({31, 34, 35, 36}));

    const ModuleConfig module = sign.screen.getModuleConfig();
    EXPECT_EQ(module.descriptionEnu, "Shop front");
    EXPECT_EQ(module.scan, 2);
    EXPECT_EQ(module.scanGroupPoints(), 16);
    EXPECT_EQ(module.pointLocus.size(), 32);
    EXPECT_EQ(module.pointLocus[16], ModuleConfig::locusOf(0, 1));
    ASSERT_EQ(sign.screen.getModuleConfigCount(), 2);
    // Both modules are the user's own, with the same id, and yet the new one is the one chosen.
    EXPECT_EQ(sign.screen.getCurrentModuleIndex(), 1);

    // What the scan chooser does next: save the module, send it, and list it again from the file.
    const QByteArray file = sign.screen.buildModuleCfgXml();
    ASSERT_TRUE(sign.screen.sendSmartScan(1)) << sign.screen.getErrorText();
    EXPECT_EQ(sign.card.state().config.module.pointLocus, module.pointLocus);
    LedScreen reopened;
    reopened.parseSmartScanFile(file);
    EXPECT_THAT(reopened.getModuleNames("en_US"), ElementsAre("Shop front"));
}

INSTANTIATE_TEST_SUITE_P(Cards, WholeWizard, testing::Values(TestCards::Rny, TestCards::Rz, TestCards::Rk));

TEST(SmartSetup, TheSlotsOfTheFirstAndLastStepsAreConnectedByNameInTheirOrder)
{
    const struct
    {
        const QMetaObject& meta;
        QStringList methods;
    } cases[] = {
        {SetupBaseInfoDlg::staticMetaObject,
         {"on_cmb_chip_series_or_data_activated(int)", "on_chk_scan_clicked(bool)",
          "on_sb_module_width_valueChanged(int)", "on_sb_point_num_valueChanged(int)",
          "on_sb_point_cnt_valueChanged(int)"}},
        {SetupTrackPointDlg::staticMetaObject,
         {"smart_finished(bool)", "on_btn_null_point_clicked()", "on_btn_back_clicked()",
          "on_btn_reset_clicked()", "on_table_cellPressed(int,int)", "on_table_itemSelectionChanged()"}},
    };
    for (const auto& c : cases) {
        QStringList methods;
        for (int i = c.meta.methodOffset(); i < c.meta.methodCount(); ++i)
            methods += c.meta.method(i).methodSignature();
        EXPECT_EQ(methods, c.methods) << c.meta.className();
    }

    // A slot named for a widget or a signal that the page lacks is only warned of, as the page is built.
    for (const quint16 model : {TestCards::Rny, TestCards::Rk}) {
        Sign sign(model);
        const TraceCapture messages("default");
        const DlgSmartSetup wizard(sign.screen, nullptr);
        EXPECT_FALSE(messages.contains("connectSlotsByName"))
            << model << ": " << messages.text().toStdString();
    }
}

TEST(SmartSetup, StepsBackTurnTheCardsPageBackAndClosingEndsOnce)
{
    for (const quint16 model : {TestCards::Rny, TestCards::Rk}) {
        Sign sign(model);
        DlgSmartSetup wizard(sign.screen, nullptr);
        wizard.show();
        QApplication::processEvents();
        press(wizard, "btn_next");
        sign.forget();
        press(wizard, "btn_pre");
        EXPECT_THAT(sign.steps(), ElementsAre(model == TestCards::Rk ? 5 : 1)) << model;
        EXPECT_FALSE(child(wizard, "btn_pre").isEnabled());

        QTest::keyClick(&child(wizard, "sb_module_width"), Qt::Key_Escape);
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
        EXPECT_THAT(sign.steps(),
                    ElementsAre(model == TestCards::Rk ? 5 : 1, model == TestCards::Rk ? 36 : 15));
    }
}

TEST(SmartSetup, TheTrackingGridGrowsWithTheModule)
{
    for (const int width : {16, 17}) {
        Sign sign(TestCards::Rny);
        DlgSmartSetup wizard(sign.screen, nullptr);
        wizard.show();
        QApplication::processEvents();
        const QRect first = wizard.geometry();
        type(wizard, "sb_module_width", QString::number(width));
        for (int step = DlgSmartSetup::BaseInfo; step < DlgSmartSetup::TrackPoint; ++step)
            press(wizard, "btn_next");
        EXPECT_EQ(wizard.geometry(),
                  width > 16 ? first.adjusted(-125, -90, 125, 270) : first.adjusted(-100, -180, 100, 180));
        press(wizard, "btn_pre");
        EXPECT_EQ(wizard.geometry().width(), first.width());
    }
}

TEST(SmartSetup, RkCardsAreToldTheChipWhenItMatters)
{
    Sign sign(TestCards::Rk);
    DlgSmartSetup wizard(sign.screen, nullptr);
    wizard.show();
    QApplication::processEvents();
    choose(wizard, "cmb_chip_series_or_data", 1);
    choose(wizard, "cmb_chip_type_or_oe", 3);
    EXPECT_FALSE(child(wizard, "cmb_scan_or_seque").isEnabled());
    click(wizard, "chk_scan");
    choose(wizard, "cmb_scan_or_seque", 2);
    press(wizard, "btn_next");
    EXPECT_THAT(sign.valuesOf(3), ElementsAre(3, 16, 103, 1, 3));
    EXPECT_EQ(wizard.module().chipType, 103);
    EXPECT_EQ(wizard.module().specialScan, 3);

    // The polarity lists of these cards start with B: the first item still counts as polarity 1.
    EXPECT_EQ(child<QComboBox>(wizard, "cmb_state").currentText(), "B on A off");
    click(wizard, "chk_auto_switch");
    press(wizard, "btn_next");
    EXPECT_EQ(wizard.module().dataPolar, 1);
    auto* oePage = wizard.findChild<SetupOePolarDlg*>();
    ASSERT_TRUE(oePage);
    EXPECT_TRUE(oePage->findChild<QCheckBox*>("chk_auto_switch")->isChecked());
    EXPECT_TRUE(SwitchingPage::isAutoSwitch());
}

TEST(SmartSetup, PagesSendTheirTestPatternsAsTheUserSwitches)
{
    Sign sign(TestCards::Rny);
    DlgSmartSetup wizard(sign.screen, nullptr);
    wizard.show();
    QApplication::processEvents();
    choose(wizard, "cmb_color", 1);
    for (int step = DlgSmartSetup::BaseInfo; step < DlgSmartSetup::ColorChannel; ++step)
        press(wizard, "btn_next");
    sign.forget();
    // A two-colour module has channels A and B only; B showing red and A green is the order GR.
    auto* page = wizard.findChild<SetupColorChannelDlg*>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->findChild<QWidget*>("rb_c")->isVisible());
    click(*page, "rb_b");
    choose(*page, "cmb_b", 0);
    click(*page, "rb_a");
    EXPECT_FALSE(page->findChild<QWidget*>("cmb_b")->isEnabled());
    choose(*page, "cmb_a", 1);
    press(wizard, "btn_next");
    EXPECT_THAT(sign.steps(), ElementsAre(7, 7, 8, 9));
    EXPECT_THAT(sign.valuesOf(7), ElementsAre(2));
    EXPECT_EQ(wizard.module().rgbSequence, 1);
}

TEST(SmartSetup, ARefusedResetIsReportedAndKeepsThePoints)
{
    Sign sign(TestCards::Rk);
    DlgSmartSetup wizard(sign.screen, nullptr);
    wizard.show();
    QApplication::processEvents();
    goToTracking(wizard);
    clickCell(wizard, 1, 1);
    auto& table = child<QTableWidget>(wizard, "table");
    EXPECT_EQ(table.item(0, 0)->text(), "1");

    sign.card.fail(CMD_SMART_SET_PARAM, card::Fault::refuse(card::Failed));
    ModalAnswers answers;
    answers.expectMessage("Command failed: ");
    click(wizard, "btn_reset");
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(table.item(0, 0)->text(), "1");

    // A silent card leaves the cell as it was, and tells nothing.
    sign.card.setFaultRule();
    sign.screen.setTimeout(200);
    sign.card.fail(CMD_SMART_SET_PARAM, {card::Fault::DropRequest});
    clickCell(wizard, 1, 2);
    EXPECT_EQ(table.item(0, 1)->text(), "");
    // Pressing it again counts once the card answers.
    sign.card.setFaultRule();
    clickCell(wizard, 3, 3);
    clickCell(wizard, 1, 2);
    EXPECT_EQ(table.item(2, 2)->text(), "2");
    EXPECT_EQ(table.item(0, 1)->text(), "3");
}

} // namespace

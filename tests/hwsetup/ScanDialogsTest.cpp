#include "app/AppPaths.h"
#include "hwsetup/scan/DlgScanSetup.h"
#include "hwsetup/scan/DlgSmartScan.h"
#include "screen/LedScreen.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/StandInOpener.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ScanSetup : public testing::Test
{
protected:
    void storeOnCard(const ScanParams& params)
    {
        m_card.edit([&](card::CardState& state) { state.config.panel.scan = params; });
    }

    ScanParams cardScan() const { return m_card.state().config.panel.scan; }

    static QString shown(const DlgScanSetup& dialog, const char* combo)
    {
        return child<QComboBox>(dialog, combo).currentText();
    }

    /// Presses "Setup" and expects the box that says how it went.
    void setUp(DlgScanSetup& dialog, const QString& outcome)
    {
        m_answers.expectMessage(outcome);
        click(dialog, "btn_setup");
        EXPECT_TRUE(m_answers.isDone());
    }

    Shell m_shell;
    LedScreen m_screen;
    RunningCard m_card;
    ModalAnswers m_answers;
};

TEST_F(ScanSetup, OpensOnTheCardsNumbersAndWritesThemBackAsTheyWere)
{
    // The last items of both lists and the fold direction were once read back as something else.
    const ScanParams stored{16, 16, 12, 0};
    m_card.attach(m_screen);
    storeOnCard(stored);
    m_card.clearCommands();
    DlgScanSetup dialog(m_screen, nullptr);
    dialog.show();

    EXPECT_EQ(shown(dialog, "cmb_scan"), "1/16");
    EXPECT_EQ(shown(dialog, "cmb_warp_num"), "15");
    EXPECT_EQ(shown(dialog, "cmb_warp_mode"), "Up");
    EXPECT_EQ(shown(dialog, "cmb_warp_bit"), "16 bit");
    EXPECT_FALSE(m_card.codes().contains(CMD_UPDATE_PARAM));

    setUp(dialog, "Command succeed.");
    EXPECT_EQ(cardScan(), stored);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ScanSetup, WritesWhatTheItemsStandFor)
{
    struct Case
    {
        int scan, folds, mode, bit;
        ScanParams written;
    };
    const Case cases[] = {
        {9, 0, 1, 0, {16, 32, 1, 0}}, // no folds: the direction and width are the card's own
        {3, 8, 0, 1, {4, 8, 12, 1}},  // the fold item "15" stands for 12
        {0, 3, 1, 3, {1, 32, 4, 0}},
    };
    m_card.attach(m_screen);
    for (const Case& c : cases) {
        DlgScanSetup dialog(m_screen, nullptr);
        dialog.show();
        choose(dialog, "cmb_scan", c.scan);
        choose(dialog, "cmb_warp_num", c.folds);
        EXPECT_EQ(child(dialog, "cmb_warp_mode").isEnabled(), c.folds != 0);
        if (c.folds != 0) {
            choose(dialog, "cmb_warp_mode", c.mode);
            choose(dialog, "cmb_warp_bit", c.bit);
        }
        setUp(dialog, "Command succeed.");
        EXPECT_EQ(cardScan(), c.written) << c.scan << ' ' << c.folds;
    }
}

TEST_F(ScanSetup, ANumberThatNoItemNamesIsKept)
{
    m_card.attach(m_screen);
    storeOnCard({4, 127, 4, 1});
    DlgScanSetup dialog(m_screen, nullptr);
    dialog.show();
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_warp_bit").currentIndex(), -1);
    EXPECT_EQ(shown(dialog, "cmb_warp_mode"), "Down");
    choose(dialog, "cmb_scan", 7);
    setUp(dialog, "Command succeed.");
    EXPECT_EQ(cardScan(), (ScanParams{8, 127, 4, 1}));
}

TEST_F(ScanSetup, ARefusingOrSilentCardKeepsTheDialogOpenAndTheNumbersInTheScreen)
{
    m_card.attach(m_screen);
    m_card.fail(CMD_UPDATE_PARAM, card::Fault::refuse(card::ParametersLocked));
    {
        DlgScanSetup dialog(m_screen, nullptr);
        dialog.show();
        choose(dialog, "cmb_scan", 1);
        setUp(dialog, "Command failed: ");
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(m_screen.getScanParams().scan, 2);
        EXPECT_EQ(cardScan().scan, 4);
    }
    m_card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    m_screen.setTimeout(10);
    DlgScanSetup dialog(m_screen, nullptr);
    dialog.show();
    EXPECT_EQ(shown(dialog, "cmb_scan"), "1/2");
    setUp(dialog, "Command failed: ");
}

class SmartScan : public testing::Test
{
protected:
    static QStringList rows(const DlgSmartScan& dialog)
    {
        const QAbstractItemModel* model = child<QListView>(dialog, "list").model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names += model->index(row, 0).data().toString();
        return names;
    }

    static void pick(DlgSmartScan& dialog, int row)
    {
        auto& list = child<QListView>(dialog, "list");
        list.setCurrentIndex(list.model()->index(row, 0));
    }

    Shell m_shell;
    LedScreen m_screen;
    ModalAnswers m_answers;
};

TEST_F(SmartScan, ChoosingForAnExportSendsNothing)
{
    RunningCard card(TestCards::Rz);
    card.attach(m_screen);
    card.clearCommands();
    DlgSmartScan dialog(m_screen, true, nullptr);
    dialog.show();
    ASSERT_GE(rows(dialog).size(), 3);
    EXPECT_FALSE(child(dialog, "btn_smart_setup").isVisible());
    EXPECT_FALSE(child(dialog, "btn_open").isVisible());
    EXPECT_FALSE(child(dialog, "btn_usb_scan").isVisible());

    pick(dialog, 2);
    click(dialog, "btn_ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_screen.getModuleConfig().name("en_US"), rows(dialog).at(2));
    EXPECT_TRUE(card.codes().isEmpty());
}

TEST_F(SmartScan, TheChosenModuleReachesTheCardAndIsShownOnReopening)
{
    RunningCard card(TestCards::Rny);
    card.attach(m_screen);
    QString chosen;
    {
        DlgSmartScan dialog(m_screen, false, nullptr);
        dialog.show();
        pick(dialog, 1);
        chosen = rows(dialog).at(1);
        m_answers.expectMessage("Command succeed.");
        click(dialog, "btn_ok");
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(card.state().config.module.name("en_US"), chosen);

    const DlgSmartScan reopened(m_screen, false, nullptr);
    EXPECT_EQ(child<QListView>(reopened, "list").currentIndex().row(), 1);

    card.fail(CMD_UPDATE_PARAM, card::Fault::refuse(card::ParametersLocked));
    card.fail(CMD_SET_FPGA_PARAM, card::Fault::refuse(card::ParametersLocked));
    DlgSmartScan refused(m_screen, false, nullptr);
    refused.show();
    pick(refused, 0);
    m_answers.expectMessage("Command failed: ");
    click(refused, "btn_ok");
    EXPECT_EQ(card.state().config.module.name("en_US"), chosen);
}

TEST_F(SmartScan, TheWizardIsOfferedOnlyWhenTheLastCommandReachedTheCard)
{
    {
        DlgSmartScan dialog(m_screen, false, nullptr);
        dialog.show();
        EXPECT_TRUE(child(dialog, "btn_smart_setup").isVisible());
        EXPECT_FALSE(child(dialog, "btn_smart_setup").isEnabled()) << "no command yet";
    }
    RunningCard card(TestCards::Rz);
    card.attach(m_screen);
    {
        const DlgSmartScan dialog(m_screen, false, nullptr);
        EXPECT_TRUE(child(dialog, "btn_smart_setup").isEnabled());
    }
    card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    m_screen.setTimeout(10);
    EXPECT_FALSE(m_screen.cmdReadVersion(false));
    const DlgSmartScan dialog(m_screen, false, nullptr);
    EXPECT_FALSE(child(dialog, "btn_smart_setup").isEnabled());
}

TEST_F(SmartScan, SavedModulesAreListedAfterTheBuiltInOnesUnderASafeFileName)
{
    ModuleConfig module;
    module.setName("P10/32:16");
    m_screen.setModuleConfig(module);
    ASSERT_TRUE(saveSmartScanFile(m_screen));
    EXPECT_TRUE(QFile::exists(getSmartDir() + "P103216.qzscan"));

    module.moduleWidth = 32;
    m_screen.setModuleConfig(module);
    ASSERT_TRUE(saveSmartScanFile(m_screen));
    EXPECT_EQ(QDir(getSmartDir()).entryList(QDir::Files).size(), 1);

    const DlgSmartScan dialog(m_screen, false, nullptr);
    EXPECT_EQ(rows(dialog).last(), "P10/32:16");
    EXPECT_EQ(m_screen.getModuleConfigCount(), rows(dialog).size());
    m_screen.selectModuleConfig(m_screen.getModuleConfigCount() - 1);
    EXPECT_EQ(m_screen.getModuleConfig().moduleWidth, 32);
}

TEST_F(SmartScan, TheModuleFolderOpensOrTheUserIsToldWhereItLies)
{
    DlgSmartScan dialog(m_screen, false, nullptr);
    dialog.show();
    for (const int exitCode : {0, 4}) {
        StandInOpener opener;
        opener.endWith(exitCode);
        if (exitCode != 0)
            m_answers.expectMessage(QDir::toNativeSeparators(getSmartDir()));
        click(dialog, "btn_open");
        ASSERT_TRUE(StandInOpener::waitForRuns());
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_answers.isDone(); })) << exitCode;
        EXPECT_EQ(opener.given(), QStringList(getSmartDir())) << exitCode;
    }
}

TEST_F(SmartScan, AModuleFileThatCannotBeWrittenIsReported)
{
    ModuleConfig module;
    module.setName("P5");
    m_screen.setModuleConfig(module);
    QDir(getSmartDir()).removeRecursively();
    QFile blocker(getSmartDir().chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const WriteResult written = saveSmartScanFile(m_screen);
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.errorText.isEmpty());
}

} // namespace

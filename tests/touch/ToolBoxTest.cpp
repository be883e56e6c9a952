#include "link/wire/Protocol.h"
#include "screen/LedScreen.h"
#include "support/BuildSwitches.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "touch/MobileToolBox.h"
#include "touch/Popups.h"
#include "widgets/TopBar.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

constexpr int ShortTimeoutMs = 300;

class ToolBox : public testing::Test
{
protected:
    void attach(quint16 model)
    {
        m_card.reset();
        m_card = std::make_unique<RunningCard>(model);
        m_card->attach(m_screen);
        m_screen.setTimeout(ShortTimeoutMs);
        m_card->clearCommands();
    }

    TouchBuild m_build;
    Shell m_shell;
    LedScreen m_screen;
    std::unique_ptr<RunningCard> m_card;
};

TEST_F(ToolBox, ScreenSetupOfAnRkCardLeavesTheSetupModeWhenThePasswordOpensNothing)
{
    // Cancelled, a wrong code, and a code that opens other dialogs elsewhere.
    const std::vector<std::function<void(QDialog&)>> answers{
        [](QDialog& prompt) { prompt.reject(); },
        [](QDialog& prompt) {
            type(prompt, "edt_pwd", "000");
            click(prompt, "btn_ok");
        },
        [](QDialog& prompt) {
            type(prompt, "edt_pwd", "891");
            click(prompt, "btn_ok");
        },
    };
    attach(TestCards::Rk);
    for (const auto& answer : answers) {
        MobileToolBox toolBox(m_screen, nullptr);
        ModalAnswers modal;
        modal.expect(answer);
        click(toolBox, "btn_setup");
        EXPECT_TRUE(modal.isDone());
        EXPECT_EQ(m_card->codes(),
                  (QVector<int>{CMD_ENTER_HW_SETUP, CMD_DETECT_RECV_CARD, CMD_EXIT_HW_SETUP}));
        m_card->clearCommands();
    }
}

TEST_F(ToolBox, ATimedOutProbeStillEndsWithTheExitOfTheSetupMode)
{
    attach(TestCards::Rk);
    m_card->fail(CMD_DETECT_RECV_CARD, card::Fault{card::Fault::DropRequest});
    MobileToolBox toolBox(m_screen, nullptr);
    ModalAnswers modal;
    modal.expect([](QDialog& prompt) { prompt.reject(); });
    click(toolBox, "btn_setup");

    const QVector<int> codes = m_card->codes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.first(), CMD_ENTER_HW_SETUP);
    EXPECT_TRUE(codes.contains(CMD_DETECT_RECV_CARD));
    EXPECT_EQ(codes.last(), CMD_EXIT_HW_SETUP);
}

TEST_F(ToolBox, TheRightCodeOpensTheSetupOfTheCardFamily)
{
    for (const quint16 model : {TestCards::Rk, TestCards::Rz, TestCards::Older}) {
        attach(model);
        MobileToolBox toolBox(m_screen, nullptr);
        QString opened;
        ModalAnswers modal;
        modal
            .expect([](QDialog& prompt) {
                type(prompt, "edt_pwd", "751");
                click(prompt, "btn_ok");
            })
            .expect([&](QDialog& setup) {
                opened = setup.metaObject()->className();
                setup.reject();
            });
        click(toolBox, "btn_setup");
        EXPECT_TRUE(modal.isDone());
        const QString expected = model == TestCards::Rk   ? "MobileRkPanelSetup"
                                 : model == TestCards::Rz ? "MobileRmPanelSetup"
                                                          : "MobilePanelSetup";
        EXPECT_EQ(opened, expected);
        if (model == TestCards::Rk) {
            EXPECT_EQ(m_card->codes().last(), CMD_EXIT_HW_SETUP);
        }
    }
}

TEST_F(ToolBox, ScreenSetupOfOtherCardsSendsNothingBeforeThePassword)
{
    attach(TestCards::Rz);
    MobileToolBox toolBox(m_screen, nullptr);
    ModalAnswers modal;
    modal.expect([](QDialog& prompt) { prompt.reject(); });
    click(toolBox, "btn_setup");
    EXPECT_TRUE(m_card->codes().isEmpty());
}

TEST_F(ToolBox, CleanScreenAsksFirstAndSyncTimeSendsAtOnce)
{
    attach(TestCards::Older);
    MobileToolBox toolBox(m_screen, nullptr);
    {
        ModalAnswers modal;
        modal.expectMessage("Clear Panel?", QMessageBox::No);
        click(toolBox, "btn_clear");
    }
    EXPECT_TRUE(m_card->codes().isEmpty());
    {
        ModalAnswers modal;
        modal.expectMessage("Clear Panel?", QMessageBox::Yes).expectMessage("Command succeed.");
        click(toolBox, "btn_clear");
    }
    EXPECT_EQ(m_card->codes(), QVector<int>{CMD_CLEAR_PANEL});

    m_card->clearCommands();
    {
        ModalAnswers modal;
        modal.expectMessage("Command succeed.");
        click(toolBox, "btn_time");
    }
    EXPECT_EQ(m_card->codes().size(), 1);
}

TEST_F(ToolBox, AFailedCommandShowsTheErrorOfTheScreen)
{
    attach(TestCards::Older);
    m_card->fail(CMD_CLEAR_PANEL, card::Fault::refuse(card::Failed));
    MobileToolBox toolBox(m_screen, nullptr);
    ModalAnswers modal;
    modal.expectMessage("Clear Panel?", QMessageBox::Yes).expectMessage("Command failed: ");
    click(toolBox, "btn_clear");
    EXPECT_TRUE(modal.isDone());
    EXPECT_FALSE(toolBox.hasReadBack());
}

TEST_F(ToolBox, TheMoreMenuOffersWhatTheCardsDeviceInformationAllows)
{
    struct Case
    {
        QVariant flags;
        QStringList entries;
    };
    const Case cases[] = {
        {QVariant(), {"About...", "Options..."}},
        {0, {"About...", "Options...", "Read back program...", "Device Lock"}},
        {0x10, {"About...", "Options...", "Device Lock"}},
    };
    for (const Case& test : cases) {
        LedScreen screen;
        if (test.flags.isValid())
            screen.setXData(1, test.flags);
        MobileToolBox toolBox(screen, nullptr);
        QStringList entries;
        answerNextMenu([&](QMenu& menu) {
            for (const QAction* action : menu.actions())
                entries << action->text();
        });
        emit child<TopBar>(toolBox, QString()).moreClicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !entries.isEmpty(); }));
        EXPECT_EQ(entries, test.entries) << test.flags.toInt();
    }
}

} // namespace

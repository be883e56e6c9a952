#include "app/AppSettings.h"
#include "app/Language.h"
#include "hwsetup/device/DlgDeviceLock.h"
#include "hwsetup/device/DlgInnerTest.h"
#include "hwsetup/schedule/DlgAutoSyncTime.h"
#include "link/wire/ErrorCode.h"
#include "screen/LedScreen.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

using card::Fault;

// ---- Automatic time sync

using AutoSyncTime = ShellTest;

TEST_F(AutoSyncTime, OptionsFollowTheSettingsAndOnlyOkHandsThemBack)
{
    DlgAutoSyncTime dialog("10.0.0.7", QTime(6, 45), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Automatic sync time");
    EXPECT_FALSE(child<QCheckBox>(dialog, "chk_auto").isChecked());
    EXPECT_EQ(child<QLabel>(dialog, "lb_ip").text(), "10.0.0.7");
    EXPECT_EQ(child<QTimeEdit>(dialog, "time").text(), "6:45");
    EXPECT_EQ(child<QSpinBox>(dialog, "sb_time").value(), 1) << "an interval never set is the least one";
    for (const char* option : {"sb_time", "chk_broadcast", "time"})
        EXPECT_FALSE(child(dialog, option).isEnabled()) << option;

    click(dialog, "chk_auto");
    for (const char* option : {"sb_time", "chk_broadcast", "time"})
        EXPECT_TRUE(child(dialog, option).isEnabled()) << option;
    click(dialog, "chk_broadcast");
    EXPECT_EQ(child<QLabel>(dialog, "lb_ip").text(), "255.255.255.255");
    click(dialog, "chk_broadcast");
    EXPECT_EQ(child<QLabel>(dialog, "lb_ip").text(), "10.0.0.7");
    click(dialog, "chk_broadcast");
    type(dialog, "sb_time", "120");
    click(dialog, "btn_cancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.choice().time.isValid());

    dialog.show();
    click(dialog, "btn_ok");
    const AutoSyncChoice& choice = dialog.choice();
    EXPECT_TRUE(choice.automatic);
    EXPECT_TRUE(choice.broadcast);
    EXPECT_EQ(choice.interval, 120);
    EXPECT_EQ(choice.time, QTime(6, 45));
    EXPECT_FALSE(isAutoSyncTime()) << "the caller stores the choice";
}

TEST_F(AutoSyncTime, StoredSettingsAreShown)
{
    setAutoSyncTime(true);
    setSyncTimeBroadcast(true);
    setSyncInterval(14);
    const DlgAutoSyncTime dialog("10.0.0.7", QTime(9, 0), nullptr);
    EXPECT_TRUE(child<QCheckBox>(dialog, "chk_auto").isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "chk_broadcast").isChecked());
    EXPECT_TRUE(child(dialog, "sb_time").isEnabled());
    EXPECT_EQ(child<QLabel>(dialog, "lb_ip").text(), "255.255.255.255");
    EXPECT_EQ(child<QSpinBox>(dialog, "sb_time").value(), 14);
}

// ---- Device lock and the test command

class OnACard : public testing::Test
{
protected:
    OnACard() { m_card.attach(m_screen); }

    Shell m_shell;
    LedScreen m_screen;
    RunningCard m_card{TestCards::Kind5};
    ModalAnswers m_answers;
};

using DeviceLock = OnACard;

TEST_F(DeviceLock, PasswordsAreMaskedOnceLeftAndAtMostEightLong)
{
    DlgDeviceLock dialog(m_screen, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Device Lock");
    for (const char* field : {"edit_old", "edit_new"}) {
        auto& edit = child<QLineEdit>(dialog, field);
        EXPECT_EQ(edit.echoMode(), QLineEdit::PasswordEchoOnEdit) << field;
        edit.setFocus();
        QTest::keyClicks(&edit, "0123456789");
        EXPECT_EQ(edit.text(), "01234567") << field;
    }
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_old").placeholderText(), "Please enter the old password");
    EXPECT_EQ(child<QPushButton>(dialog, "btn_ok").text(), "Setup");
}

TEST_F(DeviceLock, TheCardTakesTheNewPasswordOnlyWithTheOldOne)
{
    {
        DlgDeviceLock dialog(m_screen, nullptr);
        dialog.show();
        type(dialog, "edit_new", "4711");
        m_answers.expect([&dialog](QDialog& box) {
            EXPECT_FALSE(dialog.isVisible()) << "the dialog closes before the result is shown";
            EXPECT_TRUE(child<QLabel>(box, "qt_msgbox_label").text().contains("Command succeed."));
            box.accept();
        });
        click(dialog, "btn_ok");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(m_card.state().lockPassword, "4711");
    EXPECT_EQ(m_card.commands(CMD_XWRITE).last().payload, QByteArray("\x89\x13\x06\x00\0"
                                                                     "4711\0",
                                                                     10))
        << "key 5001, length 6: an empty old password, the new one, each ended by a zero";

    DlgDeviceLock dialog(m_screen, nullptr);
    dialog.show();
    type(dialog, "edit_old", "1234");
    type(dialog, "edit_new", "");
    m_answers.expectMessage("Command failed: ");
    click(dialog, "btn_ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_card.state().lockPassword, "4711");

    type(dialog, "edit_old", "4711");
    m_answers.expectMessage("Command succeed.");
    click(dialog, "btn_ok");
    EXPECT_EQ(m_card.state().lockPassword, "");
}

TEST_F(DeviceLock, ASilentCardGivesTheFailure)
{
    m_screen.setTimeout(150);
    m_card.setFaultRule([](const card::Command&) { return Fault{Fault::DropRequest}; });
    DlgDeviceLock dialog(m_screen, nullptr);
    dialog.show();
    type(dialog, "edit_new", "4711");
    m_answers.expectMessage("Command failed: " + errorCodeText(ERROR_IO_RECV_TIMEOUT));
    click(dialog, "btn_ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_card.state().lockPassword, "");
}

using InnerTest = OnACard;

TEST_F(InnerTest, SendsTheTrimmedTextAndShowsTheAnswer)
{
    {
        // The tool's own words are the same in every language.
        const auto restore = qScopeGuard([] { loadTranslators(getLang()); });
        loadTranslators("zh_chs");
        const DlgInnerTest chinese(m_screen, nullptr);
        EXPECT_EQ(child<QLabel>(chinese, "lb_in").text(), "Input:");
        EXPECT_EQ(child<QLabel>(chinese, "lb_out").text(), "Output:");
        EXPECT_EQ(child<QPushButton>(chinese, "btn_send").text(), "Send");
    }
    DlgInnerTest dialog(m_screen, nullptr);
    dialog.show();
    auto& result = child<QTextEdit>(dialog, "edt_result");
    EXPECT_TRUE(result.isReadOnly());

    child<QTextEdit>(dialog, "edt_cmd").setPlainText("  \n ");
    result.setPlainText("earlier");
    click(dialog, "btn_send");
    EXPECT_EQ(m_card.commands(CMD_INNER_TEST).size(), 0);
    EXPECT_EQ(result.toPlainText(), "earlier");

    child<QTextEdit>(dialog, "edt_cmd").setPlainText(" <b>led test</b>\n");
    click(dialog, "btn_send");
    EXPECT_EQ(m_card.state().testText, "<b>led test</b>");
    EXPECT_EQ(result.toPlainText(), "E00:");

    m_screen.setTimeout(150);
    m_card.setFaultRule([](const card::Command&) { return Fault{Fault::DropRequest}; });
    click(dialog, "btn_send");
    EXPECT_EQ(result.toPlainText(), "EFF:" + errorCodeText(ERROR_IO_RECV_TIMEOUT));
}

} // namespace

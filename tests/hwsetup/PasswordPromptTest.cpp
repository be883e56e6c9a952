#include "hwsetup/DlgPassword.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using PasswordPrompt = ShellTest;

TEST_F(PasswordPrompt, ThePromptLeadsTheRequest)
{
    EXPECT_EQ(child<QLabel>(DlgPassword(nullptr), "label_2").text(), "Input password to continue");
    EXPECT_EQ(child<QLabel>(DlgPassword(nullptr, "Firmware"), "label_2").text(),
              "Firmware,Input password to continue");
}

TEST_F(PasswordPrompt, OnlyOkHandsTheTextBackAndAtMost32Characters)
{
    DlgPassword cancelled(nullptr);
    cancelled.show();
    QTest::keyClicks(&child<QLineEdit>(cancelled, "edt_pwd"), "1234");
    click(cancelled, "btn_cancel");
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.getPassword(), "");

    DlgPassword prompt(nullptr);
    prompt.show();
    auto& field = child<QLineEdit>(prompt, "edt_pwd");
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    QTest::keyClicks(&field, QString(40, '7'));
    click(prompt, "btn_ok");
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.getPassword(), QString(32, '7'));
}

} // namespace

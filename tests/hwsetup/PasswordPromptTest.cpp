#include "hwsetup/DlgPassword.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using PasswordPrompt = ShellTest;

TEST_F(PasswordPrompt, HandsBackAtMostThirtyTwoMaskedCharactersOnlyOnOk)
{
    DlgPassword prompt(nullptr);
    prompt.show();
    EXPECT_EQ(child<QLabel>(prompt, "label_2").text(), "Input password to continue");
    EXPECT_EQ(child<QLineEdit>(prompt, "edt_pwd").echoMode(), QLineEdit::Password);
    EXPECT_FALSE(child<QPushButton>(prompt, "btn_ok").icon().isNull());

    type(prompt, "edt_pwd", QString(40, '7'));
    click(prompt, "btn_cancel");
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.getPassword(), "");

    prompt.show();
    click(prompt, "btn_ok");
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.getPassword(), QString(32, '7'));
}

TEST_F(PasswordPrompt, APromptIsFollowedByAComma)
{
    const DlgPassword prompt(nullptr, "Locked");
    EXPECT_EQ(child<QLabel>(prompt, "label_2").text(), "Locked,Input password to continue");
}

} // namespace

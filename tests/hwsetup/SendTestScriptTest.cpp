#include "hwsetup/tools/AutoTestDlg.h"
#include "hwsetup/tools/TestScript.h"
#include "support/CompiledScreen.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Kind = TestScript::LogKind;

struct Line
{
    Kind kind;
    QString text;
};

/// A script with a log that the test can read, run against a screen without a card.
class Script : public testing::Test
{
protected:
    Script()
        : m_script(&m_screen, nullptr,
                   {[this](Kind kind, const QString& text) {
                        m_log.push_back({kind, text});
                    },
                    [this](const QString&) { return m_retries-- > 0; }, [] {}})
    {
    }

    void run(const QString& text)
    {
        m_log.clear();
        m_script.setRunning(true);
        m_script.run(text.split('\n'));
        m_script.setRunning(false);
    }

    bool logged(Kind kind, const QString& text) const
    {
        return std::any_of(m_log.begin(), m_log.end(),
                           [&](const Line& line) { return line.kind == kind && line.text == text; });
    }

    QString lastText() const { return m_log.empty() ? QString() : m_log.back().text; }

    Shell m_shell;
    LedScreen m_screen;
    TestScript m_script;
    std::vector<Line> m_log;
    int m_retries = 0;
};

TEST_F(Script, LinesAreRunInTurnAndEveryOneIsLogged)
{
    struct Case
    {
        const char* script;
        Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {"", Kind::Plain, "结束执行 1"},
        {"// a comment\n\n/ another", Kind::Plain, "结束执行 3"},
        {"Var a += 5", Kind::Plain, "a is a new var."},
        {"Var a -= 5", Kind::Error, "unknown operator: -=."},
        {"Var a = 1 2", Kind::Error, "cmd format err."},
        {"Led send", Kind::Error, "cmd format err."},
        {"Sys sleep 0", Kind::Ok, "next line=1. Sys sleep 0"},
        {"Sys sleep -5", Kind::Error, "** sleep value = -5"},
        {"Sys sleep x", Kind::Error, "cmdGetInt failed: x not a number."},
        {"Sys print nothing", Kind::Error, "not found var:nothing"},
        {"Sys print \"hello", Kind::Plain, "\"hello"},
        {"Sys jump 3", Kind::Error, "Unknown Sys cmd:jump"},
        {"Foo bar", Kind::Error, "Unknown cmd Foo bar"},
        {"Sys", Kind::Error, "Split failed:Sys"},
        {"Sys print %s%n", Kind::Error, "not found var:%s%n"},
    };
    for (const Case& c : cases) {
        run(c.script);
        EXPECT_TRUE(logged(c.kind, c.text)) << c.script;
    }
    EXPECT_EQ(m_script.var("a"), 5);
    EXPECT_EQ(m_script.var("#loop"), 6);
    EXPECT_EQ(m_script.var("#err"), 9);
}

TEST_F(Script, TheRetryRuleDecidesWhatAFailedLineDoes)
{
    run("Sys print x\nVar b = 1");
    EXPECT_FALSE(m_script.hasVar("b"));
    EXPECT_EQ(lastText(), "not found var:x");

    run("Var #retry = 1\nSys print x\nVar b = 1");
    EXPECT_TRUE(logged(Kind::Error, "next line=2. Sys print x"));
    EXPECT_EQ(m_script.var("b"), 1);
    EXPECT_EQ(lastText(), "结束执行 3");

    m_retries = 2;
    run("Var #retry = 2\nSys print y");
    EXPECT_EQ(
        std::count_if(m_log.begin(), m_log.end(), [](const Line& l) { return l.text == "not found var:y"; }),
        3);
    EXPECT_EQ(m_script.var("#err"), 2 + 3);
}

TEST_F(Script, JumpsOutsideTheScriptEndTheRun)
{
    run("Sys goto -7\nVar c = 1");
    EXPECT_EQ(lastText(), "结束执行 -7");
    EXPECT_FALSE(m_script.hasVar("c"));
    run("Sys exit\nVar c = 1");
    EXPECT_EQ(lastText(), "结束执行 -1");
    run("Sys goto 2\nVar c = 1\nVar d = 1");
    EXPECT_FALSE(m_script.hasVar("c"));
    EXPECT_EQ(m_script.var("d"), 1);
}

TEST_F(Script, CountersHoldMoreThan32BitsAndSpeedsWithoutTimeAreZero)
{
    run("Var #sendSize = 3000000000\nVar #sendSize += 3000000000\nSys print #sendSize\nSys print ##sendInfo");
    EXPECT_TRUE(logged(Kind::Plain, "#sendSize = 6000000000"));
    EXPECT_TRUE(logged(Kind::Plain, "**共发送出错0次,成功发送0次,共耗时0s,平均速度0byte/s"));
    run("Sys print ##runInfo");
    EXPECT_TRUE(logged(Kind::Plain, "#loop = 1, #err = 0"));
}

TEST_F(Script, ASizeIsCheckedBeforeItReachesTheCard)
{
    RunningCard card;
    card.attach(m_screen);
    card.clearCommands();
    run("Led setup w=64,h=5");
    EXPECT_TRUE(logged(Kind::Error, "screen height 5 is not valid."));
    EXPECT_EQ(m_screen.getWidth(), 64);
    EXPECT_FALSE(card.codes().contains(CMD_UPDATE_PARAM));

    run("Led setup w=80,x=3");
    EXPECT_EQ(card.state().config.panel.width, 80);

    card.fail(CMD_UPDATE_PARAM, card::Fault::refuse(card::ParametersLocked));
    run("Led setup h=16");
    EXPECT_TRUE(lastText().startsWith("update cfg failed:")) << lastText();
}

class SendTest : public testing::Test
{
protected:
    SendTest() { m_sign.addPage(m_sign.addWindow(m_sign.addProgram(), {}), 40); }

    Shell m_shell;
    CompiledScreen m_sign{CardClass::Standard};
};

TEST_F(SendTest, AScriptSendsInALoopUntilItIsStopped)
{
    RunningCard card;
    card.attach(m_sign.screen);
    AutoTestDlg dialog(&m_sign.screen, nullptr);
    dialog.show();
    child<QPlainTextEdit>(dialog, "edt_cmd").setPlainText("Led send all\nSys goto 0");

    // One stop, as a user gives it: a timer that went on clicking would start the next run inside the
    // one that is winding down.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, &dialog, [&] {
        if (dialog.script().var("#sendCount") < 2)
            return;
        stopper.stop();
        click(dialog, "btn_start");
    });
    stopper.start(5);
    click(dialog, "btn_start");

    EXPECT_EQ(child<QPushButton>(dialog, "btn_start").text(), "执行");
    EXPECT_GE(dialog.script().var("#sendCount"), 2);
    // A stop that comes while a send runs cancels that send.
    EXPECT_LE(dialog.script().var("#sendErr"), 1);
    EXPECT_GE(dialog.script().var("#loop"), 1);
    const QString log = child<QPlainTextEdit>(dialog, "edt_log").toPlainText();
    EXPECT_TRUE(log.contains("[ OK ] next line=1. Led send all")) << log;
    EXPECT_TRUE(log.contains("停止按钮被单击")) << log;
    EXPECT_TRUE(card.codes().contains(CMD_FINISH_FLASH));
}

TEST_F(SendTest, WithoutAScreenNothingCanBeRun)
{
    const AutoTestDlg dialog(nullptr, nullptr);
    EXPECT_FALSE(child(dialog, "btn_start").isEnabled());
    EXPECT_TRUE(child<QPlainTextEdit>(dialog, "edt_log").toPlainText().contains("[*ERR] 没有传入LedScreen"));
}

} // namespace

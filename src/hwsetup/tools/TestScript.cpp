#include "hwsetup/tools/TestScript.h"

#include "app/AppPaths.h"
#include "app/SystemUtils.h"
#include "screen/LedScreen.h"
#include "screen/compiler/SendParam.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

const char ErrorCount[] = "#err";
const char LoopCount[] = "#loop";
const char RetryRule[] = "#retry";
const char SendSize[] = "#sendSize";
const char SendCount[] = "#sendCount";
const char SendErrors[] = "#sendErr";
const char SendTime[] = "#sendTime";

enum RetryRules { StopOnError = 0, GoOnAfterError = 1, AskAfterError = 2 };

/// The longest wait between two looks at the stop button.
constexpr qint64 SleepStepMs = 200;
constexpr int LinePauseMs = 1;
constexpr qint64 EndOfRun = -1;

constexpr int MinSetupHeight = 6;
constexpr int MaxSetupHeight = 1024;
constexpr int MinSetupWidth = 16;
constexpr int MaxSetupWidth = 10240;

const char DataFileName[] = "led.dat";

/// Bytes a second; 0 when nothing measurable has passed.
qint64 speedOf(qint64 bytes, qint64 ms)
{
    return ms > 0 ? bytes * 1000 / ms : 0;
}

} // namespace

TestScript::TestScript(LedScreen* screen, ProgressReceiver* receiver, Host host)
    : m_screen(screen)
    , m_receiver(receiver)
    , m_host(std::move(host))
{
    if (m_screen)
        m_vars.insert(ErrorCount, 0);
}

void TestScript::run(const QStringList& lines)
{
    if (!m_screen) {
        error("参数错误, screen is null");
        return;
    }
    qint64 index = 0;
    for (;;) {
        // A jump before the first line, like one past the last, ends the run.
        if (index < 0 || index >= lines.size()) {
            plain(QString("结束执行 %1").arg(index));
            return;
        }
        if (!m_running) {
            plain("中断执行");
            return;
        }
        const QString& line = lines.at(index);
        const bool ok = execLine(line);
        if (!ok) {
            addVar(ErrorCount, 1);
            const qint64 rule = var(RetryRule);
            if (rule == AskAfterError && m_host.askRetry(line))
                continue;
            if (rule != AskAfterError && rule != GoOnAfterError)
                return;
        }
        if (index == lines.size() - 1)
            addVar(LoopCount, 1);
        const qint64 next = m_jump ? m_nextLine : index + 1;
        m_jump = false;
        m_host.log(ok ? LogKind::Ok : LogKind::Error, QString("next line=%1. %2").arg(next).arg(line));
        index = next;
        m_host.pump();
        sleepMs(LinePauseMs);
    }
}

bool TestScript::execLine(const QString& line)
{
    if (line.isEmpty() || line.startsWith('/'))
        return true;
    const Tokens tokens = line.split(' ');
    if (tokens.size() < 2) {
        error(QString("Split failed:%1").arg(line));
        return false;
    }
    const QString group = tokens.first().trimmed();
    if (group == "Var")
        return execVarCmd(tokens);
    if (group == "Led")
        return execLedCmd(tokens);
    if (group == "Sys")
        return execSysCmd(tokens);
    error(QString("Unknown cmd %1").arg(line));
    return false;
}

bool TestScript::cmdGetInt(const Tokens& tokens, int index, qint64& value)
{
    if (index >= tokens.size()) {
        error(QString("cmdGetInt failed: can't found var at %1.").arg(index));
        return false;
    }
    bool ok = false;
    value = tokens.at(index).trimmed().toLongLong(&ok, 10);
    if (!ok)
        error(QString("cmdGetInt failed: %1 not a number.").arg(tokens.at(index)));
    return ok;
}

qint64 TestScript::addVar(const QString& name, qint64 delta)
{
    if (!m_vars.contains(name))
        plain(QString("%1 is a new var.").arg(name));
    return m_vars[name] += delta;
}

bool TestScript::execVarCmd(const Tokens& tokens)
{
    if (tokens.size() != 4) {
        error("cmd format err.");
        return false;
    }
    const QString& name = tokens.at(1);
    const QString& op = tokens.at(2);
    qint64 n = 0;
    if (!cmdGetInt(tokens, 3, n))
        return false;
    if (!m_vars.contains(name))
        plain(QString("%1 is a new var.").arg(name));
    if (op == "=") {
        m_vars[name] = n;
    } else if (op == "+=") {
        m_vars[name] = var(name) + n;
    } else {
        error(QString("unknown operator: %1.").arg(op));
        return false;
    }
    return true;
}

void TestScript::sleep(qint64 ms)
{
    while (ms > 0 && m_running) {
        const qint64 step = qMin(ms, SleepStepMs);
        sleepMs(int(step));
        m_host.pump();
        ms -= step;
    }
}

bool TestScript::execSysCmd(const Tokens& tokens)
{
    const QString& command = tokens.at(1);
    qint64 n = 0;
    if (command == "sleep") {
        if (!cmdGetInt(tokens, 2, n))
            return false;
        if (n < 0)
            error(QString("** sleep value = %1").arg(n));
        else
            sleep(n);
        return true;
    }
    if (command == "goto") {
        if (!cmdGetInt(tokens, 2, n))
            return false;
        m_nextLine = n;
        m_jump = true;
        return true;
    }
    if (command == "exit") {
        m_nextLine = EndOfRun;
        m_jump = true;
        return true;
    }
    if (command == "print") {
        if (tokens.size() < 3) {
            error("no var name.");
            return false;
        }
        const QString& argument = tokens.at(2);
        if (argument.startsWith('"')) {
            plain(argument);
        } else if (argument == "##runInfo") {
            plain(QString("#loop = %1, #err = %2").arg(var(LoopCount)).arg(var(ErrorCount)));
        } else if (argument == "##sendInfo") {
            plain(QString("**共发送出错%1次,成功发送%2次,共耗时%3s,平均速度%4byte/s")
                      .arg(var(SendErrors))
                      .arg(var(SendCount))
                      .arg(var(SendTime) / 1000)
                      .arg(speedOf(var(SendSize), var(SendTime))));
        } else if (hasVar(argument)) {
            plain(QString("%1 = %2").arg(argument).arg(var(argument)));
        } else {
            error(QString("not found var:%1").arg(argument));
            return false;
        }
        return true;
    }
    error(QString("Unknown Sys cmd:%1").arg(command));
    return false;
}

bool TestScript::execLedCmd(const Tokens& tokens)
{
    if (tokens.size() < 3) {
        error("cmd format err.");
        return false;
    }
    const QString& command = tokens.at(1);
    if (command == "send")
        return sendPrograms(tokens.at(2));
    if (command == "setup") {
        if (!m_screen->cmdReadPanelCfg(PanelGroup)) {
            error(QString("read cfg failed:%1").arg(m_screen->getErrorText()));
            return false;
        }
        if (!parseSetup(tokens.at(2)))
            return false;
        if (!m_screen->cmdUpdateParam(PanelGroup)) {
            error(QString("update cfg failed:%1").arg(m_screen->getErrorText()));
            return false;
        }
        return true;
    }
    error(QString("Unknown Led cmd:%1").arg(command));
    return false;
}

bool TestScript::sendPrograms(const QString& choice)
{
    const bool all = choice == "all";
    qint64 number = -1;
    if (!all && !cmdGetInt({choice}, 0, number)) {
        error(QString("%1 is not valid.").arg(choice));
        return false;
    }
    for (int i = 0; i < m_screen->childCount(); ++i)
        m_screen->child(i)->setSelected(all || i == number);

    QElapsedTimer timer;
    timer.start();
    if (!m_screen->sendProgram(SendParam(m_receiver, getTempDir(), DataFileName))) {
        addVar(SendErrors, 1);
        return false;
    }
    const qint64 elapsed = timer.elapsed();
    const qint64 size = QFileInfo(getTempDir() + DataFileName).size();
    addVar(SendSize, size);
    addVar(SendCount, 1);
    addVar(SendTime, elapsed);
    plain(QString("本次发送耗时%1ms,速度%2byte/s.").arg(elapsed).arg(speedOf(size, elapsed)));
    return true;
}

bool TestScript::parseSetup(const QString& text)
{
    if (text.isEmpty()) {
        error("cmd format err.");
        return false;
    }
    for (const QString& item : text.split(',')) {
        const QStringList parts = item.split('=');
        if (parts.size() != 2) {
            error(QString("%1 is not valid.").arg(item));
            return false;
        }
        const QString key = parts.first().trimmed();
        qint64 value = 0;
        if (!cmdGetInt(parts, 1, value))
            return false;
        if (key == "h") {
            if (value < MinSetupHeight || value > MaxSetupHeight) {
                error(QString("screen height %1 is not valid.").arg(value));
                return false;
            }
            m_screen->setHeight(int(value));
        } else if (key == "w") {
            if (value < MinSetupWidth || value > MaxSetupWidth) {
                error(QString("screen width %1 is not valid.").arg(value));
                return false;
            }
            m_screen->setWidth(int(value));
        }
    }
    return true;
}

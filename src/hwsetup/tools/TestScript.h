#pragma once

#include <QMap>
#include <QStringList>

#include <functional>

class LedScreen;
class ProgressReceiver;

/// Runs the scripts of the send test against one screen: counters, jumps, pauses, new screen sizes on the
/// card and sends of its programs, line by line, with a log line for every step. It draws nothing: the
/// host that runs it shows the log and answers its questions.
///
/// A line is "Var name op n", "Sys sleep|goto|exit|print ...", or "Led send all|n" and
/// "Led setup w=..,h=.."; empty lines and lines that begin with "/" do nothing but keep their index.
class TestScript
{
public:
    enum class LogKind { Error, Ok, Plain };

    struct Host
    {
        std::function<void(LogKind kind, const QString& message)> log;
        /// After a failed line, when "#retry" is 2: whether to run it again.
        std::function<bool(const QString& line)> askRetry;
        /// Lets the user interface handle what is pending, the stop button among it.
        std::function<void()> pump;
    };

    /// The sends report to \a receiver; \a screen may be null, which makes every run fail at once.
    TestScript(LedScreen* screen, ProgressReceiver* receiver, Host host);

    /// Runs \a lines from the first until the script ends, fails under its retry rule, or is stopped.
    void run(const QStringList& lines);

    /// A run that is going on goes on only while this is set; a send in progress learns it at its next
    /// report.
    bool isRunning() const { return m_running; }
    void setRunning(bool running) { m_running = running; }

    /// The variables outlive a run; one that does not exist reads as 0.
    qint64 var(const QString& name) const { return m_vars.value(name); }
    bool hasVar(const QString& name) const { return m_vars.contains(name); }

private:
    using Tokens = QStringList;

    bool execLine(const QString& line);
    bool execVarCmd(const Tokens& tokens);
    bool execSysCmd(const Tokens& tokens);
    bool execLedCmd(const Tokens& tokens);
    bool sendPrograms(const QString& choice);
    bool parseSetup(const QString& text);
    bool cmdGetInt(const Tokens& tokens, int index, qint64& value);
    qint64 addVar(const QString& name, qint64 delta);
    void sleep(qint64 ms);
    void error(const QString& message) { m_host.log(LogKind::Error, message); }
    void plain(const QString& message) { m_host.log(LogKind::Plain, message); }

    LedScreen* m_screen;
    ProgressReceiver* m_receiver;
    Host m_host;
    bool m_running = false;
    QMap<QString, qint64> m_vars;
    qint64 m_nextLine = 0;
    bool m_jump = false;
};

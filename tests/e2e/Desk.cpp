#include "e2e/Desk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace {

constexpr int PollMs = 100;
constexpr int ToolTimeoutMs = 20000;
constexpr int EndTimeoutMs = 20000;

void end(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(EndTimeoutMs)) {
        process.kill();
        process.waitForFinished(EndTimeoutMs);
    }
}

} // namespace

Desk::Desk()
    : m_environment(QProcessEnvironment::systemEnvironment())
    , m_server(std::make_unique<QProcess>())
{
    // The server names a free display itself and tells which on its output.
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1440x900x24", "-dpi", "96", "-nolisten",
                             "tcp", "-noreset"});
    const bool named = awaitCondition(
        [this] { return m_server->canReadLine() || m_server->state() == QProcess::NotRunning; }, PatienceMs);
    const QByteArray number = m_server->readLine().trimmed();
    if (!named || number.isEmpty()) {
        m_error = "the virtual display did not start: " + m_server->errorString();
        return;
    }
    m_display = ':' + QString::fromLatin1(number);
    m_environment.insert("DISPLAY", m_display);
    m_environment.insert("QT_QPA_PLATFORM", "xcb");

    start("openbox");
    const bool managed = awaitCondition([this] { return run("wmctrl", {"-m"}).has_value(); });
    if (!managed)
        m_error = "the window manager did not start on " + m_display;
}

Desk::~Desk()
{
    for (auto program = m_programs.rbegin(); program != m_programs.rend(); ++program)
        end(**program);
    end(*m_server);
}

QProcess& Desk::start(const QString& program, const QStringList& arguments)
{
    auto& process = *m_programs.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process;
}

QString Desk::awaitWindow(const QString& title, int timeoutMs) const
{
    QString found;
    awaitCondition(
        [&] {
            const QStringList ids = windows(title);
            found = ids.value(0);
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

bool Desk::awaitNoWindow(const QString& title, int timeoutMs) const
{
    return awaitCondition([&] { return windows(title).isEmpty(); }, timeoutMs);
}

void Desk::click(const QString& window, QPoint position) const
{
    activate(window);
    run("xdotool", {"mousemove", "--sync", "--window", window, QString::number(position.x()),
                    QString::number(position.y()), "click", "1"});
}

void Desk::key(const QString& window, const QString& keys) const
{
    activate(window);
    run("xdotool", {"key", "--clearmodifiers", keys});
}

void Desk::type(const QString& window, const QString& text) const
{
    activate(window);
    run("xdotool", {"type", "--delay", "30", text});
}

void Desk::close(const QString& window) const
{
    run("wmctrl", {"-i", "-c", window});
}

void Desk::photograph(const QString& path) const
{
    run("ffmpeg", {"-loglevel", "error", "-y", "-f", "x11grab", "-i", m_display, "-frames:v", "1", path});
}

bool Desk::awaitCondition(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, PollMs);
        QThread::msleep(PollMs);
    }
    return true;
}

std::optional<QString> Desk::run(const QString& tool, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(tool, arguments);
    if (!process.waitForFinished(ToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void Desk::activate(const QString& window) const
{
    run("xdotool", {"windowactivate", "--sync", window});
}

QStringList Desk::windows(const QString& title) const
{
    // The titles as the window manager shows them, which is the class name for a window without a title.
    static const QRegularExpression listed(R"(^(0x[0-9a-f]+)\s+\S+\s+\S+ (.*)$)");
    const QRegularExpression wanted(title);
    QStringList found;
    for (const QString& line : run("wmctrl", {"-l"}).value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch window = listed.match(line);
        if (window.hasMatch() && wanted.match(window.captured(2)).hasMatch())
            found += window.captured(1);
    }
    return found;
}

#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// A display of its own with a window manager, on which a test works the real programs from outside, as a
/// user would: it finds their windows by title and clicks and types with xdotool. Parallel tests on a shared
/// display would take each other's focus, hence one display for each desk.
///
///     Desk desk;
///     desk.start(programPath);
///     const QString window = desk.awaitWindow("^demo\\.vexaprj - ");
///     desk.click(window, {150, 130});
///     desk.type(window, "Sale today");
class Desk
{
public:
    /// Long enough for the programs under the sanitizers on a busy machine.
    static constexpr int PatienceMs = 90000;

    Desk();
    ~Desk();

    /// Empty once the display and its window manager are up, else what went wrong.
    QString errorText() const { return m_error; }

    /// Starts \a program with \a arguments on this display; the desk ends it at the latest with itself.
    QProcess& start(const QString& program, const QStringList& arguments = {});

    /// The first shown window whose title matches the regular expression \a title, once there is one; empty
    /// when none came in time.
    QString awaitWindow(const QString& title, int timeoutMs = PatienceMs) const;
    /// Whether all windows whose titles match \a title were gone within the time limit.
    bool awaitNoWindow(const QString& title, int timeoutMs = PatienceMs) const;

    /// Brings \a window to the front, gives it the keyboard and clicks at \a position inside it.
    void click(const QString& window, QPoint position) const;
    /// Presses keys such as "ctrl+s" or "Return" in \a window.
    void key(const QString& window, const QString& keys) const;
    /// Types \a text into whatever has the keyboard in \a window.
    void type(const QString& window, const QString& text) const;
    /// Asks \a window to close, as its title bar's close button does.
    void close(const QString& window) const;
    /// Saves a picture of the whole display to \a path, to see what went wrong.
    void photograph(const QString& path) const;

    /// Polls \a condition until it holds or \a timeoutMs have passed, letting events in meanwhile.
    static bool awaitCondition(const std::function<bool()>& condition, int timeoutMs = PatienceMs);

private:
    /// The output of \a tool, if it ran and succeeded.
    std::optional<QString> run(const QString& tool, const QStringList& arguments) const;
    void activate(const QString& window) const;
    QStringList windows(const QString& title) const;

    QString m_error;
    QString m_display;
    QProcessEnvironment m_environment;
    std::unique_ptr<QProcess> m_server;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

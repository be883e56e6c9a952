#include "platform/UrlOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace {

QStringList& replacedOpener()
{
    static QStringList command;
    return command;
}

/// One run of the opener. Some openers run the program that they start in the foreground, so a run can
/// outlast the program: then only the opener ends with it, and the page stays open.
class OpenerRun : public QProcess
{
public:
    using QProcess::QProcess;

    ~OpenerRun() override
    {
        if (state() == NotRunning)
            return;
        // Ending it is no failure to report.
        disconnect();
        kill();
        waitForFinished();
    }
};

} // namespace

void openUrl(const QUrl& url, std::function<void(const QString& reason)> notOpened)
{
    QStringList command = replacedOpener();
    if (command.isEmpty())
        command = QStringList{QStringLiteral("xdg-open")};
    const QString program = command.takeFirst();
    command += url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);

    // Owned by the application, as it may outlive whatever asked for it.
    auto* run = new OpenerRun(QCoreApplication::instance());
    // What the opener starts inherits these, and must not lose them when this program ends.
    run->setStandardInputFile(QProcess::nullDevice());
    run->setStandardOutputFile(QProcess::nullDevice());
    run->setStandardErrorFile(QProcess::nullDevice());

    QObject::connect(
        run, &QProcess::errorOccurred, run, [run, program, notOpened](QProcess::ProcessError error) {
            // The others end in finished().
            if (error != QProcess::FailedToStart)
                return;
            run->deleteLater();
            notOpened(QStringLiteral("%1 cannot be started: %2").arg(program, run->errorString()));
        });
    QObject::connect(run, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), run,
                     [run, program, notOpened](int code, QProcess::ExitStatus status) {
                         run->deleteLater();
                         if (status == QProcess::CrashExit)
                             notOpened(QStringLiteral("%1 crashed").arg(program));
                         else if (code != 0)
                             notOpened(QStringLiteral("%1 ended with %2").arg(program).arg(code));
                     });
    run->start(program, command);
}

void setUrlOpener(const QStringList& command)
{
    replacedOpener() = command;
}

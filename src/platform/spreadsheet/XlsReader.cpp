#include "platform/spreadsheet/XlsReader.h"

#include "platform/spreadsheet/XlsAnswer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr char ReaderName[] = "lumetra-xls";

} // namespace

SheetResult readXls(const QString& path)
{
    const QString program = xlsReaderProgram();
    if (program.isEmpty())
        return SheetResult::failure(QStringLiteral("%1 is not installed").arg(ReaderName));
    return readXlsWith(program, path);
}

SheetResult readXlsWith(const QString& program, const QString& path, const XlsReaderLimits& limits)
{
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments({path});
    reader.setStandardInputFile(QProcess::nullDevice());
    // Its only messages would be a sanitizer's report of a crash, which the exit tells as well.
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(QIODevice::ReadOnly);

    // Read as it comes, so that no more than the limit is ever held.
    const QDeadlineTimer deadline(limits.time);
    QByteArray answer;
    bool running = reader.waitForStarted(int(deadline.remainingTime()));
    while (running) {
        running = reader.waitForReadyRead(int(deadline.remainingTime()));
        answer += reader.readAllStandardOutput();
        if (answer.size() > limits.answerBytes) {
            reader.kill();
            reader.waitForFinished();
            return SheetResult::failure(
                QStringLiteral("its reader's answer passed %1 bytes").arg(limits.answerBytes));
        }
    }

    if (reader.error() == QProcess::FailedToStart)
        return SheetResult::failure(QStringLiteral("its reader did not start: %1").arg(reader.errorString()));
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
        return SheetResult::failure(
            QStringLiteral("its reader took longer than %1 ms").arg(limits.time.count()));
    }
    if (reader.exitStatus() == QProcess::CrashExit)
        return SheetResult::failure(QStringLiteral("its reader crashed"));
    if (reader.exitCode() != 0)
        return SheetResult::failure(
            QStringLiteral("its reader failed with exit code %1").arg(reader.exitCode()));
    return decodeXlsAnswer(answer);
}

QString xlsReaderProgram()
{
    // Without an application its folder would be the working one, from which nothing is to be run.
    if (!QCoreApplication::instance())
        return {};
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& folder : {QStringLiteral("."), QStringLiteral(LUMETRA_INSTALLED_HELPER_DIR)}) {
        const QFileInfo reader(programDir.filePath(folder + '/' + ReaderName));
        if (reader.isFile() && reader.isExecutable())
            return reader.canonicalFilePath();
    }
    return {};
}

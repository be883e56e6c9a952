#include "support/StandInOpener.h"

#include "platform/UrlOpener.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

StandInOpener::StandInOpener()
{
    endWith(0);
}

StandInOpener::~StandInOpener()
{
    waitForRuns();
    setUrlOpener({});
}

void StandInOpener::endWith(int exitCode)
{
    use(QString("exit %1").arg(exitCode));
}

void StandInOpener::crash()
{
    use("kill -KILL $$");
}

void StandInOpener::cannotStart()
{
    setUrlOpener({m_folder.filePath("no-such-opener")});
}

QStringList StandInOpener::given() const
{
    const QString text = QString::fromUtf8(readFile(m_record));
    return text.isEmpty() ? QStringList() : text.chopped(1).split('\n');
}

bool StandInOpener::waitForRuns()
{
    // They are the application's until they have ended; a box that follows one is open before it goes.
    return QTest::qWaitFor(
        [] {
            return QCoreApplication::instance()
                ->findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)
                .isEmpty();
        },
        5 * 60 * 1000);
}

void StandInOpener::use(const QString& script)
{
    // The address comes last, as $1; the record is $0.
    setUrlOpener({"sh", "-c", "printf '%s\\n' \"$1\" >> \"$0\"; " + script, m_record});
}

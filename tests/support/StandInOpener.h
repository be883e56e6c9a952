#pragma once

#include <QStringList>
#include <QTemporaryDir>

/// While one lives, the program's addresses go to a stand-in for the desktop's opener, which writes down
/// what it was given and ends as the test says: at first with success.
class StandInOpener
{
public:
    StandInOpener();
    ~StandInOpener();
    Q_DISABLE_COPY_MOVE(StandInOpener)

    /// How the runs to come end.
    void endWith(int exitCode);
    void crash();
    void cannotStart();

    /// The addresses that it was given, in order.
    QStringList given() const;

    /// Lets events in until every run of the opener has ended and what follows from that is done.
    static bool waitForRuns();

private:
    void use(const QString& script);

    QTemporaryDir m_folder;
    const QString m_record = m_folder.filePath("given");
};

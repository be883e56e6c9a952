#pragma once

#include "app/HttpTransfer.h"

#include <QByteArray>
#include <QObject>

/// Asks the web service for a newer version of the program and offers to open its download page. A check
/// that fails says so only in the log.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject* parent = nullptr);

    /// Tells whether a check began. An automatic one begins only when its period is over; only a manual one
    /// also reports that there is nothing newer.
    bool checkUpdate(bool manual);

    bool isRunning() const { return m_transfer.isRunning(); }

private:
    void at_finished(HttpTransfer::Outcome outcome, const QString& errorText);
    void handleUpdateInfo(const QByteArray& xml) const;

    HttpTransfer m_transfer;
    QByteArray m_received;
    bool m_manual = false;
};

/// Registers the updater of the main window.
void setUpdater(Updater* updater);

/// Checks with the registered updater; false when there is none.
bool runUpdateCheck(bool manual);

#pragma once

#include <QObject>
#include <QTimer>

/// Turns each burst of arriving or leaving drives, as from a disk with several volumes, into one signal a
/// second after its start.
class UDiskHelper : public QObject
{
    Q_OBJECT

public:
    explicit UDiskHelper(QObject* parent = nullptr);

signals:
    void sigUDiskPlugin();
    void sigUDiskEject();

private:
    void at_timeout();

    QTimer m_timer;
    bool m_arrived = false;
    bool m_removed = false;
};

/// \a drive is the path of a Drive. True when it is safe to pull out, or when the path is empty.
bool ejectDrive(const QString& drive);

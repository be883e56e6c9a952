#pragma once

#include <QDateTime>

/// The time as cards count it: they know no time zones, only the seconds since 1970 of the clock on the wall.
inline qint64 wallClockSeconds()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toSecsSinceEpoch() + now.offsetFromUtc();
}

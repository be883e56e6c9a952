#pragma once

// Time as the cards count it: what a clock on the wall shows, with neither zones nor summer time.

#include <QDateTime>

#include <optional>

/// The local date and time. It is marked as UTC, so that arithmetic on it never meets a change of clocks.
QDateTime wallClockNow();

/// Makes wallClockNow() answer \a moment's date and time, until it is called with none.
void freezeWallClock(const std::optional<QDateTime>& moment);

/// The seconds from the start of 1970 to \a moment's date and time, as far as 32 bits reach.
quint32 toWallClockSeconds(const QDateTime& moment);
QDateTime fromWallClockSeconds(quint32 seconds);

/// The part of a page that shows the time of another place.
class WithTimeLag
{
public:
    int getAddMinutes() const { return m_addMinutes; }
    void setAddMinutes(int minutes) { m_addMinutes = minutes; }

protected:
    ~WithTimeLag() = default;

    QDateTime shownTime() const { return wallClockNow().addSecs(qint64(m_addMinutes) * 60); }

private:
    int m_addMinutes = 0;
};

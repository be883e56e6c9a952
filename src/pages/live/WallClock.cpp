#include "pages/live/WallClock.h"

#include <limits>

namespace {

std::optional<QDateTime> frozenAt;

QDateTime withoutZone(const QDateTime& moment)
{
    return {moment.date(), moment.time(), Qt::UTC};
}

} // namespace

QDateTime wallClockNow()
{
    return withoutZone(frozenAt ? *frozenAt : QDateTime::currentDateTime());
}

void freezeWallClock(const std::optional<QDateTime>& moment)
{
    frozenAt = moment;
}

quint32 toWallClockSeconds(const QDateTime& moment)
{
    return quint32(
        qBound<qint64>(0, withoutZone(moment).toSecsSinceEpoch(), std::numeric_limits<quint32>::max()));
}

QDateTime fromWallClockSeconds(quint32 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

#include "model/ScheduleParam.h"

#include "model/ByteList.h"
#include "model/Xml.h"

namespace {

constexpr quint8 WeekFilterOff = 0x80;
constexpr quint8 EveryDay = 0xFF;
constexpr quint16 MinCardPlayTime = 3;

/// In the project file this bit of a range's start says that the range is off.
constexpr quint32 RangeOff = 0x80000000;

QDate epoch()
{
    return {1970, 1, 1};
}

quint32 toDays(QDate date)
{
    return static_cast<quint32>(qBound<qint64>(0, epoch().daysTo(date), ~RangeOff));
}

quint32 toSeconds(QTime time)
{
    return time.msecsSinceStartOfDay() / 1000;
}

QTime toTime(quint32 seconds)
{
    constexpr quint32 SecondsPerDay = 24 * 3600;
    return QTime(0, 0).addSecs(static_cast<int>(seconds % SecondsPerDay));
}

/// Sunday is bit 0.
quint8 weekdayBit(Qt::DayOfWeek day)
{
    return 1 << day % 7;
}

quint8 withBit(quint8 bits, quint8 bit, bool set)
{
    return set ? bits | bit : bits & ~bit;
}

} // namespace

ScheduleParam::Range ScheduleParam::comingMonth()
{
    const QDate today = QDate::currentDate();
    return {false, toDays(today), toDays(today.addMonths(1))};
}

QDate ScheduleParam::getStartDate() const
{
    return epoch().addDays(m_dates.start);
}

void ScheduleParam::setStartDate(QDate date)
{
    m_dates.start = toDays(date);
}

QDate ScheduleParam::getEndDate() const
{
    return epoch().addDays(m_dates.end);
}

void ScheduleParam::setEndDate(QDate date)
{
    m_dates.end = toDays(date);
}

QTime ScheduleParam::getStartTime() const
{
    return toTime(m_times.start);
}

void ScheduleParam::setStartTime(QTime time)
{
    m_times.start = toSeconds(time);
}

QTime ScheduleParam::getEndTime() const
{
    return toTime(m_times.end);
}

void ScheduleParam::setEndTime(QTime time)
{
    m_times.end = toSeconds(time);
}

bool ScheduleParam::isWeekFilterEnabled() const
{
    return !(m_week & WeekFilterOff);
}

void ScheduleParam::setWeekFilterEnabled(bool enabled)
{
    m_week = withBit(m_week, WeekFilterOff, !enabled);
}

bool ScheduleParam::isWeekdayEnabled(Qt::DayOfWeek day) const
{
    return m_week & weekdayBit(day);
}

void ScheduleParam::setWeekdayEnabled(Qt::DayOfWeek day, bool enabled)
{
    m_week = withBit(m_week, weekdayBit(day), enabled);
}

void ScheduleParam::writeCardRecord(ByteList& list) const
{
    list.appendU16(qMax(m_playTime, MinCardPlayTime));
    list.appendU8(static_cast<quint8>(m_playType));
    list.appendU8(isWeekFilterEnabled() ? m_week : EveryDay);
    for (const Range& range : {m_dates, m_times}) {
        list.appendU32(range.enabled ? range.start : 0);
        list.appendU32(range.enabled ? range.end : 0xFFFFFFFF);
    }
}

void ScheduleParam::saveSchedule(QDomElement& element) const
{
    const auto appendRange = [&](const QString& startTag, const QString& endTag, const Range& range) {
        xmlAppendTextElement(element, startTag,
                             QString::number(range.start | (range.enabled ? 0 : RangeOff), 16));
        xmlAppendTextElement(element, endTag, QString::number(range.end, 16));
    };

    xmlAppendIntElement(element, "playtype", static_cast<int>(m_playType));
    xmlAppendIntElement(element, "playtime", m_playTime);
    appendRange("startdate", "enddate", m_dates);
    appendRange("starttime", "endtime", m_times);
    xmlAppendIntElement(element, "week", m_week);
}

bool ScheduleParam::loadScheduleProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    const QString text = property.text();
    bool isHex = false;
    const quint32 word = text.toUInt(&isHex, 16);

    if (tag == "playtype") {
        m_playType = static_cast<PlayType>(static_cast<quint8>(text.toInt()));
    } else if (tag == "playtime") {
        m_playTime = static_cast<quint16>(text.toInt());
    } else if (tag == "week") {
        m_week = static_cast<quint8>(text.toInt());
    } else if (tag == "startdate" || tag == "starttime") {
        Range& range = tag == "startdate" ? m_dates : m_times;
        if (isHex)
            range = {!(word & RangeOff), word & ~RangeOff, range.end};
    } else if (tag == "enddate" || tag == "endtime") {
        if (isHex)
            (tag == "enddate" ? m_dates : m_times).end = word & ~RangeOff;
    } else {
        return false;
    }
    return true;
}

#pragma once

#include <QDate>
#include <QTime>

class ByteList;
class QDomElement;

enum class PlayType : quint8 {
    Normal,
    Timing, ///< plays for the play time
    Remote, ///< chosen by remote control or over the bus
};

/// When and for how long the card plays a program. A range or filter that is off keeps its values.
class ScheduleParam
{
public:
    PlayType getPlayType() const { return m_playType; }
    void setPlayType(PlayType type) { m_playType = type; }
    /// In seconds.
    quint16 getPlayTime() const { return m_playTime; }
    void setPlayTime(quint16 seconds) { m_playTime = seconds; }

    bool isDateRangeEnabled() const { return m_dates.enabled; }
    void setDateRangeEnabled(bool enabled) { m_dates.enabled = enabled; }
    QDate getStartDate() const;
    void setStartDate(QDate date);
    QDate getEndDate() const;
    void setEndDate(QDate date);

    bool isTimeRangeEnabled() const { return m_times.enabled; }
    void setTimeRangeEnabled(bool enabled) { m_times.enabled = enabled; }
    QTime getStartTime() const;
    void setStartTime(QTime time);
    QTime getEndTime() const;
    void setEndTime(QTime time);

    bool isWeekFilterEnabled() const;
    void setWeekFilterEnabled(bool enabled);
    bool isWeekdayEnabled(Qt::DayOfWeek day) const;
    void setWeekdayEnabled(Qt::DayOfWeek day, bool enabled);

    /// Appends the bytes that open a program's header in the card data, where "off" is the full range.
    void writeCardRecord(ByteList& list) const;

    void saveSchedule(QDomElement& element) const;
    /// Returns whether \a property belongs to the schedule.
    bool loadScheduleProperty(const QDomElement& property);

private:
    struct Range
    {
        bool enabled;
        quint32 start;
        quint32 end;
    };

    static Range comingMonth();

    quint16 m_playTime = 60;
    PlayType m_playType = PlayType::Normal;
    quint8 m_week = 0xFF;
    Range m_dates = comingMonth();             ///< days since 1970
    Range m_times{false, 8 * 3600, 18 * 3600}; ///< seconds after midnight
};

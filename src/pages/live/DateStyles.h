#pragma once

// The ways in which a date page spells dates, days and times. An index that is out of range gives the first.

#include <QDateTime>
#include <QStringList>

#include <array>

inline constexpr int DateStyleCount = 12;
inline constexpr int WeekStyleCount = 13;
inline constexpr int TimeStyleCount = 10;

/// A date or a time as a card puts it together from glyphs: fields, each followed by a separator.
struct TimePattern
{
    /// The numbers are sent to the card.
    enum Field { None, Year, ShortYear, Month, MonthName, Day, Hour, Hour12, Minute, Second, HalfDay };

    struct Item
    {
        Field field = None;
        const char* separator = "";
    };

    std::array<Item, 4> items;
    std::array<const char*, 2> halfDays{"AM", "PM"};

    /// The texts of the glyphs that spell \a moment.
    QStringList pieces(const QDateTime& moment) const;
    /// The fields as four bits each, the first lowest.
    int fieldCodes() const;
    QStringList separators() const;
};

const TimePattern& datePattern(int index);
const TimePattern& timePattern(int index);

/// From Monday to Sunday.
QStringList weekdayNames(int index);
QStringList monthNames();

#include "pages/live/DateStyles.h"

namespace {

using P = TimePattern;

// No two styles of a list ever read alike, not even on the 11th of November, so a sample tells them apart.
// clang-format off
constexpr TimePattern DatePatterns[DateStyleCount] = {
    {{{{P::Year, "-"}, {P::Month, "-"}, {P::Day}}}},
    {{{{P::Year, "/"}, {P::Month, "/"}, {P::Day}}}},
    {{{{P::Year, "年"}, {P::Month, "月"}, {P::Day, "日"}}}},
    {{{{P::ShortYear, "年"}, {P::Month, "月"}, {P::Day, "日"}}}},
    {{{{P::Month, "月"}, {P::Day, "日"}}}},
    {{{{P::Day, "/"}, {P::Month, "/"}, {P::Year}}}},
    {{{{P::Day, "."}, {P::Month, "."}, {P::Year}}}},
    {{{{P::Month, "-"}, {P::Day, "-"}, {P::Year}}}},
    {{{{P::Month, "/"}, {P::Day, "/"}, {P::ShortYear}}}},
    {{{{P::Month, "/"}, {P::Day}}}},
    {{{{P::Day, " "}, {P::MonthName, " "}, {P::Year}}}},
    {{{{P::MonthName, " "}, {P::Day, ", "}, {P::Year}}}},
};

constexpr TimePattern TimePatterns[TimeStyleCount] = {
    {{{{P::Hour, ":"}, {P::Minute, ":"}, {P::Second}}}},
    {{{{P::Hour, ":"}, {P::Minute}}}},
    {{{{P::Hour, "时"}, {P::Minute, "分"}, {P::Second, "秒"}}}},
    {{{{P::Hour, "时"}, {P::Minute, "分"}}}},
    {{{{P::Hour, "時"}, {P::Minute, "分"}, {P::Second, "秒"}}}},
    {{{{P::Hour, "時"}, {P::Minute, "分"}}}},
    {{{{P::Hour12, ":"}, {P::Minute, ":"}, {P::Second, " "}, {P::HalfDay}}}},
    {{{{P::Hour12, ":"}, {P::Minute, " "}, {P::HalfDay}}}},
    {{{{P::HalfDay}, {P::Hour12, ":"}, {P::Minute}}}, {"上午", "下午"}},
    {{{{P::Hour, "."}, {P::Minute}}}},
};
// clang-format on

constexpr const char* WeekdayNames[WeekStyleCount] = {
    "星期一 星期二 星期三 星期四 星期五 星期六 星期日",
    "Monday Tuesday Wednesday Thursday Friday Saturday Sunday",
    "Mon Tue Wed Thu Fri Sat Sun",
    "周一 周二 周三 周四 周五 周六 周日",
    "月曜日 火曜日 水曜日 木曜日 金曜日 土曜日 日曜日",
    "Senin Selasa Rabu Kamis Jumat Sabtu Minggu",
    "Pazartesi Salı Çarşamba Perşembe Cuma Cumartesi Pazar",
    "Lunes Martes Miércoles Jueves Viernes Sábado Domingo",
    "Lundi Mardi Mercredi Jeudi Vendredi Samedi Dimanche",
    "Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag",
    "Lunedì Martedì Mercoledì Giovedì Venerdì Sabato Domenica",
    "Maandag Dinsdag Woensdag Donderdag Vrijdag Zaterdag Zondag",
    "Понедельник Вторник Среда Четверг Пятница Суббота Воскресенье",
};

template <typename Style, int Count>
const Style& styleAt(const Style (&styles)[Count], int index)
{
    return styles[index >= 0 && index < Count ? index : 0];
}

QString twoDigits(int number)
{
    return QString::asprintf("%02d", number % 100);
}

QStringList fieldPieces(const TimePattern& pattern, TimePattern::Field field, QDate date, QTime time)
{
    switch (field) {
    case P::None:
        break;
    case P::Year:
        return {twoDigits(date.year() / 100), twoDigits(date.year())};
    case P::ShortYear:
        return {twoDigits(date.year())};
    case P::Month:
        return {twoDigits(date.month())};
    case P::MonthName:
        return {monthNames().value(date.month() - 1)};
    case P::Day:
        return {twoDigits(date.day())};
    case P::Hour:
        return {twoDigits(time.hour())};
    case P::Hour12:
        return {twoDigits((time.hour() + 11) % 12 + 1)};
    case P::Minute:
        return {twoDigits(time.minute())};
    case P::Second:
        return {twoDigits(time.second())};
    case P::HalfDay:
        return {pattern.halfDays[time.hour() >= 12]};
    }
    return {};
}

} // namespace

QStringList TimePattern::pieces(const QDateTime& moment) const
{
    QStringList texts;
    for (const Item& item : items)
        texts << fieldPieces(*this, item.field, moment.date(), moment.time()) << item.separator;
    return texts;
}

int TimePattern::fieldCodes() const
{
    int codes = 0;
    for (size_t i = 0; i < items.size(); ++i)
        codes |= items[i].field << 4 * i;
    return codes;
}

QStringList TimePattern::separators() const
{
    QStringList texts;
    for (const Item& item : items)
        texts << item.separator;
    return texts;
}

const TimePattern& datePattern(int index)
{
    return styleAt(DatePatterns, index);
}

const TimePattern& timePattern(int index)
{
    return styleAt(TimePatterns, index);
}

QStringList weekdayNames(int index)
{
    return QString(styleAt(WeekdayNames, index)).split(' ');
}

QStringList monthNames()
{
    return QStringLiteral("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec").split(' ');
}

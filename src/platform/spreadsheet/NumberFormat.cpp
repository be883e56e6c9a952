#include "platform/spreadsheet/NumberFormat.h"

#include <QHash>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LastDay = 2'958'465; // The end of the year 9999.
constexpr int SecondsADay = 86'400;
/// Spreadsheets show no finer parts of a second than thousandths; further zeros are zeros.
constexpr int MostSecondDecimals = 3;

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const DayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

enum class Kind {
    Literal,
    General,
    Digit,
    Point,
    Comma,
    Percent,
    Exponent,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    AmPm,
    ElapsedHours,
    ElapsedMinutes,
    ElapsedSeconds,
};

struct Token
{
    Kind kind;
    QString text; ///< What a literal shows, the placeholder or sign of a digit or an exponent.
    int width = 1;
};

bool isDatePart(Kind kind)
{
    return kind >= Kind::Year;
}

QString general(double value)
{
    return QString::number(value, 'g', 15);
}

/// Splits a code into its sections, at the semicolons that are no text of their own.
QStringList sectionsOf(const QString& code)
{
    QStringList sections{QString()};
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == ';') {
            sections << QString();
            continue;
        }
        sections.last() += c;
        const int end = c == '"' ? code.indexOf('"', i + 1) : c == '[' ? code.indexOf(']', i + 1) : -1;
        if (c == '\\' || c == '_' || c == '*') {
            sections.last() += code.mid(++i, 1);
        } else if (end > i) {
            sections.last() += code.mid(i + 1, end - i);
            i = end;
        }
    }
    return sections;
}

int runAt(const QString& text, int at)
{
    int end = at;
    while (end < text.size() && text[end].toLower() == text[at].toLower())
        ++end;
    return end - at;
}

std::vector<Token> tokensOf(const QString& section)
{
    static const QHash<QChar, Kind> dateLetters{
        {'y', Kind::Year}, {'m', Kind::Month}, {'d', Kind::Day}, {'h', Kind::Hour}, {'s', Kind::Second}};
    static const QHash<QChar, Kind> elapsed{
        {'h', Kind::ElapsedHours}, {'m', Kind::ElapsedMinutes}, {'s', Kind::ElapsedSeconds}};

    std::vector<Token> tokens;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        const QChar lower = c.toLower();
        if (c == '"') {
            const int end = section.indexOf('"', i + 1);
            const int stop = end < 0 ? section.size() : end;
            tokens.push_back({Kind::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == '\\') {
            tokens.push_back({Kind::Literal, section.mid(++i, 1)});
        } else if (c == '_') {
            tokens.push_back({Kind::Literal, QStringLiteral(" ")});
            ++i;
        } else if (c == '*') {
            ++i;
        } else if (c == '[') {
            const int end = section.indexOf(']', i + 1);
            const int stop = end < 0 ? section.size() : end;
            const QString inside = section.mid(i + 1, stop - i - 1);
            if (!inside.isEmpty() && runAt(inside, 0) == inside.size()
                && elapsed.contains(inside[0].toLower()))
                tokens.push_back({elapsed[inside[0].toLower()], {}, inside.size()});
            else if (inside.startsWith('$'))
                tokens.push_back({Kind::Literal, inside.mid(1).section('-', 0, 0)});
            i = stop;
        } else if (section.midRef(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({Kind::General, {}});
            i += 6;
        } else if (c == '@') {
            tokens.push_back({Kind::General, {}});
        } else if (c == '0' || c == '#' || c == '?') {
            tokens.push_back({Kind::Digit, c});
        } else if (c == '.') {
            tokens.push_back({Kind::Point, {}});
        } else if (c == ',') {
            tokens.push_back({Kind::Comma, {}});
        } else if (c == '%') {
            tokens.push_back({Kind::Percent, {}});
        } else if (lower == 'e' && i + 1 < section.size()
                   && (section[i + 1] == '+' || section[i + 1] == '-')) {
            tokens.push_back({Kind::Exponent, section[++i]});
        } else if (section.midRef(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({Kind::AmPm, QStringLiteral("AM/PM")});
            i += 4;
        } else if (section.midRef(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({Kind::AmPm, section.mid(i, 3)});
            i += 2;
        } else if (dateLetters.contains(lower)) {
            const int width = runAt(section, i);
            tokens.push_back({dateLetters[lower], {}, width});
            i += width - 1;
        } else {
            tokens.push_back({Kind::Literal, c});
        }
    }

    // An m stands for minutes after hours or before seconds.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Month)
            continue;
        const auto before = std::find_if(tokens.rbegin() + long(tokens.size() - i), tokens.rend(),
                                         [](const Token& t) { return isDatePart(t.kind); });
        const auto after = std::find_if(tokens.begin() + long(i) + 1, tokens.end(),
                                        [](const Token& t) { return isDatePart(t.kind); });
        if ((before != tokens.rend() && (before->kind == Kind::Hour || before->kind == Kind::ElapsedHours))
            || (after != tokens.end()
                && (after->kind == Kind::Second || after->kind == Kind::ElapsedSeconds)))
            tokens[i].kind = Kind::Minute;
    }
    return tokens;
}

QString padded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

QString formatDate(double value, std::vector<Token> tokens, QDate epoch)
{
    // Fractions of a second are the zeros after the point that follows the seconds.
    int fractionDigits = 0;
    std::size_t fractionAt = tokens.size();
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if ((tokens[i].kind == Kind::Second || tokens[i].kind == Kind::ElapsedSeconds)
            && tokens[i + 1].kind == Kind::Point) {
            fractionAt = i + 1;
            for (std::size_t j = i + 2; j < tokens.size() && tokens[j].kind == Kind::Digit
                                        && tokens[j].text == "0" && fractionDigits < MostSecondDecimals;
                 ++j) {
                tokens[j] = {Kind::Literal, {}};
                ++fractionDigits;
            }
            break;
        }
    }
    const qint64 unitsASecond = qint64(std::pow(10, fractionDigits));
    const qint64 units = std::llround(value * SecondsADay * double(unitsASecond));
    const qint64 seconds = units / unitsASecond;
    const QDate date = epoch.addDays(seconds / SecondsADay);
    const int secondOfDay = int(seconds % SecondsADay);
    const int hour = secondOfDay / 3600;
    const bool twelveHours =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::AmPm; });

    QString text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        switch (token.kind) {
        case Kind::Year:
            text += token.width <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            break;
        case Kind::Month:
            text += token.width <= 2 ? padded(date.month(), token.width)
                                     : QString::fromLatin1(MonthNames[date.month() - 1])
                                           .left(token.width == 3   ? 3
                                                 : token.width == 4 ? -1
                                                                    : 1);
            break;
        case Kind::Day:
            text += token.width <= 2
                        ? padded(date.day(), token.width)
                        : QString::fromLatin1(DayNames[date.dayOfWeek() - 1]).left(token.width == 3 ? 3 : -1);
            break;
        case Kind::Hour:
            text += padded(twelveHours ? (hour + 11) % 12 + 1 : hour, qMin(token.width, 2));
            break;
        case Kind::Minute:
            text += padded(secondOfDay / 60 % 60, qMin(token.width, 2));
            break;
        case Kind::Second:
            text += padded(secondOfDay % 60, qMin(token.width, 2));
            break;
        case Kind::ElapsedHours:
            text += padded(seconds / 3600, token.width);
            break;
        case Kind::ElapsedMinutes:
            text += padded(seconds / 60, token.width);
            break;
        case Kind::ElapsedSeconds:
            text += padded(seconds, token.width);
            break;
        case Kind::AmPm:
            text += token.text == "AM/PM" ? QString(hour < 12 ? "AM" : "PM")
                                          : token.text.mid(hour < 12 ? 0 : 2, 1);
            break;
        case Kind::Point:
            text += '.';
            if (i == fractionAt)
                text += padded(units % unitsASecond, fractionDigits);
            break;
        case Kind::Comma:
            text += ',';
            break;
        case Kind::Percent:
            text += '%';
            break;
        case Kind::General:
            text += general(value);
            break;
        default:
            text += token.text;
            break;
        }
    }
    return text;
}

/// \a value (not negative) with \a decimals places, rounded half up from the 15 digits that a sheet keeps:
/// 2.675 is 2.67499999999999982236431605997495353221893310546875 as a double, and shows as 2.68.
QString fixedDigits(double value, int decimals)
{
    if (!std::isfinite(value))
        return general(value);
    const QString scientific = QString::number(value, 'e', 14);
    QString digits = scientific.left(1) + scientific.mid(2, 14);
    const int exponent = scientific.mid(17).toInt();
    // The digits before the point are exponent + 1, which may be none or fewer.
    int kept = exponent + 1 + decimals;
    if (kept < 0) {
        digits.clear();
        kept = 0;
    } else if (kept < digits.size()) {
        const bool up = digits[kept] >= '5';
        digits.truncate(kept);
        for (int at = kept - 1; up && at >= -1; --at) {
            if (at < 0) {
                digits.prepend('1');
                ++kept;
                break;
            }
            if (digits[at] != '9') {
                digits[at] = QChar(digits[at].unicode() + 1);
                break;
            }
            digits[at] = '0';
        }
    }
    digits = digits.leftJustified(kept, '0');
    const int integerCount = kept - decimals;
    QString integer = integerCount > 0 ? digits.left(integerCount) : QString();
    QString fraction = integerCount >= 0 ? digits.mid(integerCount) : digits;
    fraction = fraction.rightJustified(decimals, '0');
    while (integer.size() > 1 && integer[0] == '0')
        integer.remove(0, 1);
    return (integer.isEmpty() ? QStringLiteral("0") : integer) + (decimals ? '.' + fraction : QString());
}

/// Fills the placeholders of one part of a number with its digits; those without a digit show a zero, a
/// space or nothing.
QString placeholderText(const QString& placeholder)
{
    return placeholder == "0" ? QStringLiteral("0") : placeholder == "?" ? QStringLiteral(" ") : QString();
}

QString formatDecimal(const double number, const std::vector<Token>& tokens)
{
    double value = number;
    const auto point =
        std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::Point; });
    const auto exponent =
        std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::Exponent; });
    const auto numberEnd = std::min(point, exponent);
    std::vector<int> integerSlots;
    std::vector<int> decimalSlots;
    int exponentDigits = 0;
    int lastDigit = -1;
    bool grouped = false;
    int scale = 0;
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& token = tokens[i];
        const auto at = tokens.begin() + i;
        if (token.kind == Kind::Percent) {
            value *= 100;
        } else if (token.kind == Kind::Digit) {
            if (at < numberEnd)
                integerSlots.push_back(i);
            else if (at < exponent)
                decimalSlots.push_back(i);
            else
                ++exponentDigits;
            lastDigit = i;
        } else if (token.kind == Kind::Comma && at < exponent) {
            // Between placeholders a comma groups the thousands; after the last one it divides by a thousand.
            const bool digitFollows = at < numberEnd && std::any_of(at + 1, numberEnd, [](const Token& t) {
                                          return t.kind == Kind::Digit;
                                      });
            if (digitFollows && !integerSlots.empty())
                grouped = true;
            else if (!digitFollows && lastDigit >= 0 && i == lastDigit + 1 + scale)
                ++scale;
        }
    }
    value /= std::pow(1000, scale);

    int power = 0;
    if (exponent != tokens.end() && value != 0) {
        const int step = qMax(int(integerSlots.size()), 1);
        power = int(std::floor(std::log10(value)));
        power = int(std::floor(double(power) / step)) * step;
        value /= std::pow(10, power);
    }
    // Percents and exponents can take a number past the largest.
    if (!std::isfinite(value))
        return general(number);
    const QString digits = fixedDigits(value, int(decimalSlots.size()));
    QString integerDigits = digits.section('.', 0, 0);
    const QString decimalDigits = digits.section('.', 1);
    if (integerDigits == "0")
        integerDigits.clear();

    // The integer digits fill their placeholders from the right, and the first takes any that are left.
    QHash<int, QString> shown;
    if (grouped) {
        int least = 0;
        for (const int slot : integerSlots)
            least = least || tokens[slot].text != "#" ? least + 1 : 0;
        QString whole = integerDigits.rightJustified(least, '0');
        for (int at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, ',');
        shown[integerSlots.front()] = whole;
    } else if (integerSlots.empty()) {
        shown[int(numberEnd - tokens.begin())] = integerDigits;
    } else {
        const int slotCount = int(integerSlots.size());
        for (int k = 0; k < slotCount; ++k) {
            const int digit = integerDigits.size() - slotCount + k;
            shown[integerSlots[k]] =
                digit >= 0 ? QString(integerDigits[digit]) : placeholderText(tokens[integerSlots[k]].text);
        }
        if (integerDigits.size() > slotCount)
            shown[integerSlots.front()].prepend(integerDigits.left(integerDigits.size() - slotCount));
    }
    int lastShown = decimalDigits.size() - 1;
    while (lastShown >= 0 && decimalDigits[lastShown] == '0')
        --lastShown;
    for (int k = 0; k < int(decimalSlots.size()); ++k)
        shown[decimalSlots[k]] = k <= lastShown || tokens[decimalSlots[k]].text == "0"
                                     ? QString(decimalDigits[k])
                                     : placeholderText(tokens[decimalSlots[k]].text);

    QString text;
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& token = tokens[i];
        if (shown.contains(i) && token.kind != Kind::Digit)
            text += shown[i];
        switch (token.kind) {
        case Kind::Digit:
            text += shown.value(i);
            break;
        case Kind::Point:
            text += '.';
            break;
        case Kind::Percent:
            text += '%';
            break;
        case Kind::Exponent:
            text += 'E'
                    + QString(power < 0           ? "-"
                              : token.text == "+" ? "+"
                                                  : "")
                    + padded(std::abs(power), exponentDigits);
            break;
        case Kind::General:
            text += general(value);
            break;
        case Kind::Comma:
            break;
        default:
            text += token.text;
            break;
        }
    }
    return text;
}

} // namespace

QString builtInNumberFormat(int id)
{
    static const QHash<int, QString> formats{
        {1, "0"},
        {2, "0.00"},
        {3, "#,##0"},
        {4, "#,##0.00"},
        {5, "\"$\"#,##0_);(\"$\"#,##0)"},
        {6, "\"$\"#,##0_);[Red](\"$\"#,##0)"},
        {7, "\"$\"#,##0.00_);(\"$\"#,##0.00)"},
        {8, "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)"},
        {9, "0%"},
        {10, "0.00%"},
        {11, "0.00E+00"},
        {14, "m/d/yyyy"},
        {15, "d-mmm-yy"},
        {16, "d-mmm"},
        {17, "mmm-yy"},
        {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},
        {21, "h:mm:ss"},
        {22, "m/d/yyyy h:mm"},
        // The East Asian ones, as a Chinese system shows them.
        {27, "yyyy\"年\"m\"月\""},
        {28, "m\"月\"d\"日\""},
        {29, "m\"月\"d\"日\""},
        {30, "m-d-yy"},
        {31, "yyyy\"年\"m\"月\"d\"日\""},
        {32, "h\"时\"mm\"分\""},
        {33, "h\"时\"mm\"分\"ss\"秒\""},
        {34, "AM/PMh\"时\"mm\"分\""},
        {35, "AM/PMh\"时\"mm\"分\"ss\"秒\""},
        {36, "yyyy\"年\"m\"月\""},
        {37, "#,##0_);(#,##0)"},
        {38, "#,##0_);[Red](#,##0)"},
        {39, "#,##0.00_);(#,##0.00)"},
        {40, "#,##0.00_);[Red](#,##0.00)"},
        {45, "mm:ss"},
        {46, "[h]:mm:ss"},
        {47, "mm:ss.0"},
        {48, "##0.0E+0"},
        {49, "@"},
        {50, "yyyy\"年\"m\"月\""},
        {51, "m\"月\"d\"日\""},
        {52, "yyyy\"年\"m\"月\""},
        {53, "m\"月\"d\"日\""},
        {54, "m\"月\"d\"日\""},
        {55, "AM/PMh\"时\"mm\"分\""},
        {56, "AM/PMh\"时\"mm\"分\"ss\"秒\""},
        {57, "yyyy\"年\"m\"月\""},
        {58, "m\"月\"d\"日\""},
    };
    return formats.value(id, QStringLiteral("General"));
}

QString formatNumber(double value, const QString& code, QDate epoch)
{
    if (!std::isfinite(value))
        return general(value);
    const QStringList sections = sectionsOf(code);
    // With a section of their own, negative numbers show no sign of their own.
    int section = 0;
    bool minus = value < 0;
    if (value < 0 && sections.size() >= 2) {
        section = 1;
        minus = false;
    } else if (value == 0 && sections.size() >= 3) {
        section = 2;
    }

    const std::vector<Token> tokens = tokensOf(sections[section]);
    const bool isDate =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return isDatePart(t.kind); });
    if (isDate) {
        if (value < 0 || value > LastDay)
            return general(value);
        return formatDate(value, tokens, epoch);
    }
    return (minus ? "-" : "") + formatDecimal(std::abs(value), tokens);
}

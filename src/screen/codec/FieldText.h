#pragma once

// How the values of the configuration are spelled in the text formats. parseField returns false and leaves
// the field alone when the text is malformed or the value does not fit.

#include "screen/config/Values.h"

#include <QList>
#include <QStringList>

#include <array>

QString fieldText(const QString& text);
bool parseField(const QString& text, QString& field);

QString fieldText(double number);
bool parseField(const QString& text, double& field);

QString fieldText(Ipv4Address address);
bool parseField(const QString& text, Ipv4Address& field);

QString fieldText(const MacAddress& address);
bool parseField(const QString& text, MacAddress& field);

template <int Size>
QString fieldText(const FixedText<Size>& text)
{
    return text.text();
}

template <int Size>
bool parseField(const QString& text, FixedText<Size>& field)
{
    if (FixedText<Size>(text).text() != text)
        return false;
    field = text;
    return true;
}

template <typename Number>
using IfWholeNumber = decltype(assignNumber(std::declval<Number&>(), 0));

template <typename Number, typename = IfWholeNumber<Number>>
QString fieldText(Number number)
{
    return QString::number(static_cast<qint64>(number));
}

template <typename Number, typename = IfWholeNumber<Number>>
bool parseField(const QString& text, Number& field, int base = 10)
{
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber, base);
    return isNumber && assignNumber(field, number);
}

/// Whole numbers joined by commas.
template <typename List, typename = IfWholeNumber<typename List::value_type>>
QString fieldText(const List& numbers, int base = 10)
{
    QStringList parts;
    for (const auto number : numbers)
        parts.append(QString::number(static_cast<qint64>(number), base));
    return parts.join(',');
}

template <typename Number>
bool parseField(const QString& text, QList<Number>& field, int base = 10)
{
    QList<Number> numbers;
    for (const QString& part : text.trimmed().isEmpty() ? QStringList() : text.split(',')) {
        numbers.append(0);
        if (!parseField(part, numbers.last(), base))
            return false;
    }
    field = numbers;
    return true;
}

template <typename Number, std::size_t Size>
bool parseField(const QString& text, std::array<Number, Size>& field)
{
    QList<Number> numbers;
    if (!parseField(text, numbers) || numbers.size() != int(Size))
        return false;
    std::copy(numbers.begin(), numbers.end(), field.begin());
    return true;
}

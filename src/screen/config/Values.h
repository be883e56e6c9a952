#pragma once

// Value types that know their own limits. The records are built from them, so whatever a record holds fits
// every format, and the codecs learn from the type what to refuse.

#include <QString>

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>
#include <utility>

/// An int that is clamped to its range when it is assigned.
template <int Minimum, int Maximum>
class Bounded
{
public:
    constexpr Bounded(int value)
        : m_value(std::clamp(value, Minimum, Maximum))
    {
    }

    constexpr operator int() const { return m_value; }

private:
    int m_value;
};

/// A text whose UTF-8 form and closing zero fit a field of \a Size bytes; assigning cuts it between
/// characters.
template <int Size>
class FixedText
{
public:
    FixedText() = default;
    FixedText(const QString& text)
        : m_text(text.left(Size - 1))
    {
        while (!m_text.isEmpty()
               && (std::as_const(m_text).back().isHighSurrogate() || m_text.toUtf8().size() >= Size))
            m_text.chop(1);
    }

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

struct Ipv4Address
{
    /// In host byte order.
    quint32 value = 0;
};

struct MacAddress
{
    std::array<quint8, 6> bytes{};
};

/// Stores \a number, unless the field's type cannot hold it.
template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer>>>
bool assignNumber(Integer& field, qint64 number)
{
    if (number < qint64(std::numeric_limits<Integer>::min())
        || number > qint64(std::numeric_limits<Integer>::max()))
        return false;
    field = static_cast<Integer>(number);
    return true;
}

template <int Minimum, int Maximum>
bool assignNumber(Bounded<Minimum, Maximum>& field, qint64 number)
{
    if (number < Minimum || number > Maximum)
        return false;
    field = static_cast<int>(number);
    return true;
}

/// The real numbers of the configuration are all small and positive; NaN fails this test too.
constexpr bool isSoundReal(double number)
{
    return number >= 0 && number <= 1000;
}

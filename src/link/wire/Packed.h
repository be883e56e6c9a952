#pragma once

// Records whose layout in memory is their layout on the wire: they are made of bytes and of Qt's
// little-endian integers, and have no padding.

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <numeric>
#include <optional>
#include <type_traits>

template <typename Record>
QByteArray toBytes(const Record& record)
{
    static_assert(std::has_unique_object_representations_v<Record>);
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

/// Nothing when \a bytes end before the record does.
template <typename Record>
std::optional<Record> fromBytes(const QByteArray& bytes, int offset = 0)
{
    static_assert(std::has_unique_object_representations_v<Record>);
    if (offset < 0 || bytes.size() - offset < int(sizeof(Record)))
        return std::nullopt;
    Record record;
    std::memcpy(static_cast<void*>(&record), bytes.constData() + offset, sizeof record);
    return record;
}

inline quint32 byteSum(const char* data, qint64 length)
{
    const auto* first = reinterpret_cast<const uchar*>(data);
    return std::accumulate(first, first + qMax<qint64>(length, 0), quint32(0));
}

inline quint32 byteSum(const QByteArray& bytes)
{
    return byteSum(bytes.constData(), bytes.size());
}

/// The bytes before the first zero byte.
inline QByteArray untilZero(const QByteArray& bytes)
{
    return bytes.left(int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

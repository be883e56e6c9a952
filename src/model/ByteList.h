#pragma once

#include <QByteArray>

/// The buffer in which card data and command payloads are assembled. Integers are appended little-endian,
/// cut to their width.
class ByteList
{
public:
    ByteList() = default;
    /// For writers that know about how much they will append.
    explicit ByteList(int capacity);

    void append(const void* source, int length);
    void append(const QByteArray& bytes);
    void appendList(const ByteList& other) { append(other.m_bytes); }
    void appendU8(quint32 value);
    void appendU16(quint32 value);
    void appendU32(quint32 value);
    void appendFill(quint32 value, int count);

    /// Keeps the memory for the next use.
    void clear();

    int size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    const uchar* data() const { return reinterpret_cast<const uchar*>(m_bytes.constData()); }
    uchar* data() { return reinterpret_cast<uchar*>(m_bytes.data()); }
    const QByteArray& bytes() const { return m_bytes; }

    /// Whether an append was refused because the buffer could grow no further; the content is then
    /// incomplete.
    bool hasOverflowed() const { return m_overflowed; }

private:
    bool hasRoomFor(int length);

    QByteArray m_bytes;
    bool m_overflowed = false;
};

/// \a value raised to the next multiple of \a step.
constexpr int alignToMultiple(int value, int step)
{
    return (value + step - 1) / step * step;
}

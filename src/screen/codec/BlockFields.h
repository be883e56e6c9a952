#pragma once

#include "screen/config/Values.h"

#include <QByteArray>

#include <initializer_list>

/// Moves values between a record and a binary block, in either direction, so that one function lays a block
/// out for its reader and its writer. Offsets must lie inside the block.
class BlockFields
{
public:
    /// Starts writing a block of zeros.
    explicit BlockFields(int size);
    /// Starts reading.
    explicit BlockFields(const QByteArray& block);

    bool isReading() const { return m_reading; }
    /// False once a value was read that its field cannot hold.
    bool isSound() const { return m_sound; }
    const QByteArray& block() const { return m_block; }

    template <typename Number>
    void u8(int offset, Number& field)
    {
        number(offset, 1, LittleEndian, field);
    }

    template <typename Number>
    void u16(int offset, Number& field)
    {
        number(offset, 2, LittleEndian, field);
    }

    template <typename Number>
    void u32(int offset, Number& field)
    {
        number(offset, 4, LittleEndian, field);
    }

    void port(int offset, quint16& field) { number(offset, 2, BigEndian, field); }
    void address(int offset, Ipv4Address& field) { number(offset, 4, BigEndian, field.value); }
    void address(int offset, MacAddress& field);
    /// One byte with a flag a bit, the first in the lowest.
    void flags(int offset, std::initializer_list<bool*> fields);
    /// One byte that counts tenths.
    void tenths(int offset, double& field);
    /// A byte that always has this value.
    void mark(int offset, quint8 value);

    /// UTF-8, filled up with zeros.
    template <int Size>
    void text(int offset, FixedText<Size>& field)
    {
        field = exchangeText(offset, Size, field.text());
    }

    /// The last two bytes check all the others, so this comes after every other field.
    void closeWithCheck();

private:
    enum ByteOrder { LittleEndian, BigEndian };

    template <typename Number>
    void number(int offset, int size, ByteOrder order, Number& field)
    {
        if (m_reading)
            m_sound &= assignNumber(field, get(offset, size, order));
        else
            put(offset, size, order, static_cast<quint32>(field));
    }

    quint32 get(int offset, int size, ByteOrder order) const;
    void put(int offset, int size, ByteOrder order, quint32 value);
    QString exchangeText(int offset, int size, const QString& text);

    QByteArray m_block;
    bool m_reading;
    bool m_sound = true;
};

#include "screen/codec/BlockFields.h"

#include "screen/codec/ByteSum.h"

BlockFields::BlockFields(int size)
    : m_block(size, '\0')
    , m_reading(false)
{
}

BlockFields::BlockFields(const QByteArray& block)
    : m_block(block)
    , m_reading(true)
{
}

void BlockFields::address(int offset, MacAddress& field)
{
    for (quint8& byte : field.bytes)
        u8(offset++, byte);
}

void BlockFields::flags(int offset, std::initializer_list<bool*> fields)
{
    quint8 byte = 0;
    int bit = 0;
    for (const bool* field : fields)
        byte |= *field << bit++;
    u8(offset, byte);
    bit = 0;
    for (bool* field : fields)
        *field = byte >> bit++ & 1;
}

void BlockFields::tenths(int offset, double& field)
{
    quint8 byte = qRound(qBound(0.0, field * 10, 255.0));
    u8(offset, byte);
    field = byte / 10.0;
}

void BlockFields::mark(int offset, quint8 value)
{
    quint8 byte = value;
    u8(offset, byte);
    m_sound &= byte == value;
}

void BlockFields::closeWithCheck()
{
    const int offset = m_block.size() - 2;
    const quint16 expected = invertedByteSum(m_block.left(offset));
    quint16 check = expected;
    u16(offset, check);
    m_sound &= check == expected;
}

quint32 BlockFields::get(int offset, int size, ByteOrder order) const
{
    quint32 value = 0;
    for (int index = 0; index < size; ++index)
        value = value << 8 | quint8(m_block.at(offset + (order == BigEndian ? index : size - 1 - index)));
    return value;
}

void BlockFields::put(int offset, int size, ByteOrder order, quint32 value)
{
    for (int index = 0; index < size; ++index, value >>= 8)
        m_block[offset + (order == LittleEndian ? index : size - 1 - index)] = char(value);
}

QString BlockFields::exchangeText(int offset, int size, const QString& text)
{
    if (!m_reading) {
        m_block.replace(offset, size, text.toUtf8().leftJustified(size, '\0'));
        return text;
    }
    const QByteArray bytes = m_block.mid(offset, size);
    m_sound &= bytes.contains('\0');
    return QString::fromUtf8(bytes.constData());
}

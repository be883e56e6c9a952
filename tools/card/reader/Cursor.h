#pragma once

#include <QByteArray>
#include <QString>

namespace cardreader {

/// Reads little-endian values without ever leaving its data. After the first fault everything reads as zero,
/// so a parser can read on and look at the error once.
class Cursor
{
public:
    explicit Cursor(QByteArray data)
        : m_data(std::move(data))
    {
    }

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    qint64 position() const { return m_position; }
    qint64 size() const { return m_data.size(); }

    bool require(bool condition, const char* fault)
    {
        if (!condition && ok())
            m_error = QStringLiteral("%1 at byte %2").arg(fault).arg(m_position);
        return ok();
    }

    void seek(qint64 position)
    {
        if (require(position >= 0 && position <= size(), "offset beyond the data"))
            m_position = position;
    }

    QByteArray bytes(qint64 count)
    {
        if (!require(count >= 0 && count <= size() - m_position, "data cut short"))
            return {};
        m_position += count;
        return m_data.mid(int(m_position - count), int(count));
    }

    void skip(qint64 count) { seek(m_position + count); }
    int u8() { return int(number(1)); }
    int u16() { return int(number(2)); }
    quint32 u32() { return quint32(number(4)); }
    quint64 u64() { return number(8); }

private:
    quint64 number(int length)
    {
        const QByteArray digits = bytes(length);
        quint64 value = 0;
        for (int i = digits.size() - 1; i >= 0; --i)
            value = value << 8 | uchar(digits[i]);
        return value;
    }

    QByteArray m_data;
    qint64 m_position = 0;
    QString m_error;
};

} // namespace cardreader

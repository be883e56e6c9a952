#include "platform/spreadsheet/xlsreader/BiffRecords.h"

#include <QtEndian>

namespace {

constexpr quint16 Biff8 = 0x0600;
constexpr int HeadSize = 4;

enum StringFlag : quint8 { WideCharacters = 0x01, PhoneticPart = 0x04, RichTextRuns = 0x08 };

} // namespace

std::optional<BiffChunk> BiffRecords::next()
{
    if (m_at < 0 || m_at + HeadSize > m_stream.size())
        return std::nullopt;
    const auto* head = m_stream.constData() + m_at;
    const quint16 type = qFromLittleEndian<quint16>(head);
    const quint16 size = qFromLittleEndian<quint16>(head + 2);
    if (m_at + HeadSize + size > m_stream.size())
        return std::nullopt;
    m_at += HeadSize + size;
    return BiffChunk{type, QByteArray(head + HeadSize, size)};
}

quint8 u8At(const QByteArray& data, int at)
{
    return at >= 0 && at < data.size() ? quint8(data[at]) : 0;
}

quint16 u16At(const QByteArray& data, int at)
{
    return at >= 0 && at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
}

quint32 u32At(const QByteArray& data, int at)
{
    return at >= 0 && at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
}

QString charactersOf(const QByteArray& data, int at, int count, bool wide)
{
    if (at < 0 || at > data.size())
        return {};
    count = qBound(0, count, (data.size() - at) / (wide ? 2 : 1));
    if (wide)
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData() + at), count);
    return QString::fromLatin1(data.constData() + at, count);
}

QString unicodeStringOf(const QByteArray& data, int at, int lengthBytes)
{
    const int count = lengthBytes == 1 ? u8At(data, at) : u16At(data, at);
    at += lengthBytes;
    const quint8 flags = u8At(data, at++);
    if (flags & RichTextRuns)
        at += 2;
    if (flags & PhoneticPart)
        at += 4;
    return charactersOf(data, at, count, flags & WideCharacters);
}

bool readFirstSheet(const QByteArray& stream, const std::function<void(const BiffChunk&)>& global,
                    const std::function<void(const BiffChunk&, BiffRecords&)>& sheet)
{
    BiffRecords globals(stream, 0);
    const std::optional<BiffChunk> begin = globals.next();
    if (!begin || begin->type != BeginOfStream || u16At(begin->data, 0) != Biff8)
        return false;
    qint64 firstSheet = -1;
    while (const std::optional<BiffChunk> record = globals.next()) {
        if (record->type == EndOfStream)
            break;
        if (record->type == BoundSheet && firstSheet < 0 && record->data.size() >= 4)
            firstSheet = u32At(record->data, 0);
        global(*record);
    }
    if (firstSheet < 0)
        return true;

    BiffRecords records(stream, firstSheet);
    int depth = 0;
    while (const std::optional<BiffChunk> record = records.next()) {
        if (record->type == BeginOfStream)
            ++depth;
        else if (record->type == EndOfStream && --depth <= 0)
            break;
        if (depth == 1)
            sheet(*record, records);
    }
    return true;
}

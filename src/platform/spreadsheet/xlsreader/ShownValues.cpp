#include "platform/spreadsheet/xlsreader/ShownValues.h"

#include "platform/spreadsheet/NumberFormat.h"

#include <QHash>
#include <QVector>
#include <QtEndian>

#include <cstring>

namespace {

enum Record : quint16 {
    Formula = 0x0006,
    EndOfStream = 0x000a,
    DateMode = 0x0022,
    Continue = 0x003c,
    BoundSheet = 0x0085,
    MulRk = 0x00bd,
    CellStyle = 0x00e0,
    Number = 0x0203,
    BoolErr = 0x0205,
    FormulaString = 0x0207,
    Rk = 0x027e,
    Format = 0x041e,
    BeginOfStream = 0x0809,
};

constexpr quint16 Biff8 = 0x0600;
/// A formula result whose last two bytes are these is no number; its first byte tells what it is.
constexpr quint16 NoNumber = 0xffff;
enum FormulaResult : quint8 { TextResult, BooleanResult, ErrorResult, EmptyResult };

const QHash<quint8, QString> ErrorTexts{{0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0f, "#VALUE!"},
                                        {0x17, "#REF!"},  {0x1d, "#NAME?"},  {0x24, "#NUM!"},
                                        {0x2a, "#N/A"}};

struct Chunk
{
    quint16 type = 0;
    QByteArray data;
};

/// The records of a stream from one offset on; one that would run past the end ends them.
class Records
{
public:
    Records(const QByteArray& stream, qint64 at)
        : m_stream(stream)
        , m_at(at)
    {
    }

    std::optional<Chunk> next()
    {
        if (m_at < 0 || m_at + 4 > m_stream.size())
            return std::nullopt;
        const auto* head = m_stream.constData() + m_at;
        const quint16 type = qFromLittleEndian<quint16>(head);
        const quint16 size = qFromLittleEndian<quint16>(head + 2);
        if (m_at + 4 + size > m_stream.size())
            return std::nullopt;
        m_at += 4 + size;
        return Chunk{type, QByteArray(head + 4, size)};
    }

    std::optional<Chunk> peek() const { return Records(m_stream, m_at).next(); }

private:
    const QByteArray& m_stream;
    qint64 m_at;
};

quint16 u16At(const QByteArray& data, int at)
{
    return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
}

quint8 u8At(const QByteArray& data, int at)
{
    return at < data.size() ? quint8(data[at]) : 0;
}

/// Characters of a string that are stored one byte each (the low bytes) or two.
QString charactersOf(const QByteArray& data, int at, int count, bool wide)
{
    count = qBound(0, count, (data.size() - at) / (wide ? 2 : 1));
    if (wide)
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData() + at), count);
    return QString::fromLatin1(data.constData() + at, count);
}

/// A string that starts with its length and a byte of flags; rich text runs and phonetic parts are skipped.
QString unicodeStringOf(const QByteArray& data, int at)
{
    const int count = u16At(data, at);
    at += 2;
    const quint8 flags = u8At(data, at++);
    if (flags & 0x08)
        at += 2;
    if (flags & 0x04)
        at += 4;
    return charactersOf(data, at, count, flags & 0x01);
}

double numberOfRk(quint32 rk)
{
    double number = 0;
    if (rk & 0x02) {
        number = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xffff'fffc) << 32;
        std::memcpy(&number, &bits, sizeof number);
    }
    return rk & 0x01 ? number / 100 : number;
}

class ValueReader
{
public:
    explicit ValueReader(const QByteArray& stream)
        : m_stream(stream)
    {
    }

    std::optional<std::vector<ShownValue>> read()
    {
        Records globals(m_stream, 0);
        const std::optional<Chunk> begin = globals.next();
        if (!begin || begin->type != BeginOfStream || u16At(begin->data, 0) != Biff8)
            return std::nullopt;
        qint64 firstSheet = -1;
        while (const std::optional<Chunk> record = globals.next()) {
            if (record->type == EndOfStream)
                break;
            readGlobal(*record, firstSheet);
        }
        std::vector<ShownValue> values;
        if (firstSheet >= 0)
            readSheet(firstSheet, values);
        return values;
    }

private:
    void readGlobal(const Chunk& record, qint64& firstSheet)
    {
        const QByteArray& data = record.data;
        switch (record.type) {
        case DateMode:
            m_epoch = u16At(data, 0) ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
            break;
        case Format:
            m_formats.insert(u16At(data, 0), unicodeStringOf(data, 2));
            break;
        case CellStyle:
            m_styleFormats << u16At(data, 2);
            break;
        case BoundSheet:
            if (firstSheet < 0 && data.size() >= 4)
                firstSheet = qFromLittleEndian<quint32>(data.constData());
            break;
        default:
            break;
        }
    }

    void readSheet(qint64 at, std::vector<ShownValue>& values)
    {
        Records records(m_stream, at);
        // Charts and other objects inside the sheet bring streams of their own.
        int depth = 0;
        while (const std::optional<Chunk> record = records.next()) {
            if (record->type == BeginOfStream)
                ++depth;
            else if (record->type == EndOfStream && --depth <= 0)
                return;
            if (depth != 1)
                continue;
            const QByteArray& data = record->data;
            const int row = u16At(data, 0);
            const int column = u16At(data, 2);
            const int style = u16At(data, 4);
            switch (record->type) {
            case Number:
                if (data.size() >= 14)
                    values.push_back(
                        {row, column, shown(qFromLittleEndian<double>(data.constData() + 6), style)});
                break;
            case Rk:
                if (data.size() >= 10)
                    values.push_back(
                        {row, column,
                         shown(numberOfRk(qFromLittleEndian<quint32>(data.constData() + 6)), style)});
                break;
            case MulRk:
                for (int i = 0; 4 + 6 * (i + 1) + 2 <= data.size(); ++i) {
                    const int item = 4 + 6 * i;
                    values.push_back(
                        {row, column + i,
                         shown(numberOfRk(qFromLittleEndian<quint32>(data.constData() + item + 2)),
                               u16At(data, item))});
                }
                break;
            case BoolErr:
                if (data.size() >= 8)
                    values.push_back(
                        {row, column, data[7] ? ErrorTexts.value(quint8(data[6])) : booleanText(data[6])});
                break;
            case Formula:
                if (data.size() >= 14)
                    values.push_back({row, column, formulaResult(data, style, records)});
                break;
            default:
                break;
            }
        }
    }

    static QString booleanText(char value)
    {
        return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }

    QString formulaResult(const QByteArray& data, int style, Records& records) const
    {
        if (u16At(data, 12) != NoNumber)
            return shown(qFromLittleEndian<double>(data.constData() + 6), style);
        switch (quint8(data[6])) {
        case TextResult:
            return textResult(records);
        case BooleanResult:
            return booleanText(data[8]);
        case ErrorResult:
            return ErrorTexts.value(quint8(data[8]));
        default:
            return {};
        }
    }

    /// A text result follows its formula in a record of its own, which a long text continues in more.
    static QString textResult(Records& records)
    {
        const std::optional<Chunk> head = records.peek();
        if (!head || head->type != FormulaString)
            return {};
        records.next();
        const int count = u16At(head->data, 0);
        QString text = charactersOf(head->data, 3, count, u8At(head->data, 2) & 0x01);
        while (text.size() < count) {
            const std::optional<Chunk> more = records.peek();
            if (!more || more->type != Continue || more->data.isEmpty())
                break;
            records.next();
            text += charactersOf(more->data, 1, count - text.size(), quint8(more->data[0]) & 0x01);
        }
        return text;
    }

    QString shown(double number, int style) const
    {
        const int format = m_styleFormats.value(style);
        return formatNumber(number, m_formats.value(format, builtInNumberFormat(format)), m_epoch);
    }

    const QByteArray& m_stream;
    QDate m_epoch{1899, 12, 30};
    QHash<int, QString> m_formats;
    QVector<int> m_styleFormats;
};

} // namespace

std::optional<std::vector<ShownValue>> readShownValues(const QByteArray& workbook)
{
    return ValueReader(workbook).read();
}

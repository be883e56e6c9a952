#include "platform/spreadsheet/xlsreader/ShownValues.h"

#include "platform/spreadsheet/NumberFormat.h"
#include "platform/spreadsheet/xlsreader/BiffRecords.h"

#include <QHash>
#include <QVector>
#include <QtEndian>

#include <cstring>

namespace {

/// A formula result whose last two bytes are these is no number; its first byte tells what it is.
constexpr quint16 NoNumber = 0xffff;
enum FormulaResult : quint8 { TextResult, BooleanResult, ErrorResult, EmptyResult };

const QHash<quint8, QString> ErrorTexts{{0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0f, "#VALUE!"},
                                        {0x17, "#REF!"},  {0x1d, "#NAME?"},  {0x24, "#NUM!"},
                                        {0x2a, "#N/A"}};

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
        std::vector<ShownValue> values;
        if (!readFirstSheet(
                m_stream, [this](const BiffChunk& record) { readGlobal(record); },
                [&](const BiffChunk& record, BiffRecords& following) {
                    readCell(record, following, values);
                }))
            return std::nullopt;
        return values;
    }

private:
    void readGlobal(const BiffChunk& record)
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
        default:
            break;
        }
    }

    void readCell(const BiffChunk& record, BiffRecords& records, std::vector<ShownValue>& values) const
    {
        const QByteArray& data = record.data;
        const int row = u16At(data, 0);
        const int column = u16At(data, 2);
        const int style = u16At(data, 4);
        switch (record.type) {
        case Number:
            if (data.size() >= 14)
                values.push_back(
                    {row, column, shown(qFromLittleEndian<double>(data.constData() + 6), style)});
            break;
        case Rk:
            if (data.size() >= 10)
                values.push_back({row, column, shown(numberOfRk(u32At(data, 6)), style)});
            break;
        case MulRk:
            for (int i = 0; 4 + 6 * (i + 1) + 2 <= data.size(); ++i) {
                const int item = 4 + 6 * i;
                values.push_back(
                    {row, column + i, shown(numberOfRk(u32At(data, item + 2)), u16At(data, item))});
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

    static QString booleanText(char value)
    {
        return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }

    QString formulaResult(const QByteArray& data, int style, BiffRecords& records) const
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
    static QString textResult(BiffRecords& records)
    {
        const std::optional<BiffChunk> head = records.peek();
        if (!head || head->type != FormulaString)
            return {};
        records.next();
        const int count = u16At(head->data, 0);
        QString text = charactersOf(head->data, 3, count, u8At(head->data, 2) & 0x01);
        while (text.size() < count) {
            const std::optional<BiffChunk> more = records.peek();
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

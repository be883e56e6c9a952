#include "platform/spreadsheet/XlsAnswer.h"

#include <QDataStream>

namespace {

constexpr quint32 AnswerTag = 0x4c58'4c53; // "LXLS"
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_15;
/// The fewest bytes of a cell: a QString's length alone.
constexpr qint64 LeastCellBytes = 4;

const char* refusalText(XlsOutcome outcome)
{
    return outcome == XlsOutcome::TooManyCells ? "too many cells" : "damaged or protected workbook";
}

} // namespace

QByteArray encodeXlsAnswer(const XlsAnswer& answer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << AnswerTag << quint8(answer.outcome);
    if (answer.outcome != XlsOutcome::Sheet)
        return bytes;

    const Sheet& sheet = answer.sheet;
    out << qint32(sheet.rowCount()) << qint32(sheet.columnCount());
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column)
            out << sheet.cell(row, column).value_or(SheetCell()).text;
    }
    return bytes;
}

SheetResult decodeXlsAnswer(const QByteArray& bytes)
{
    const auto broken = SheetResult::failure(QStringLiteral("its reader gave a broken answer"));
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    quint32 tag = 0;
    quint8 outcome = 0;
    in >> tag >> outcome;
    if (in.status() != QDataStream::Ok || tag != AnswerTag || outcome >= quint8(XlsOutcome::Count))
        return broken;

    switch (XlsOutcome(outcome)) {
    case XlsOutcome::NoSheet:
        return in.atEnd() ? SheetResult() : broken;
    case XlsOutcome::Damaged:
    case XlsOutcome::TooManyCells:
        return in.atEnd() ? SheetResult::failure(QString::fromLatin1(refusalText(XlsOutcome(outcome))))
                          : broken;
    default:
        break;
    }

    qint32 rows = -1;
    qint32 columns = -1;
    in >> rows >> columns;
    // Counted before the sheet is made, so that a few bytes cannot claim a sheet of the largest size, nor
    // millions of rows without a column.
    const qint64 cells = qint64(rows) * columns;
    if (in.status() != QDataStream::Ok || rows < 0 || columns < 0
        || qint64(qMax(rows, 1)) * qMax(columns, 1) > Sheet::MaxCells
        || cells * LeastCellBytes > in.device()->bytesAvailable())
        return broken;

    Sheet sheet(rows, columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QString text;
            in >> text;
            sheet.cell(row, column) = SheetCell{text, {}};
        }
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return broken;
    return {sheet, {}};
}

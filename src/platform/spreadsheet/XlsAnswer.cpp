#include "platform/spreadsheet/XlsAnswer.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 AnswerTag = 0x4c58'4c53; // "LXLS"
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_15;
/// The fewest bytes of a position: the mark of one that a merged area covers.
constexpr qint64 LeastPositionBytes = 1;
constexpr qint64 SizeBytes = 8;
/// Of a column in characters, of a row in points: what either workbook format can hold, and more.
constexpr double MaxSize = 4096;
constexpr int MaxPointSize = 409;
constexpr Qt::Alignment AlignmentFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;

enum Position : quint8 { Covered, HasCell };
enum FontStyle : quint8 { Bold = 0x01, Italic = 0x02, Underlined = 0x04, AllStyles = 0x07 };

const char* refusalText(XlsOutcome outcome)
{
    return outcome == XlsOutcome::TooManyCells ? "too many cells" : "damaged or protected workbook";
}

void writeCell(QDataStream& out, const SheetCell& cell)
{
    const CellFormat& format = cell.format;
    const quint8 style =
        (format.bold ? Bold : 0) | (format.italic ? Italic : 0) | (format.underline ? Underlined : 0);
    out << cell.text << format.fontFamily << qint32(format.pointSize) << style << quint32(format.textColor)
        << quint8(format.fillColor.has_value()) << quint32(format.fillColor.value_or(0))
        << quint32(format.alignment) << qint32(cell.span.width()) << qint32(cell.span.height());
}

/// None when the stream fails or a field holds what no sheet can.
std::optional<SheetCell> readCell(QDataStream& in)
{
    SheetCell cell;
    CellFormat& format = cell.format;
    qint32 pointSize = 0;
    quint8 style = 0;
    quint32 textColor = 0;
    quint8 hasFill = 0;
    quint32 fillColor = 0;
    quint32 alignment = 0;
    qint32 spanColumns = 0;
    qint32 spanRows = 0;
    in >> cell.text >> format.fontFamily >> pointSize >> style >> textColor >> hasFill >> fillColor
        >> alignment >> spanColumns >> spanRows;
    if (in.status() != QDataStream::Ok || pointSize < 1 || pointSize > MaxPointSize || (style & ~AllStyles)
        || hasFill > 1 || (alignment & ~quint32(AlignmentFlags)) || spanColumns < 1 || spanRows < 1)
        return std::nullopt;
    format.pointSize = pointSize;
    format.bold = style & Bold;
    format.italic = style & Italic;
    format.underline = style & Underlined;
    format.textColor = textColor;
    format.fillColor = hasFill ? std::optional<QRgb>(fillColor) : std::nullopt;
    format.alignment = Qt::Alignment(int(alignment));
    cell.span = QSize(spanColumns, spanRows);
    return cell;
}

std::optional<double> readSize(QDataStream& in)
{
    double size = -1;
    in >> size;
    if (in.status() != QDataStream::Ok || !std::isfinite(size) || size < 0 || size > MaxSize)
        return std::nullopt;
    return size;
}

/// Whether every position is either a cell or covered by the merged area of exactly one, which lies inside
/// the sheet.
bool spansFit(const Sheet& sheet)
{
    std::vector<bool> taken(size_t(sheet.rowCount()) * size_t(sheet.columnCount()));
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column) {
            const auto& cell = sheet.cell(row, column);
            if (!cell)
                continue;
            if (cell->span.width() > sheet.columnCount() - column
                || cell->span.height() > sheet.rowCount() - row)
                return false;
            for (int y = row; y < row + cell->span.height(); ++y) {
                for (int x = column; x < column + cell->span.width(); ++x) {
                    const size_t at = size_t(y) * size_t(sheet.columnCount()) + size_t(x);
                    if (taken[at] || ((y != row || x != column) && sheet.cell(y, x)))
                        return false;
                    taken[at] = true;
                }
            }
        }
    }
    return std::find(taken.begin(), taken.end(), false) == taken.end();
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
    for (int column = 0; column < sheet.columnCount(); ++column)
        out << sheet.columnWidth(column);
    for (int row = 0; row < sheet.rowCount(); ++row)
        out << sheet.rowHeight(row);
    out << quint8(sheet.gridColor().has_value()) << quint32(sheet.gridColor().value_or(0));
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column) {
            const auto& cell = sheet.cell(row, column);
            out << quint8(cell ? HasCell : Covered);
            if (cell)
                writeCell(out, *cell);
        }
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
    const qint64 positions = qint64(rows) * columns;
    if (in.status() != QDataStream::Ok || rows < 0 || columns < 0
        || qint64(qMax(rows, 1)) * qMax(columns, 1) > Sheet::MaxCells
        || positions * LeastPositionBytes + (qint64(rows) + columns) * SizeBytes
               > in.device()->bytesAvailable())
        return broken;

    Sheet sheet(rows, columns);
    for (int column = 0; column < columns; ++column) {
        const std::optional<double> width = readSize(in);
        if (!width)
            return broken;
        sheet.setColumnWidth(column, *width);
    }
    for (int row = 0; row < rows; ++row) {
        const std::optional<double> height = readSize(in);
        if (!height)
            return broken;
        sheet.setRowHeight(row, *height);
    }

    quint8 hasGrid = 0;
    quint32 gridColor = 0;
    in >> hasGrid >> gridColor;
    if (in.status() != QDataStream::Ok || hasGrid > 1)
        return broken;
    if (hasGrid)
        sheet.setGridColor(gridColor);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            quint8 position = Covered;
            in >> position;
            if (in.status() != QDataStream::Ok || position > HasCell)
                return broken;
            if (position == Covered)
                continue;
            std::optional<SheetCell> cell = readCell(in);
            if (!cell)
                return broken;
            sheet.cell(row, column) = std::move(cell);
        }
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || !spansFit(sheet))
        return broken;
    return {sheet, {}};
}

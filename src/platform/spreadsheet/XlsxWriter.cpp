#include "platform/spreadsheet/XlsxWriter.h"

#include "platform/spreadsheet/Sheet.h"
#include "platform/spreadsheet/XlsxPackage.h"

#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr QRgb Black = 0xff000000;
constexpr uint8_t TextNumberFormat = 49;

/// To the library 0 means that no colour is set.
lxw_color_t libraryColor(QRgb color)
{
    return (color & RGB_MASK) ? color & RGB_MASK : lxw_color_t(LXW_COLOR_BLACK);
}

uint8_t horizontalCode(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return LXW_ALIGN_RIGHT;
    if (alignment & Qt::AlignHCenter)
        return LXW_ALIGN_CENTER;
    return alignment & Qt::AlignLeft ? LXW_ALIGN_LEFT : LXW_ALIGN_NONE;
}

uint8_t verticalCode(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return LXW_ALIGN_VERTICAL_TOP;
    return alignment & Qt::AlignBottom ? LXW_ALIGN_VERTICAL_BOTTOM : LXW_ALIGN_VERTICAL_CENTER;
}

/// Keeps text that merely looks like a spelled-out character from being read as one.
QByteArray escaped(QString text)
{
    static const QRegularExpression lookalike("_(?=x[0-9A-Fa-f]{4}_)");
    return text.replace(lookalike, "_x005F_").replace('\r', "_x000D_").toUtf8();
}

class SheetWriter
{
public:
    SheetWriter(lxw_workbook* book, const Sheet& sheet)
        : m_book(book)
        , m_worksheet(workbook_add_worksheet(book, nullptr))
        , m_sheet(sheet)
    {
    }

    lxw_error write()
    {
        if (!m_worksheet)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        writeSizes();
        writeCells();
        if (m_sheet.gridColor() == Black)
            check(workbook_set_custom_property_boolean(m_book, XlsxProperty::BlackGrid, true));
        return m_error;
    }

private:
    void check(lxw_error error)
    {
        if (error != LXW_NO_ERROR)
            m_error = error;
    }

    void writeSizes()
    {
        for (int column = 0; column < m_sheet.columnCount(); ++column) {
            const double width = m_sheet.columnWidth(column);
            const auto index = lxw_col_t(column);
            check(worksheet_set_column(m_worksheet, index, index, qMin(width, XlsxMaxColumnWidth), nullptr));
            check(workbook_set_custom_property_number(m_book, qPrintable(XlsxProperty::columnWidth(column)),
                                                      width));
        }
        for (int row = 0; row < m_sheet.rowCount(); ++row) {
            // The library omits a height that equals its default, and such a row would grow with its font.
            const double height = m_sheet.rowHeight(row);
            check(worksheet_set_row(m_worksheet, lxw_row_t(row),
                                    height == LXW_DEF_ROW_HEIGHT ? std::nextafter(height, 16) : height,
                                    nullptr));
        }
    }

    void writeCells()
    {
        SheetCell gap;
        gap.format.fillColor.reset();
        gap.format.textColor = qRgb(255, 0, 0);

        const int columns = m_sheet.columnCount();
        std::vector<int> coveredUntilRow(size_t(columns), 0);
        for (int row = 0; row < m_sheet.rowCount(); ++row) {
            for (int column = 0; column < columns; ++column) {
                if (row < coveredUntilRow[size_t(column)])
                    continue;
                const SheetCell cell = m_sheet.cell(row, column).value_or(gap);
                const QSize span = cell.span.boundedTo({columns - column, m_sheet.rowCount() - row});
                std::fill_n(coveredUntilRow.begin() + column, span.width(), row + span.height());
                writeCell(lxw_row_t(row), lxw_col_t(column), span, cell);
            }
        }
    }

    void writeCell(lxw_row_t row, lxw_col_t column, QSize span, const SheetCell& cell)
    {
        const QByteArray text = escaped(cell.text);
        lxw_format* format = formatFor(cell.format);
        if (span != QSize(1, 1)) {
            check(worksheet_merge_range(m_worksheet, row, column, row + lxw_row_t(span.height() - 1),
                                        lxw_col_t(column + span.width() - 1), "", format));
        }
        check(worksheet_write_string(m_worksheet, row, column, text.constData(), format));
    }

    lxw_format* formatFor(const CellFormat& look)
    {
        const QRgb fill = look.fillColor.value_or(Black);
        lxw_format*& format = m_formats[{look.fontFamily, look.pointSize, look.bold, look.italic,
                                         look.underline, look.textColor, fill, int(look.alignment)}];
        if (format)
            return format;

        format = workbook_add_format(m_book);
        format_set_num_format_index(format, TextNumberFormat);
        format_set_font_name(format, look.fontFamily.toUtf8().constData());
        format_set_font_size(format, look.pointSize);
        if (look.bold)
            format_set_bold(format);
        if (look.italic)
            format_set_italic(format);
        if (look.underline)
            format_set_underline(format, LXW_UNDERLINE_SINGLE);
        format_set_font_color(format, libraryColor(look.textColor));
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_fg_color(format, libraryColor(fill));
        format_set_align(format, horizontalCode(look.alignment));
        format_set_align(format, verticalCode(look.alignment));
        if (const auto grid = m_sheet.gridColor()) {
            format_set_border(format, LXW_BORDER_THIN);
            format_set_border_color(format, libraryColor(*grid));
        }
        return format;
    }

    lxw_workbook* m_book;
    lxw_worksheet* m_worksheet;
    const Sheet& m_sheet;
    std::map<std::tuple<QString, int, bool, bool, bool, QRgb, QRgb, int>, lxw_format*> m_formats;
    lxw_error m_error = LXW_NO_ERROR;
};

} // namespace

WriteResult writeXlsx(const QString& path, const Sheet& sheet)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return {WriteResult::OpenFailed, lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)};

    const lxw_error filling = SheetWriter(book, sheet).write();
    const lxw_error closing = workbook_close(book);
    if (filling != LXW_NO_ERROR || closing != LXW_NO_ERROR)
        return {WriteResult::WriteFailed, lxw_strerror(filling != LXW_NO_ERROR ? filling : closing)};
    return {};
}

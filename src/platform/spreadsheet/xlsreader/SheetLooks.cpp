#include "platform/spreadsheet/xlsreader/SheetLooks.h"

#include "platform/spreadsheet/Palette.h"
#include "platform/spreadsheet/xlsreader/BiffRecords.h"

#include <QSet>

#include <array>

namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr double TwipsPerPoint = 20;
constexpr double MaxPointSize = 409;
/// Widths are kept in 256ths of a character, with the padding.
constexpr double WidthUnits = 256;
/// Which look a cell has that names none, nor its row or column: the first after the fifteen of cell styles.
constexpr int PlainCellLook = 15;
/// Font 4 is never written: the number after 3 is 5.
constexpr int MissingFont = 4;
constexpr int BoldWeight = 600;

// FONT
constexpr int FontHeightAt = 0; // twips
constexpr int FontFlagsAt = 2;
constexpr int FontColorAt = 4;
constexpr int FontWeightAt = 6;
constexpr int FontUnderlineAt = 10;
constexpr int FontNameAt = 14; // its length in one byte
constexpr quint16 ItalicFont = 0x0002;
constexpr quint8 SingleUnderline = 0x01;

// XF
constexpr int XfFontAt = 0;
constexpr int XfAlignmentAt = 6;
constexpr int XfBordersAt = 10;     // left, right, top, bottom lines; left and right colours
constexpr int XfMoreBordersAt = 14; // top and bottom colours; fill pattern
constexpr int XfFillColorsAt = 18;
enum HorizontalAlignment : quint8 { CentreAligned = 2, RightAligned = 3 };
enum VerticalAlignment : quint8 { TopAligned = 0, MiddleAligned = 1, BottomAligned = 2 };
enum FillPattern : quint8 { NoFill = 0, SolidFill = 1 };
constexpr quint32 ColorBits = 0x7f;

// COLINFO
constexpr int ColumnsFirstAt = 0;
constexpr int ColumnsLastAt = 2;
constexpr int ColumnsWidthAt = 4;
constexpr int ColumnsLookAt = 6;
constexpr int ColumnsFlagsAt = 8;
constexpr quint16 HiddenColumns = 0x0001;

// ROW
constexpr int RowNumberAt = 0;
constexpr int RowHeightAt = 6; // twips
constexpr int RowFlagsAt = 12;
constexpr quint16 DefaultHeightBit = 0x8000;
constexpr quint32 HiddenRow = 0x0000'0020;
constexpr quint32 RowHasLook = 0x0000'0080;
constexpr int RowLookShift = 16;
constexpr quint32 RowLookBits = 0x0fff;

// DEFAULTROWHEIGHT
constexpr int DefaultRowHeightAt = 2; // twips

// MERGEDCELLS: a count, then areas of first and last row, first and last column.
constexpr int AreaSize = 8;

// PALETTE: a count, then red, green, blue and a spare byte for each colour from 8 on.
constexpr int PaletteEntrySize = 4;

/// A default column of so many characters, as spreadsheet programs size it: its characters and padding, in
/// pixels at seven a character, raised to a multiple of eight.
double defaultColumnWidth(int characters)
{
    const int pixels = (qBound(0, characters, 255) * 7 + 5 + 7) / 8 * 8;
    return shownColumnWidth(pixels / 7.0);
}

Qt::Alignment alignmentOf(quint8 bits)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    switch (bits & 0x07) {
    case CentreAligned:
        alignment = Qt::AlignHCenter;
        break;
    case RightAligned:
        alignment = Qt::AlignRight;
        break;
    default:
        break;
    }
    switch ((bits >> 4) & 0x07) {
    case MiddleAligned:
        return alignment | Qt::AlignVCenter;
    case BottomAligned:
        return alignment | Qt::AlignBottom;
    default:
        // Justified and distributed text starts at the top.
        return alignment | Qt::AlignTop;
    }
}

} // namespace

class SheetLooks::Reader
{
public:
    explicit Reader(SheetLooks& looks)
        : m_looks(looks)
    {
        for (int index = 0; index < int(m_palette.size()); ++index)
            m_palette[size_t(index)] = *standardColor(index);
    }

    void readGlobal(const BiffChunk& record)
    {
        switch (record.type) {
        case Font:
            m_fonts.push_back(record.data);
            break;
        case CellStyle:
            m_styles.push_back(record.data);
            break;
        case Palette:
            for (int i = 0; i < qMin<int>(u16At(record.data, 0), PaletteColorCount); ++i) {
                const int at = 2 + i * PaletteEntrySize;
                if (at + PaletteEntrySize > record.data.size())
                    break;
                m_palette[size_t(FirstPaletteColor + i)] =
                    qRgb(u8At(record.data, at), u8At(record.data, at + 1), u8At(record.data, at + 2));
            }
            break;
        default:
            break;
        }
    }

    void readSheet(const BiffChunk& record)
    {
        const QByteArray& data = record.data;
        switch (record.type) {
        case StandardWidth:
            if (data.size() >= 2)
                m_standardWidth = shownColumnWidth(u16At(data, 0) / WidthUnits);
            break;
        case DefaultColumnWidth:
            if (data.size() >= 2)
                m_defaultCharacters = u16At(data, 0);
            break;
        case ColumnInfo:
            if (data.size() >= ColumnsFlagsAt + 2) {
                const bool hidden = u16At(data, ColumnsFlagsAt) & HiddenColumns;
                m_looks.m_columns.push_back(
                    {u16At(data, ColumnsFirstAt), u16At(data, ColumnsLastAt),
                     hidden ? 0 : shownColumnWidth(u16At(data, ColumnsWidthAt) / WidthUnits),
                     u16At(data, ColumnsLookAt)});
            }
            break;
        case DefaultRowHeight:
            if (data.size() >= DefaultRowHeightAt + 2)
                m_looks.m_rowHeight = u16At(data, DefaultRowHeightAt) / TwipsPerPoint;
            break;
        case Row:
            if (data.size() >= RowFlagsAt + 4)
                readRow(data);
            break;
        case MergedCells:
            for (int i = 0; i < u16At(data, 0) && 2 + (i + 1) * AreaSize <= data.size(); ++i) {
                const int at = 2 + i * AreaSize;
                const QRect area(QPoint(u16At(data, at + 4), u16At(data, at)),
                                 QPoint(u16At(data, at + 6), u16At(data, at + 2)));
                if (area.isValid())
                    m_looks.m_merges.push_back(area);
            }
            break;
        case StringCell:
        case Label:
        case RichString:
        case Number:
        case Rk:
        case BoolErr:
        case Formula:
        case Blank:
            if (data.size() >= 6)
                m_looks.m_cells.push_back({u16At(data, 0), u16At(data, 2), u16At(data, 4)});
            break;
        case MulRk:
            // The row, the first column, then a look and a number for each column, then the last column.
            for (int i = 0; 4 + 6 * (i + 1) + 2 <= data.size(); ++i)
                m_looks.m_cells.push_back({u16At(data, 0), u16At(data, 2) + i, u16At(data, 4 + 6 * i)});
            break;
        case MulBlank:
            for (int i = 0; 4 + 2 * (i + 1) + 2 <= data.size(); ++i)
                m_looks.m_cells.push_back({u16At(data, 0), u16At(data, 2) + i, u16At(data, 4 + 2 * i)});
            break;
        default:
            break;
        }
    }

    /// The palette is known only at the end of the globals, after the styles that use it.
    void finish()
    {
        for (const QByteArray& style : m_styles)
            m_looks.m_looks.push_back(lookOf(style));
        if (m_standardWidth)
            m_looks.m_columnWidth = *m_standardWidth;
        else if (m_defaultCharacters)
            m_looks.m_columnWidth = defaultColumnWidth(*m_defaultCharacters);
    }

private:
    void readRow(const QByteArray& data)
    {
        const quint16 twips = u16At(data, RowHeightAt);
        const quint32 flags = u32At(data, RowFlagsAt);
        RowLook row;
        if (flags & HiddenRow)
            row.height = 0;
        else if (twips & DefaultHeightBit)
            row.height = m_looks.m_rowHeight;
        else
            row.height = twips / TwipsPerPoint;
        if (flags & RowHasLook)
            row.look = int((flags >> RowLookShift) & RowLookBits);
        m_looks.m_rows.insert(u16At(data, RowNumberAt), row);
    }

    QRgb colorAt(quint32 index, QRgb automatic) const
    {
        return index < m_palette.size() ? m_palette[index] | Black : automatic;
    }

    Look lookOf(const QByteArray& style) const
    {
        Look look;
        CellFormat& format = look.format;
        const int fontNumber = u16At(style, XfFontAt);
        const int fontIndex = fontNumber < MissingFont ? fontNumber : fontNumber - 1;
        if (fontNumber != MissingFont && fontIndex < int(m_fonts.size())) {
            const QByteArray& font = m_fonts[size_t(fontIndex)];
            if (const QString family = unicodeStringOf(font, FontNameAt, 1); !family.isEmpty())
                format.fontFamily = family;
            format.pointSize = qRound(qBound(1.0, u16At(font, FontHeightAt) / TwipsPerPoint, MaxPointSize));
            format.bold = u16At(font, FontWeightAt) >= BoldWeight;
            format.italic = u16At(font, FontFlagsAt) & ItalicFont;
            // Double and accounting underlines are none to a table page.
            format.underline = u8At(font, FontUnderlineAt) == SingleUnderline;
            format.textColor = colorAt(u16At(font, FontColorAt), Black);
        }
        format.alignment = alignmentOf(u8At(style, XfAlignmentAt));

        const quint32 lines = u32At(style, XfBordersAt);
        const quint32 more = u32At(style, XfMoreBordersAt);
        const std::array<std::pair<quint32, quint32>, 4> sides{{
            {lines & 0x0f, (lines >> 16) & ColorBits},
            {(lines >> 4) & 0x0f, (lines >> 23) & ColorBits},
            {(lines >> 8) & 0x0f, more & ColorBits},
            {(lines >> 12) & 0x0f, (more >> 7) & ColorBits},
        }};
        for (const auto& [line, color] : sides) {
            if (line != 0)
                look.borderColors.push_back(colorAt(color, Black));
        }

        // A solid fill has its pattern's colour; another pattern is shown by the colour behind it.
        const quint8 pattern = quint8(more >> 26);
        const quint16 fill = u16At(style, XfFillColorsAt);
        if (pattern == NoFill)
            format.fillColor = White;
        else
            format.fillColor =
                colorAt(pattern == SolidFill ? fill & ColorBits : (fill >> 7) & ColorBits, White);
        return look;
    }

    SheetLooks& m_looks;
    std::vector<QByteArray> m_fonts;
    std::vector<QByteArray> m_styles;
    std::array<QRgb, FirstPaletteColor + PaletteColorCount> m_palette{};
    std::optional<double> m_standardWidth;
    std::optional<int> m_defaultCharacters;
};

std::optional<SheetLooks> SheetLooks::read(const QByteArray& workbook)
{
    SheetLooks looks;
    Reader reader(looks);
    if (!readFirstSheet(
            workbook, [&](const BiffChunk& record) { reader.readGlobal(record); },
            [&](const BiffChunk& record, BiffRecords&) { reader.readSheet(record); }))
        return std::nullopt;
    reader.finish();
    return looks;
}

QSize SheetLooks::reach() const
{
    QSize reach(0, 0);
    for (const QRect& area : m_merges)
        reach = reach.expandedTo({area.right() + 1, area.bottom() + 1});
    return reach;
}

const SheetLooks::Look& SheetLooks::lookAt(int index) const
{
    static const Look plain;
    if (size_t(index) < m_looks.size())
        return m_looks[size_t(index)];
    if (size_t(PlainCellLook) < m_looks.size())
        return m_looks[PlainCellLook];
    return plain;
}

void SheetLooks::applyTo(Sheet& sheet) const
{
    std::vector<std::optional<int>> columnLooks(size_t(sheet.columnCount()));
    for (int column = 0; column < sheet.columnCount(); ++column)
        sheet.setColumnWidth(column, m_columnWidth);
    for (const ColumnRange& range : m_columns) {
        for (int column = range.first; column <= qMin(range.last, sheet.columnCount() - 1); ++column) {
            sheet.setColumnWidth(column, range.width);
            columnLooks[size_t(column)] = range.look;
        }
    }

    for (int row = 0; row < sheet.rowCount(); ++row) {
        const RowLook rowLook = m_rows.value(row, RowLook{m_rowHeight, {}});
        sheet.setRowHeight(row, rowLook.height);
        for (int column = 0; column < sheet.columnCount(); ++column) {
            const int look = rowLook.look.value_or(columnLooks[size_t(column)].value_or(PlainCellLook));
            std::optional<SheetCell>& cell = sheet.cell(row, column);
            if (!cell)
                cell = SheetCell();
            cell->format = lookAt(look).format;
        }
    }

    QSet<QRgb> borderColors;
    for (const CellLook& cell : m_cells) {
        if (cell.row >= sheet.rowCount() || cell.column >= sheet.columnCount())
            continue;
        const Look& look = lookAt(cell.look);
        sheet.cell(cell.row, cell.column)->format = look.format;
        for (QRgb color : look.borderColors)
            borderColors.insert(color);
    }
    for (const QRect& area : m_merges)
        sheet.merge(area);
    // Black is also what borders are when nobody chose a colour for them.
    if (borderColors.size() == 1 && !borderColors.contains(Black))
        sheet.setGridColor(*borderColors.cbegin());
}

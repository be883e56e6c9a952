// The records of old binary workbooks that the reading process reads itself, and the number formats that
// make their numbers into what a spreadsheet shows.

#include "platform/spreadsheet/NumberFormat.h"
#include "platform/spreadsheet/xlsreader/CompoundFile.h"
#include "platform/spreadsheet/xlsreader/SheetLooks.h"
#include "platform/spreadsheet/xlsreader/ShownValues.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const QDate Epoch1900(1899, 12, 30);

TEST(NumberFormat, ShowsANumberAsASpreadsheetDoes)
{
    const struct
    {
        double value;
        const char* code;
        const char* shown;
    } cases[] = {
        {0.1 + 0.2, "General", "0.3"},
        {-3, "General", "-3"},
        {5, "@", "5"},
        // Rounded half away from zero, as the sheet keeps the number, to 15 digits.
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {1234567.891, "#,##0", "1,234,568"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567, "#,##0,\"K\"", "1,235K"},
        {42, "00000", "00042"},
        {5551234, "000-0000", "555-1234"},
        {0.5, "#.00", ".50"},
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        {0.125, "0.0%", "12.5%"},
        {123456, "0.00E+00", "1.23E+05"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {12345, "##0.0E+0", "12.3E+3"},
        // Sections for negative numbers and zero; the second shows no minus of its own.
        {7.25, "\"$\"#,##0.00_);(\"$\"#,##0.00)", "$7.25 "},
        {-7.25, "\"$\"#,##0.00_);(\"$\"#,##0.00)", "($7.25)"},
        {-2, "[Red]0.0;[Blue]-0.0", "-2.0"},
        {0, "0;-0;\"zero\"", "zero"},
        {-1234.5, "[$$-409]#,##0.00;-[$$-409]#,##0.00", "-$1,234.50"},
        {0, "[$€-407] #,##0.00", "€ 0.00"},
        // Dates and times: day 0 is the epoch, the fraction the time of day.
        {45351.5, "yyyy-mm-dd hh:mm", "2024-02-29 12:00"},
        {45351, "dddd, mmmm d, yyyy", "Thursday, February 29, 2024"},
        {45351, "ddd d mmm yy", "Thu 29 Feb 24"},
        {45351, "mmmmm", "F"},
        {45351, "MM/DD/YY", "02/29/24"},
        {0.75, "h AM/PM", "6 PM"},
        {0.25, "h:mm a/p", "6:00 a"},
        {0.5 / 86400 * 3, "mm:ss.0", "00:01.5"},
        {1.5 / 86400, "ss.00000", "01.50000"},
        {1.5, "[h]:mm:ss", "36:00:00"},
        {13.0 / 24 + 59.6 / 86400, "hh:mm:ss", "13:01:00"},
        {-1, "yyyy-mm-dd", "-1"},
        {1e307, "0%", "1e+307"},
        {12, "0.0,", "0.0"},
    };
    for (const auto& [value, code, shown] : cases)
        EXPECT_EQ(formatNumber(value, QString::fromUtf8(code), Epoch1900), QString::fromUtf8(shown)) << code;

    EXPECT_EQ(formatNumber(0, "yyyy-mm-dd", QDate(1904, 1, 1)), "1904-01-01");
    EXPECT_EQ(builtInNumberFormat(14), "m/d/yyyy");
    EXPECT_EQ(builtInNumberFormat(0), "General");
    EXPECT_EQ(builtInNumberFormat(300), "General");
    // The East Asian formats that a workbook names by number alone are dates and times too.
    EXPECT_EQ(formatNumber(45351.5, builtInNumberFormat(31), Epoch1900), QString::fromUtf8("2024年2月29日"));
    EXPECT_EQ(formatNumber(45351.5, builtInNumberFormat(32), Epoch1900), QString::fromUtf8("12时00分"));
}

TEST(XlsRecords, ReadTheValuesOfTheFirstSheet)
{
    const std::optional<QByteArray> workbook = workbookStream(readFile(":/workbooks/libreoffice.xls"));
    ASSERT_TRUE(workbook);
    const auto values = readShownValues(*workbook);
    ASSERT_TRUE(values);
    const auto at = [&](int row, int column) {
        const auto value = std::find_if(values->begin(), values->end(), [&](const ShownValue& v) {
            return v.row == row && v.column == column;
        });
        return value == values->end() ? QString("none") : value->text;
    };
    EXPECT_EQ(at(1, 0), "02/29/24");
    EXPECT_EQ(at(1, 2), "1.375");
    EXPECT_EQ(at(2, 2), "#DIV/0!");
    EXPECT_EQ(at(0, 0), "none") << "texts are the library's";

    EXPECT_FALSE(workbookStream(readFile(":/workbooks/formats.xlsx")));
    EXPECT_FALSE(readShownValues(QByteArray(64, '\0')));
}

void append(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void append(QByteArray& bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void append(QByteArray& bytes, double value)
{
    char le[8];
    qToLittleEndian(value, le);
    bytes.append(le, 8);
}

void append(QByteArray& bytes, const QByteArray& more)
{
    bytes += more;
}

/// Numbers in little-endian order and bytes, one after the other.
template <typename... Parts>
QByteArray bytesOf(const Parts&... parts)
{
    QByteArray bytes;
    (append(bytes, parts), ...);
    return bytes;
}

QByteArray record(quint16 type, const QByteArray& data)
{
    return bytesOf(type, quint16(data.size()), data);
}

QByteArray cell(quint16 row, quint16 column, quint16 style)
{
    return bytesOf(row, column, style);
}

QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

/// A workbook stream of one sheet whose cells are written in each of the ways that carry a value.
QByteArray smallWorkbook()
{
    const QByteArray beginning = bytesOf(quint16(0x0600), quint16(5));
    QByteArray globals = record(0x0809, beginning);
    globals += record(0x041e, bytesOf(quint16(164), quint16(6), zeros(1), QByteArray("0.0\"!\"")));
    globals += record(0x0022, bytesOf(quint16(1))); // counted from 1904
    for (const quint16 formatId : {0, 164, 14})
        globals += record(0x00e0, bytesOf(quint16(0), formatId, zeros(16)));
    const quint32 sheetAt = quint32(globals.size() + 4 + 9 + 4);
    globals += record(0x0085, bytesOf(sheetAt, quint16(0), QByteArray("\1\0S", 3)));
    globals += record(0x000a, {});

    QByteArray sheet = record(0x0809, bytesOf(quint16(0x0600), quint16(0x10)));
    sheet += record(0x0203, bytesOf(cell(0, 0, 1), 2.25));
    sheet += record(0x027e, bytesOf(cell(0, 1, 0), quint32(7 << 2 | 2)));
    // 0x3ff00000 is the high half of 1.0, day 1; the second an integer, 1234, with the flag for hundredths.
    sheet += record(
        0x00bd, bytesOf(cell(0, 2, 2), quint32(0x3ff0'0000), quint16(0), quint32(1234 << 2 | 3), quint16(3)));
    sheet += record(0x0006, bytesOf(cell(1, 0, 0), zeros(6), quint16(0xffff), zeros(6)));
    sheet += record(0x0207, bytesOf(quint16(6), QByteArray("\0Tea", 4)))
             + record(0x003c, QByteArray::fromHex("01200036832100"));
    sheet += record(0x0006, bytesOf(cell(1, 1, 0), QByteArray::fromHex("010001000000ffff"), zeros(6)));
    sheet += record(0x0205, bytesOf(cell(1, 2, 0), QByteArray("\x07\x01", 2)));
    // A chart inside the sheet has cells of its own, which are not the sheet's.
    sheet += record(0x0809, beginning) + record(0x0203, bytesOf(cell(9, 9, 0), 1.0)) + record(0x000a, {});
    sheet += record(0x0205, bytesOf(cell(1, 3, 0), zeros(2)));
    return globals + sheet + record(0x000a, {});
}

/// A compound file of 512-byte sectors that keeps \a stream among its small streams, of 64-byte sectors.
QByteArray compoundFileOf(const QByteArray& stream)
{
    constexpr quint32 End = 0xffff'fffe;
    constexpr quint32 Free = 0xffff'ffff;
    const int miniSectors = (stream.size() + 63) / 64;
    const int dataSectors = (miniSectors * 64 + 511) / 512;
    const auto fill = [](QByteArray bytes) {
        while (bytes.size() < 512)
            append(bytes, Free);
        return bytes;
    };

    // The FAT in sector 0, the directory in 1, the small streams' FAT in 2 and their sectors from 3 on.
    const QByteArray header =
        fill(bytesOf(QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8), zeros(16), quint16(0x3e), quint16(3),
                     quint16(0xfffe), quint16(9), quint16(6), zeros(10), quint32(1), quint32(1), quint32(0),
                     quint32(4096), quint32(2), quint32(1), End, quint32(0), quint32(0)));
    QByteArray fat = bytesOf(quint32(0xffff'fffd), End, End);
    for (int i = 0; i < dataSectors; ++i)
        append(fat, i + 1 < dataSectors ? quint32(4 + i) : End);

    const auto entry = [](const QString& name, char type, quint32 start, quint32 size) {
        const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), 2 * name.size());
        QByteArray bytes =
            bytesOf(utf16.leftJustified(64, '\0'), quint16(2 * name.size() + 2), QByteArray(1, type));
        return bytesOf(bytes.leftJustified(116, '\0'), start, size).leftJustified(128, '\0');
    };
    const QByteArray directory = (entry("Root Entry", 5, 3, quint32(dataSectors * 512))
                                  + entry("Workbook", 2, 0, quint32(stream.size())))
                                     .leftJustified(512, '\0');
    QByteArray miniFat;
    for (int i = 0; i < miniSectors; ++i)
        append(miniFat, i + 1 < miniSectors ? quint32(i + 1) : End);

    return header + fill(fat) + directory + fill(miniFat) + stream.leftJustified(dataSectors * 512, '\0');
}

TEST(XlsRecords, ReadEachWayOfWritingAValue)
{
    const QByteArray stream = smallWorkbook();
    ASSERT_LT(stream.size(), 4096);
    const std::optional<QByteArray> read = workbookStream(compoundFileOf(stream));
    ASSERT_TRUE(read) << "a small stream lies in the sectors of the small streams";
    EXPECT_EQ(*read, stream);

    const auto values = readShownValues(stream);
    ASSERT_TRUE(values);
    std::vector<std::tuple<int, int, QString>> found;
    for (const ShownValue& value : *values)
        found.emplace_back(value.row, value.column, value.text);
    const std::vector<std::tuple<int, int, QString>> expected{
        {0, 0, "2.3!"},    {0, 1, "7"},    {0, 2, "1/2/1904"}, {0, 3, "12.34"},
        {1, 0, "Tea 茶!"}, {1, 1, "TRUE"}, {1, 2, "#DIV/0!"},  {1, 3, "FALSE"},
    };
    EXPECT_EQ(found, expected);
}

QByteArray font(quint16 twips, quint16 flags, quint16 color, quint16 weight, char underline,
                const QByteArray& name)
{
    return bytesOf(twips, flags, color, weight, quint16(0), QByteArray(1, underline), zeros(3),
                   QByteArray(1, char(name.size())), zeros(1), name);
}

/// A cell look: its font, alignment, border lines with their left and right colours, the top and bottom
/// colours with the fill pattern, and the fill's two colours.
QByteArray look(quint16 fontNumber, char alignment, quint32 lines = 0, quint32 more = 0,
                quint16 fill = 0x20c0)
{
    return bytesOf(fontNumber, quint16(0), quint16(1), QByteArray(1, alignment), zeros(3), lines, more, fill);
}

/// The sheet that \a stream makes of a sheet of 4 × 4 cells, grown for its merged areas.
std::optional<Sheet> looksOf(const QByteArray& stream)
{
    const std::optional<SheetLooks> looks = SheetLooks::read(stream);
    if (!looks)
        return std::nullopt;
    const QSize size = looks->reach().expandedTo({4, 4});
    if (qint64(size.width()) * size.height() > Sheet::MaxCells)
        return std::nullopt;
    Sheet sheet(size.height(), size.width());
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column)
            sheet.cell(row, column) = SheetCell{"text", {}};
    }
    looks->applyTo(sheet);
    return sheet;
}

/// A workbook of looks: fonts, cell looks and a palette, a sheet of sizes, merged areas and cells that name
/// them.
QByteArray looksWorkbook(bool standardWidth)
{
    QByteArray globals = record(0x0809, bytesOf(quint16(0x0600), quint16(5)));
    const QByteArray plainFont = font(200, 0, 0x7fff, 400, 0, "Arial");
    for (int number = 0; number < 3; ++number)
        globals += record(0x0031, plainFont);
    globals += record(0x0031, font(200, 0, 0x7fff, 400, 1, "Arial"));
    // Number 5, as no font has the number 4: italic, bold, in colour 8 of the palette, underlined twice.
    globals += record(0x0031, font(280, 0x0002, 8, 700, 2, "Serif"));
    for (int number = 0; number < 16; ++number)
        globals += record(0x00e0, look(0, 0x20));
    // Centred; thin blue lines on all four sides; a solid red fill.
    globals +=
        record(0x00e0, look(5, 0x12, 0x1111 | 12 << 16 | 12 << 23, 12 | 12 << 7 | 1 << 26, 10 | 65 << 7));
    // Right, justified; a pattern in blue on magenta.
    globals += record(0x00e0, look(3, 0x33, 0, 2 << 26, 12 | 14 << 7));
    globals += record(0x00e0, look(0, 0x20, 0, 1 << 26, 13 | 65 << 7));
    globals += record(0x0092, bytesOf(quint16(1), QByteArray("\x12\x34\x56\0", 4)));
    const quint32 sheetAt = quint32(globals.size() + 4 + 9 + 4);
    globals += record(0x0085, bytesOf(sheetAt, quint16(0), QByteArray("\1\0S", 3)));
    globals += record(0x000a, {});

    QByteArray sheet = record(0x0809, bytesOf(quint16(0x0600), quint16(0x10)));
    sheet += record(0x0225, bytesOf(quint16(0), quint16(260)));
    sheet += record(0x0055, bytesOf(quint16(10)));
    if (standardWidth)
        sheet += record(0x0099, bytesOf(quint16(2340)));
    sheet +=
        record(0x007d, bytesOf(quint16(1), quint16(1), quint16(7192), quint16(15), quint16(0), zeros(2)));
    sheet +=
        record(0x007d, bytesOf(quint16(2), quint16(2), quint16(2953), quint16(15), quint16(1), zeros(2)));
    sheet += record(0x0208, bytesOf(quint16(0), zeros(4), quint16(680), zeros(4), quint32(0x0100)));
    sheet += record(0x0208, bytesOf(quint16(1), zeros(4), quint16(300), zeros(4), quint32(0x0120)));
    sheet += record(
        0x0208, bytesOf(quint16(2), zeros(4), quint16(0x8000 | 123), zeros(4), quint32(18 << 16 | 0x0180)));
    sheet += record(0x00fd, bytesOf(cell(0, 0, 16), quint32(0)));
    sheet += record(0x00be, bytesOf(cell(0, 1, 16), quint16(16), quint16(2)));
    sheet += record(0x0203, bytesOf(cell(1, 3, 17), 1.0));
    sheet += record(0x027e, bytesOf(cell(2, 1, 17), quint32(2)));
    sheet += record(0x0201, cell(3, 0, 999));
    // The second overlaps the first, the third reaches past the cells, the last ends before it starts.
    sheet += record(0x00e5, bytesOf(quint16(4), quint16(0), quint16(0), quint16(0), quint16(2), quint16(0),
                                    quint16(1), quint16(1), quint16(1), quint16(3), quint16(4), quint16(2),
                                    quint16(3), quint16(2), quint16(1), quint16(0), quint16(0)));
    return globals + sheet + record(0x000a, {});
}

TEST(XlsRecords, ReadTheLooksOfTheFirstSheet)
{
    const std::optional<Sheet> sheet = looksOf(looksWorkbook(false));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(QSize(sheet->columnCount(), sheet->rowCount()), QSize(4, 5));
    const auto fieldsOf = [&](int row, int column) {
        const SheetCell& cell = sheet->cell(row, column).value();
        const CellFormat& f = cell.format;
        return std::tuple(cell.text, cell.span, f.fontFamily, f.pointSize, f.bold, f.italic, f.underline,
                          f.textColor, f.fillColor, int(f.alignment));
    };
    const auto expected = [](const CellFormat& format, QSize span = {1, 1}) {
        return std::tuple(QString("text"), span, format.fontFamily, format.pointSize, format.bold,
                          format.italic, format.underline, format.textColor, format.fillColor,
                          int(format.alignment));
    };
    const CellFormat plain{"Arial", 10,         false,      false,
                           false,   0xff000000, 0xffffffff, Qt::AlignLeft | Qt::AlignBottom};
    const CellFormat title{"Serif", 14, true, true, false, 0xff123456, 0xffff0000, Qt::AlignCenter};
    const CellFormat pattern{"Arial", 10,         false,      false,
                             true,    0xff000000, 0xffff00ff, Qt::AlignRight | Qt::AlignTop};
    CellFormat rowLook = plain;
    rowLook.fillColor = 0xffffff00;

    EXPECT_EQ(fieldsOf(0, 0), expected(title, {3, 1}));
    EXPECT_FALSE(sheet->cell(0, 1) || sheet->cell(0, 2));
    EXPECT_EQ(fieldsOf(1, 1), expected(plain)) << "an area that overlaps another stays unmerged";
    EXPECT_EQ(fieldsOf(1, 3), expected(pattern));
    EXPECT_EQ(fieldsOf(2, 0), expected(rowLook));
    EXPECT_EQ(fieldsOf(2, 1), expected(pattern)) << "a cell's own look goes before its row's";
    EXPECT_EQ(fieldsOf(3, 0), expected(plain)) << "a look that is not there";
    EXPECT_EQ(fieldsOf(3, 2), expected(plain, {2, 2}));
    EXPECT_FALSE(sheet->cell(4, 3));

    // Ten characters with padding, raised to a multiple of eight pixels, are 80 pixels.
    const std::vector<double> widths{10.71, 27.43, 0, 10.71};
    const std::vector<double> heights{34, 0, 13, 13, 13};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(sheet->columnWidth(column), widths[size_t(column)]) << column;
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(sheet->rowHeight(row), heights[size_t(row)]) << row;
    EXPECT_EQ(sheet->gridColor(), 0xff0000ff);

    EXPECT_EQ(looksOf(looksWorkbook(true))->columnWidth(0), 8.43) << "the standard width goes first";
    EXPECT_FALSE(SheetLooks::read(QByteArray(64, '\0')));
}

// The offsets, chains and lengths all come from the file: a workbook cut short or spoilt anywhere is read
// without a fault, as far as it goes.
TEST(XlsRecords, SurviveAWorkbookCutOrSpoiltAnywhere)
{
    const QByteArray sound = readFile(":/workbooks/libreoffice.xls");
    const std::optional<QByteArray> records = workbookStream(sound);
    ASSERT_TRUE(records);
    for (int at = 0; at < sound.size(); ++at) {
        for (const char spoilt : {'\xff', '\x00', '\x7f'}) {
            QByteArray file = sound;
            file[at] = spoilt;
            if (const auto workbook = workbookStream(file))
                (void)readShownValues(*workbook);
        }
        if (const auto workbook = workbookStream(sound.left(at)))
            (void)readShownValues(*workbook);
        if (at < records->size())
            (void)readShownValues(records->left(at));
    }
}

} // namespace

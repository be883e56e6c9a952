#include "platform/spreadsheet/Spreadsheet.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Samples = QStringLiteral(":/workbooks/");

class Spreadsheet : public testing::Test
{
protected:
    SheetResult readBytes(const QByteArray& content)
    {
        writeFile(m_path, content);
        return readSpreadsheet(m_path);
    }

    Sheet readSample(const char* name) { return readBytes(readFile(Samples + name)).sheet.value(); }

    Sheet roundTrip(const Sheet& sheet)
    {
        EXPECT_TRUE(writeSpreadsheet(m_path, sheet));
        return readSpreadsheet(m_path).sheet.value();
    }

    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath("表.xls");
};

auto fieldsOf(const SheetCell& cell)
{
    const CellFormat& f = cell.format;
    return std::tuple(cell.text, cell.span, f.fontFamily, f.pointSize, f.bold, f.italic, f.underline,
                      f.textColor, f.fillColor, int(f.alignment));
}

TEST_F(Spreadsheet, ReadsAnotherProgramsWorkbookWithItsFormats)
{
    const Sheet sheet = readSample("formats.xlsx");
    ASSERT_EQ(QSize(sheet.columnCount(), sheet.rowCount()), QSize(28, 5));

    const SheetCell title{
        "Menu 菜单", {"DejaVu Sans", 14, true, true, true, 0xff00ff00, 0xff0000ff, Qt::AlignCenter}, {2, 2}};
    EXPECT_EQ(fieldsOf(sheet.cell(1, 1).value()), fieldsOf(title));
    EXPECT_FALSE(sheet.cell(1, 2) || sheet.cell(2, 1) || sheet.cell(2, 2));

    // A theme colour on a palette colour; a double underline counts as none.
    const SheetCell price{
        "12.5", {"Arial", 11, false, false, false, 0xff4f81bd, 0xffffff00, Qt::AlignRight | Qt::AlignTop}};
    EXPECT_EQ(fieldsOf(sheet.cell(3, 1).value()), fieldsOf(price));
    EXPECT_EQ(fieldsOf(sheet.cell(0, 0).value()), fieldsOf({{}, {"Calibri"}}));
    EXPECT_EQ(sheet.cell(3, 2)->format.fillColor, 0xff808080);

    EXPECT_EQ(sheet.cell(3, 2)->text, "2024-02-29");
    EXPECT_EQ(sheet.cell(3, 3)->text, "13:00:05");
    EXPECT_EQ(sheet.cell(3, 4)->text, "TRUE");
    EXPECT_EQ(sheet.cell(4, 27)->text, "7");

    EXPECT_EQ(sheet.columnWidth(0), 8.43);
    EXPECT_EQ(sheet.columnWidth(1), 20);
    EXPECT_EQ(sheet.rowHeight(0), 15);
    EXPECT_EQ(sheet.rowHeight(1), 30);
    EXPECT_EQ(sheet.rowHeight(4), 31.5);
    EXPECT_EQ(sheet.gridColor(), 0xff0000ff);
}

TEST_F(Spreadsheet, ReadsTheTextsOfABinaryWorkbook)
{
    const Sheet sheet = readSample("binary.xls");
    ASSERT_EQ(QSize(sheet.columnCount(), sheet.rowCount()), QSize(2, 3));
    EXPECT_EQ(sheet.cell(0, 0)->text, "Tea 茶");
    EXPECT_EQ(sheet.cell(0, 1)->text, "3");
    EXPECT_EQ(sheet.cell(1, 1)->text, "");
    EXPECT_EQ(sheet.cell(2, 1)->text, "0.125");
}

// Dates, times and formula results are numbers that only their formats and the saved results make into what
// the spreadsheet program shows: these are the texts that LibreOffice shows for its own workbook.
TEST_F(Spreadsheet, ReadsABinaryWorkbookAsTheProgramThatSavedItShowsIt)
{
    const char* const shown[5][4] = {
        {"Tea 茶", "3", "0.125", "12.50%"},
        {"02/29/24", "01:00:05 PM", "1.375", "1"},
        {"02/29/24 01:00 PM", "-1234.5", "#DIV/0!", "45352"},
        {"$1,234.50", "-$7.25", "1.23E+05", "-176.36"},
        {"12/31/99", "12:00:01 AM", "46805", "01/02/00"},
    };
    const Sheet sheet = readSample("libreoffice.xls");
    ASSERT_EQ(QSize(sheet.columnCount(), sheet.rowCount()), QSize(4, 5));
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(sheet.cell(row, column)->text, QString::fromUtf8(shown[row][column]))
                << row << ',' << column;
    }
}

// One workbook that LibreOffice saved in both formats (data/make-workbooks.py writes it in LibreOffice's flat
// format and has it saved as "MS Excel 97" and as Office Open XML) comes in as one table, cell by cell.
TEST_F(Spreadsheet, ReadsABinaryWorkbookWithTheLooksOfTheSameWorkbookInTheNewerFormat)
{
    const Sheet old = readSample("libreoffice-looks.xls");
    const Sheet newer = readSample("libreoffice-looks.xlsx");
    ASSERT_EQ(QSize(old.columnCount(), old.rowCount()), QSize(4, 4));
    ASSERT_EQ(QSize(newer.columnCount(), newer.rowCount()), QSize(4, 4));

    // Such that both are not wrong alike.
    const SheetCell title{"Price list 价目表",
                          {"Arial", 16, true, false, false, 0xffc00000, 0xffffff99, Qt::AlignCenter},
                          {4, 1}};
    EXPECT_EQ(fieldsOf(newer.cell(0, 0).value()), fieldsOf(title));
    const SheetCell tea{
        "Tea 茶",
        {"DejaVu Serif", 12, false, false, false, 0xffffffff, 0xff00b050, Qt::AlignHCenter | Qt::AlignTop}};
    EXPECT_EQ(fieldsOf(newer.cell(1, 2).value()), fieldsOf(tea));
    EXPECT_EQ(newer.cell(1, 1)->text, "2024-02-29");
    EXPECT_EQ(newer.cell(1, 3)->format.alignment, Qt::AlignRight | Qt::AlignBottom);
    EXPECT_TRUE(newer.cell(1, 0)->format.italic && newer.cell(1, 0)->format.underline);
    EXPECT_EQ(newer.cell(2, 0)->span, QSize(2, 2));
    EXPECT_EQ(newer.columnWidth(1), 27.43);
    EXPECT_EQ(newer.rowHeight(0), 34);
    EXPECT_EQ(newer.gridColor(), 0xff0000ff);

    // A width is stored in 256ths of a character in the old format and in characters with two decimals in the
    // newer, both with the padding; either becomes whole pixels, at seven a character, and then characters
    // again, which may end one pixel apart. A height is stored in twips (a twentieth of a point) in the old
    // format and in points in the newer.
    constexpr double OnePixel = 1.0 / 7;
    constexpr double OneTwip = 1.0 / 20;
    EXPECT_EQ(old.gridColor(), newer.gridColor());
    for (int column = 0; column < 4; ++column)
        EXPECT_NEAR(old.columnWidth(column), newer.columnWidth(column), OnePixel) << column;
    for (int row = 0; row < 4; ++row) {
        EXPECT_NEAR(old.rowHeight(row), newer.rowHeight(row), OneTwip) << row;
        for (int column = 0; column < 4; ++column) {
            ASSERT_EQ(old.cell(row, column).has_value(), newer.cell(row, column).has_value())
                << row << ',' << column;
            EXPECT_EQ(fieldsOf(old.cell(row, column).value_or(SheetCell())),
                      fieldsOf(newer.cell(row, column).value_or(SheetCell())))
                << row << ',' << column;
        }
    }
}

TEST_F(Spreadsheet, GivesBackExactlyWhatItWrote)
{
    Sheet sheet = readSample("formats.xlsx");
    int column = 0;
    for (const char* text : {" ", "007", "=A1", "a\r\nb\t<&>", "_x0041_", "\x01", "<r>x</r>"})
        sheet.cell(0, column++)->text = text;
    sheet.cell(0, 0)->format = {"宋体", 48, false, false, false, 0xffffffff, 0xff000000};
    sheet.cell(0, 1)->format.pointSize = 48;
    for (column = 0; column < sheet.columnCount(); ++column)
        sheet.setColumnWidth(column, (3 + column) / 8.0);
    sheet.setColumnWidth(27, 400);
    sheet.setGridColor(0xff000000);

    const Sheet copy = roundTrip(sheet);
    ASSERT_EQ(QSize(copy.columnCount(), copy.rowCount()), QSize(28, 5));
    EXPECT_EQ(copy.gridColor(), 0xff000000);
    for (int row = 0; row < sheet.rowCount(); ++row) {
        EXPECT_DOUBLE_EQ(copy.rowHeight(row), sheet.rowHeight(row));
        for (column = 0; column < sheet.columnCount(); ++column) {
            EXPECT_DOUBLE_EQ(copy.columnWidth(column), sheet.columnWidth(column));
            ASSERT_EQ(copy.cell(row, column).has_value(), sheet.cell(row, column).has_value());
            EXPECT_EQ(fieldsOf(copy.cell(row, column).value_or(SheetCell())),
                      fieldsOf(sheet.cell(row, column).value_or(SheetCell())));
        }
    }
    EXPECT_TRUE(roundTrip(Sheet()).isEmpty());
}

// Python's own zip and XML readers stand for another spreadsheet program.
constexpr char ReadWithPython[] = R"(
import sys, zipfile, xml.etree.ElementTree as tree
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
book = zipfile.ZipFile(sys.argv[1])
assert book.testzip() is None
for name in book.namelist():
    if name.endswith(".xml") or name.endswith(".rels"):
        tree.fromstring(book.read(name))
sheet = tree.fromstring(book.read("xl/worksheets/sheet1.xml"))
strings = ["".join(t.text or "" for t in si.iter("{%s}t" % ns["m"]))
           for si in tree.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", ns)]
cells = {}
for c in sheet.iter("{%s}c" % ns["m"]):
    v = c.find("m:v", ns)
    is_ = c.find("m:is", ns)
    if c.get("t") == "s":
        cells[c.get("r")] = strings[int(v.text)]
    elif is_ is not None:
        cells[c.get("r")] = "".join(t.text or "" for t in is_.iter("{%s}t" % ns["m"]))
    elif v is not None:
        cells[c.get("r")] = v.text
merges = [m.get("ref") for m in sheet.iter("{%s}mergeCell" % ns["m"])]
fonts = [f.find("m:name", ns).get("val") for f in tree.fromstring(book.read("xl/styles.xml")).iter("{%s}font" % ns["m"])]
print(cells.get("B2"), cells.get("B4"), cells.get("AB5"), ",".join(merges), "DejaVu Sans" in fonts, sep="|")
)";

TEST_F(Spreadsheet, AnotherProgramReadsOurWorkbook)
{
    ASSERT_TRUE(writeSpreadsheet(m_path, readSample("formats.xlsx")));
    QProcess python;
    python.start("python3", {"-c", ReadWithPython, m_path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardError(), "");
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), "Menu 菜单|12.5|7|B2:C3|True");
}

TEST_F(Spreadsheet, RefusesWhatIsNoSoundWorkbook)
{
    const QByteArray workbook = readFile(Samples + "formats.xlsx");
    QByteArray flipped = workbook;
    const int inSheet = flipped.indexOf("sheet1.xml") + 100;
    flipped[inSheet] = char(~flipped.at(inSheet));

    for (const QByteArray& content :
         {QByteArray(), QByteArray("a,b\n"), workbook.left(workbook.size() / 2), flipped,
          readFile(Samples + "binary.xls").left(700), readFile(Samples + "far-corner.xlsx"),
          // The parsing library reads 64 KiB past a buffer while it opens this one.
          readFile(Samples + "freexl-overread.xls")}) {
        const SheetResult result = readBytes(content);
        EXPECT_FALSE(result || result.sheet) << content.size();
    }
    EXPECT_FALSE(readSpreadsheet(m_folder.filePath("missing.xls")));
    EXPECT_FALSE(readSpreadsheet(m_folder.path()));
}

TEST_F(Spreadsheet, AFailedWriteKeepsTheOldFile)
{
    const Sheet sheet = readSample("formats.xlsx");
    const QByteArray before = readFile(m_path);
    for (const qint64 room : {0, 500, 4000, 6000}) {
        const FullDisk disk(room);
        EXPECT_FALSE(writeSpreadsheet(m_path, sheet)) << room;
    }
    const ReadOnly locked(m_folder.path());
    EXPECT_FALSE(writeSpreadsheet(m_path, sheet));
    EXPECT_EQ(readFile(m_path), before);
}

} // namespace

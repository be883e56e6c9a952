#include "platform/spreadsheet/XlsAnswer.h"
#include "platform/spreadsheet/XlsReader.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDataStream>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace std::chrono_literals;

/// Texts and looks of every kind, a merged area and sizes that are not the defaults.
Sheet sampleSheet()
{
    Sheet sheet(2, 3);
    const char* texts[] = {"Tea 茶", "", "0.125", "a\r\nb", "\x01", "<&>"};
    for (int i = 0; i < 6; ++i)
        sheet.cell(i / 3, i % 3) = SheetCell{QString::fromUtf8(texts[i]), {}};
    sheet.cell(0, 1)->text = QString();
    sheet.cell(0, 0)->format = {"DejaVu Serif", 16,         true,         true,
                                true,           0xffc00000, std::nullopt, Qt::AlignCenter};
    sheet.cell(1, 2)->format.fillColor = 0xff00b050;
    sheet.cell(1, 2)->format.alignment = Qt::AlignRight | Qt::AlignTop;
    EXPECT_TRUE(sheet.merge({0, 0, 2, 1}));
    sheet.setColumnWidth(1, 27.43);
    sheet.setColumnWidth(2, 0);
    sheet.setRowHeight(0, 34.05);
    sheet.setGridColor(0xff0000ff);
    return sheet;
}

auto fieldsOf(const std::optional<SheetCell>& cell)
{
    const SheetCell plain = cell.value_or(SheetCell());
    const CellFormat& f = plain.format;
    return std::tuple(cell.has_value(), plain.text, plain.span, f.fontFamily, f.pointSize, f.bold, f.italic,
                      f.underline, f.textColor, f.fillColor, int(f.alignment));
}

TEST(XlsAnswer, CarriesASheetWithItsLooksAndTheRefusals)
{
    const Sheet sheet = sampleSheet();
    const SheetResult result = decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::Sheet, sheet}));
    ASSERT_TRUE(result && result.sheet);
    ASSERT_EQ(QSize(result.sheet->columnCount(), result.sheet->rowCount()), QSize(3, 2));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fieldsOf(result.sheet->cell(i / 3, i % 3)), fieldsOf(sheet.cell(i / 3, i % 3))) << i;
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(result.sheet->columnWidth(column), sheet.columnWidth(column));
    EXPECT_EQ(result.sheet->rowHeight(0), 34.05);
    EXPECT_EQ(result.sheet->rowHeight(1), Sheet::DefaultRowHeight);
    EXPECT_EQ(result.sheet->gridColor(), 0xff0000ff);

    const SheetResult none = decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::NoSheet, {}}));
    EXPECT_TRUE(none && !none.sheet);
    EXPECT_EQ(decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::Damaged, {}})).errorText,
              "damaged or protected workbook");
    EXPECT_EQ(decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::TooManyCells, {}})).errorText, "too many cells");
}

QByteArray answerOf(quint8 outcome, qint32 rows, qint32 columns, const QByteArray& rest = {})
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint32(0x4c584c53) << outcome << rows << columns;
    return bytes + rest;
}

struct CellFields
{
    qint32 pointSize = 11;
    quint8 style = 0;
    quint8 hasFill = 1;
    quint32 alignment = 0x41;
    qint32 spanColumns = 1;
    qint32 spanRows = 1;
};

/// A sheet of one row and two columns, each of the sizes \a size, with the positions that \a positions
/// writes.
QByteArray rowAnswer(double size, const std::function<void(QDataStream&)>& positions)
{
    QByteArray rest;
    QDataStream out(&rest, QIODevice::WriteOnly);
    out << size << size << size << quint8(0) << quint32(0);
    positions(out);
    return answerOf(0, 1, 2, rest);
}

void writeCell(QDataStream& out, const CellFields& cell)
{
    out << quint8(1) << QString("text") << QString("Arial") << cell.pointSize << cell.style << quint32(0)
        << cell.hasFill << quint32(0) << cell.alignment << cell.spanColumns << cell.spanRows;
}

QByteArray twoCells(const CellFields& first, double size = 10)
{
    return rowAnswer(size, [&](QDataStream& out) {
        writeCell(out, first);
        writeCell(out, {});
    });
}

TEST(XlsAnswer, RefusesAnythingElse)
{
    const QByteArray sound = encodeXlsAnswer({XlsOutcome::Sheet, sampleSheet()});
    const QByteArray merged = rowAnswer(10, [](QDataStream& out) {
        writeCell(out, {11, 0, 1, 0x41, 2, 1});
        out << quint8(0);
    });
    for (const QByteArray& answer : {twoCells({}), merged})
        EXPECT_TRUE(decodeXlsAnswer(answer)) << answer.toHex().toStdString();

    QByteArray retagged = sound;
    retagged[0] = 'M';
    std::vector<QByteArray> broken{
        retagged, sound + '\0', encodeXlsAnswer({XlsOutcome::NoSheet, {}}) + '\0',
        answerOf(quint8(XlsOutcome::Count), 0, 0).left(5), answerOf(0, -1, 0), answerOf(0, 0x10000, 0x10000),
        // Found by the fuzzer: an empty sheet of a billion rows.
        answerOf(0, 0x38000000, 0), answerOf(0, 0, 0x38000000),
        answerOf(0, 1000, 200, QByteArray(4 * 1000 * 199, '\0')),
        answerOf(0, 1, 1, QByteArray("\0\0\0\3abc", 7)),
        // Sizes and fields that no sheet has.
        twoCells({}, std::nan("")), twoCells({}, -1), twoCells({}, 5000), twoCells({0}), twoCells({410}),
        twoCells({11, 8}), twoCells({11, 0, 2}), twoCells({11, 0, 1, 0x10000}),
        // Merged areas that overlap a cell, reach past the sheet or are empty; a position covered by none.
        twoCells({11, 0, 1, 0x41, 2, 1}), twoCells({11, 0, 1, 0x41, 3, 1}), twoCells({11, 0, 1, 0x41, 1, 2}),
        twoCells({11, 0, 1, 0x41, 0, 1}),
        rowAnswer(10, [](QDataStream& out) { out << quint8(0) << quint8(0); }),
        rowAnswer(10, [](QDataStream& out) {
            writeCell(out, {});
            out << quint8(2);
        })};
    // Every answer cut short.
    for (int size = 0; size < sound.size(); ++size)
        broken.push_back(sound.left(size));

    for (const QByteArray& answer : broken) {
        const SheetResult result = decodeXlsAnswer(answer);
        EXPECT_FALSE(result || result.sheet) << answer.toHex().toStdString();
        EXPECT_EQ(result.errorText, "its reader gave a broken answer");
    }
}

TEST(XlsReader, IsFoundBesideTheProgram)
{
    const QFileInfo reader(xlsReaderProgram());
    EXPECT_TRUE(reader.isExecutable()) << reader.filePath().toStdString();
    EXPECT_EQ(reader.fileName(), "lumetra-xls");
}

// Whatever the reading process does ends as a refusal within the limits.
TEST(XlsReader, RefusesWhenItsReaderFails)
{
    const QTemporaryDir folder;
    const XlsReaderLimits limits{300ms, 1 << 20};
    const struct
    {
        const char* script;
        const char* reason;
    } cases[] = {
        {"kill -SEGV $$", "its reader crashed"},
        {"exec sleep 60", "its reader took longer than 300 ms"},
        {"exec >&-; exec sleep 60", "its reader took longer than 300 ms"},
        {"exec cat /dev/zero", "its reader's answer passed 1048576 bytes"},
        {"printf LXLS; exit 3", "its reader failed with exit code 3"},
        {"printf 'LXLS\\0\\0\\0\\0\\1'", "its reader gave a broken answer"},
    };
    for (const auto& [script, reason] : cases) {
        const QString program = folder.filePath("reader");
        QFile::remove(program);
        writeFile(program, QByteArray("#!/bin/sh\n") + script + '\n');
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

        const SheetResult result = readXlsWith(program, ":/workbooks/binary.xls", limits);
        EXPECT_FALSE(result || result.sheet) << script;
        EXPECT_EQ(result.errorText, reason) << script;
    }
    const SheetResult missing = readXlsWith(folder.filePath("none"), {});
    EXPECT_TRUE(missing.errorText.startsWith("its reader did not start")) << missing.errorText.toStdString();
}

} // namespace

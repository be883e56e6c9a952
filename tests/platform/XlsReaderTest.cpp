#include "platform/spreadsheet/XlsAnswer.h"
#include "platform/spreadsheet/XlsReader.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDataStream>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

Sheet sampleSheet()
{
    Sheet sheet(2, 3);
    const char* texts[] = {"Tea 茶", "", "0.125", "a\r\nb", "\x01", "<&>"};
    for (int i = 0; i < 6; ++i)
        sheet.cell(i / 3, i % 3) = SheetCell{QString::fromUtf8(texts[i]), {}};
    sheet.cell(0, 1)->text = QString();
    return sheet;
}

TEST(XlsAnswer, CarriesTheTextsOfASheetAndTheRefusals)
{
    const Sheet sheet = sampleSheet();
    const SheetResult result = decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::Sheet, sheet}));
    ASSERT_TRUE(result && result.sheet);
    ASSERT_EQ(QSize(result.sheet->columnCount(), result.sheet->rowCount()), QSize(3, 2));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(result.sheet->cell(i / 3, i % 3)->text, sheet.cell(i / 3, i % 3)->text) << i;
    EXPECT_EQ(result.sheet->columnWidth(2), Sheet::DefaultColumnWidth);

    const SheetResult none = decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::NoSheet, {}}));
    EXPECT_TRUE(none && !none.sheet);
    EXPECT_EQ(decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::Damaged, {}})).errorText,
              "damaged or protected workbook");
    EXPECT_EQ(decodeXlsAnswer(encodeXlsAnswer({XlsOutcome::TooManyCells, {}})).errorText, "too many cells");
}

QByteArray answerOf(quint8 outcome, qint32 rows, qint32 columns, const QByteArray& cells = {})
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint32(0x4c584c53) << outcome << rows << columns;
    return bytes + cells;
}

TEST(XlsAnswer, RefusesAnythingElse)
{
    const QByteArray sound = encodeXlsAnswer({XlsOutcome::Sheet, sampleSheet()});
    ASSERT_EQ(answerOf(0, 2, 3, sound.mid(13)), sound);

    QByteArray retagged = sound;
    retagged[0] = 'M';
    std::vector<QByteArray> broken{retagged, sound + '\0', encodeXlsAnswer({XlsOutcome::NoSheet, {}}) + '\0',
                                   answerOf(quint8(XlsOutcome::Count), 0, 0).left(5), answerOf(0, -1, 0),
                                   answerOf(0, 0x10000, 0x10000),
                                   // Found by the fuzzer: an empty sheet of a billion rows.
                                   answerOf(0, 0x38000000, 0), answerOf(0, 0, 0x38000000),
                                   answerOf(0, 1000, 200, QByteArray(4 * 1000 * 199, '\0')),
                                   answerOf(0, 1, 1, QByteArray("\0\0\0\3abc", 7))};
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

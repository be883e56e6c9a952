#include "pages/table/LedTablePage.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace {

constexpr int Rows = 40;
constexpr int Columns = 8;

/// Marks every cell with \a generation, so that a file shows which save wrote it and whether it is whole.
void fillTable(LedTablePage& page, int generation)
{
    QTableWidget& table = page.getTable();
    table.setRowCount(Rows);
    table.setColumnCount(Columns);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            table.setItem(row, column, new QTableWidgetItem(QString("generation %1").arg(generation)));
    page.setTableModified();
}

/// Saves the project again and again, each time with new cells, until it is killed.
[[noreturn]] void keepSaving(LedProject& project, LedTablePage& page, const QString& path)
{
    for (int generation = 1;; ++generation) {
        fillTable(page, generation);
        if (!project.saveToFile(path))
            _exit(1);
    }
}

} // namespace

TEST(KilledSave, NeverLeavesAProjectOrTableThatDoesNotLoad)
{
    QTemporaryDir folder;
    setLibExcelDir(folder.filePath("excel/"));
    const QString path = folder.filePath("sign.vexaprj");
    TestTree tree;
    LedTablePage& page = tree.addPage<LedTablePage>();
    fillTable(page, 0);
    ASSERT_TRUE(tree.project.saveToFile(path));
    const QString workbook = page.getFilePath();

    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    std::mt19937 random(seed);
    // A save of this table takes some milliseconds, so most kills land in the middle of one.
    std::uniform_int_distribution<int> delayMicroseconds(0, 40'000);

    int lastGeneration = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            keepSaving(tree.project, page, path);
        usleep(delayMicroseconds(random));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save failed before it was killed";

        LedProject loaded;
        ASSERT_TRUE(loaded.loadFromFile(path));
        ASSERT_TRUE(readFile(path).contains(workbook.toUtf8()));

        const SheetResult result = readSpreadsheet(workbook);
        ASSERT_TRUE(result) << result.errorText;
        ASSERT_TRUE(result.sheet);
        const Sheet& sheet = *result.sheet;
        ASSERT_EQ(sheet.rowCount(), Rows);
        ASSERT_EQ(sheet.columnCount(), Columns);
        const QString first = sheet.cell(0, 0)->text;
        ASSERT_TRUE(first.startsWith("generation ")) << first;
        ASSERT_EQ(sheet.cell(Rows - 1, Columns - 1)->text, first) << "a workbook of two saves";
        lastGeneration = qMax(lastGeneration, first.mid(11).toInt());
    }
    EXPECT_GT(lastGeneration, 0) << "no save was ever finished, so none was tested";
}

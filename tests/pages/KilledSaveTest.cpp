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

#include <chrono>
#include <limits>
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

/// In a child: saves the project \a saves times, each time with new cells, and ends; killed, if ever, on
/// the way. A save that fails ends it with 1.
[[noreturn]] void saveAndEnd(LedProject& project, LedTablePage& page, const QString& path,
                             int saves = std::numeric_limits<int>::max())
{
    for (int generation = 1; generation <= saves; ++generation) {
        fillTable(page, generation);
        if (!project.saveToFile(path))
            _exit(1);
    }
    _exit(0);
}

/// How long a save takes in a child like those that are killed, measured now: on a loaded machine or
/// under the sanitizers a save can take ten times as long as on a quiet one, and kills drawn from a fixed
/// range then never let one finish.
std::chrono::microseconds timeOfASave(LedProject& project, LedTablePage& page, const QString& path)
{
    constexpr int Saves = 3;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0)
        saveAndEnd(project, page, path, Saves);
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
           / Saves;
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

    const std::chrono::microseconds save = timeOfASave(tree.project, page, path);
    ASSERT_GT(save.count(), 0) << "a save failed";
    SCOPED_TRACE(testing::Message() << "a save takes " << save.count() << " us");
    // The files of generation 0 again, so that a later generation shows that a round finished a save.
    page.setTableModified();
    ASSERT_TRUE(tree.project.saveToFile(path));
    ASSERT_EQ(page.getFilePath(), workbook);
    const SheetResult saved = readSpreadsheet(workbook);
    ASSERT_TRUE(saved.sheet) << saved.errorText;
    ASSERT_EQ(saved.sheet->cell(0, 0)->text, "generation 0");

    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    std::mt19937 random(seed);
    // Kills within three saves' time: most land in the middle of a save, and most rounds finish one first.
    std::uniform_int_distribution<long> delayMicroseconds(0, 3 * save.count());

    int lastGeneration = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            saveAndEnd(tree.project, page, path);
        usleep(useconds_t(delayMicroseconds(random)));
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

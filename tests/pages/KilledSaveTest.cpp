#include "pages/table/LedTablePage.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QDir>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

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

/// What the saving children tell the test, in memory that all of them share with it: the generation whose
/// save began last, the last one whose save ended, and how long that save took. Generations go on rising
/// from one child to the next, so that the files always show which save wrote them.
struct Progress
{
    std::atomic<int> begun{0};
    std::atomic<int> ended{0};
    std::atomic<long> saveMicroseconds{0};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long>::is_always_lock_free,
              "the children share these through memory alone");

/// Memory for a Progress that the children of fork() write and the test reads.
class SharedProgress
{
public:
    SharedProgress()
        : m_memory(mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
    {
        if (m_memory != MAP_FAILED)
            new (m_memory) Progress;
    }
    ~SharedProgress()
    {
        if (m_memory != MAP_FAILED)
            munmap(m_memory, sizeof(Progress));
    }
    Q_DISABLE_COPY_MOVE(SharedProgress)

    bool isValid() const { return m_memory != MAP_FAILED; }
    Progress& operator*() const { return *static_cast<Progress*>(m_memory); }

private:
    void* m_memory;
};

/// In a child: saves the project again and again, each time with the cells of the next generation, until
/// it is killed. A save that fails ends it with 1.
[[noreturn]] void keepSaving(LedProject& project, LedTablePage& page, const QString& path, Progress& progress)
{
    for (int generation = progress.begun + 1;; ++generation) {
        fillTable(page, generation);
        const Clock::time_point start = Clock::now();
        progress.begun = generation;
        if (!project.saveToFile(path))
            _exit(1);
        progress.saveMicroseconds =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        progress.ended = generation;
    }
}

/// Waits until the child has begun the save of \a generation; false if it ended first.
bool waitForSave(pid_t child, const Progress& progress, int generation)
{
    while (progress.begun < generation) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) != 0)
            return false;
        usleep(100);
    }
    return true;
}

} // namespace

// The rounds are bounded by a time budget as well as by their number: on a loaded machine, where the disk
// is slow to sync, a save takes many times as long as on a quiet one, where all the rounds fit in a few
// seconds. However slow the saves, the test still needs its kills in their middle.
TEST(KilledSave, NeverLeavesAProjectOrTableThatDoesNotLoad)
{
    constexpr int MostRounds = 200;
    constexpr auto Budget = std::chrono::seconds(20);
    constexpr int FewestKillsInASave = 50;
    // Where even those do not come, the test ends in time to say so.
    constexpr auto Longest = std::chrono::seconds(120);

    QTemporaryDir folder;
    // A killed save leaves its draft behind, so the drafts are made in this folder, which goes at the end.
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    const QString drafts = folder.filePath("drafts");
    ASSERT_TRUE(QDir().mkpath(drafts));
    qputenv("TMPDIR", QFile::encodeName(drafts));
    const auto restore =
        qScopeGuard([&] { hadTemporary ? qputenv("TMPDIR", temporary) : qunsetenv("TMPDIR"); });
    setLibExcelDir(folder.filePath("excel/"));
    const QString path = folder.filePath("sign.vexaprj");
    TestTree tree;
    LedTablePage& page = tree.addPage<LedTablePage>();
    fillTable(page, 0);
    SharedProgress shared;
    ASSERT_TRUE(shared.isValid());
    Progress& progress = *shared;
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(tree.project.saveToFile(path));
    // A first guess at a save's time, until the children measure their own.
    progress.saveMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    const QString workbook = page.getFilePath();

    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> partOfASave(0, 1);

    int killsInASave = 0;
    int round = 0;
    for (;; ++round) {
        const Clock::duration spent = Clock::now() - start;
        if (((round >= MostRounds || spent >= Budget) && killsInASave >= FewestKillsInASave)
            || spent >= Longest)
            break;
        SCOPED_TRACE(testing::Message() << "round " << round << ", generation " << progress.begun);
        // Every fourth round lets one save end before it kills the next.
        const int generation = progress.begun + (round % 4 == 3 ? 2 : 1);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            keepSaving(tree.project, page, path, progress);
        ASSERT_TRUE(waitForSave(child, progress, generation)) << "the save failed before it was killed";
        // Somewhere in the save, as long as it takes now.
        usleep(useconds_t(partOfASave(random) * double(progress.saveMicroseconds)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save failed before it was killed";
        const int begun = progress.begun;
        const int ended = progress.ended;
        if (begun > ended)
            ++killsInASave;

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
        // Neither a save that ended is lost, nor is one seen that had not begun.
        const int saved = first.mid(11).toInt();
        ASSERT_GE(saved, ended) << "a finished save is lost";
        ASSERT_LE(saved, begun);
    }
    EXPECT_GE(killsInASave, FewestKillsInASave)
        << "too few kills landed in a save, in " << round << " rounds";
    EXPECT_GT(progress.ended, 0) << "no save was ever finished, so none was tested";
}

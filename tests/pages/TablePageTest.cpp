#include "pages/table/LedTablePage.h"
#include "pages/table/TableUnits.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Green = 0xff00ff00;
constexpr QRgb Blue = 0xff0000ff;

class TablePage : public testing::Test
{
protected:
    TablePage() { setLibExcelDir(m_excelDir); }

    /// Three rows of 20 pixels and two columns of 50, as an editor would make them: 103 by 64 with the grid.
    static LedTablePage& addEditedTable(TestTree& tree)
    {
        auto& page = tree.addPage<LedTablePage>();
        QTableWidget& table = page.getTable();
        table.setRowCount(3);
        table.setColumnCount(2);
        for (int i = 0; i < 6; ++i) {
            auto* item = new QTableWidgetItem(i == 0 ? "Tea 茶" : "");
            item->setFont(QFont("Arial", 9));
            item->setForeground(QColor(Qt::yellow));
            item->setBackground(QColor(Blue));
            table.setItem(i / 2, i % 2, item);
            table.setRowHeight(i / 2, 20);
            table.setColumnWidth(i % 2, 50);
        }
        page.setGridColor(Green);
        page.setTableModified();
        return page;
    }

    LedTablePage& addPageWithFile(const QString& path)
    {
        auto& page = m_tree.addPage<LedTablePage>();
        loadXmlText(page, "<page><filepath>" + path + "</filepath></page>");
        return page;
    }

    /// One cell of black text on white.
    static QString writePlainWorkbook(const QString& path)
    {
        Sheet sheet(1, 1);
        sheet.cell(0, 0) = SheetCell{"plain", {}};
        EXPECT_TRUE(writeSpreadsheet(path, sheet));
        return path;
    }

    /// The text of the top-left cell, as the table shows it.
    static QString firstCellOf(LedTablePage& page)
    {
        const QTableWidgetItem* item = page.getTable().item(0, 0);
        return item ? item->text() : "(no cell)";
    }

    static QVector<QImage> framesOf(LedPage& page)
    {
        page.prepare(true, false);
        return page.getFrames();
    }

    bool saveProject(const QString& name = "sign.vexaprj")
    {
        return m_tree.project.saveToFile(m_folder.filePath(name));
    }
    int workbookCount() const { return QDir(m_excelDir).entryList(QDir::Files).size(); }

    /// The workbooks that a saved project file names, in page order.
    QStringList workbooksNamedBy(const QString& name) const
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(readFile(m_folder.filePath(name))));
        QStringList paths;
        const QDomNodeList elements = document.elementsByTagName("filepath");
        for (int i = 0; i < elements.size(); ++i)
            paths += elements.at(i).toElement().text();
        return paths;
    }

    QTemporaryDir m_folder;
    QString m_excelDir = m_folder.filePath("excel/");
    TestTree m_tree{{128, 32}};
    LogCapture m_log;
};

TEST_F(TablePage, ConvertsSizesWithoutLosingAPixel)
{
    EXPECT_EQ(columnWidthToPixels(8.43), 72);
    EXPECT_EQ(pixelsToColumnWidth(72), 8.375);
    EXPECT_EQ(pointsToPixels(15), 20);
    for (int pixels = MinSectionSize; pixels < 300; ++pixels) {
        EXPECT_EQ(columnWidthToPixels(pixelsToColumnWidth(pixels)), pixels);
        EXPECT_EQ(pointsToPixels(pixelsToPoints(pixels)), pixels);
    }
}

TEST_F(TablePage, IsCentredAndCutDownwardsOnlyWhenTooHigh)
{
    const struct
    {
        QSize page;
        int frames;
        QPoint firstCorner;
        QPoint lastCorner;
    } cases[] = {{{128, 32}, 2, {12, 0}, {114, 31}},
                 {{64, 96}, 2, {0, 16}, {38, 79}},
                 {{32, 64}, 4, {0, 0}, {6, 63}},
                 {{103, 63}, 2, {0, 0}, {102, 0}}};
    for (const auto& c : cases) {
        TestTree tree(c.page);
        const auto frames = framesOf(addEditedTable(tree));
        ASSERT_EQ(frames.size(), c.frames);
        EXPECT_EQ(frames.first().size(), c.page);
        EXPECT_EQ(frames.first().pixel(c.firstCorner), Green);
        EXPECT_EQ(frames.first().pixel(c.firstCorner + QPoint(1, 1)), Blue);
        EXPECT_EQ(frames.last().pixel(c.lastCorner), Green);
    }
    EXPECT_TRUE(m_tree.addPage<LedTablePage>().prepare(false, false)) << "a new table is one empty frame";
}

TEST_F(TablePage, ItAndItsCopySurviveARestart)
{
    LedTablePage& page = addEditedTable(m_tree);
    page.getTable().setSpan(0, 0, 2, 1);
    delete page.getTable().takeItem(1, 0);
    page.getTable().setColumnWidth(1, 49);
    const auto frames = framesOf(page);
    EXPECT_EQ(frames.first().pixel(60, 21), Blue) << "no grid line within the merged area";
    ASSERT_TRUE(saveProject());

    LedTablePage& reopened = addPageWithFile(page.getFilePath());
    LedTablePage& copy = *m_tree.window.appendChild(cloneOf(reopened));
    EXPECT_EQ(copy.getFilePath(), "");
    EXPECT_EQ(workbookCount(), 1);
    EXPECT_EQ(framesOf(reopened), frames);

    ASSERT_TRUE(saveProject());
    EXPECT_EQ(workbookCount(), 2);
    EXPECT_TRUE(readFile(m_tree.project.getFilePath()).contains(copy.getFilePath().toUtf8()));
    LedTablePage& reopenedCopy = addPageWithFile(copy.getFilePath());
    EXPECT_EQ(reopenedCopy.getTable().rowSpan(0, 0), 2);
    EXPECT_EQ(framesOf(reopenedCopy), frames);
}

TEST_F(TablePage, ImportReplacesEverythingOrNothing)
{
    LedTablePage& page = addEditedTable(m_tree);
    page.getTable().setSpan(0, 0, 2, 2);
    const auto before = framesOf(page);
    EXPECT_FALSE(page.loadFromExcel(m_folder.filePath("missing.xls"), true));
    EXPECT_EQ(framesOf(page), before);

    const QString path = writePlainWorkbook(m_folder.filePath("plain.xlsx"));
    for (const bool recolor : {false, true}) {
        ASSERT_TRUE(page.loadFromExcel(path, recolor));
        const QTableWidget& table = page.getTable();
        EXPECT_EQ(table.rowCount() * table.columnCount() * table.rowSpan(0, 0), 1);
        EXPECT_EQ(table.item(0, 0)->background().color(), QColor(recolor ? Qt::black : Qt::white));
        EXPECT_EQ(table.item(0, 0)->foreground().color(), QColor(recolor ? Qt::red : Qt::black));
    }
    EXPECT_EQ(page.getGridColor(), OpaqueRed);
}

TEST_F(TablePage, AFileThatCannotBeReadGivesThePlaceholderSaysWhyAndKeepsTheLink)
{
    ASSERT_TRUE(saveProject()) << "the project has its own file, as one that was opened has";
    writeFile(m_excelDir + "corrupt.xls", "PK\x03\x04 no more");
    const struct
    {
        const char* name;
        QString reason;
    } cases[] = {{"missing.xls", "The file does not exist."},
                 {"corrupt.xls", "The file is damaged or in a format that cannot be read."}};
    std::vector<LedTablePage*> pages;
    for (const auto& c : cases) {
        LedTablePage& page = addPageWithFile(m_excelDir + c.name);
        pages.push_back(&page);
        EXPECT_FALSE(page.prepare(false, false));
        EXPECT_EQ(page.getFrameCount(), 1);
        EXPECT_FALSE(page.isSendable());
        EXPECT_EQ(page.getMediaError(), c.reason) << c.name;
        EXPECT_TRUE(m_log.contains(c.name));

        // An editor gives it rows by merely showing it, which must neither hide the fault nor be saved.
        page.getTable().setRowCount(2);
        page.getTable().setColumnCount(2);
        EXPECT_FALSE(page.prepare(false, false));
        EXPECT_EQ(page.getMediaError(), c.reason);
        ASSERT_TRUE(saveProject());
        EXPECT_EQ(page.getFilePath(), m_excelDir + c.name);
    }
    EXPECT_EQ(workbookCount(), 1);

    // Put back, the workbook is read at the next prepare.
    LedTablePage& missing = *pages[0];
    writePlainWorkbook(m_excelDir + "missing.xls");
    EXPECT_TRUE(missing.prepare(false, false));
    EXPECT_EQ(missing.getMediaError(), "");
    EXPECT_EQ(firstCellOf(missing), "plain");

    // What the user types is the table from then on.
    LedTablePage& corrupt = *pages[1];
    corrupt.getTable().setItem(0, 0, new QTableWidgetItem("typed"));
    corrupt.setTableModified();
    EXPECT_TRUE(corrupt.prepare(false, false));
    EXPECT_EQ(corrupt.getMediaError(), "");
}

TEST_F(TablePage, AWorkbookWithoutCellsAndAPageWithoutFileShowTheBackground)
{
    ASSERT_TRUE(QDir().mkpath(m_excelDir) && writeSpreadsheet(m_excelDir + "empty.xls", {}));
    LedTablePage& emptyFile = addPageWithFile(m_excelDir + "empty.xls");
    LedTablePage& fileless = m_tree.addPage<LedTablePage>();
    for (LedTablePage* page : {&emptyFile, &fileless}) {
        page->setBgColor(Blue);
        EXPECT_TRUE(page->prepare(false, false));
        EXPECT_TRUE(page->isSendable());
        EXPECT_EQ(page->getMediaError(), "");
        ASSERT_EQ(page->getFrameCount(), 1);
        EXPECT_EQ(page->getFrames().first().pixel(64, 16) & 0xffffff, Blue & 0xffffff);
        EXPECT_EQ(page->getFrames().first().pixel(0, 0), page->getFrames().first().pixel(127, 31));
    }
}

TEST_F(TablePage, ASaveUnderANewNameTakesCopiesAndLeavesTheOriginalAlone)
{
    ASSERT_TRUE(saveProject("original.vexaprj"))
        << "the project has its own file, as one that was opened has";
    LedTablePage& edited = addEditedTable(m_tree);
    const QString outside = writePlainWorkbook(m_folder.filePath("prices.xlsx"));
    LedTablePage& unedited = addPageWithFile(outside);
    LedTablePage& gone = addPageWithFile(m_excelDir + "gone.xls");
    m_tree.addPage<LedTablePage>();
    for (LedTablePage* page : {&edited, &unedited, &gone})
        page->prepare(true, false);
    ASSERT_TRUE(saveProject("original.vexaprj"));
    const QStringList originalWorkbooks = workbooksNamedBy("original.vexaprj");
    ASSERT_EQ(originalWorkbooks.size(), 4);
    const QByteArray originalFile = readFile(m_folder.filePath("original.vexaprj"));
    const QByteArray editedWorkbook = readFile(originalWorkbooks[0]);
    const QByteArray outsideWorkbook = readFile(outside);

    edited.getTable().item(0, 0)->setText("copy");
    ASSERT_TRUE(saveProject("copy.vexaprj"));
    const QStringList copies = workbooksNamedBy("copy.vexaprj");
    ASSERT_EQ(copies.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(copies[i], originalWorkbooks[i]) << i;
        EXPECT_TRUE(copies[i].startsWith(m_excelDir)) << i;
    }
    EXPECT_EQ(copies[3], "") << "a page without a file has nothing to copy";
    EXPECT_EQ(edited.getFilePath(), copies[0]);
    EXPECT_EQ(readSpreadsheet(copies[0]).sheet->cell(0, 0)->text, "copy") << "edits since the save go along";
    EXPECT_EQ(readFile(copies[1]), outsideWorkbook) << "a workbook that is not edited is copied as it is";
    EXPECT_FALSE(QFileInfo::exists(copies[2])) << "a workbook that is gone stays gone";
    EXPECT_EQ(gone.getMediaError(), "The file does not exist.");

    // Edits and saves of the copy, and a page deleted from it, leave the original as it was.
    edited.getTable().item(0, 0)->setText("edited in the copy");
    edited.setTableModified();
    unedited.getTable().item(0, 0)->setText("edited in the copy");
    unedited.setTableModified();
    gone.getTable().setRowCount(1);
    gone.getTable().setColumnCount(1);
    gone.getTable().setItem(0, 0, new QTableWidgetItem("new"));
    gone.setTableModified();
    ASSERT_TRUE(saveProject("copy.vexaprj"));
    EXPECT_EQ(workbooksNamedBy("copy.vexaprj"), copies);
    m_tree.window.deleteChild(&edited);
    ASSERT_TRUE(saveProject("copy.vexaprj"));
    EXPECT_EQ(readFile(m_folder.filePath("original.vexaprj")), originalFile);
    EXPECT_EQ(readFile(originalWorkbooks[0]), editedWorkbook);
    EXPECT_EQ(readFile(outside), outsideWorkbook);
    EXPECT_FALSE(QFileInfo::exists(originalWorkbooks[2]));

    // Reopened, each shows its own table.
    EXPECT_EQ(firstCellOf(addPageWithFile(originalWorkbooks[0])), "Tea 茶");
    EXPECT_EQ(firstCellOf(addPageWithFile(copies[1])), "edited in the copy");
    EXPECT_EQ(firstCellOf(addPageWithFile(copies[2])), "new");
}

TEST_F(TablePage, ASaveUnderANewNameThatFailsLeavesNoCopyBehind)
{
    LedTablePage& page = addEditedTable(m_tree);
    ASSERT_TRUE(saveProject("original.vexaprj"));
    const QString workbook = page.getFilePath();

    // The workbooks are written, but the project file cannot be.
    const QString locked = m_folder.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const ReadOnly readOnly(locked);
    EXPECT_FALSE(saveProject("locked/copy.vexaprj"));
    EXPECT_EQ(page.getFilePath(), workbook);
    EXPECT_EQ(workbookCount(), 1);
    EXPECT_EQ(m_tree.project.getFilePath(), m_folder.filePath("original.vexaprj"));

    // A save to its own file after that still writes to the workbook it names.
    page.getTable().item(0, 0)->setText("later");
    ASSERT_TRUE(saveProject("original.vexaprj"));
    EXPECT_EQ(page.getFilePath(), workbook);
    EXPECT_EQ(readSpreadsheet(workbook).sheet->cell(0, 0)->text, "later");
}

TEST_F(TablePage, TheProjectSaveWritesOnlyEditedTablesAndOnlyInItsFolder)
{
    ASSERT_TRUE(saveProject()) << "the project has its own file, as one that was opened has";
    const QString outside = writePlainWorkbook(m_folder.filePath("accounts.xlsx"));
    const QByteArray original = readFile(outside);
    ASSERT_TRUE(QDir().mkpath(m_excelDir) && QFile::link(outside, m_excelDir + "link.xls"));

    for (const QString& path : {outside, m_excelDir + "../accounts.xlsx", m_excelDir + "link.xls"}) {
        LedTablePage& page = addPageWithFile(path);
        page.getTable().item(0, 0)->setText("changed");
        ASSERT_TRUE(saveProject());
        EXPECT_EQ(page.getFilePath(), path);
        EXPECT_TRUE(page.saveToExcel(m_folder.filePath("export.xlsx"))) << "asked for, so edited or not";

        page.setTableModified();
        ASSERT_TRUE(saveProject());
        EXPECT_TRUE(page.hasOwnFile());
        EXPECT_EQ(readSpreadsheet(page.getFilePath()).sheet->cell(0, 0)->text, "changed");
    }
    EXPECT_EQ(readFile(outside), original);
}

TEST_F(TablePage, AWorkbookThatCannotBeWrittenFailsTheSave)
{
    const LedTablePage& page = addEditedTable(m_tree);
    ASSERT_TRUE(QDir().mkpath(m_excelDir));
    const ReadOnly locked(m_excelDir);
    EXPECT_FALSE(saveProject());
    EXPECT_TRUE(m_tree.project.isModified());
    EXPECT_EQ(page.getFilePath(), "");
}

TEST_F(TablePage, OutlivesTheEditorThatShowedIt)
{
    for (const bool detached : {true, false}) {
        LedTablePage& page = addEditedTable(m_tree);
        const auto frames = framesOf(page);
        {
            QWidget editor;
            page.getTable().setParent(&editor);
            if (detached)
                page.detachTable();
        }
        EXPECT_EQ(page.getTable().rowCount(), 3);
        EXPECT_EQ(framesOf(page), frames);
    }
}

} // namespace

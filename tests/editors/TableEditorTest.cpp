// The table page editor on real table pages: the page's own widget is what the user edits.

#include "editors/EditTableDlg.h"
#include "model/Colors.h"
#include "model/LibConfig.h"
#include "pages/table/LedTablePage.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Green = 0xff00ff00;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Orange = 0xffff8000;

/// A table page on a screen of the given colour type and card, shown in its editor.
class TableEditor : public ShellTest
{
protected:
    explicit TableEditor(int colorType = 3, quint16 card = PlainCard)
        : m_tree({128, 32}, colorType, card)
        , page(m_tree.addPage<LedTablePage>())
    {
    }

    ~TableEditor() override { page.detachTable(); }

    void open()
    {
        editor.setPage(&page);
        editor.readPageContent();
        editor.resize(700, 400);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        changes = std::make_unique<QSignalSpy>(&editor, &EditDlg::pageChanged);
    }

    /// A table of 3 by 3 cells that read "row,column".
    void fill3x3()
    {
        QTableWidget& table = page.getTable();
        table.setRowCount(3);
        table.setColumnCount(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                table.setItem(row, column, new QTableWidgetItem(QString("%1,%2").arg(row).arg(column)));
        }
    }

    QTableWidget& table() { return page.getTable(); }
    QAction& action(const char* name) { return child<QAction>(editor, name); }

    /// Switches a tool on as a user who finds it off does.
    void toggleOn(const char* name)
    {
        action(name).setChecked(false);
        action(name).trigger();
    }

    void select(int top, int left, int bottom, int right)
    {
        table().clearSelection();
        table().setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }

    void press(int row, int column)
    {
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                          table().visualRect(table().model()->index(row, column)).center());
    }

    /// One report of new frames, and the page is marked for saving.
    void expectOneChange()
    {
        ASSERT_EQ(changes->count(), 1);
        EXPECT_EQ(changes->takeFirst().at(0).toInt(), EditDlg::FramesChanged);
        EXPECT_TRUE(page.isTableModified());
    }

    TestTree m_tree;
    LedTablePage& page;
    EditTableDlg editor{nullptr};
    std::unique_ptr<QSignalSpy> changes;
};

class FullColorTableEditor : public TableEditor
{
protected:
    FullColorTableEditor()
        : TableEditor(3, RkxxCard)
    {
    }
};

class RedGreenTableEditor : public TableEditor
{
protected:
    RedGreenTableEditor()
        : TableEditor(2)
    {
    }
};

TEST_F(TableEditor, GivesAPageWithoutFileItsOwnAndTwoByTwoNewCellsAndChangesNothingElse)
{
    open();
    // The file is named at once, and written by the next project save.
    const QFileInfo file(page.getFilePath());
    EXPECT_EQ(file.absolutePath() + '/', QFileInfo(getLibExcelDir()).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression("\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}\\.xls")
                    .match(file.fileName())
                    .hasMatch())
        << file.fileName();
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(page.isTableModified());
    ASSERT_EQ(table().rowCount(), 2);
    ASSERT_EQ(table().columnCount(), 2);
    for (int i = 0; i < 4; ++i) {
        const QTableWidgetItem* item = table().item(i / 2, i % 2);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), "");
        EXPECT_EQ(item->font().family(), "Arial");
        EXPECT_EQ(item->font().pointSize(), 12);
        EXPECT_EQ(item->font().weight(), QFont::Normal);
        EXPECT_EQ(item->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(item->background().color(), QColor(Qt::black));
        EXPECT_EQ(item->textAlignment(), 0);
    }
    EXPECT_EQ(table().parentWidget(), &editor);
    EXPECT_EQ(changes->count(), 0);
    EXPECT_FALSE(page.isTableModified());
    EXPECT_EQ(table().selectionMode(), QAbstractItemView::ContiguousSelection);
}

TEST_F(TableEditor, KeepsTheTableOfACopyWhichHasNoFileYet)
{
    fill3x3();
    table().setSpan(0, 0, 2, 1);
    LedTablePage& pasted = *m_tree.window.appendChild(cloneOf(page));
    ASSERT_EQ(pasted.getFilePath(), "");

    EditTableDlg copyEditor(nullptr);
    copyEditor.setPage(&pasted);
    copyEditor.readPageContent();
    EXPECT_EQ(pasted.getTable().rowCount(), 3);
    EXPECT_EQ(pasted.getTable().item(2, 2)->text(), "2,2");
    EXPECT_EQ(pasted.getTable().rowSpan(0, 0), 2);
    EXPECT_FALSE(pasted.isTableModified());
    pasted.detachTable();
}

TEST_F(TableEditor, EachFormatToolWritesTheSelectedCellsOnly)
{
    fill3x3();
    open();
    struct Case
    {
        std::function<void()> use;
        std::function<bool(const QTableWidgetItem&)> done;
    };
    const std::vector<Case> cases = {
        {[this] { toggleOn("act_bold"); }, [](auto& item) { return item.font().weight() == QFont::Bold; }},
        {[this] { toggleOn("act_italic"); }, [](auto& item) { return item.font().italic(); }},
        {[this] { toggleOn("act_underline"); }, [](auto& item) { return item.font().underline(); }},
        {[this] { action("act_right").trigger(); },
         [](auto& item) { return item.textAlignment() == Qt::AlignRight; }},
        {[this] { action("act_bottom").trigger(); },
         [](auto& item) { return item.textAlignment() == int(Qt::AlignRight | Qt::AlignBottom); }},
        {[this] { action("act_hmid").trigger(); },
         [](auto& item) { return item.textAlignment() == int(Qt::AlignHCenter | Qt::AlignBottom); }},
        {[this] { action("act_vmid").trigger(); },
         [](auto& item) { return item.textAlignment() == Qt::AlignCenter; }},
        {[this] { choose(editor, "cmb_size", child<QComboBox>(editor, "cmb_size").findText("20")); },
         [](auto& item) { return item.font().pointSize() == 20; }},
        {[this] { choose(editor, "cmb_f_color", MaskGreen); },
         [](auto& item) { return item.foreground().color().rgb() == Green; }},
        {[this] { choose(editor, "cmb_g_color", MaskBlue); },
         [](auto& item) { return item.background().color().rgb() == Blue; }},
        {[this] {
             auto& fonts = child<QComboBox>(editor, "cmb_font");
             choose(editor, "cmb_font", fonts.count() - 1);
         },
         [this](auto& item) {
             return item.font().family() == child<QComboBox>(editor, "cmb_font").currentText();
         }},
    };

    for (size_t i = 0; i < cases.size(); ++i) {
        table().clearSelection();
        cases[i].use();
        EXPECT_EQ(changes->count(), 0) << "nothing selected, case " << i;

        select(0, 1, 1, 2);
        cases[i].use();
        expectOneChange();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const bool selected = row <= 1 && column >= 1;
                EXPECT_EQ(cases[i].done(*table().item(row, column)), selected)
                    << "case " << i << " at " << row << "," << column;
            }
        }
        EXPECT_EQ(table().item(1, 1)->text(), "1,1");
    }
}

TEST_F(TableEditor, TheAlignmentsOfEachDirectionAreOneChoice)
{
    fill3x3();
    open();
    select(0, 0, 0, 0);
    action("act_left").trigger();
    action("act_top").trigger();
    action("act_right").trigger();
    EXPECT_EQ(table().item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignTop));
    EXPECT_FALSE(action("act_left").isChecked());
    EXPECT_TRUE(action("act_right").isChecked());
    EXPECT_TRUE(action("act_top").isChecked());
}

TEST_F(TableEditor, TheGridColourNeedsNoSelection)
{
    open();
    table().clearSelection();
    choose(editor, "cmb_e_color", MaskGreen);
    EXPECT_EQ(page.getGridColor(), Green);
    expectOneChange();
}

TEST_F(TableEditor, AddsAndDeletesRowsAndColumns)
{
    fill3x3();
    open();
    action("act_add_row").trigger();
    expectOneChange();
    action("act_add_column").trigger();
    expectOneChange();
    ASSERT_EQ(table().rowCount(), 4);
    ASSERT_EQ(table().columnCount(), 4);
    EXPECT_EQ(table().item(3, 0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(table().item(0, 3)->background().color(), QColor(Qt::black));

    // One row or column goes without a question.
    select(1, 0, 1, 3);
    action("act_remove_row").trigger();
    expectOneChange();
    EXPECT_EQ(table().item(1, 0)->text(), "2,0");
    select(0, 1, 2, 1);
    action("act_remove_column").trigger();
    expectOneChange();
    ASSERT_EQ(table().columnCount(), 3);
    EXPECT_EQ(table().item(0, 1)->text(), "0,2");

    // A block asks once, with the numbers that the user sees.
    select(0, 0, 1, 0);
    {
        ModalAnswers answers;
        answers.expectMessage("确定删除第1-2行吗？", QMessageBox::Cancel);
        action("act_remove_row").trigger();
    }
    EXPECT_EQ(table().rowCount(), 3);
    EXPECT_EQ(changes->count(), 0);
    table().item(0, 0)->setText("typed");
    expectOneChange();

    select(0, 1, 0, 2);
    {
        ModalAnswers answers;
        answers.expectMessage("确定删除第2-3列吗？", QMessageBox::Yes);
        action("act_remove_column").trigger();
    }
    expectOneChange();
    ASSERT_EQ(table().columnCount(), 1);
    EXPECT_EQ(table().item(0, 0)->text(), "typed");
}

TEST_F(TableEditor, MergesAndSplitsOnlyTheBlock)
{
    fill3x3();
    table().setRowCount(4);
    table().item(0, 0)->setBackground(QColor(Blue));
    table().item(0, 0)->setForeground(QColor(Green));
    table().item(0, 0)->setFont(QFont("Arial", 20));
    table().item(2, 0)->setText("kept");
    open();

    select(2, 2, 2, 2);
    toggleOn("act_merge");
    expectOneChange();
    EXPECT_EQ(table().columnSpan(2, 2), 1);

    select(0, 0, 1, 2);
    toggleOn("act_merge");
    expectOneChange();
    EXPECT_EQ(table().rowSpan(0, 0), 2);
    EXPECT_EQ(table().columnSpan(0, 0), 3);
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(table().item(i / 3, i % 3)) << i;
    EXPECT_EQ(table().item(0, 0)->text(), "0,0");

    // Splitting from a wider selection touches the cells of the merged block alone.
    EXPECT_TRUE(action("act_merge").isChecked());
    select(0, 0, 2, 2);
    action("act_merge").trigger();
    expectOneChange();
    EXPECT_EQ(table().rowSpan(0, 0), 1);
    for (int i = 1; i < 6; ++i) {
        const QTableWidgetItem* item = table().item(i / 3, i % 3);
        ASSERT_TRUE(item) << i;
        EXPECT_EQ(item->text(), "");
        EXPECT_EQ(item->background().color().rgb(), Blue);
        EXPECT_EQ(item->foreground().color().rgb(), Green);
        EXPECT_EQ(item->font().pointSize(), 20);
    }
    EXPECT_EQ(table().item(2, 0)->text(), "kept");
    EXPECT_EQ(table().item(3, 0), nullptr) << "an empty position stays empty";
}

TEST_F(TableEditor, AMergeTakesInTheMergedAreasThatItCutsInto)
{
    fill3x3();
    table().setSpan(1, 1, 2, 2);
    open();
    select(0, 0, 1, 1);
    action("act_merge").trigger();
    EXPECT_EQ(table().rowSpan(0, 0), 3);
    EXPECT_EQ(table().columnSpan(0, 0), 3);
    EXPECT_EQ(mergedBlocks(table()), QList<CellBlock>{QRect(0, 0, 3, 3)}) << "no second area inside";
}

TEST_F(TableEditor, APressedCellShowsItsFormatAndChangesNothing)
{
    fill3x3();
    QTableWidgetItem& item = *table().item(1, 1);
    QFont font("Arial", 20);
    font.setBold(true);
    font.setUnderline(true);
    item.setFont(font);
    item.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item.setForeground(QColor(Green));
    item.setBackground(QColor(Blue));
    table().setSpan(1, 1, 1, 2);
    open();

    press(1, 1);
    EXPECT_TRUE(action("act_bold").isChecked());
    EXPECT_FALSE(action("act_italic").isChecked());
    EXPECT_TRUE(action("act_underline").isChecked());
    EXPECT_TRUE(action("act_right").isChecked());
    EXPECT_TRUE(action("act_vmid").isChecked());
    EXPECT_FALSE(action("act_top").isChecked());
    EXPECT_TRUE(action("act_merge").isChecked());
    EXPECT_EQ(child<QComboBox>(editor, "cmb_size").currentText(), "20");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_f_color").currentIndex(), MaskGreen);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_g_color").currentIndex(), MaskBlue);

    press(0, 0);
    EXPECT_FALSE(action("act_bold").isChecked());
    EXPECT_FALSE(action("act_right").isChecked());
    EXPECT_FALSE(action("act_merge").isChecked());
    EXPECT_EQ(changes->count(), 0);
    EXPECT_FALSE(page.isTableModified());
}

TEST_F(TableEditor, TheCellColourListsStartOnBlackWhicheverCellIsCurrent)
{
    fill3x3();
    table().item(1, 1)->setForeground(QColor(Green));
    table().item(1, 1)->setBackground(QColor(Blue));
    // The page keeps its table, and so its current cell, from one editor to the next.
    table().setCurrentCell(1, 1);
    open();
    EXPECT_EQ(child<QComboBox>(editor, "cmb_f_color").currentIndex(), MaskBlack);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_g_color").currentIndex(), MaskBlack);

    press(1, 1);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_f_color").currentIndex(), MaskGreen);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_g_color").currentIndex(), MaskBlue);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(RedGreenTableEditor, AColourThatTheScreenLacksShowsAsRed)
{
    fill3x3();
    table().item(0, 0)->setForeground(QColor(Blue));
    open();
    EXPECT_EQ(child<QComboBox>(editor, "cmb_f_color").count(), 4);
    press(0, 0);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_f_color").currentIndex(), MaskRed);
}

TEST_F(FullColorTableEditor, ACustomColourShowsAsTheCustomEntryAndIsChosenSo)
{
    fill3x3();
    table().item(0, 0)->setForeground(QColor(Orange));
    open();
    auto& colors = child<QComboBox>(editor, "cmb_f_color");
    ASSERT_EQ(colors.count(), 9);
    press(0, 0);
    EXPECT_EQ(colors.currentIndex(), MaskCustom);
    EXPECT_EQ(colors.itemData(MaskCustom).toUInt(), Orange);

    select(1, 1, 1, 1);
    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) { dialog.reject(); });
        choose(editor, "cmb_g_color", MaskCustom);
    }
    EXPECT_EQ(changes->count(), 0);
    EXPECT_EQ(table().item(1, 1)->background().style(), Qt::NoBrush);
    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) {
            auto& picker = dynamic_cast<QColorDialog&>(dialog);
            picker.setCurrentColor(QColor(Orange));
            picker.accept();
        });
        choose(editor, "cmb_g_color", MaskCustom);
    }
    expectOneChange();
    EXPECT_EQ(table().item(1, 1)->background().color().rgb(), Orange);
}

TEST_F(TableEditor, ReportsTypingOnceAnEditIsCommittedAndResizingOnceItSettles)
{
    open();
    table().setCurrentCell(0, 0);
    table().setFocus();
    QTest::keyClicks(&table(), "T");
    auto* cellEdit = table().findChild<QLineEdit*>();
    ASSERT_TRUE(cellEdit);
    QTest::keyClicks(cellEdit, "ea");
    EXPECT_EQ(changes->count(), 0);
    QTest::keyClick(cellEdit, Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit is committed a moment later
    EXPECT_EQ(table().item(0, 0)->text(), "Tea");
    expectOneChange();

    for (int width = 40; width < 60; width += 5)
        table().horizontalHeader()->resizeSection(1, width);
    table().verticalHeader()->resizeSection(0, 12);
    EXPECT_EQ(changes->count(), 0);
    EXPECT_TRUE(changes->wait(4 * EditTableDlg::ResizeSettleMs));
    EXPECT_FALSE(changes->wait(2 * EditTableDlg::ResizeSettleMs));
    expectOneChange();

    // A resize that the panel takes away before it settles is still told.
    table().horizontalHeader()->resizeSection(1, 30);
    page.detachTable();
    expectOneChange();
    table().item(0, 0)->setText("for the next editor to tell");
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(TableEditor, LeavesTheTableToThePageWhenItGoes)
{
    fill3x3();
    {
        EditTableDlg shortLived(nullptr);
        shortLived.setPage(&page);
        shortLived.readPageContent();
    }
    EXPECT_EQ(table().parentWidget(), nullptr);
    EXPECT_EQ(table().item(2, 2)->text(), "2,2");
}

TEST_F(TableEditor, KeepsTheTableAndFileOfAPageThatHasOneAndTheCellsOfACopy)
{
    const QString folder = getLibExcelDir();
    ASSERT_TRUE(QDir().mkpath(folder) && writeSpreadsheet(folder + "empty.xls", {}));
    fill3x3();
    const struct
    {
        QString file;
        int rows;
    } cases[] = {{folder + "empty.xls", 0}, {folder + "gone.xls", 2}, {"", 3}};
    for (const auto& c : cases) {
        LedTablePage& shown =
            c.file.isEmpty() ? *m_tree.window.appendChild(cloneOf(page)) : m_tree.addPage<LedTablePage>();
        if (!c.file.isEmpty())
            loadXmlText(shown, "<page><filepath>" + c.file + "</filepath></page>");
        {
            EditTableDlg shortLived(nullptr);
            shortLived.setPage(&shown);
            shortLived.readPageContent();
            shown.detachTable();
        }
        EXPECT_EQ(shown.getTable().rowCount(), c.rows) << c.file;
        EXPECT_FALSE(shown.isTableModified());
        if (!c.file.isEmpty()) {
            EXPECT_EQ(shown.getFilePath(), c.file);
        }
    }
    LedTablePage& copy = *m_tree.window.children<LedTablePage>().back();
    EXPECT_TRUE(copy.getFilePath().startsWith(folder));
    EXPECT_EQ(copy.getTable().item(2, 2)->text(), "2,2");
}

TEST_F(TableEditor, AnEditedTableWithItsCopySurvivesARestart)
{
    open();
    action("act_add_row").trigger();
    table().item(0, 0)->setText("Menu");
    select(0, 0, 1, 1);
    action("act_merge").trigger();
    choose(editor, "cmb_g_color", MaskBlue);
    choose(editor, "cmb_e_color", MaskGreen);
    LedTablePage& copy = *m_tree.window.appendChild(cloneOf(page));
    const QTemporaryDir folder;
    ASSERT_TRUE(m_tree.project.saveToFile(folder.filePath("sign.vexaprj")));
    ASSERT_FALSE(page.getFilePath().isEmpty());

    for (const LedTablePage* saved : {&page, &copy}) {
        TestTree restarted;
        auto& reopened = restarted.addPage<LedTablePage>();
        loadXmlText(reopened, "<page><filepath>" + saved->getFilePath() + "</filepath></page>");
        EditTableDlg reopenedEditor(nullptr);
        reopenedEditor.setPage(&reopened);
        reopenedEditor.readPageContent();
        QTableWidget& shown = reopened.getTable();
        EXPECT_EQ(shown.rowCount(), 3);
        EXPECT_EQ(shown.item(0, 0)->text(), "Menu");
        EXPECT_EQ(shown.rowSpan(0, 0), 2);
        EXPECT_EQ(shown.columnSpan(0, 0), 2);
        EXPECT_EQ(shown.item(0, 0)->background().color().rgb(), Blue);
        EXPECT_EQ(reopened.getGridColor(), Green);
        EXPECT_EQ(child<QComboBox>(reopenedEditor, "cmb_e_color").currentIndex(), MaskGreen);
        reopened.detachTable();
    }
}

TEST_F(TableEditor, ImportsAWorkbookOfAnotherProgramAndKeepsItsOwnFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("menu.xlsx");
    writeFile(path, readFile(":/workbooks/formats.xlsx"));
    open();
    const QString ownFile = page.getFilePath();
    {
        ModalAnswers answers;
        answers.expectFileDialog(path);
        action("act_open").trigger();
    }
    expectOneChange();
    EXPECT_EQ(page.getFilePath(), ownFile);
    ASSERT_GE(table().rowCount(), 5);
    EXPECT_EQ(table().item(1, 1)->text(), "Menu 菜单");
    EXPECT_EQ(table().rowSpan(1, 1), 2);
    EXPECT_EQ(table().item(1, 1)->foreground().color().rgb(), Green);
    EXPECT_EQ(table().item(0, 0)->background().color().rgb(), OpaqueBlack) << "white turns black";
    EXPECT_EQ(table().item(0, 0)->foreground().color().rgb(), OpaqueRed) << "black turns red";
    EXPECT_EQ(child<QComboBox>(editor, "cmb_e_color").currentIndex(), MaskBlue);

    // Typing after the import is told again.
    table().item(0, 0)->setText("x");
    expectOneChange();

    const QString old = folder.filePath("old.xls");
    writeFile(old, readFile(":/workbooks/binary.xls"));
    {
        ModalAnswers answers;
        answers.expectFileDialog(old);
        action("act_open").trigger();
    }
    expectOneChange();
    ASSERT_EQ(table().rowCount(), 3);
    EXPECT_EQ(table().item(0, 0)->text(), "Tea 茶");
    EXPECT_EQ(table().item(2, 1)->text(), "0.125");
}

TEST_F(TableEditor, AFailedOrCancelledOpenChangesNothing)
{
    fill3x3();
    open();
    const QTemporaryDir folder;
    const QString broken = folder.filePath("broken.xlsx");
    writeFile(broken, "not a workbook");
    {
        ModalAnswers answers;
        answers.expectFileDialog(broken).expectMessage("broken.xlsx cannot be read as a workbook");
        action("act_open").trigger();
        answers.expectFileDialog({});
        action("act_open").trigger();
    }
    EXPECT_EQ(changes->count(), 0);
    EXPECT_FALSE(page.isTableModified());
    EXPECT_EQ(table().rowCount(), 3);
    EXPECT_EQ(table().item(2, 2)->text(), "2,2");
    table().item(2, 2)->setText("x");
    expectOneChange();
}

// Without a desktop folder the dialogs once took its name for the name of a file in the home folder.
TEST_F(TableEditor, TheFileDialogsStartOnTheDesktopOrElseInTheDocuments)
{
    open();
    const QString documents = QDir::home().filePath("Documents");
    const QString desktop = QDir::home().filePath("Desktop");
    ASSERT_TRUE(QFileInfo(documents).isDir());
    ASSERT_FALSE(QFileInfo::exists(desktop));
    const auto cleanUp = qScopeGuard([&] { QDir(desktop).removeRecursively(); });

    for (const QString& start : {documents, desktop}) {
        if (start == desktop) {
            ASSERT_TRUE(QDir().mkdir(desktop));
        }
        for (const char* name : {"act_save", "act_open"}) {
            ModalAnswers answers;
            answers.expect([&](QDialog& dialog) {
                const auto* chooser = qobject_cast<QFileDialog*>(&dialog);
                ASSERT_TRUE(chooser) << name;
                EXPECT_EQ(chooser->directory().absolutePath(), start) << name;
                EXPECT_EQ(child<QLineEdit>(dialog, "fileNameEdit").text(), "") << name;
                dialog.reject();
            });
            action(name).trigger();
        }
    }
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(TableEditor, SavesToAWorkbookOrSaysWhyNot)
{
    fill3x3();
    open();
    const QTemporaryDir folder;
    {
        ModalAnswers answers;
        answers.expectFileDialog(folder.filePath("copy"));
        action("act_save").trigger();
    }
    const SheetResult saved = readSpreadsheet(folder.filePath("copy.xlsx"));
    ASSERT_TRUE(saved && saved.sheet);
    EXPECT_EQ(saved.sheet->cell(2, 2)->text, "2,2");
    EXPECT_NE(page.getFilePath(), folder.filePath("copy.xlsx")) << "the page keeps its own file";

    const QString locked = folder.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const ReadOnly readOnly(locked);
    {
        ModalAnswers answers;
        answers.expectFileDialog(locked + "/copy.xlsx").expectMessage("The table cannot be saved to");
        action("act_save").trigger();
    }
    EXPECT_EQ(changes->count(), 0);
    EXPECT_FALSE(page.isTableModified());
}

} // namespace

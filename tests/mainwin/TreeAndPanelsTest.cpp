#include "app/AppSettings.h"
#include "app/WndHelper.h"
#include "editors/EditDlg.h"
#include "mainwin/MainWindow.h"
#include "mainwin/PageAdds.h"
#include "mainwin/view/DesignWnd.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "pages/LedWeatherPage.h"
#include "pages/animate/LedAnimatePage.h"
#include "pages/live/LedClockPage.h"
#include "pages/live/LedCountPage.h"
#include "pages/live/LedDatePage.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "pages/live/LedTemperPage.h"
#include "pages/media/LedImagePage.h"
#include "pages/media/LedVideoPage.h"
#include "pages/table/LedTablePage.h"
#include "pages/text/LedTextPage.h"
#include "screen/LedScreen.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

LedProgram& addProgram(LedScreen& screen, const QString& name)
{
    LedProgram& program = *screen.appendChild(std::make_unique<LedProgram>());
    program.setName(name);
    return program;
}

/// A window made together with its page, as the tree shows it: as the page.
template <typename Page = LedTextPage>
Page& addPageWindow(LedProgram& program, const QRect& rect, const QString& name)
{
    LedWindow& window = *program.appendChild(std::make_unique<LedWindow>());
    window.setFrontend(false);
    window.setRect(rect);
    Page& page = *window.appendChild(std::make_unique<Page>());
    page.setName(name);
    if constexpr (std::is_base_of_v<LedHtmlPage, Page>)
        page.setText({});
    return page;
}

LedWindow& addFrontWindow(LedProgram& program, const QRect& rect, const QString& name)
{
    LedWindow& window = *program.appendChild(std::make_unique<LedWindow>());
    window.setFrontend(true);
    window.setRect(rect);
    window.setName(name);
    return window;
}

template <typename Page = LedTextPage>
Page& addPage(LedWindow& window, const QString& name)
{
    Page& page = *window.appendChild(std::make_unique<Page>());
    page.setName(name);
    return page;
}

class MainWindowTree : public testing::Test
{
protected:
    MainWindowTree()
    {
        window.resize(1200, 800);
        window.show();
    }

    /// Screen A (128x32): program P1 with the page T1, P2 with the window W holding I1 and I2. Screen B with
    /// the program Q.
    void openSample()
    {
        LedProject project;
        auto& group = *project.appendChild(std::make_unique<LedGroup>());
        auto& a = *group.appendChild(std::make_unique<LedScreen>());
        a.setName("A");
        a.setSize({128, 32});
        addPageWindow(addProgram(a, "P1"), {0, 0, 128, 32}, "T1");
        LedWindow& w = addFrontWindow(addProgram(a, "P2"), {0, 0, 64, 32}, "W");
        addPage<LedImagePage>(w, "I1");
        addPage<LedImagePage>(w, "I2");
        auto& b = *group.appendChild(std::make_unique<LedScreen>());
        b.setName("B");
        b.setSize({64, 16});
        addProgram(b, "Q");
        open(project);
    }

    void open(LedProject& project)
    {
        const QString path = folder.filePath("sample.vexaprj");
        ASSERT_TRUE(project.saveToFile(path));
        window.openProject(path);
    }

    QTreeWidget& tree() const { return *window.findChild<QTreeWidget*>(); }
    ScreenWnd& view() const { return *window.findChild<ScreenWnd*>(); }
    LedGroup& group() { return static_cast<LedGroup&>(*window.project().child(0)); }
    LedScreen& screen(int i) { return static_cast<LedScreen&>(*group().child(i)); }
    LedProgram& program(int s, int p) { return static_cast<LedProgram&>(*screen(s).child(p)); }

    /// The captions, one line each, indented by depth; "[x]" or "[ ]" for a tick.
    QString outline() const
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(&tree()); *it; ++it) {
            int depth = 0;
            for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                ++depth;
            QString tick;
            if ((*it)->data(0, Qt::CheckStateRole).isValid())
                tick = (*it)->checkState(0) == Qt::Checked ? "[x] " : "[ ] ";
            lines << QString(depth, ' ') + tick + (*it)->text(0);
        }
        return lines.join('\n');
    }

    /// The first item of an object with that name, whatever its summary.
    QTreeWidgetItem* item(const QString& name) const
    {
        for (QTreeWidgetItemIterator it(&tree()); *it; ++it) {
            if (nameOf(*it) == name)
                return *it;
        }
        qFatal("no item %s", qPrintable(name));
    }

    static QString nameOf(const QTreeWidgetItem* item)
    {
        return item ? item->text(0).section('(', 0, 0) : QString();
    }

    QString currentCaption() const { return nameOf(tree().currentItem()); }

    void clickItem(const QString& caption)
    {
        const QRect rect = tree().visualItemRect(item(caption));
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, rect.center());
    }

    void clickTick(const QString& caption)
    {
        // The tick stands at the left of the item's row, behind the indentation.
        const QRect rect = tree().visualItemRect(item(caption));
        QStyleOptionViewItem option;
        option.initFrom(tree().viewport());
        option.rect = rect;
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect tick =
            tree().style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree());
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tick.center());
    }

    enum PageKinds { AllKinds, WithoutTableAndVideo };

    /// Adds a page of each kind in turn to a fresh sample, on a one-colour screen of a standard card and on a
    /// full-colour one of an RK card, and runs \a check on each with the new page chosen.
    void forEachNewPage(PageKinds kinds, const std::function<void()>& check)
    {
        for (const CardClass card : {CardClass::Standard, CardClass::Rkxx}) {
            for (const auto& [what, add] : pageAdds()) {
                if (kinds == WithoutTableAndVideo
                    && (add == &MainWindow::at_add_table || add == &MainWindow::at_add_video))
                    continue;
                SCOPED_TRACE(std::string(what) + (card == CardClass::Rkxx ? " on RK" : " on standard"));
                openSample();
                screen(0).setCardClass(card);
                screen(0).setColorType(card == CardClass::Rkxx ? 3 : 0);
                clickItem("P1");
                (window.*add)();
                check();
            }
        }
    }

    /// Picks the entry of the context menu on the item; returns whether it was enabled.
    bool contextCommand(const QString& caption, const char* command)
    {
        bool enabled = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            auto* action = menu->findChild<QAction*>(command);
            ASSERT_TRUE(action);
            enabled = action->isEnabled();
            if (enabled)
                action->trigger();
            menu->close();
        });
        window.at_tree_customContextMenuRequested(tree().visualItemRect(item(caption)).center());
        return enabled;
    }

    /// The titles of the panel's groups, the object names of its other widgets, and "~" for a stretch.
    QStringList panel() const
    {
        auto* layout = child(window, "main_bottom").findChild<QHBoxLayout*>();
        QStringList content;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* entry = layout->itemAt(i);
            if (auto* group = qobject_cast<QGroupBox*>(entry->widget()))
                content << group->title();
            else if (entry->widget())
                content << (entry->widget()->objectName().isEmpty() ? "-" : entry->widget()->objectName());
            else
                content << "~";
        }
        return content;
    }

    QWidget& panelWidget(const QString& name) const
    {
        auto* layout = child(window, "main_bottom").findChild<QHBoxLayout*>();
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget* widget = layout->itemAt(i)->widget()) {
                if (auto* found = widget->objectName() == name ? widget : widget->findChild<QWidget*>(name))
                    return *found;
            }
        }
        qFatal("no panel widget %s", qPrintable(name));
    }

    /// The widget at \a index of the panel's row.
    QWidget& panelEntry(int index) const
    {
        return *child(window, "main_bottom").findChild<QHBoxLayout*>()->itemAt(index)->widget();
    }

    QString frameCounter() const { return child<QLabel>(window, "lb_index").text(); }

    Shell shell;
    QTemporaryDir folder;
    MainWindow window;
};

TEST_F(MainWindowTree, ShowsScreensAndProgramsWithTicksAndWindowsMadeWithAPageAsThePage)
{
    openSample();
    EXPECT_EQ(outline(), "[x] A\n"
                         " [x] P1\n"
                         "  T1\n"
                         " [x] P2\n"
                         "  W\n"
                         "   I1\n"
                         "   I2\n"
                         "[x] B\n"
                         " [x] Q");
    for (QTreeWidgetItemIterator it(&tree()); *it; ++it)
        EXPECT_TRUE((*it)->isExpanded() || (*it)->childCount() == 0);
    EXPECT_FALSE(item("T1")->icon(0).isNull());
}

TEST_F(MainWindowTree, TheCurrentObjectFollowsClicksAndKeysAndSurvivesRebuilds)
{
    openSample();
    clickItem("T1");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "EditTextDlg"}));

    tree().setFocus();
    QTest::keyClick(tree().viewport(), Qt::Key_Down);
    EXPECT_EQ(currentCaption(), "P2");
    EXPECT_EQ(panel(), QStringList({"Properties", "Color border", "Background", "Timing"}));

    // Delete takes what is highlighted.
    QTest::keyClick(tree().viewport(), Qt::Key_Down);
    EXPECT_EQ(currentCaption(), "W");
    window.at_delete_obj();
    EXPECT_EQ(program(0, 1).childCount(), 0);
    EXPECT_EQ(currentCaption(), "P2");

    // A screen stays current through a rebuild.
    clickItem("B");
    window.at_add_window();
    clickItem("B");
    EXPECT_EQ(currentCaption(), "B");
    window.at_context_menu_click();
    EXPECT_EQ(currentCaption(), "B");
    EXPECT_EQ(panel().value(1), "Panel propertites");
}

TEST_F(MainWindowTree, ATickChangesOnlyTheSelectionWhetherClickedOrSpaced)
{
    openSample();
    clickItem("T1");
    clickTick("P2");
    EXPECT_FALSE(program(0, 1).isSelected());
    EXPECT_EQ(currentCaption(), "T1");
    EXPECT_EQ(panel().value(1), "Options");

    clickItem("P2");
    EXPECT_EQ(panel().value(0), "Properties");
    EXPECT_FALSE(program(0, 1).isSelected());

    QTest::keyClick(tree().viewport(), Qt::Key_Space);
    EXPECT_TRUE(program(0, 1).isSelected());
    clickItem("P2");
    EXPECT_TRUE(program(0, 1).isSelected());

    EXPECT_TRUE(contextCommand("P1", "un_all_select"));
    EXPECT_FALSE(program(0, 0).isSelected());
    EXPECT_FALSE(program(0, 1).isSelected());
    EXPECT_TRUE(program(1, 0).isSelected());
    EXPECT_EQ(item("P1")->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(contextCommand("P1", "all_select"));
    EXPECT_EQ(item("P2")->checkState(0), Qt::Checked);
}

TEST_F(MainWindowTree, MediaAndAnimationPagesShowTheirEditors)
{
    openSample();
    clickItem("I1");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options-1", "Options-2", "~"}));
    EXPECT_GE(panelWidget("EditImageDlg").minimumWidth(), 11 * getLineHeight());

    clickItem("P1");
    window.at_add_animate();
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "EditAnimateDlg"}));
    auto& types = dynamic_cast<QComboBox&>(panelWidget("cmb_type"));
    choose(panelWidget("AnimateDlg"), "cmb_type", types.findText("Wave"));
    auto* animate = dynamic_cast<LedAnimatePage*>(program(0, 0).window(1)->page(0));
    ASSERT_TRUE(animate);
    EXPECT_EQ(animate->getActionName(), "5");

    clickItem("P1");
    window.at_add_video();
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "~"}));
    EXPECT_NO_FATAL_FAILURE(panelWidget("EditVideoDlg"));
}

TEST_F(MainWindowTree, NewWindowsFindRoomBesideAndBelowTheOthers)
{
    struct Case
    {
        QSize screen;
        std::vector<QRect> windows;
        QRect expected;
    };
    const Case cases[] = {
        {{128, 32}, {QRect(QPoint(0, 0), QPoint(127, 31))}, QRect(QPoint(0, 0), QPoint(63, 31))},
        {{128, 32}, {QRect(QPoint(0, 0), QPoint(63, 31))}, QRect(QPoint(64, 0), QPoint(127, 31))},
        {{64, 16}, {}, QRect(QPoint(0, 0), QPoint(63, 15))},
        {{256, 64}, {QRect(QPoint(0, 0), QPoint(63, 31))}, QRect(QPoint(64, 32), QPoint(127, 63))},
    };
    for (const Case& c : cases) {
        LedProject project;
        auto& screen =
            *project.appendChild(std::make_unique<LedGroup>())->appendChild(std::make_unique<LedScreen>());
        screen.setSize(c.screen);
        LedProgram& program = addProgram(screen, "P");
        for (const QRect& rect : c.windows)
            addFrontWindow(program, rect, "W");
        open(project);
        clickItem("P");
        window.at_add_window();
        const LedProgram& shown = this->program(0, 0);
        ASSERT_EQ(shown.childCount(), static_cast<int>(c.windows.size()) + 1);
        EXPECT_EQ(shown.window(shown.childCount() - 1)->getRect(), c.expected) << c.screen.width();
        EXPECT_EQ(currentCaption(), QString("Window-%1").arg(shown.childCount()));
        EXPECT_EQ(panel(), QStringList({"-", "Basic Options", "~"}));
    }
}

TEST_F(MainWindowTree, AddsObjectsWhereTheCurrentOneIsAndNamesThemByCount)
{
    openSample();
    clickItem("P1");
    window.at_add_text();
    EXPECT_EQ(program(0, 0).childCount(), 2);
    EXPECT_EQ(currentCaption(), "Text-2");
    EXPECT_FALSE(program(0, 0).window(1)->isFrontend());
    EXPECT_EQ(item("Text-2")->parent(), item("P1"));
    EXPECT_EQ(view().designWnds().size(), 2);

    clickItem("I1");
    window.at_add_image();
    EXPECT_EQ(program(0, 1).window(0)->childCount(), 3);
    EXPECT_EQ(currentCaption(), "Image-3");
    EXPECT_EQ(item("Image-3")->parent(), item("W"));

    // Insert goes before the current program and counts the programs after it.
    clickItem("P2");
    window.at_insert_program();
    ASSERT_EQ(screen(0).childCount(), 3);
    EXPECT_EQ(program(0, 1).getName(), "Program-3");
    EXPECT_EQ(currentCaption(), "Program-3");
    window.at_add_program();
    EXPECT_EQ(program(0, 3).getName(), "Program-4");

    window.at_add_screen();
    EXPECT_EQ(group().childCount(), 3);
    EXPECT_EQ(currentCaption(), "Screen-3");
    EXPECT_EQ(panel().value(1), "Panel propertites");

    // A screen without programs gets one for its first page, and the view shows it.
    window.at_add_clock();
    ASSERT_EQ(screen(2).childCount(), 1);
    EXPECT_EQ(view().program(), &program(2, 0));
    EXPECT_EQ(view().designWnds().size(), 1);
    EXPECT_EQ(currentCaption(), "Clock-1");
    EXPECT_EQ(item("Clock-1")->parent()->text(0), "Program-1");
}

TEST_F(MainWindowTree, CopiesAndPastesAProgramOnce)
{
    openSample();
    clickItem("I1");
    EXPECT_FALSE(contextCommand("I1", "copy"));
    EXPECT_FALSE(contextCommand("I1", "paste"));
    EXPECT_TRUE(contextCommand("P2", "copy"));
    EXPECT_TRUE(contextCommand("P1", "paste"));
    ASSERT_EQ(screen(0).childCount(), 3);
    const LedProgram& pasted = program(0, 2);
    EXPECT_EQ(pasted.getName(), "P2");
    EXPECT_NE(pasted.getId(), program(0, 1).getId());
    EXPECT_NE(pasted.window(0)->page(1)->getId(), program(0, 1).window(0)->page(1)->getId());
    EXPECT_EQ(pasted.window(0)->page(1)->getName(), "I2");
    EXPECT_FALSE(contextCommand("P1", "paste"));
}

TEST_F(MainWindowTree, MovesWhatTheCurrentItemStandsFor)
{
    openSample();
    EXPECT_FALSE(contextCommand("A", "move_up"));
    EXPECT_FALSE(contextCommand("A", "move_down"));

    EXPECT_TRUE(contextCommand("P1", "move_up"));
    EXPECT_EQ(program(0, 0).getName(), "P1");
    EXPECT_TRUE(contextCommand("I2", "move_up"));
    EXPECT_EQ(program(0, 1).window(0)->page(0)->getName(), "I2");
    EXPECT_EQ(currentCaption(), "I2");

    // A page that stands for its window moves the window, and the widgets follow the new order.
    clickItem("P1");
    window.at_add_text();
    EXPECT_TRUE(contextCommand("Text-2", "move_up"));
    const LedProgram& first = program(0, 0);
    EXPECT_EQ(first.window(0)->page(0)->getName(), "Text-2");
    ASSERT_EQ(view().designWnds().size(), 2);
    EXPECT_EQ(view().designWnds()[0]->ledWindow(), first.window(0));
    EXPECT_EQ(nameOf(item("P1")->child(0)), "Text-2");
    EXPECT_EQ(nameOf(item("P1")->child(1)), "T1");
}

TEST_F(MainWindowTree, DeletesAtEveryLevelAndMakesTheParentCurrent)
{
    openSample();
    clickItem("I1");
    window.at_delete_obj();
    EXPECT_EQ(currentCaption(), "W");
    ASSERT_EQ(view().designWnds().size(), 1);
    EXPECT_EQ(view().designWnds()[0]->page()->getName(), "I2");

    clickItem("T1");
    window.at_delete_obj();
    EXPECT_EQ(program(0, 0).childCount(), 0);
    EXPECT_EQ(currentCaption(), "P1");
    EXPECT_EQ(panel().value(0), "Properties");

    window.at_delete_obj();
    EXPECT_EQ(screen(0).childCount(), 1);
    EXPECT_EQ(currentCaption(), "A");

    clickItem("B");
    window.at_delete_obj();
    EXPECT_EQ(group().childCount(), 1);
    EXPECT_EQ(currentCaption(), "A");
    window.at_delete_obj();
    EXPECT_EQ(group().childCount(), 1);
}

TEST_F(MainWindowTree, DeletingATablePageKeepsItsWorkbook)
{
    openSample();
    clickItem("P1");
    window.at_add_table();
    ASSERT_EQ(currentCaption(), "Table-2");
    auto* table = dynamic_cast<LedTablePage*>(program(0, 0).window(1)->page(0));
    ASSERT_TRUE(table);
    table->setTableModified();
    ASSERT_TRUE(window.saveProject(folder.filePath("with table.vexaprj")));
    const QString workbook = table->getFilePath();
    ASSERT_TRUE(QFile::exists(workbook)) << workbook;

    window.at_delete_obj();
    EXPECT_EQ(program(0, 0).childCount(), 1);
    EXPECT_TRUE(QFile::exists(workbook));
}

TEST_F(MainWindowTree, ATableEditedInThePanelSurvivesARestart)
{
    openSample();
    clickItem("P1");
    window.at_add_table();
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "EditTableDlg"}));
    ASSERT_TRUE(window.saveProject(folder.filePath("table.vexaprj")));
    ASSERT_FALSE(window.project().isModified()) << "merely showing a table changes nothing";

    auto& cells = child<QTableWidget>(panelWidget("EditTableDlg"), QString());
    cells.item(0, 0)->setText("Menu");
    cells.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    child<QAction>(panelWidget("EditTableDlg"), "act_merge").trigger();
    EXPECT_TRUE(window.project().isModified());
    ASSERT_TRUE(window.saveProject(folder.filePath("table.vexaprj")));

    // A column dragged just before the user moves on is saved too.
    cells.horizontalHeader()->resizeSection(1, 44);
    clickItem("P1");
    EXPECT_TRUE(window.project().isModified());
    ASSERT_TRUE(window.saveProject(folder.filePath("table.vexaprj")));

    ASSERT_TRUE(window.openProject(folder.filePath("table.vexaprj")));
    clickItem("Table-2");
    auto& reopened = child<QTableWidget>(panelWidget("EditTableDlg"), QString());
    EXPECT_EQ(reopened.item(0, 0)->text(), "Menu");
    EXPECT_EQ(reopened.rowSpan(0, 0), 2);
    EXPECT_EQ(reopened.columnWidth(1), 44);
}

TEST_F(MainWindowTree, PanelsShowTheGroupsOfEachKindInOrder)
{
    openSample();
    const int lh = getLineHeight();
    clickItem("A");
    EXPECT_EQ(panel(), QStringList({"-", "Panel propertites", "Communication", "~"}));
    EXPECT_EQ(panelEntry(0).size(), QSize(5 * lh, 1));
    clickItem("W");
    EXPECT_EQ(panel(), QStringList({"-", "Basic Options", "~"}));
    EXPECT_EQ(panelEntry(0).size(), QSize(12 * lh, 1));
    clickItem("T1");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "EditTextDlg"}));

    addPage<LedWeatherPage>(*program(0, 1).window(0), "Sky");
    window.at_context_menu_click();
    clickItem("Sky");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "~"}));
    EXPECT_TRUE(Shell::logFileText().contains("objType is not mached: 20"));
}

TEST_F(MainWindowTree, TheCountingPagesShowTheirEditorsSideBySide)
{
    openSample();
    LedWindow& w = *program(0, 1).window(0);
    addPage<LedCountPage>(w, "C");
    addPage<LedRamStopwatchPage>(w, "S");
    addPage<LedRamCounterPage>(w, "N");
    addPage<LedRamCustomPage>(w, "M");
    addPage<LedRamAlbumPage>(w, "A1");
    window.at_context_menu_click();

    const int lh = getLineHeight();
    clickItem("C");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "Options-2", "~"}));
    EXPECT_STREQ(panelWidget("EditCountdownDlg").metaObject()->className(), "EditCountdownDlg");
    EXPECT_STREQ(panelWidget("EditCountdownOptionDlg").metaObject()->className(), "EditCountdownOptionDlg");
    clickItem("S");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "Options-2", "~"}));
    EXPECT_STREQ(panelWidget("EditRamStopWatchDlg").metaObject()->className(), "EditRamStopWatchDlg");
    clickItem("N");
    EXPECT_STREQ(panelWidget("EditRamCounterDlg").metaObject()->className(), "EditRamCounterDlg");
    EXPECT_STREQ(panelWidget("EditRamTextDlg").metaObject()->className(), "EditRamTextDlg");
    clickItem("M");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "~"}));
    EXPECT_STREQ(panelWidget("EditCustomDlg").metaObject()->className(), "EditRamCustomDlg");
    EXPECT_EQ(panelWidget("EditCustomDlg").parentWidget()->width(), 12 * lh);
    clickItem("A1");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "Options", "~"}));
    EXPECT_STREQ(panelWidget("EditCustomDlg").metaObject()->className(), "EditRamAlbumDlg");
    EXPECT_EQ(panelWidget("EditCustomDlg").parentWidget()->width(), 12 * lh);

    // A change that the card alone shows marks the project; one that the preview shows draws again.
    ASSERT_TRUE(window.saveProject(folder.filePath("saved.vexaprj")));
    clickItem("S");
    auto& stopwatch = static_cast<LedRamStopwatchPage&>(*w.page(3));
    const QImage before = stopwatch.getFrame(0);
    type(panelWidget("EditRamStopWatchDlg"), "sb_number", "4");
    EXPECT_TRUE(window.project().isModified());
    EXPECT_EQ(stopwatch.getIndex(), 4);
    EXPECT_EQ(stopwatch.getFrame(0), before);
    type(panelWidget("EditRamStopWatchDlg"), "sb_initial", "3599");
    EXPECT_NE(stopwatch.getFrame(0), before);
}

TEST_F(MainWindowTree, TheTimePagesShowTheirEditors)
{
    openSample();
    LedWindow& w = *program(0, 1).window(0);
    auto& clock = addPage<LedClockPage>(w, "K");
    addPage<LedDatePage>(w, "D");
    addPage<LedTemperPage>(w, "Th");
    window.at_context_menu_click();

    clickItem("K");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options-1", "Options-2", "~"}));
    EXPECT_LE(panelWidget("EditClockDlg").width(), 11 * getLineHeight());
    ASSERT_TRUE(window.saveProject(folder.filePath("saved.vexaprj")));
    choose(panelWidget("EditClockDlg"), "cmb_hour", 10);
    EXPECT_TRUE(window.project().isModified());
    choose(panelWidget("EditClockLagDlg"), "cmb_lag", 1);
    type(panelWidget("EditClockLagDlg"), "sb_hour", "2");
    EXPECT_EQ(clock.getAddMinutes(), -120);

    clickItem("D");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "~"}));
    EXPECT_STREQ(panelWidget("EditTimeDlg").metaObject()->className(), "EditTimeDlg");
    clickItem("Th");
    EXPECT_EQ(panel(), QStringList({"Basic Options", "Options", "~"}));
    EXPECT_STREQ(panelWidget("EditTempDlg").metaObject()->className(), "EditTempDlg");
}

TEST_F(MainWindowTree, AnEditorsChangeIsRenderedOnlyWhenItSaysSo)
{
    openSample();
    clickItem("T1");
    auto& page = static_cast<LedTextPage&>(*program(0, 0).window(0)->page(0));
    ASSERT_TRUE(window.saveProject(folder.filePath("saved.vexaprj")));
    ASSERT_FALSE(window.project().isModified());
    const QImage before = page.getFrame(0);
    const QString longText = QString("<p>%1</p>").arg(QString(200, 'W'));
    page.setContent(longText);
    page.setText("Wide");

    auto& editor = static_cast<EditDlg&>(panelWidget("EditTextDlg"));
    emit editor.pageChanged(0);
    EXPECT_TRUE(window.project().isModified());
    EXPECT_EQ(page.getFrame(0), before);
    EXPECT_EQ(currentCaption(), "T1");

    emit editor.pageChanged(1);
    EXPECT_NE(page.getFrame(0), before);
    EXPECT_EQ(tree().currentItem()->text(0), "T1(Wide)");
    EXPECT_EQ(frameCounter(), QString("1/%1").arg(page.getFrameCount()));
}

TEST_F(MainWindowTree, AWindowClickedOnTheViewBecomesCurrent)
{
    openSample();
    clickItem("P1");
    window.at_add_text();
    clickItem("T1");
    DesignWnd* other = view().designWnds()[1];
    QTest::mouseClick(other, Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(currentCaption(), "Text-2");
    EXPECT_EQ(panel().value(0), "Basic Options");

    LedWindow& back = *program(0, 0).window(0);
    addPage(back, "T1b");
    window.at_windowSelected(&back);
    EXPECT_EQ(currentCaption(), "Text-2");
    EXPECT_TRUE(Shell::logFileText().contains("can't found a back page in"));
}

TEST_F(MainWindowTree, ThePositionPanelKeepsTheWindowInsideTheProgram)
{
    openSample();
    clickItem("W");
    LedWindow& edited = *program(0, 1).window(0);
    auto& x = static_cast<QSpinBox&>(panelWidget("spin_x"));
    auto& width = static_cast<QSpinBox&>(panelWidget("spin_width"));
    auto& height = static_cast<QSpinBox&>(panelWidget("spin_height"));
    struct Step
    {
        QSpinBox* box;
        int value;
        QRect expected;
    };
    const Step steps[] = {
        {&x, 64, QRect(64, 0, 64, 32)},   {&x, 65, QRect(64, 0, 64, 32)},   {&width, 7, QRect(64, 0, 64, 32)},
        {&x, 10, QRect(10, 0, 64, 32)},   {&width, 8, QRect(10, 0, 8, 32)}, {&height, 3, QRect(10, 0, 8, 32)},
        {&height, 4, QRect(10, 0, 8, 4)},
    };
    for (const Step& step : steps) {
        step.box->setValue(step.value);
        EXPECT_EQ(edited.getRect(), step.expected) << step.value;
        EXPECT_EQ(view().designWnds()[0]->geometry().size(), step.expected.size() * view().zoomRate() / 100);
    }
    type(*panelWidget("edit_name").parentWidget(), "edit_name", "a name of twenty chars");
    EXPECT_EQ(edited.getName(), "a name of twenty");
    EXPECT_EQ(currentCaption(), "a name of twenty");
}

TEST_F(MainWindowTree, TheVideoEditorFollowsTheWindowInHowMuchOfTheClipTheSignShows)
{
    const QString clip = folder.filePath("long.mkv");
    ASSERT_EQ(
        QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=red:16x16:r=1:d=11", clip}),
        0);
    LedProject project;
    auto& sign =
        *project.appendChild(std::make_unique<LedGroup>())->appendChild(std::make_unique<LedScreen>());
    sign.setSize({512, 256});
    addPageWindow<LedVideoPage>(addProgram(sign, "P"), {0, 0, 512, 256}, "V")
        .setFile({clip, ResFrom::UserPicture, 1});
    open(project);
    clickItem("V");
    const auto notice = [this] {
        // A new panel's groups are shown once the events are processed.
        QApplication::processEvents();
        const auto& kept = static_cast<QLabel&>(panelWidget("lb_kept"));
        return kept.isVisible() ? kept.text() : QString();
    };
    EXPECT_EQ(notice(), "The sign shows only the first 10.24 s of this video.");

    // A window of half the width keeps twice the time.
    static_cast<QSpinBox&>(panelWidget("spin_width")).setValue(256);
    EXPECT_EQ(notice(), "");
}

TEST_F(MainWindowTree, ThePositionPanelStoresTheBorderThatIsChosen)
{
    LedProject project;
    auto& screen =
        *project.appendChild(std::make_unique<LedGroup>())->appendChild(std::make_unique<LedScreen>());
    screen.setColorType(2);
    LedWindow& made = addFrontWindow(addProgram(screen, "P"), {0, 0, 64, 32}, "W");
    made.setBorderEnabled(true);
    made.setBorderType(3);
    open(project);
    clickItem("W");
    LedWindow& edited = *program(0, 0).window(0);
    auto& colors = static_cast<QComboBox&>(panelWidget("cmb_color"));
    EXPECT_EQ(colors.count(), 4);
    EXPECT_EQ(static_cast<QComboBox&>(panelWidget("cmb_edge")).currentIndex(), 4);

    choose(*colors.parentWidget(), "cmb_color", 3);
    EXPECT_EQ(edited.getBorderColor(), qRgb(255, 255, 0));
    choose(*colors.parentWidget(), "cmb_color", 0);
    EXPECT_EQ(edited.getBorderColor(), 0u);
    choose(*colors.parentWidget(), "cmb_edge", 0);
    EXPECT_FALSE(edited.isBorderEnabled());
    EXPECT_EQ(edited.getBorderType(), 3);
    EXPECT_FALSE(panelWidget("cmb_act").isEnabled());
    choose(*colors.parentWidget(), "cmb_edge", 1);
    EXPECT_TRUE(edited.isBorderEnabled());
    EXPECT_EQ(edited.getBorderType(), 0);
}

TEST_F(MainWindowTree, TheSyncTickWaitsForItsIntervalAndStoresATimeOnlyAfterASync)
{
    openSample();
    RunningCard card;
    card.attach(screen(0));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    setSyncInterval(1);
    setLastSyncTime(now - 23 * 3600);
    card.clearCommands();
    window.at_automatic_sync_update();
    EXPECT_EQ(getLastSyncTime(), now - 23 * 3600);

    setLastSyncTime(now - 25 * 3600);
    window.at_automatic_sync_update();
    EXPECT_NE(getLastSyncTime(), now - 25 * 3600);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(getLastSyncTime()).date(), QDate::currentDate());
}

TEST_F(MainWindowTree, RandomEditsWhileThePreviewPlays)
{
    openSample();
    auto& previewBar = child<QToolBar>(window, "tb_preview");
    click(*previewBar.widgetForAction(&child<QAction>(previewBar, "act_play")));
    ASSERT_TRUE(view().isRunning());
    std::mt19937 random(7);
    const std::vector<std::function<void()>> edits = {
        [&] { window.at_add_text(); },
        [&] { window.at_add_window(); },
        [&] { window.at_add_clock(); },
        [&] { window.at_add_program(); },
        [&] { window.at_insert_program(); },
        [&] { window.at_add_screen(); },
        [&] { window.at_delete_obj(); },
        [&] { window.at_delete_obj(); },
        [&] {
            if (tree().currentItem())
                contextCommand(currentCaption(), random() % 2 ? "move_up" : "move_down");
        },
        [&] {
            if (tree().currentItem())
                contextCommand(currentCaption(), random() % 2 ? "copy" : "paste");
        },
        [&] {
            QList<QTreeWidgetItem*> items;
            for (QTreeWidgetItemIterator it(&tree()); *it; ++it)
                items << *it;
            clickItem(nameOf(items.value(random() % items.size())));
        },
        [&] {
            if (auto* editor = child(window, "main_bottom").findChild<EditDlg*>())
                emit editor->pageChanged(1);
        },
    };
    for (int step = 0; step < 300; ++step) {
        edits[random() % edits.size()]();
        QTest::qWait(1);
    }
    EXPECT_TRUE(view().isRunning());
}

} // namespace

TEST_F(MainWindowTree, MerelyShowingAPagesEditorsChangesNothingInIt)
{
    forEachNewPage(AllKinds, [&] {
        const QString path = folder.filePath("shown.vexaprj");
        ASSERT_TRUE(window.saveProject(path));
        const QByteArray saved = readFile(path);

        // Away and back again: the editors are made anew and fill themselves from the page.
        const QString added = currentCaption();
        clickItem("P1");
        clickItem(added);
        EXPECT_FALSE(window.project().isModified());
        ASSERT_TRUE(window.saveProject(path));
        EXPECT_EQ(readFile(path), saved);
    });
}

TEST_F(MainWindowTree, AFormattedTableItsPastedCopyAndATableOnAnotherScreenSurviveARestart)
{
    openSample();
    screen(0).setColorType(3);
    clickItem("P1");
    window.at_add_table();
    QWidget& editor = panelWidget("EditTableDlg");
    auto& cells = child<QTableWidget>(editor, QString());
    const auto pick = [&editor](const char* combo, const QString& colour) {
        const int index = child<QComboBox>(editor, combo).findText(colour);
        ASSERT_GE(index, 0) << combo << " lacks " << qPrintable(colour);
        choose(editor, combo, index);
    };
    cells.item(0, 0)->setText("Menu");
    cells.item(0, 1)->setText("Price");
    cells.setCurrentCell(0, 1);
    pick("cmb_f_color", "B");
    pick("cmb_g_color", "RG");
    pick("cmb_e_color", "G");
    cells.setCurrentCell(1, 0);
    cells.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
    child<QAction>(editor, "act_merge").trigger();

    ASSERT_TRUE(contextCommand("P1", "copy"));
    ASSERT_TRUE(contextCommand("P1", "paste"));
    clickItem("Q");
    window.at_add_table();
    child<QTableWidget>(panelWidget("EditTableDlg"), QString()).item(1, 1)->setText("On B");
    const QString path = folder.filePath("tables.vexaprj");
    ASSERT_TRUE(window.saveProject(path));

    ASSERT_TRUE(window.openProject(QString()));
    ASSERT_TRUE(window.openProject(path));
    const auto tableOf = [this](int s, int p) -> LedTablePage& {
        auto* page = dynamic_cast<LedTablePage*>(program(s, p).window(1)->page(0));
        EXPECT_TRUE(page);
        return *page;
    };
    for (const int p : {0, 2}) {
        SCOPED_TRACE(p == 0 ? "original" : "pasted copy");
        ASSERT_EQ(screen(0).childCount(), 3);
        LedTablePage& table = tableOf(0, p);
        EXPECT_EQ(table.getGridColor(), qRgb(0, 255, 0));
        QTableWidget& reopened = table.getTable();
        EXPECT_EQ(reopened.item(0, 0)->text(), "Menu");
        EXPECT_EQ(reopened.rowSpan(0, 0), 2);
        EXPECT_EQ(reopened.item(0, 1)->text(), "Price");
        EXPECT_EQ(reopened.item(0, 1)->foreground().color(), QColor(0, 0, 255));
        EXPECT_EQ(reopened.item(0, 1)->background().color(), QColor(255, 255, 0));
        table.detachTable();
    }
    EXPECT_NE(tableOf(0, 0).getFilePath(), tableOf(0, 2).getFilePath());
    auto* onB = dynamic_cast<LedTablePage*>(program(1, 0).window(0)->page(0));
    ASSERT_TRUE(onB);
    EXPECT_EQ(onB->getTable().item(1, 1)->text(), "On B");
    onB->detachTable();
}

namespace {

/// The window's position panel, which keeps the window inside its program, is no page editor.
bool isPosition(const QWidget& control)
{
    for (const QObject* up = &control; up; up = up->parent()) {
        if (up->objectName() == "SiteDlg")
            return true;
    }
    return false;
}

/// What the panel's controls show, one line each, named by their path of object names. Lists count by their
/// index: the date formats show the present time.
QStringList controlsOf(QWidget& panel)
{
    // The editors of the page shown before are deleted later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QStringList shown;
    for (QWidget* control : panel.findChildren<QWidget*>()) {
        if (isPosition(*control))
            continue;
        QString name;
        for (QObject* up = control; up && up != &panel; up = up->parent())
            name.prepend('/' + up->objectName());
        if (auto* box = qobject_cast<QComboBox*>(control))
            shown << name + '=' + QString::number(box->currentIndex());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            shown << name + '=' + spin->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
            shown << name + '=' + (button->isChecked() ? "on" : "off");
        else if (auto* line = qobject_cast<QLineEdit*>(control);
                 line && !line->parent()->inherits("QAbstractSpinBox")
                 && !line->parent()->inherits("QComboBox"))
            shown << name + '=' + line->text();
    }
    shown.sort();
    return shown;
}

/// Changes every control of the panel that the user can reach, as the user would, without asking for a custom
/// colour or font.
void changeEveryControl(QWidget& panel)
{
    for (QWidget* control : panel.findChildren<QWidget*>()) {
        if (!control->isVisible() || !control->isEnabled() || isPosition(*control))
            continue;
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            int index = (box->currentIndex() + 1) % box->count();
            if (box->itemText(index).startsWith("Cust"))
                index = (index + 1) % box->count();
            if (index == box->currentIndex() || box->isEditable())
                continue;
            box->setCurrentIndex(index);
            emit box->activated(index);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            spin->stepBy(1);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control);
                   button && button->isCheckable() && !button->inherits("QToolButton")) {
            button->click();
        }
        QApplication::processEvents();
    }
}

} // namespace

// The video editor has nothing to change but its file, which its own tests choose.
TEST_F(MainWindowTree, EveryControlOfEveryEditorIsFoundAsItWasLeftAfterARestart)
{
    forEachNewPage(WithoutTableAndVideo, [&] {
        const QString added = currentCaption();
        QWidget& panel = child(window, "main_bottom");
        const QStringList before = controlsOf(panel);
        changeEveryControl(panel);
        const QStringList left = controlsOf(panel);
        EXPECT_NE(left, before);
        const QString path = folder.filePath("edited.vexaprj");
        ASSERT_TRUE(window.saveProject(path));

        ASSERT_TRUE(window.openProject(QString()));
        ASSERT_TRUE(window.openProject(path));
        clickItem(added);
        const QStringList found = controlsOf(panel);
        for (int i = 0; i < std::max(left.size(), found.size()); ++i) {
            if (left.value(i) != found.value(i)) {
                ADD_FAILURE() << "left " << qPrintable(left.value(i)) << " found "
                              << qPrintable(found.value(i));
                break;
            }
        }
    });
}

TEST_F(MainWindowTree, ThePagesPositionPanelShowsItsLongestEntriesWhole)
{
    window.resize(1366, 768);
    openSample();
    clickItem("T1");
    QApplication::processEvents();
    for (const char* name : {"cmb_edge", "cmb_act", "cmb_spd", "cmb_color"}) {
        auto& box = static_cast<QComboBox&>(panelWidget(name));
        EXPECT_GE(box.width(), box.sizeHint().width()) << name;
    }
}

TEST_F(MainWindowTree, ALanguageChosenWhileRunningReachesMenusToolsPanelAndQtsOwnButtons)
{
    openSample();
    clickItem("P2");
    const auto menuTitles = [this] {
        QStringList titles;
        for (const QAction* menu : window.menuBar()->actions())
            titles << menu->text();
        return titles;
    };
    const auto cancelOfTheOptions = [this] {
        QString text;
        ModalAnswers answers;
        answers.expect([&text](QDialog& dialog) {
            text = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
            dialog.reject();
        });
        child<QAction>(window, "soft_option").trigger();
        return text;
    };

    child<QAction>(window, "zh_chs").trigger();
    EXPECT_EQ(menuTitles(), QStringList({"文件(&F)", "编辑(&E)", "工具(&T)", "选项(&O)", "帮助(&H)"}));
    EXPECT_EQ(child<QAction>(window, "act_send").text(), "发送");
    EXPECT_EQ(child<QLabel>(window, "lb_status").text(), "未连接");
    EXPECT_EQ(panel(), QStringList({"属性", "彩色边框", "背景", "定时"}));
    EXPECT_EQ(cancelOfTheOptions(), "取消");

    child<QAction>(window, "en_US").trigger();
    EXPECT_EQ(menuTitles(), QStringList({"File(&F)", "Edit(&E)", "Tools(&T)", "Options(&O)", "Help(&H)"}));
    EXPECT_EQ(panel(), QStringList({"Properties", "Color border", "Background", "Timing"}));
    EXPECT_EQ(cancelOfTheOptions(), "Cancel");
}

#include "app/AppPaths.h"
#include "support/Printers.h"
#include "support/StandInOpener.h"
#include "support/Ui.h"
#include "widgets/ArrowTableWidget.h"
#include "widgets/BottomToolBar.h"
#include "widgets/DlgSelect.h"
#include "widgets/DlgSpace.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

TEST(ToolPopups, APressOutsideClosesTheToolAndGoesNoFurther)
{
    QPushButton window;
    window.setGeometry(0, 0, 700, 500);
    window.show();
    QSignalSpy pressed(&window, &QPushButton::pressed);
    DlgSpace tool(100, 100, &window);

    // Asking twice must not leave a second veil behind.
    tool.popup(false);
    tool.popup(false);
    click(tool, "btn_chAdd");
    EXPECT_TRUE(tool.isVisible());

    QTest::mouseClick(&window, Qt::LeftButton, {}, {2, 2});
    EXPECT_FALSE(tool.isVisible());
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(window.findChild<QWidget*>("filter"));
    click(window);
    EXPECT_EQ(pressed.count(), 1);
}

TEST(ToolPopups, SpacingMovesInStepsOfTwoWithinItsRange)
{
    DlgSpace tool(61, 198, nullptr);
    QSignalSpy changed(&tool, &DlgSpace::spaceChanged);
    EXPECT_EQ(child<QLabel>(tool, "lb_charSpace").text(), "-19");

    click(tool, "btn_chMinus");
    click(tool, "btn_lAdd");
    EXPECT_EQ(changed, (QList<QVariantList>{{60, 198}, {60, 200}}));
    EXPECT_FALSE(child(tool, "btn_chMinus").isEnabled());
    EXPECT_FALSE(child(tool, "btn_lAdd").isEnabled());
}

TEST(ToolPopups, TheSpacingButtonsStayEnabledUntilTheFirstChange)
{
    DlgSpace tool(61, 201, nullptr);
    QSignalSpy changed(&tool, &DlgSpace::spaceChanged);
    EXPECT_EQ(child<QLabel>(tool, "lb_charSpace").text(), "-19");
    EXPECT_EQ(child<QLabel>(tool, "lb_lineSpace").text(), "50");
    for (const char* button : {"btn_chMinus", "btn_chAdd", "btn_lMinus", "btn_lAdd"})
        EXPECT_TRUE(child(tool, button).isEnabled()) << button;

    click(tool, "btn_lAdd"); // already at the end: nothing changes
    EXPECT_TRUE(changed.isEmpty());
    click(tool, "btn_lMinus");
    click(tool, "btn_lAdd");
    EXPECT_EQ(changed, (QList<QVariantList>{{62, 198}, {62, 200}}));
    EXPECT_FALSE(child(tool, "btn_lAdd").isEnabled());
}

TEST(ToolPopups, ThePadGivesEightKeysTheSizeOfTheLargestWhenItFirstShows)
{
    QTextEdit edit;
    DlgSelect pad(&edit, &edit);
    EXPECT_EQ(child<QToolButton>(pad, "btn_mode").text(), "Sel");
    EXPECT_EQ(child<QToolButton>(pad, "btn_copy").minimumSize(), QSize(0, 0)) << "before it shows";

    pad.popup(false);
    const QSize common = child<QToolButton>(pad, "btn_copy").minimumSize();
    EXPECT_GT(common.width(), 0);
    EXPECT_GT(common.height(), 0);
    for (const char* key :
         {"btn_up", "btn_paste", "btn_mode", "btn_all", "btn_down", "btn_left", "btn_right"})
        EXPECT_EQ(child<QToolButton>(pad, key).minimumSize(), common) << key;
    EXPECT_EQ(child<QToolButton>(pad, "btn_cut").minimumSize(), QSize(0, 0));
}

TEST(ToolPopups, ThePadSelectsCutsMovesAndPastes)
{
    QTextEdit edit("abcde");
    DlgSelect pad(&edit, &edit);
    pad.popup(false);
    for (const char* key : {"btn_right", "btn_right", "btn_cut"})
        click(pad, key);
    EXPECT_FALSE(pad.isVisible());

    pad.popup(false);
    for (const char* key : {"btn_mode", "btn_right", "btn_paste"})
        click(pad, key);
    EXPECT_EQ(edit.toPlainText(), "cabde");
}

TEST(Bars, BackClosesTheDialogAndMoreWorksOnlyWhereAskedFor)
{
    for (const bool more : {false, true}) {
        QDialog dialog;
        TopBar bar(more, "Options", &dialog);
        QSignalSpy moreClicked(&bar, &TopBar::moreClicked);
        dialog.show();
        click(bar, "lb_more");
        EXPECT_EQ(moreClicked.count(), int(more));

        click(bar, "lb_back");
        EXPECT_TRUE(dialog.isVisible());
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(Bars, TheSearchBarHasNothingToAddOrRemove)
{
    BottomToolBar bar(BottomToolBar::Search, nullptr);
    bar.setAddEnabled(false);
    bar.setRemoveEnabled(false);
    EXPECT_FALSE(bar.findChild<QAction*>("act_remove"));

    QSignalSpy searched(&bar, &BottomToolBar::searchClicked);
    child<QAction>(bar, "act_search").trigger();
    EXPECT_EQ(searched.count(), 1);
}

TEST(Bars, TheAddButtonReportsAtOnceAndItsSlotAMomentLater)
{
    BottomToolBar bar(BottomToolBar::Window, nullptr);
    QSignalSpy added(&bar, &BottomToolBar::addClicked);
    child<QAction>(bar, "act_add").trigger();
    EXPECT_EQ(added.count(), 1);

    bar.at_btnAddClicked();
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(added.wait(1000));
    EXPECT_EQ(added.count(), 2);
}

TEST(ArrowTable, DrawsFromCellToCell)
{
    ArrowTableWidget table;
    table.setRowCount(3);
    table.setColumnCount(4);
    table.resize(600, 300);
    table.show();
    table.setArrowCells({{0, 0}, {3, 0}, {3, 0}, {3, 2}});

    const QImage picture = table.viewport()->grab().toImage();
    const auto centre = [&](int row, int column) {
        return table.visualRect(table.model()->index(row, column)).center();
    };
    EXPECT_EQ(picture.pixelColor(centre(0, 1) + QPoint(1, 1)), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(centre(1, 3) + QPoint(1, 1)), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(centre(0, 3) + QPoint(-4, 1)), QColor(Qt::red));
    EXPECT_NE(picture.pixelColor(centre(1, 0) + QPoint(1, 1)), QColor(Qt::green));
}

TEST(TimingTimes, StayWithinTheDayWhateverTheOffset)
{
    QTimeEdit edit;
    const struct
    {
        QTime shown;
        int offset;
        quint16 stored;
    } cases[] = {{{0, 0}, -1, 1439}, {{23, 59}, 1, 0}, {{12, 30}, 0, 750}, {{1, 0}, -1500, 0}};
    for (const auto& [shown, offset, stored] : cases) {
        edit.setTime(shown);
        EXPECT_EQ(readTimingTime(&edit, true, offset), stored) << shown.toString();
        EXPECT_EQ(readTimingTime(&edit, false, offset), stored | 0x8000) << shown.toString();
        EXPECT_TRUE(writeTimingTime(&edit, stored, -offset));
        EXPECT_EQ(edit.time(), shown);
        EXPECT_FALSE(writeTimingTime(&edit, stored | 0x8000, -offset));
        EXPECT_EQ(edit.time(), shown);
    }
}

TEST(HelpPages, WheneverTheOpenerDidNotOpenThePageTheUserIsToldWhereItLies)
{
    const QString page = QUrl(helpUrl("Help1")).toLocalFile();
    const struct
    {
        std::function<void(StandInOpener&)> end;
        bool started;
        bool opened;
    } cases[] = {
        {[](StandInOpener&) {}, true, true},
        // As the opener ends without a browser: "no method available for opening".
        {[](StandInOpener& opener) { opener.endWith(3); }, true, false},
        {[](StandInOpener& opener) { opener.crash(); }, true, false},
        {[](StandInOpener& opener) { opener.cannotStart(); }, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        StandInOpener opener;
        cases[i].end(opener);
        QWidget window;
        ModalAnswers answers;
        if (!cases[i].opened)
            answers.expectMessage(QDir::toNativeSeparators(page));
        openHelpPage(&window, "Help1");
        ASSERT_TRUE(StandInOpener::waitForRuns());
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.isDone(); }));
        EXPECT_EQ(opener.given(), cases[i].started ? QStringList(page) : QStringList());
    }
}

TEST(HelpPages, AWindowThatClosedMeanwhileDoesNotSilenceTheBox)
{
    StandInOpener opener;
    opener.endWith(4);
    ModalAnswers answers;
    answers.expect([](QDialog& box) {
        EXPECT_EQ(box.parentWidget(), nullptr);
        box.accept();
    });
    auto window = std::make_unique<QWidget>();
    openHelpPage(window.get(), "Help2");
    window.reset();
    ASSERT_TRUE(StandInOpener::waitForRuns());
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.isDone(); }));
}

TEST(HelpPages, ABoxThatComesAfterItsDialogClosedSitsOverAWindowStillOpenOrOverNoneUnveiled)
{
    // What each veil shown lies over: null for a veil that is a window of its own.
    const auto veils = [] {
        QList<QWidget*> over;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == "filter" && widget->isVisible())
                over << widget->parentWidget();
        }
        return over;
    };
    StandInOpener opener;
    opener.endWith(3);
    for (const bool windowOpen : {true, false}) {
        for (const bool byEscape : {true, false}) {
            SCOPED_TRACE(testing::Message() << "window open " << windowOpen << ", by Escape " << byEscape);
            QWidget window;
            window.resize(400, 300);
            if (windowOpen)
                window.show();
            auto* asker = new QDialog(&window);
            asker->show();

            bool answered = false;
            QWidget* over = &window;
            QList<QWidget*> veiled;
            QPointer<QMessageBox> box;
            ModalAnswers answers;
            answers.expect([&](QDialog& shown) {
                box = qobject_cast<QMessageBox*>(&shown);
                ASSERT_TRUE(box);
                over = box->parentWidget();
                veiled = veils();
                // Modal to its window alone, a click beside it would take the keys away from it for good.
                EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
                if (byEscape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                EXPECT_FALSE(box->isVisible());
                answered = true;
            });
            openHelpPage(asker, "Help2");
            // As when the export dialog was closed before the opener gave up.
            delete asker;
            ASSERT_TRUE(StandInOpener::waitForRuns());
            ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }));

            EXPECT_EQ(over, windowOpen ? &window : nullptr);
            // A veil only over the window that the box is modal to, never one of its own over the desktop.
            EXPECT_EQ(veiled, windowOpen ? QList<QWidget*>{&window} : QList<QWidget*>());
            EXPECT_EQ(veils(), QList<QWidget*>());
        }
    }
}

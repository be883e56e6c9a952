#include "Popups.h"
#include "Programs.h"
#include "mainwin/view/DesignWnd.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedPage.h"
#include "pages/media/LedVideoPage.h"
#include "pages/text/LedTextPage.h"
#include "support/Printers.h"
#include "support/Ui.h"
#include "touch/MobileMultiAreaPage.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

class ProgramEditorTest : public TouchProgramTest
{
protected:
    LedPage& firstPage() const { return *program.window(0)->page(0); }

    static QTabWidget& tabs(const MobileMultiAreaPage& editor)
    {
        return child<QTabWidget>(editor, "tab_page");
    }

    static void tapTab(const MobileMultiAreaPage& editor, const QString& text)
    {
        QTabBar* bar = tabs(editor).tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == text) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
        }
        ADD_FAILURE() << "no tab " << text.toStdString();
    }

    /// Adds a window with a page of the type that the add menu offers by \a text.
    static void addWindow(MobileMultiAreaPage& editor, const QString& text)
    {
        chooseInNextMenu(text);
        tapTool(editor, "act_add");
    }
};

} // namespace

TEST_F(ProgramEditorTest, TabsFollowThePageTypeAndTheLastTappedTabIsKept)
{
    MobileMultiAreaPage editor(&firstPage(), nullptr);
    editor.show();
    EXPECT_EQ(editor.size(), QSize(480, 640));
    EXPECT_EQ(tabTexts(tabs(editor)), QStringList({"Text", "Effect", "Ex Effect", "Border", "Pos"}));

    addWindow(editor, "Video");
    ASSERT_EQ(program.childCount(), 2);
    EXPECT_EQ(editor.currentPage()->getType(), LedObjType::Video);
    EXPECT_EQ(tabTexts(tabs(editor)), QStringList({"Video", "Border", "Pos"}));
    EXPECT_EQ(tabs(editor).currentIndex(), 0);

    tapTab(editor, "Border");
    // Tapping the other window in the preview opens its page on the same tab.
    const QList<DesignWnd*>& windows = child<ScreenWnd>(editor, "wnd_preview").designWnds();
    ASSERT_EQ(windows.size(), 2);
    QTest::mouseClick(windows[0], Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(editor.currentPage(), &firstPage());
    EXPECT_EQ(tabs(editor).tabText(tabs(editor).currentIndex()), "Border");
}

TEST_F(ProgramEditorTest, HoldingAWindowInThePreviewOffersThePagesOfAllWindows)
{
    MobileMultiAreaPage editor(&firstPage(), nullptr);
    editor.show();
    addWindow(editor, "Clock");
    ASSERT_EQ(program.childCount(), 2);
    ASSERT_NE(editor.currentPage(), &firstPage());

    QStringList offered;
    answerNextMenu([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            offered << action->text();
            if (action->text() == firstPage().getDisplayName()) {
                menu.setActiveAction(action);
                QTest::keyClick(&menu, Qt::Key_Return);
            }
        }
    });
    // Held on the new window, which is current and lies over the first one.
    DesignWnd* held = child<ScreenWnd>(editor, "wnd_preview").currentDesignWnd();
    ASSERT_NE(held, nullptr);
    QTest::mousePress(held, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }));
    QTest::mouseRelease(held, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(offered,
              QStringList({firstPage().getDisplayName(), program.window(1)->page(0)->getDisplayName()}));
    EXPECT_EQ(editor.currentPage(), &firstPage());
}

TEST_F(ProgramEditorTest, ANewWindowGoesWhereThereIsRoomAndMarksTheProject)
{
    MobileMultiAreaPage editor(&firstPage(), nullptr);
    editor.show();
    ASSERT_FALSE(project.isModified());

    addWindow(editor, "Clock");
    ASSERT_EQ(program.childCount(), 2);
    const LedWindow& added = *program.window(1);
    EXPECT_EQ(added.getRect(), QRect(0, 0, 64, 32));
    EXPECT_FALSE(added.isFrontend());
    EXPECT_EQ(added.page(0)->getName(), "Clock-2");
    EXPECT_GT(added.page(0)->getFrameCount(), 0);
    EXPECT_TRUE(editor.isTreeChanged());
    EXPECT_TRUE(project.isModified());
    EXPECT_EQ(tabTexts(tabs(editor)), QStringList({"Clock", "Option", "Border", "Pos"}));

    // A dismissed menu adds nothing.
    answerNextMenu([](QMenu&) {});
    tapTool(editor, "act_add");
    EXPECT_EQ(program.childCount(), 2);
}

TEST_F(ProgramEditorTest, MovingAWindowByThePositionTabMarksTheProject)
{
    MobileMultiAreaPage editor(&firstPage(), nullptr);
    editor.show();
    addWindow(editor, "Image");
    const LedWindow& window = *program.window(1);
    ASSERT_EQ(window.getRect(), QRect(0, 0, 64, 32));
    ASSERT_TRUE(project.saveToFile(m_folder.filePath("demo.vexaprj")));

    tapTab(editor, "Pos");
    click(editor, "btn_right");
    EXPECT_EQ(window.getRect(), QRect(1, 0, 64, 32));
    EXPECT_TRUE(project.isModified());
    click(editor, "btn_full");
    EXPECT_EQ(window.getRect(), QRect(0, 0, 128, 32));
    EXPECT_EQ(child<ScreenWnd>(editor, "wnd_preview").designWnds()[1]->geometry().size(),
              QSize(128, 32) * child<ScreenWnd>(editor, "wnd_preview").zoomRate() / 100);
}

TEST_F(ProgramEditorTest, TheVideoEditorSaysHowMuchOfTheClipTheSignShowsAsTheWindowChanges)
{
    LedVideoPage& video = addLongClip({0, 0, 256, 256});
    LedWindow& window = *video.getWindow();
    // As the program tree does before it opens the editor.
    screen.prepare(true, false);

    // Whether or not its tab is the one shown.
    const auto notice = [](const MobileMultiAreaPage& editor) {
        const auto& kept = child<QLabel>(editor, "lb_kept");
        return kept.isVisibleTo(kept.parentWidget()) ? kept.text() : QString();
    };
    const QString cut = "The sign shows only the first 10.24 s of this video.";
    {
        MobileMultiAreaPage editor(&video, nullptr);
        editor.show();
        // Half the screen keeps the whole clip.
        EXPECT_EQ(notice(editor), "");
        tapTab(editor, "Pos");
        click(editor, "btn_full");
        ASSERT_EQ(window.getRect(), QRect(0, 0, 512, 256));
        EXPECT_EQ(notice(editor), cut);
    }
    screen.prepare(true, false);
    MobileMultiAreaPage editor(&video, nullptr);
    editor.show();
    EXPECT_EQ(notice(editor), cut);
}

TEST_F(ProgramEditorTest, RemovingTakesTheWindowOrAsksTheTreeToTakeTheProgram)
{
    auto editor = std::make_unique<MobileMultiAreaPage>(&firstPage(), nullptr);
    editor->show();
    addWindow(*editor, "Text");
    ASSERT_EQ(program.childCount(), 2);
    const QString removedId = editor->currentPage()->getId();

    ModalAnswers answers;
    answers.expectMessage("Do you want to delete \"Text-2(", QMessageBox::Yes);
    tapTool(*editor, "act_remove");
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(program.childCount(), 1);
    EXPECT_EQ(ILedObj::findById(removedId), nullptr);
    EXPECT_EQ(editor->currentPage(), &firstPage());
    EXPECT_EQ(tabTexts(tabs(*editor)).first(), "Text");

    // The last window of the last program stays.
    answers.expectMessage("Can't remove last Program.");
    tapTool(*editor, "act_remove");
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(program.childCount(), 1);

    // With another program the last window takes its program along, which the tree deletes.
    addProgram();
    answers.expectMessage(
        QString("Do you want to delete \"%1,%2\" ?").arg(firstPage().getName(), program.getName()),
        QMessageBox::Yes);
    tapTool(*editor, "act_remove");
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(editor->result(), MobileMultiAreaPage::RemoveProgram);
    EXPECT_EQ(tabs(*editor).count(), 0);
}

TEST_F(ProgramEditorTest, APageOutsideAProgramEndsTheEditorAtOnce)
{
    LedTextPage orphan;
    MobileMultiAreaPage editor(&orphan, nullptr);
    EXPECT_EQ(editor.exec(), 0);
    EXPECT_EQ(editor.currentPage(), nullptr);
}

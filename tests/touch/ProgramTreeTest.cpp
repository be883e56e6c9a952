#include "Popups.h"
#include "Programs.h"
#include "mainwin/DlgProgress.h"
#include "model/LedPage.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Ui.h"
#include "touch/MobileMultiAreaPage.h"
#include "touch/MobileMultiAreaProg.h"
#include "widgets/LedHelperUi.h"
#include "widgets/Overlay.h"

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr int CheckColumn = 1;

class ProgramTreeTest : public TouchProgramTest
{
protected:
    ProgramTreeTest()
    {
        LedHelper::setSendRunner([](QWidget* parent, LedScreen& target) {
            DlgProgress progress(target, MODE_SEND, parent, true);
            execWithOverlay(&progress);
        });
    }
    ~ProgramTreeTest() override { LedHelper::setSendRunner({}); }

    static QTreeWidget& tree(const MobileMultiAreaProg& dialog) { return child<QTreeWidget>(dialog, "tree"); }

    /// The item of the tree that shows \a obj.
    static QTreeWidgetItem* itemOf(const MobileMultiAreaProg& dialog, const ILedObj& obj)
    {
        QTreeWidgetItemIterator it(&tree(dialog));
        for (; *it; ++it) {
            if ((*it)->data(0, MobileMultiAreaProg::IdRole).toString() == obj.getId())
                return *it;
        }
        return nullptr;
    }

    static void tap(const MobileMultiAreaProg& dialog, const ILedObj& obj, int column = 0)
    {
        QTreeWidget& view = tree(dialog);
        QTreeWidgetItem* item = itemOf(dialog, obj);
        ASSERT_TRUE(item);
        const QRect cell = view.visualItemRect(item);
        const int x = column == CheckColumn
                          ? view.columnViewportPosition(CheckColumn) + view.iconSize().width() / 2
                          : cell.left() + view.columnWidth(0) / 2;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
    }

    static QStringList captions(const MobileMultiAreaProg& dialog)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(&tree(dialog)); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }

    static bool removeEnabled(const MobileMultiAreaProg& dialog)
    {
        return dialog.findChild<QAction*>("act_remove")->isEnabled();
    }

    ModalAnswers answers;
};

} // namespace

TEST_F(ProgramTreeTest, ShowsScreenProgramAndPageAndTicksProgramsOneByOneOrAll)
{
    LedProgram& second = addProgram();
    MobileMultiAreaProg dialog(&project, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(480, 640));
    const LedPage& page = *program.window(0)->page(0);
    EXPECT_EQ(captions(dialog).size(), 5);
    EXPECT_EQ(itemOf(dialog, page)->parent(), itemOf(dialog, program));
    EXPECT_EQ(itemOf(dialog, page)->data(CheckColumn, Qt::CheckStateRole), QVariant());

    tap(dialog, screen, CheckColumn);
    EXPECT_FALSE(program.isSelected());
    EXPECT_FALSE(second.isSelected());
    EXPECT_EQ(itemOf(dialog, second)->checkState(CheckColumn), Qt::Unchecked);
    EXPECT_FALSE(removeEnabled(dialog));
    EXPECT_TRUE(project.isModified());

    tap(dialog, second, CheckColumn);
    EXPECT_TRUE(second.isSelected());
    EXPECT_FALSE(program.isSelected());
    EXPECT_TRUE(removeEnabled(dialog));

    // The box is smaller than a finger; its cell is not.
    QTreeWidget& view = tree(dialog);
    const QRect cell = view.visualItemRect(itemOf(dialog, program));
    const int edge = view.columnViewportPosition(CheckColumn) + view.columnWidth(CheckColumn) - 2;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(edge, cell.bottom() - 1));
    EXPECT_TRUE(program.isSelected());
}

TEST_F(ProgramTreeTest, ANewProgramOpensInTheEditorAndTheTickedOnesAreRemovedAtOnce)
{
    MobileMultiAreaProg dialog(&project, nullptr);
    dialog.show();

    answers.expect([](QDialog& editor) {
        auto& page = dynamic_cast<MobileMultiAreaPage&>(editor);
        EXPECT_EQ(page.currentPage()->getType(), LedObjType::Animate);
        editor.reject();
    });
    chooseInNextMenu("Program With Animate");
    tapTool(dialog, "act_add");
    ASSERT_TRUE(answers.isDone());
    ASSERT_EQ(screen.childCount(), 2);
    EXPECT_TRUE(project.isModified());
    EXPECT_TRUE(itemOf(dialog, *screen.child(1)));

    LedProgram& third = addProgram();
    third.setSelected(false);
    answers.expectMessage(
        QString("Do you want to delete \"%1;%2\" ?").arg(program.getName(), screen.child(1)->getName()),
        QMessageBox::Yes);
    tapTool(dialog, "act_remove");
    ASSERT_TRUE(answers.isDone());
    ASSERT_EQ(screen.childCount(), 1);
    EXPECT_EQ(screen.child(0), &third);
    EXPECT_EQ(captions(dialog).size(), 3);
}

TEST_F(ProgramTreeTest, ALongPressDeletesTheProgramOfALastWindowOrElseTheWindow)
{
    LedProgram& twoWindows = addProgram(ProgramTemplate::TextAndClock);
    MobileMultiAreaProg dialog(&project, nullptr);
    dialog.show();
    QSignalSpy pressed(&tree(dialog), SIGNAL(mouseLongPressed(QTreeWidgetItem*)));

    auto longPress = [&](const ILedObj& obj) {
        QTreeWidget& view = tree(dialog);
        const QPoint at = view.visualItemRect(itemOf(dialog, obj)).center();
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
        // The menu takes the finger, so that the tree sees no release and no tap.
        EXPECT_TRUE(pressed.wait(3000));
    };

    const LedPage& clock = *twoWindows.window(1)->page(0);
    chooseInNextMenu(QString("Delete \"%1\"").arg(clock.getName()));
    longPress(clock);
    EXPECT_EQ(twoWindows.childCount(), 1);
    EXPECT_TRUE(project.isModified());

    const QString programId = program.getId();
    chooseInNextMenu(QString("Delete \"%1\"").arg(program.getName()));
    longPress(*program.window(0)->page(0));
    EXPECT_EQ(ILedObj::findById(programId), nullptr);
    EXPECT_EQ(screen.childCount(), 1);
}

TEST_F(ProgramTreeTest, TheEditorsWishToDeleteTheProgramIsHeldOnlyWithAnotherProgramLeft)
{
    LedProgram& second = addProgram();
    MobileMultiAreaProg dialog(&project, nullptr);
    dialog.show();
    const QString secondId = second.getId();
    answers.expect([](QDialog& editor) { editor.done(MobileMultiAreaPage::RemoveProgram); });
    tap(dialog, *second.window(0)->page(0));
    ASSERT_TRUE(answers.isDone());
    EXPECT_EQ(ILedObj::findById(secondId), nullptr);
    EXPECT_EQ(captions(dialog).size(), 3);

    answers.expect([](QDialog& editor) { editor.done(MobileMultiAreaPage::RemoveProgram); });
    tap(dialog, *program.window(0)->page(0));
    ASSERT_TRUE(answers.isDone());
    EXPECT_EQ(screen.childCount(), 1);
}

TEST_F(ProgramTreeTest, SendingWithNothingTickedTicksAllAndSendsThem)
{
    LedProgram& second = addProgram();
    program.setSelected(false);
    second.setSelected(false);
    RunningCard card;
    card.attach(screen);
    MobileMultiAreaProg dialog(&project, nullptr);
    dialog.show();

    answers.expect([](QDialog& progress) {
        auto* timer = new QTimer(&progress);
        QObject::connect(timer, &QTimer::timeout, &progress, [&progress] {
            if (static_cast<DlgProgress&>(progress).succeeded())
                progress.accept();
        });
        timer->start(20);
    });
    tapTool(dialog, "act_send");
    ASSERT_TRUE(answers.isDone());
    EXPECT_TRUE(program.isSelected());
    EXPECT_TRUE(second.isSelected());
    EXPECT_EQ(itemOf(dialog, screen)->checkState(CheckColumn), Qt::Checked);
    EXPECT_FALSE(card.commands(CMD_WRITE_FLASH).isEmpty());

    card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    screen.setTimeout(10);
    answers.expectMessage("Can't connect to controller.");
    tapTool(dialog, "act_send");
    EXPECT_TRUE(answers.isDone());
}

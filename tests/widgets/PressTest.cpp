#include "support/Printers.h"
#include "support/Ui.h"
#include "widgets/ClickableEdit.h"
#include "widgets/LongPressToolButton.h"
#include "widgets/LongPressTree.h"
#include "widgets/touch/ClickableLabel.h"
#include "widgets/touch/TouchSettings.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QPoint Spot(10, 10);

class Presses : public testing::Test
{
protected:
    template <typename Sender, typename Signal>
    void listen(Sender* sender, Signal signal, const char* name)
    {
        QObject::connect(sender, signal, [this, name] { m_heard << name; });
    }

    void listen(ClickableLabel& label)
    {
        listen(label.getPressHost(), &PressHost::clicked, "click");
        listen(label.getPressHost(), &PressHost::doubleClicked, "double");
        listen(label.getPressHost(), &PressHost::longPressed, "long");
    }

    QString heard() { return std::exchange(m_heard, {}).join(' '); }

    QString awaited()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_heard.isEmpty(); }));
        return heard();
    }

private:
    QStringList m_heard;
};

} // namespace

TEST_F(Presses, ATapMayWanderLessThanAQuarterOfTheTouchSize)
{
    ClickableLabel label;
    listen(label);
    for (const int distance : {touchSize() / 4 - 1, touchSize() / 4}) {
        QTest::mousePress(&label, Qt::LeftButton, {}, Spot);
        dragTo(label, Spot + QPoint(0, distance));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, Spot);
        EXPECT_EQ(heard(), distance < touchSize() / 4 ? "click" : "");
    }

    QTest::mouseClick(&label, Qt::RightButton);
    label.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(heard(), "");
}

TEST_F(Presses, EachPressOnALabelGivesOneSignal)
{
    ClickableLabel label;
    listen(label);
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(awaited(), "long");
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(heard(), "");

    label.getPressHost()->setDoubleClickEnabled(true);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(heard(), "double");
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(awaited(), "click");
}

TEST_F(Presses, ALongPressOnAButtonEndsByItself)
{
    LongPressToolButton button;
    listen(&button, &LongPressToolButton::shortPressed, "short");
    listen(&button, &LongPressToolButton::longPressed, "long");
    listen(&button, &LongPressToolButton::clicked, "click");

    click(button);
    EXPECT_EQ(heard(), "short click");
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(awaited(), "click long");
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(heard(), "");
}

TEST_F(Presses, AnEditReportsADoubleClickWithoutSelecting)
{
    ClickableEdit edit;
    edit.setPlainText("Welcome");
    listen(&edit, &ClickableEdit::doubleClicked, "double");
    listen(&edit, &ClickableEdit::longPress, "long");

    QTest::mouseDClick(edit.viewport(), Qt::LeftButton, {}, Spot);
    EXPECT_EQ(heard(), "double");
    EXPECT_FALSE(edit.textCursor().hasSelection());
    QTest::mousePress(edit.viewport(), Qt::LeftButton, {}, Spot);
    EXPECT_EQ(awaited(), "long");
}

TEST_F(Presses, ATreeReportsOnlyItemsThatAreStillThere)
{
    LongPressTree tree;
    auto* item = new QTreeWidgetItem(&tree, {"Program"});
    tree.show();
    listen(&tree, &LongPressTree::mouseLongPressed, "long");
    const QPoint onItem = tree.visualItemRect(item).center();

    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, onItem);
    EXPECT_EQ(awaited(), "long");
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, onItem);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, onItem + QPoint(0, 100));
    EXPECT_TRUE(item->isSelected());

    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, onItem);
    tree.clear();
    QTest::qWait(LongPressMs);
    EXPECT_EQ(heard(), "");
}

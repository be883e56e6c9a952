#include "link/wire/Protocol.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "screen/LedScreen.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Ui.h"
#include "widgets/CommandResult.h"
#include "widgets/LedHelperUi.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTreeWidgetItem>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class LedHelperUi : public testing::Test
{
protected:
    ~LedHelperUi() override { LedHelper::setSendRunner({}); }

    LedScreen screen;
    LedProgram& first = *LedHelper::addProgram(screen, ProgramTemplate::Text);
    LedProgram& second = *LedHelper::addProgram(screen, ProgramTemplate::Text);
};

} // namespace

TEST_F(LedHelperUi, OneProgramIsSentAloneAndOnlyToACardThatAnswers)
{
    RunningCard card;
    card.attach(screen);
    second.setSelected(false);
    QVector<QStringList> sent;
    LedHelper::setSendRunner(
        [&](QWidget*, LedScreen& target) { sent << LedHelper::selectedChildIds(target); });

    LedHelper::sendOneProgram(nullptr, screen, second);
    EXPECT_THAT(sent, ElementsAre(QStringList{second.getId()}));
    EXPECT_THAT(LedHelper::selectedChildIds(screen), ElementsAre(first.getId()));
    EXPECT_THAT(LedHelper::screenCaption(screen).toStdString(), testing::EndsWith(" 256x32 R (127.0.0.1)"));

    card.setFaultRule([](const card::Command&) { return card::Fault{card::Fault::DropRequest}; });
    screen.setTimeout(10);
    ModalAnswers answers;
    answers.expectMessage("Can't connect to controller.");
    LedHelper::sendOneProgram(nullptr, screen, second);
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(LedHelperUi, CheckingReachesOnlyChildrenThatHaveAnItem)
{
    QTreeWidgetItem item;
    const auto* firstItem = new QTreeWidgetItem(&item);
    LedHelper::checkChildren(screen, true, item, 1);
    EXPECT_EQ(firstItem->checkState(1), Qt::Checked);

    LedHelper::checkChildren(screen, false, item, 1);
    EXPECT_EQ(firstItem->checkState(1), Qt::Unchecked);
    EXPECT_THAT(LedHelper::selectedChildIds(screen), ElementsAre(second.getId()));
}

TEST_F(LedHelperUi, TheWindowMenuPassesOverEmptyWindows)
{
    first.insertChild(0, std::make_unique<LedWindow>());
    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        EXPECT_EQ(menu->actions().size(), 1);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_EQ(LedHelper::popupWindowMenu(first, nullptr), 1);
}

TEST_F(LedHelperUi, TheBorderPreviewIsThePictureWhileTheBorderIsOn)
{
    ASSERT_TRUE(first.setBorderImage({"bulbs.png"}));
    EXPECT_TRUE(LedHelper::getBorderPreview(first).isNull());
    first.setBorderEnabled(true);
    EXPECT_EQ(LedHelper::getBorderPreview(first).height(), first.getBorderWidth());
}

TEST(DeviceCompat, WarnsOfEachThingThatThisProgramCannotServe)
{
    const QString version = "Current software version is lower";
    const QString communication = "Communication type is not recognized";
    const QString program = "Program type is not recognized";
    const struct
    {
        XData info;
        QStringList warnings;
    } cases[] = {
        {{{XDataMinSoftware, 241}, {XDataTypes, 0x0201}}, {version}},
        {{{XDataMinSoftware, 240}, {XDataTypes, 0x0103}}, {communication}},
        {{{XDataTypes, 0x0402}}, {program}},
        {{{XDataTypes, 0}}, {communication, program}},
        {{{XDataTypes, 0x0302}}, {}},
        {{{1, 7}}, {}},
        {{}, {}},
    };
    for (const auto& [info, warnings] : cases) {
        ModalAnswers answers;
        for (const QString& warning : warnings)
            answers.expectMessage(warning);
        EXPECT_EQ(checkDeviceCompat(info, nullptr), warnings.isEmpty()) << warnings.join(", ");
    }
}

#include "app/AppPaths.h"
#include "hwsetup/recvcard/MobileRkPanelSetup.h"
#include "link/wire/Protocol.h"
#include "mainwin/MainWindow.h"
#include "screen/LedScreen.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(PanelSetupGate, AnRkCardGetsItsOwnSetUpInsideItsHardwareSetUpMode)
{
    Shell shell;
    QFile::remove(getDemoProjectPath());
    MainWindow window;
    LedScreen& screen = *window.project().child(0)->child(0)->getScreen();
    RunningCard card(TestCards::Rk);
    card.attach(screen);
    window.show();

    ModalAnswers answers;
    answers.expect([](QDialog& prompt) {
        type(prompt, "edt_pwd", "751");
        click(prompt, "btn_ok");
    });
    answers.expect([&card](QDialog& dialog) {
        EXPECT_NE(qobject_cast<MobileRkPanelSetup*>(&dialog), nullptr);
        EXPECT_TRUE(card.state().inHwSetup);
        dialog.reject();
    });
    window.findChild<QAction*>("panel_setup")->trigger();
    ASSERT_TRUE(answers.isDone());

    const QVector<int> codes = card.codes();
    ASSERT_GE(codes.size(), 2);
    EXPECT_EQ(codes[0], CMD_ENTER_HW_SETUP);
    EXPECT_EQ(codes[1], CMD_DETECT_RECV_CARD);
    EXPECT_EQ(codes.last(), CMD_EXIT_HW_SETUP);
    EXPECT_FALSE(card.state().inHwSetup);
}

} // namespace

#include "app/AppPaths.h"
#include "model/LedProject.h"
#include "screen/LedScreen.h"
#include "support/BuildSwitches.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "touch/MobileMain.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class TouchMainWindow : public testing::Test
{
protected:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TouchBuild m_build;
    Shell m_shell;
};

TEST_F(TouchMainWindow, IsAPhoneSizedPageOfFourLargeButtons)
{
    MobileMain window;
    EXPECT_EQ(window.size(), QSize(480, 640));
    for (const char* name : {"btn_prog_quick", "btn_prog_adv", "btn_find", "btn_tools"}) {
        const auto& button = child<QToolButton>(window, name);
        EXPECT_GE(button.minimumWidth(), 160) << name;
        EXPECT_FALSE(button.icon().isNull()) << name;
    }
    EXPECT_EQ(child<QToolButton>(window, "btn_find").text(), "Search");
    EXPECT_FALSE(child<QLabel>(window, "lb_logo").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(window.screen().getParent(), window.fullProject().child(0));
}

TEST_F(TouchMainWindow, UnreadableProjectsAreKeptAsideBeforeDefaultsAreSaved)
{
    write(MobileMain::fullProjectPath(), "<tavmix version='1'><group");
    write(MobileMain::quickProjectPath(), "garbage");
    {
        MobileMain window;
        EXPECT_EQ(window.fullProject().child(0)->child(0), &window.screen());
        window.quickProject().ensureDefaultObj(LedObjType::Text);
        window.close();
    }
    QFile keptFull(getProjDir() + "demo.unreadable.vexaprj");
    ASSERT_TRUE(keptFull.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFull.readAll(), "<tavmix version='1'><group");
    QFile keptQuick(getProjDir() + "quick.unreadable.vexaprj");
    ASSERT_TRUE(keptQuick.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptQuick.readAll(), "garbage");

    LedProject saved;
    EXPECT_TRUE(saved.loadFromFile(MobileMain::fullProjectPath()));
    EXPECT_TRUE(saved.loadFromFile(MobileMain::quickProjectPath()));
}

TEST_F(TouchMainWindow, ASearchThatFindsNothingOffersTheWlanSettings)
{
    MobileMain window;
    window.screen().setTimeout(300);
    ModalAnswers modal;
    modal.expect([](QDialog& progress) { progress.reject(); });
    click(window, "btn_find");
    EXPECT_TRUE(modal.isDone());
    const QString state = child<QLabel>(window, "lb_state").text();
    EXPECT_TRUE(state.contains("maroon")) << state;
    EXPECT_TRUE(state.contains("<a href='#wifi_setup'>WLAN settings</a>")) << state;
    EXPECT_TRUE(window.fullProject().isModified());
}

TEST_F(TouchMainWindow, ALanguageChoiceEmptiesTheStatusLineAndKeepsTheLogo)
{
    MobileMain window;
    window.screen().setTimeout(300);
    {
        ModalAnswers modal;
        modal.expect([](QDialog& progress) { progress.reject(); });
        click(window, "btn_find");
    }
    auto& state = child<QLabel>(window, "lb_state");
    ASSERT_NE(state.text(), "");

    auto& languages = child<QComboBox>(window, "cmb_lang");
    choose(window, "cmb_lang", languages.findData("zh_chs"));
    QApplication::processEvents();
    EXPECT_EQ(state.text(), "");
    EXPECT_FALSE(child<QLabel>(window, "lb_logo").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(child<QToolButton>(window, "btn_tools").text(), QApplication::translate("MobileMain", "Tools"));
    EXPECT_NE(child<QToolButton>(window, "btn_find").text(), "Search");
    choose(window, "cmb_lang", languages.findData("en_US"));
}

TEST_F(TouchMainWindow, TheFifthTapOnTheVersionOpensTheDebugWindow)
{
    const MobileMain window;
    auto& version = child<QLabel>(window, "lb_version");
    EXPECT_EQ(version.text(), "2.4.1c");
    for (int tap = 1; tap <= 5; ++tap) {
        QTest::mouseClick(&version, Qt::LeftButton);
        const QWidget* debug = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("FrmDebug") && top->isVisible())
                debug = top;
        EXPECT_EQ(debug != nullptr, tap == 5) << tap;
    }
}

} // namespace

#include "model/LedProject.h"
#include "pages/text/LedTextPage.h"
#include "props/ProgramPropertyDlg.h"
#include "props/SiteWnd.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "screen/card/CardType.h"
#include "support/BuildSwitches.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class SiteWndTest : public ShellTest
{
protected:
    SiteWndTest() { site.show(); }

    void press(const QString& button) { click(site, button); }
    bool enabled(const QString& button) const { return child<QPushButton>(site, button).isEnabled(); }
    QString tip() const { return child<QLabel>(site, "lb_tip").text(); }

    TestTree tree;
    LedTextPage& page = tree.addPage<LedTextPage>();
    SiteWnd site{&page, nullptr};
    QSignalSpy changes{&site, &SiteWnd::posChanged};
};

} // namespace

TEST_F(SiteWndTest, FillingTogglesBetweenTheWholeAreaAndItsLeftHalf)
{
    EXPECT_EQ(tip(), "0,0,128,32");
    press("btn_full");
    EXPECT_EQ(tree.window.getRect(), QRect(0, 0, 64, 32));
    press("btn_full");
    EXPECT_EQ(tree.window.getRect(), QRect(0, 0, 128, 32));
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes.last().at(0).toBool());
    // A full window can neither move nor grow.
    for (const char* button : {"btn_up", "btn_down", "btn_left", "btn_right", "btn_hin", "btn_vin"})
        EXPECT_FALSE(enabled(button)) << button;
}

TEST_F(SiteWndTest, StepsKeepToTheAreaAndTheSmallestSize)
{
    tree.window.setRect({0, 0, 9, 5});
    site.refresh();
    press("btn_hin"); // at the left edge it grows to the right only
    EXPECT_EQ(tree.window.getRect(), QRect(0, 0, 11, 5));
    press("btn_right");
    EXPECT_EQ(tree.window.getRect(), QRect(1, 0, 11, 5));
    EXPECT_FALSE(changes.last().at(0).toBool());

    tree.window.setRect({0, 0, 9, 5});
    site.refresh();
    press("btn_hout");
    press("btn_vout");
    EXPECT_EQ(tree.window.getRect(), QRect(0, 0, 8, 4));
    EXPECT_FALSE(enabled("btn_hout"));
    EXPECT_FALSE(enabled("btn_vout"));

    // One pixel before the right edge, widening takes that pixel only.
    tree.window.setRect({118, 0, 9, 5});
    site.refresh();
    press("btn_hin");
    EXPECT_EQ(tree.window.getRect(), QRect(117, 0, 11, 5));
}

TEST_F(SiteWndTest, ANameIsStoredTrimmedAndOnlyWhenItChanged)
{
    const int before = changes.size();
    type(site, "edt_name", "   ");
    type(site, "edt_name", page.getName());
    EXPECT_EQ(changes.size(), before);
    type(site, "edt_name", "  Opening hours ");
    EXPECT_EQ(page.getName(), "Opening hours");
    ASSERT_EQ(changes.size(), before + 1);
    EXPECT_FALSE(changes.last().at(0).toBool());
}

TEST(ProgramPropertyDlgTest, OffersTheTabsThatTheCardUnderstandsAndOnlyTheSendButton)
{
    const TouchBuild touch;
    Shell shell;
    struct Case
    {
        quint16 cardCode;
        QStringList tabs;
    };
    const Case cases[] = {
        {0x6400, {"Property", "Border", "Range"}},
        {0x6200, {"Property", "Border"}},
        {RzCard, {"Property", "Border", "Background", "Range"}},
    };
    for (const Case& c : cases) {
        LedProject project;
        auto& screen = *static_cast<LedScreen*>(project.ensureDefaultObj(LedObjType::Screen));
        screen.setCardType(CardType(c.cardCode));
        LedProgram& second = *LedHelper::addProgram(screen, ProgramTemplate::Text);

        ProgramPropertyDlg dialog(&second, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.size(), QSize(480, 640));
        const auto& tabs = child<QTabWidget>(dialog, "tab");
        QStringList texts;
        for (int i = 0; i < tabs.count(); ++i)
            texts << tabs.tabText(i);
        EXPECT_EQ(texts, c.tabs) << c.cardCode;
        EXPECT_FALSE(dialog.findChild<QAction*>("act_add")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QAction*>("act_remove")->isEnabled());
        EXPECT_TRUE(dialog.findChild<QAction*>("act_send")->isEnabled());
    }
}

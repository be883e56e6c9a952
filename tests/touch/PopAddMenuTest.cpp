#include "Popups.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "touch/PopAddMenu.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

QStringList visibleTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

} // namespace

TEST_F(ShellTest, TheAddMenuOffersWhatTheCardCanShow)
{
    struct Case
    {
        bool programMenu;
        bool showTimeItems;
        bool withVideo;
        QStringList texts;
    };
    const Case cases[] = {
        {false, true, true, {"Text", "Image", "Video", "DateTime", "Clock", "Animate", "Temper", "Count"}},
        {false, true, false, {"Text", "Image", "DateTime", "Clock", "Animate", "Temper", "Count"}},
        {false, false, true, {"Text", "Image", "Video", "Animate"}},
        {true, true, false, {"Program With Animate", "Program With Text", "Text + Date", "Text + Clock"}},
        {true, false, false, {"Program With Animate", "Program With Text"}},
    };
    for (const Case& c : cases) {
        QMenu menu;
        PopAddMenu::fillMenu(menu, c.programMenu, c.showTimeItems, c.withVideo);
        EXPECT_EQ(visibleTexts(menu), c.texts);
        for (const QAction* action : menu.actions())
            EXPECT_EQ(action->icon().isNull(), c.programMenu) << action->text();
    }
}

TEST_F(ShellTest, TheAddMenuReturnsTheChosenIdOrZero)
{
    QWidget owner;
    owner.show();
    PopAddMenu popAdd;

    chooseInNextMenu("Video");
    EXPECT_EQ(popAdd.Popup(false, true, true, &owner), static_cast<int>(LedObjType::Video));
    chooseInNextMenu("Text + Clock");
    EXPECT_EQ(popAdd.Popup(true, true, false, &owner), 10010);

    answerNextMenu([](QMenu&) {});
    EXPECT_EQ(popAdd.Popup(true, true, false, nullptr), 0);
}

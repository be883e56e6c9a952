#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class LedHelperTest : public testing::Test
{
protected:
    LedProject project;
    LedScreen& screen = *project.ensureDefaultObj(LedObjType::Screen)->getScreen();
};

/// Each window as "page name left..right".
QString layoutOf(const LedProgram& program)
{
    QStringList windows;
    for (const LedWindow* window : program.windows()) {
        const QRect rect = window->getRect();
        windows << QString("%1 %2..%3").arg(window->page(0)->getName()).arg(rect.left()).arg(rect.right());
        EXPECT_GT(window->page(0)->getFrameCount(), 0);
    }
    return windows.join(", ");
}

} // namespace

TEST_F(LedHelperTest, TemplatesShareOutTheScreen)
{
    const std::tuple<ProgramTemplate, int, const char*> cases[] = {
        {ProgramTemplate::Empty, 128, ""},
        {ProgramTemplate::Text, 128, "Text-1 0..127"},
        {ProgramTemplate::Animate, 128, "Animate-1 0..127"},
        {ProgramTemplate::TextAndDate, 200, "Text-1 0..135, Date-2 136..199"},
        {ProgramTemplate::TextAndDate, 80, "Text-1 0..39, Date-2 40..79"},
        {ProgramTemplate::TextAndClock, 96, "Text-1 0..63, Clock-2 64..95"},
        {ProgramTemplate::TextAndClock, 48, "Text-1 0..23, Clock-2 24..47"},
    };
    for (const auto& [programTemplate, width, layout] : cases) {
        screen.setWidth(width);
        const LedProgram& program = *LedHelper::addProgram(screen, programTemplate);
        EXPECT_EQ(layoutOf(program), layout);
        EXPECT_FALSE(program.hasWindowConflict());
    }
}

TEST_F(LedHelperTest, ProgramsAreNumberedAndGoWhereTheyAreAskedTo)
{
    for (const int position : {-1, 9, 0})
        LedHelper::addProgram(screen, ProgramTemplate::Empty, position);
    const LogCapture log;
    EXPECT_EQ(LedHelper::addProgram(screen, ProgramTemplate(10001)), nullptr);
    EXPECT_TRUE(log.contains("unkonw type 10001"));

    QStringList names;
    for (const ILedObj* program : screen.children())
        names << program->getName();
    EXPECT_THAT(names, ElementsAre("Program-3", "Program-1", "Program-2"));
}

TEST_F(LedHelperTest, EmptyWindowsAndProgramsAreRemoved)
{
    LedProgram* kept = LedHelper::addProgram(screen, ProgramTemplate::Text);
    kept->appendChild(std::make_unique<LedWindow>());
    LedHelper::addProgram(screen, ProgramTemplate::Empty)->appendChild(std::make_unique<LedWindow>());

    LedHelper::removeEmptyObjects(screen);
    EXPECT_THAT(screen.children(), ElementsAre(kept));
    EXPECT_EQ(kept->childCount(), 1);
}

TEST_F(LedHelperTest, TheFirstPageIsMadeOnlyWhereThereIsNoWindow)
{
    LedPage* page = LedHelper::getFirstPage(project);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->prepare(true, false)) << "it has the default text";
    EXPECT_EQ(LedHelper::getFirstPage(project), page);

    page->getWindow()->deleteChildren();
    EXPECT_EQ(LedHelper::getFirstPage(project), nullptr);
}

TEST_F(LedHelperTest, AScreenThatHasNotAnsweredShowsNoModel)
{
    EXPECT_EQ(LedHelper::screenCaption(screen), " 256x32 R");
}

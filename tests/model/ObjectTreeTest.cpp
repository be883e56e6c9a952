#include "model/LedGroup.h"
#include "model/SamplePage.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(ObjectTree, NamesAndSummariesAreCut)
{
    LedGroup group;
    group.setName("");
    EXPECT_EQ(group.getName(), "Group");
    group.setName("12345678901234567890");
    EXPECT_EQ(group.getName(), "1234567890123456");
    group.setName("123456789012345\U0001F600");
    EXPECT_EQ(group.getName(), "123456789012345");

    group.setName("G");
    group.setSummary("123456789012345");
    EXPECT_EQ(group.getDisplayName(), "G(123456789012345)");
    group.setSummary("1234567890123456");
    EXPECT_EQ(group.getDisplayName(), "G(1234567890123456...)");
    group.setSummary("");
    EXPECT_EQ(group.getDisplayName(), "G");
}

TEST(ObjectTree, TheNestingRuleRefusesMisplacedObjects)
{
    TestTree tree;
    EXPECT_FALSE(tree.program.appendChild(std::make_unique<SamplePage>()));
    EXPECT_FALSE(tree.window.appendChild(std::make_unique<LedProject>()));
    EXPECT_FALSE(tree.program.appendChild(std::unique_ptr<LedWindow>()));
    EXPECT_FALSE(tree.window.setParent(tree.screen));
    EXPECT_THAT(tree.program.children(), ElementsAre(&tree.window));
    EXPECT_EQ(tree.window.childCount(), 0);

    for (const int type : {0, 7, 21})
        EXPECT_FALSE(ILedObj::createObject(static_cast<LedObjType>(type))) << type;
}

TEST(ObjectTree, ChildrenMoveWithinAndBetweenParents)
{
    TestTree tree;
    LedWindow* first = &tree.window;
    LedWindow* second = &tree.addWindow({0, 0, 8, 8});
    const LedWindow stranger;

    tree.program.moveChildUp(first);
    tree.program.moveChildDown(second);
    tree.program.moveChildDown(&stranger);
    tree.program.deleteChild(&stranger);
    EXPECT_THAT(tree.program.windows(), ElementsAre(first, second));
    tree.program.moveChildUp(second);
    EXPECT_THAT(tree.program.windows(), ElementsAre(second, first));

    LedProgram* other = tree.screen.insertChild(0, std::make_unique<LedProgram>());
    EXPECT_EQ(tree.screen.indexOf(other), 0);
    EXPECT_TRUE(second->setParent(*other));
    EXPECT_EQ(second->getProgram(), other);
    EXPECT_THAT(tree.program.windows(), ElementsAre(first));

    const auto removed = tree.program.removeChild(first);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(removed->getProject(), nullptr);
    EXPECT_EQ(second->getProject(), &tree.project);
    EXPECT_EQ(tree.screen.getWindow(), nullptr);
}

TEST(ObjectTree, ACloneOutlivesItsSourceAndHasIdentifiersOfItsOwn)
{
    auto tree = std::make_unique<TestTree>();
    const QString sourceId = tree->addPage<SamplePage>().getId();
    tree->window.setSelected(false);
    const auto copy = cloneOf(tree->program);
    EXPECT_EQ(ILedObj::findById(sourceId), tree->window.page(0));
    tree.reset();

    EXPECT_EQ(ILedObj::findById(sourceId), nullptr);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_FALSE(copy->window(0)->isSelected());
    LedPage* page = copy->window(0)->page(0);
    EXPECT_EQ(ILedObj::findById(page->getId()), page);
    EXPECT_EQ(page->getProgram(), copy.get());
}

TEST(ObjectTree, OnlyWhatIsSelectedForTheCardIsSendable)
{
    TestTree tree({100, 16}, 2);
    const QVector<QImage> frames(3, filledImage({100, 16}, OpaqueRed));
    auto& first = tree.addPage<SamplePage>(LedObjType::Text, frames);
    auto& second = tree.addPage<SamplePage>(LedObjType::Text, frames);
    tree.addPage<SamplePage>();
    first.setName("a");
    second.setName("b");

    EXPECT_TRUE(tree.project.prepare(false, false));
    EXPECT_EQ(tree.window.childNamesText(), "(a,b)");
    EXPECT_EQ(tree.project.getDataSize(), 2 * 1568);

    second.setSelected(false);
    EXPECT_TRUE(tree.project.prepare(false, false));
    EXPECT_EQ(tree.window.sendableChildCount(), 1);
    EXPECT_EQ(tree.window.childNamesText(), "");
    EXPECT_EQ(tree.project.getDataSize(), 1568);

    EXPECT_TRUE(tree.project.prepare(true, false));
    EXPECT_FALSE(first.isSendable());
    EXPECT_EQ(tree.project.getDataSize(), 0);
}

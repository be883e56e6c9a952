#include "model/LinkedFileSave.h"
#include "model/SamplePage.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

class ProjectFile : public testing::Test
{
protected:
    static LedProgram& firstProgram(LedProject& project)
    {
        return *project.ensureDefaultObj(LedObjType::Program)->getProgram();
    }

    bool load(LedProject& project, const QByteArray& content) const
    {
        writeFile(path, content);
        return project.loadFromFile(path);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("shop.vexaprj");
};

QByteArray projectWith(const QByteArray& screenContent)
{
    return "<tavmix><group type='130'><screen type='120'>" + screenContent + "</screen></group></tavmix>";
}

/// A page whose content lives in a file that cannot be written.
class UnsavablePage : public SamplePage
{
    bool saveLinkedFiles(LinkedFileSave&) override { return false; }
};

} // namespace

TEST_F(ProjectFile, EveryFieldOfProgramsAndWindowsSurvives)
{
    const QString programFields =
        "<playtype>2</playtype><playtime>77</playtime><startdate>4e20</startdate><enddate>4e30</enddate>"
        "<starttime>3c</starttime><endtime>78</endtime><week>42</week>"
        "<border><enable>1</enable><from>2</from><crypt>0</crypt><name>b.gif</name><action>3</action>"
        "<speed>4</speed><step>5</step><flat>1</flat></border>"
        "<backgroundaction><enable1>1</enable1><from1>2</from1><crypt1>0</crypt1><name1>一.gif</name1>"
        "<speed1>6</speed1><enable2>1</enable2><from2>10</from2><crypt2>0</crypt2><name2>2.gif</name2>"
        "<speed2>7</speed2></backgroundaction>"
        "<backgroundmusic><enable>1</enable><path>/a b.mp3</path><volume>8</volume></backgroundmusic>";
    LedProject saved;
    LedProgram& program = firstProgram(saved);
    loadXmlText(program,
                "<program select='0' name='夜 &amp; &quot;day&quot;'>" + programFields + "</program>");
    LedWindow& window = *program.appendChild(std::make_unique<LedWindow>());
    window.setName("Left");
    window.setFrontend(true);
    window.setRect({3, 4, 50, 20});
    window.setBorder({true, 5, 6, 4, WndBorderParam::RandomColor});
    program.appendChild(cloneOf(window))->setBorderColor(qRgb(1, 2, 3));

    ASSERT_TRUE(saved.saveToFile(path));
    EXPECT_FALSE(saved.isModified());
    EXPECT_THAT(
        readFile(path).toStdString(),
        testing::StartsWith("<?xml version = '1.0' encoding='UTF-8'?>\n<tavmix version=\"1\">\n    <group "));
    window.setModified();
    EXPECT_TRUE(saved.isModified());

    LedProject loaded;
    ASSERT_TRUE(loaded.loadFromFile(path));
    EXPECT_EQ(loaded.getFilePath(), path);
    EXPECT_FALSE(loaded.isModified()) << "it holds what the file holds";
    const LedProgram& copy = firstProgram(loaded);
    EXPECT_EQ(copy.getName(), "夜 & \"day\"");
    EXPECT_FALSE(copy.isSelected());
    EXPECT_TRUE(toXmlText(copy).contains(programFields)) << toXmlText(copy);

    ASSERT_EQ(copy.childCount(), 2);
    const LedWindow& left = *copy.window(0);
    const WndBorderParam& border = left.getBorder();
    EXPECT_EQ(left.getName(), "Left");
    EXPECT_TRUE(left.isSelected() && left.isFrontend());
    EXPECT_EQ(left.getRect(), window.getRect());
    EXPECT_EQ(std::tie(border.enabled, border.type, border.speed, border.action, border.color),
              std::tuple(true, 5, 6, 4, WndBorderParam::RandomColor));
    EXPECT_EQ(copy.window(1)->getBorderColor(), qRgb(1, 2, 3));
}

TEST_F(ProjectFile, AFailedSaveLeavesEverythingAsItWas)
{
    LedProject project;
    LedProgram& program = firstProgram(project);
    ASSERT_TRUE(project.saveToFile(path));
    const QByteArray before = readFile(path);
    LedWindow* window = program.appendChild(std::make_unique<LedWindow>());
    program.setModified();

    const auto expectFailure = [&](const QString& target) {
        const LogCapture log;
        EXPECT_FALSE(project.saveToFile(target));
        EXPECT_TRUE(log.contains("9 [lib]ERROR: save proj to file failed: "));
        EXPECT_EQ(readFile(path), before);
        EXPECT_EQ(project.getFilePath(), path);
        EXPECT_TRUE(project.isModified());
    };
    expectFailure(folder.filePath("missing/other.vexaprj"));
    {
        const FullDisk full(100);
        expectFailure(path);
    }
    {
        const ReadOnly readOnly(folder.path());
        expectFailure(path);
    }
    window->appendChild(std::make_unique<UnsavablePage>());
    expectFailure(path);
}

TEST_F(ProjectFile, BrokenAndForeignFilesAreRefusedWithAReason)
{
    QByteArray entityBomb = "<!DOCTYPE tavmix [<!ENTITY e0 'boom'>";
    for (int i = 1; i <= 12; ++i)
        entityBomb +=
            QString("<!ENTITY e%1 '%2'>").arg(i).arg(QString("&e%1;").arg(i - 1).repeated(10)).toUtf8();
    entityBomb += "]><tavmix>&e12;</tavmix>";

    const std::pair<QByteArray, const char*> cases[] = {
        {"", "open xml file failed:"},
        {projectWith("").chopped(3), "open xml file failed:"},
        {projectWith("") + "<more/>", "open xml file failed:"},
        {QByteArray("\x89PNG\0\xFF", 6), "open xml file failed:"},
        {"<Tavmix/>", "xml root name Tavmix not match tavmix"},
        {projectWith(QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000)), "too deeply"},
        {entityBomb, "open xml file failed:"},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content.left(40).toStdString());
        const LogCapture log;
        LedProject project;
        EXPECT_FALSE(load(project, content));
        EXPECT_TRUE(log.contains(reason)) << log.lines().join('\n');
        EXPECT_EQ(project.childCount(), 0);
        EXPECT_EQ(project.getFilePath(), "");
    }
}

TEST_F(ProjectFile, TheTypeDecidesWhatAnElementIsAndMisplacedOnesAreSkipped)
{
    LedProject project;
    ASSERT_TRUE(load(project, projectWith("<window type='100'/><program/><program type='110' select='yes'>"
                                          "<unknown/><page type='100'><page type='21'/><page type='7'/>"
                                          "<group type='200'/></page></program>")));
    const LedProgram& program = firstProgram(project);
    EXPECT_EQ(program.getParent()->childCount(), 1);
    EXPECT_EQ(program.getName(), "Program");
    EXPECT_FALSE(program.isSelected());
    ASSERT_EQ(program.childCount(), 1);
    EXPECT_EQ(program.window(0)->childCount(), 0);
}

TEST_F(ProjectFile, AnEmptyProjectIsRepairedOnce)
{
    LedProject project;
    ASSERT_TRUE(load(project, "<tavmix version='x'/>"));
    const LogCapture log;
    const LedProgram& program = firstProgram(project);
    EXPECT_EQ(&firstProgram(project), &program);
    EXPECT_THAT(log.lines(), testing::ElementsAre("6 [lib]project is empty. 0", "6 [lib]LedGroup is empty. 0",
                                                  "6 [lib]LedScreen is empty. 0"));
}

#include "model/LedProject.h"
#include "screen/LedScreen.h"
#include "support/Files.h"
#include "support/Shell.h"
#include "touch/TouchProjects.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TouchProjects : public ShellTest
{
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// A project file with one screen of that name.
    QString savedProject(const QString& name, const QString& screenName)
    {
        LedProject project;
        project.ensureDefaultObj(LedObjType::Screen)->setName(screenName);
        EXPECT_TRUE(project.saveToFile(path(name)));
        return path(name);
    }

    static QString screenName(const LedProject& project)
    {
        const ILedObj* group = project.child(0);
        return group && group->child(0) ? group->child(0)->getName() : QString();
    }

    QTemporaryDir m_folder;
};

TEST_F(TouchProjects, AnUnreadableFileIsKeptUnderAFreeNameBeforeAnythingIsSavedOverIt)
{
    const QString demo = path("demo.vexaprj");
    write(path("demo.unreadable.vexaprj"), "kept earlier");
    for (const QByteArray& damaged : {QByteArray("<tavmix version='1'><gro"), QByteArray("\x00\xff", 2)}) {
        write(demo, damaged);
        LedProject project;
        EXPECT_TRUE(loadProjectKeepingUnreadable(project, demo));
        EXPECT_EQ(project.childCount(), 0);
        EXPECT_FALSE(QFileInfo::exists(demo));
        ASSERT_TRUE(project.ensureDefaultObj(LedObjType::Screen));
        ASSERT_TRUE(project.saveToFile(demo));
    }
    EXPECT_EQ(read(path("demo.unreadable.vexaprj")), "kept earlier");
    EXPECT_EQ(read(path("demo.unreadable-2.vexaprj")), "<tavmix version='1'><gro");
    EXPECT_EQ(read(path("demo.unreadable-3.vexaprj")), QByteArray("\x00\xff", 2));
}

TEST_F(TouchProjects, AMissingFileLeavesTheProjectEmptyAndAReadableOneLoads)
{
    LedProject missing;
    EXPECT_TRUE(loadProjectKeepingUnreadable(missing, path("quick.vexaprj")));
    EXPECT_EQ(missing.childCount(), 0);

    LedProject loaded;
    EXPECT_TRUE(loadProjectKeepingUnreadable(loaded, savedProject("quick.vexaprj", "Shop")));
    EXPECT_EQ(screenName(loaded), "Shop");
}

TEST_F(TouchProjects, AReadBackReplacesTreeAndFileOnlyOnceItHasLoaded)
{
    const QString demo = savedProject("demo.vexaprj", "Before");
    const QByteArray before = read(demo);
    LedProject project;
    ASSERT_TRUE(project.loadFromFile(demo));

    write(path("read.vexaprj"), "not a project");
    EXPECT_FALSE(takeReadBackProject(project, path("read.vexaprj"), demo));
    EXPECT_FALSE(takeReadBackProject(project, path("gone.vexaprj"), demo));
    EXPECT_EQ(screenName(project), "Before");
    EXPECT_EQ(read(demo), before);

    // The card that was read stays known: its device information decides what the tools offer.
    project.child(0)->child(0)->getScreen()->setXData(1, 0x10);
    const QString readBack = savedProject("read.vexaprj", "FromCard");
    EXPECT_TRUE(takeReadBackProject(project, readBack, demo));
    EXPECT_EQ(project.child(0)->child(0)->getScreen()->getXData(1), QVariant(0x10));
    EXPECT_EQ(screenName(project), "FromCard");
    EXPECT_EQ(project.childCount(), 1);
    EXPECT_FALSE(project.isModified());
    EXPECT_FALSE(QFileInfo::exists(readBack));

    LedProject reopened;
    ASSERT_TRUE(reopened.loadFromFile(demo));
    EXPECT_EQ(screenName(reopened), "FromCard");
}

} // namespace

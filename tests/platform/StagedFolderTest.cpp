#include "platform/StagedFolder.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Staged : public testing::Test
{
protected:
    /// The entries of the parent folder, and what each file below the target holds.
    QStringList contents() const
    {
        QStringList found =
            QDir(m_parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& file : QDir(m_target).entryList(QDir::Files | QDir::Hidden))
            found += file + '=' + readFile(m_target + '/' + file);
        return found;
    }

    QTemporaryDir m_parent;
    QTemporaryDir m_elsewhere;
    const QString m_target = m_parent.filePath("EXPORT");
    const QString m_precious = m_elsewhere.filePath("precious");
};

TEST_F(Staged, TakesThePlaceOfWhatLayThereAndFollowsNoLink)
{
    const std::function<void()> earlier[] = {
        [] {},
        [this] { writeFile(m_target + "/old", "old"); },
        [this] { QFile::link(m_elsewhere.path(), m_target); },
        [this] {
            writeFile(m_target + "/old", "old");
            QFile::link(m_elsewhere.path(), m_target + "/link");
        },
    };
    for (size_t i = 0; i < std::size(earlier); ++i) {
        SCOPED_TRACE(i);
        writeFile(m_precious, "keep");
        earlier[i]();
        StagedFolder folder(m_target);
        ASSERT_TRUE(folder) << folder.errorText();
        writeFile(folder.path() + "/new", "new");
        EXPECT_TRUE(folder.commit());
        EXPECT_EQ(contents(), QStringList({"EXPORT", "new=new"}));
        EXPECT_EQ(readFile(m_precious), "keep");
        QDir(m_target).removeRecursively();
    }
}

TEST_F(Staged, LeavesWhatIsNoFolderAsItIsAndTouchesNothing)
{
    writeFile(m_precious, "keep");
    const std::function<void()> inTheWay[] = {
        [this] { writeFile(m_target, "my notes"); },
        [this] { QFile::link(m_precious, m_target); },
        [this] { QFile::link(m_elsewhere.filePath("gone"), m_target); },
    };
    for (size_t i = 0; i < std::size(inTheWay); ++i) {
        SCOPED_TRACE(i);
        inTheWay[i]();
        // What a run that was cut off left stays too.
        writeFile(StagedFolder::pathFor(m_target) + "/half", "half");
        const QStringList before = contents();
        const QString linkedTo = QFileInfo(m_target).symLinkTarget();
        {
            StagedFolder folder(m_target);
            EXPECT_FALSE(folder);
            EXPECT_TRUE(folder.errorText().contains("EXPORT")) << folder.errorText();
            EXPECT_FALSE(folder.commit());
        }
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(QFileInfo(m_target).symLinkTarget(), linkedTo);
        if (linkedTo.isEmpty()) {
            EXPECT_EQ(readFile(m_target), "my notes");
        }
        EXPECT_EQ(readFile(m_precious), "keep");
        QFile::remove(m_target);
        QDir(StagedFolder::pathFor(m_target)).removeRecursively();
    }
}

TEST_F(Staged, LeavesTheEarlierFolderAsItWasUnlessCommitted)
{
    writeFile(m_target + "/old", "old");
    {
        StagedFolder folder(m_target);
        writeFile(folder.path() + "/new", "half");
        EXPECT_EQ(contents().size(), 3);
    }
    EXPECT_EQ(contents(), QStringList({"EXPORT", "old=old"}));

    StagedFolder folder(m_target);
    writeFile(folder.path() + "/new", "new");
    {
        const ReadOnly parent(m_parent.path());
        EXPECT_EQ(folder.commit().status, WriteResult::WriteFailed);
    }
    EXPECT_EQ(contents(), QStringList({"EXPORT", "EXPORT.partial", "old=old"}));
}

TEST_F(Staged, ClearsWhatARunThatWasCutOffLeft)
{
    // Cut off while it built, and linked to elsewhere by a disk from elsewhere.
    writeFile(m_precious, "keep");
    QFile::link(m_elsewhere.path(), StagedFolder::pathFor(m_target));
    // Cut off between the renames.
    writeFile(m_target + ".old/old", "old");

    {
        const StagedFolder folder(m_target);
        ASSERT_TRUE(folder) << folder.errorText();
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
    EXPECT_EQ(contents(), QStringList({"EXPORT", "old=old"}));
    EXPECT_EQ(readFile(m_precious), "keep");
}

TEST_F(Staged, SaysWhyItHasNoRoom)
{
    const ReadOnly parent(m_parent.path());
    const StagedFolder folder(m_target);
    EXPECT_FALSE(folder);
    EXPECT_TRUE(folder.errorText().contains("EXPORT.partial")) << folder.errorText();
}

} // namespace

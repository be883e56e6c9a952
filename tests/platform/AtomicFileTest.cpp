#include "platform/AtomicFile.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AtomicFile : public testing::Test
{
protected:
    void SetUp() override { writeFile(m_path, "old"); }

    void expectOnlyFileHolds(const QByteArray& content) const
    {
        EXPECT_EQ(readFile(m_path), content);
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }

    QTemporaryDir m_folder;
    const QString m_path = m_folder.filePath("file");
};

TEST_F(AtomicFile, ReplacesTheContent)
{
    EXPECT_TRUE(writeFileAtomically(m_path, "new"));
    expectOnlyFileHolds("new");
}

TEST_F(AtomicFile, FullDiskKeepsTheOldContent)
{
    // The small size stays in the write buffer until the end; the large one does not.
    for (const int size : {200, 200'000}) {
        const FullDisk disk(100);
        EXPECT_EQ(writeFileAtomically(m_path, QByteArray(size, 'x')).status, WriteResult::WriteFailed);
        expectOnlyFileHolds("old");
    }
}

TEST_F(AtomicFile, AFullDiskIsNamedAsTheReason)
{
    if (!Sandbox::hasPrivateMounts())
        GTEST_SKIP() << "no mounts of its own";
    const QTemporaryDir mountPoint;
    const SmallDisk disk(mountPoint.path(), 64 << 10);
    ASSERT_TRUE(disk);
    for (const int size : {70 << 10, 200 << 10}) {
        const WriteResult written = writeFileAtomically(mountPoint.filePath("file"), QByteArray(size, 'x'));
        EXPECT_EQ(written.status, WriteResult::WriteFailed);
        EXPECT_EQ(written.errorText, qt_error_string(ENOSPC)) << size;
    }
}

TEST_F(AtomicFile, ReadOnlyFolderKeepsTheOldContent)
{
    const ReadOnly folder(m_folder.path());
    EXPECT_EQ(writeFileAtomically(m_path, "new").status, WriteResult::OpenFailed);
    expectOnlyFileHolds("old");
}

TEST_F(AtomicFile, WriterThatGivesUpKeepsTheOldContent)
{
    EXPECT_FALSE(writeFileAtomically(m_path, [](QFileDevice& file) { return file.write("half") < 0; }));
    expectOnlyFileHolds("old");
}

} // namespace

#include "model/LibConfig.h"
#include "props/catalog/ResHelper.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ResourceList : public testing::Test
{
protected:
    ResourceList() { setUserImageDir(images.path() + '/'); }

    QTemporaryDir images;
};

} // namespace

TEST_F(ResourceList, TellsWhatIsStillToBeDownloaded)
{
    ResTool& tool = ResHelper::getResTool(ResType::ProgramBackground, ResFrom::Downloaded);
    EXPECT_TRUE(tool.getItems().isEmpty());

    writeFile(images.filePath("bk/gif/a.gif"), "gif");
    writeFile(images.filePath("bk/gif/progbk.dat"), R"(<ledres>
        <res filename="a.gif" enc="1"><lang id="*" name="A"/><lang id="zh_chs" name="甲"/></res>
        <res filename="../../app.ini"><lang id="*" name="Trap"/></res>
        <res filename="b.gif" enc="yes"><lang id="zh_chs" name="乙"/></res>
        <res filename="c.gif"><name id="en-us" name="C"/></res>
    </ledres>)");
    EXPECT_EQ(tool.load(), 1);
    EXPECT_EQ(tool.load(), 0);
    EXPECT_EQ(tool.getItems().size(), 3);
    EXPECT_EQ(tool.find("b.gif")->enc, 0);

    EXPECT_EQ(tool.countNew("zh_chs"), 2);
    EXPECT_EQ(tool.firstNew("en_US")->getName("en_US"), "C");
    tool.setReady("c.gif");
    EXPECT_EQ(tool.firstNew("en_US"), nullptr);
    EXPECT_EQ(tool.countReady(), 2);

    const ResInfo info =
        ResHelper::resInfo(ResType::ProgramBackground, ResFrom::Downloaded, "a.gif", "zh_cht");
    EXPECT_EQ(info.path, images.filePath("bk/gif/a.gif"));
    EXPECT_EQ(info.displayName, "A");
    EXPECT_EQ(info.enc, 1);
    EXPECT_EQ(ResHelper::resInfo(ResType::ProgramBackground, ResFrom::Downloaded, "../../app.ini").path, "");
}

TEST_F(ResourceList, GeneratedPicturesAreListedNewestFirst)
{
    for (const char* name : {"old.gif", "young.1.gif", "other.png"})
        writeFile(images.filePath("3d/") + name, "gif");
    QFile old(images.filePath("3d/old.gif"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite)
                && old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime));

    ResTool tool(ResType::ImagePage, ResFrom::Generated3d);
    ASSERT_EQ(tool.load(), 2);
    EXPECT_EQ(tool.getItems()[0].getName("en_US"), "young");
    EXPECT_EQ(tool.getItems()[0].enc, 1);
    tool.remove("old.gif");
    EXPECT_EQ(tool.find("old.gif"), nullptr);
    EXPECT_EQ(tool.reload(), 2);
}

TEST_F(ResourceList, AUsersPictureNeedsNoList)
{
    const QString path = images.filePath("photo.1.png");
    writeFile(path, "png");
    const ResInfo info = ResHelper::resInfo(ResType::ImagePage, ResFrom::UserPicture, path);
    EXPECT_EQ(info.path, path);
    EXPECT_EQ(info.fileName, path);
    EXPECT_EQ(info.displayName, "photo.1");
}

TEST_F(ResourceList, OnlyKnownKindsAndSourcesHaveAFolder)
{
    EXPECT_EQ(ResHelper::resFullPath(ResType::Background3d, ResFrom::BuiltIn), ":/win32/3d/bk/");
    EXPECT_TRUE(ResHelper::netResUrl(ResType::TextBackground).endsWith("/dlcfg/ledres/bk/txt/"));
    EXPECT_EQ(ResHelper::resFullPath(ResType::ImagePage, ResFrom::UserPicture), "");
    EXPECT_EQ(ResHelper::netResUrl(ResType(7)), "");
    EXPECT_EQ(ResHelper::resInfo(ResType::ImagePage, ResFrom(4), "a.gif").fileName, "");
}

#include "app/AppSettings.h"
#include "props/catalog/ResHelper.h"
#include "support/Files.h"
#include "support/HttpServer.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "text3d/Text3DManager.h"
#include "text3d/WorkThread.h"

#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

const QByteArray Description = R"(<led3d>
    <fonts>
        <font name="Kai"><lang id="zh_chs"/><lang id="*"/></font>
        <font name="Mono"><lang id="en_US"/></font>
        <font name="Nowhere"/>
    </fonts>
    <other><font name="Ignored"><lang id="*"/></font></other>
    <actions>
        <action value="7"><lang id="zh_chs" name="旋转"/><lang id="en_us" name="Spin"/></action>
        <action value="x"><lang id="tr-TR" name="Dön"/></action>
        <action value="2"><lang id="*" name="Any"/><lang id="*" name="Every"/></action>
    </actions>
</led3d>)";

TEST(Text3dResources, descriptionGivesFontsByLanguageAndNamedEffects)
{
    const std::optional<Text3dResourceList> list = parseText3dResources(Description);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->fonts.size(), 3);
    EXPECT_EQ(fontNamesFor(list->fonts, "zh_chs"), QStringList({"Kai", "Kai"}));
    EXPECT_EQ(fontNamesFor(list->fonts, "en_US"), QStringList({"Kai", "Mono"}));

    ASSERT_EQ(list->actions.size(), 3);
    EXPECT_EQ(list->actions[0].value, 7);
    EXPECT_EQ(list->actions[1].value, 0);
    EXPECT_EQ(actionNamesFor(list->actions, "zh_chs"), QStringList({"旋转", "", "Every"}));
    EXPECT_EQ(actionNamesFor(list->actions, "en_US"), QStringList({"Spin", "", "Every"}));

    EXPECT_FALSE(parseText3dResources("<ledres/>"));
    EXPECT_FALSE(parseText3dResources("<led3d>"));
}

class Text3dFetch : public ShellTest
{
protected:
    Text3dFetch()
    {
        server.useAsWebService();
        server.serve("/Images/Texture/res.xml", Description);
        server.serve("/Images/Texture/ico/texture.dat", R"(<ledres>
            <res filename="gold.png"><lang id="*" name="Gold"/></res>
            <res filename="../../config/app.ini"><lang id="*" name="Trap"/></res>
        </ledres>)");
        server.serve("/Images/Texture/ico/gold.png", "picture");
    }

    static QString folder() { return ResHelper::resFullPath(ResType::Background3d, ResFrom::Downloaded); }

    QStringList paths() const
    {
        QStringList paths;
        for (const HttpServer::Request& request : server.requests())
            paths << request.url.path();
        return paths;
    }

    HttpServer server;
    WorkThread thread;
    QSignalSpy res{&thread, &WorkThread::complete_res};
    QSignalSpy textures{&thread, &WorkThread::complete_downTexture};

    void runThread()
    {
        thread.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, 10000));
        QCoreApplication::processEvents();
    }
};

TEST_F(Text3dFetch, fetchesTheDescriptionTheListAndTheMissingTextures)
{
    runThread();
    ASSERT_EQ(res.size(), 1);
    EXPECT_TRUE(res[0][0].toBool());
    EXPECT_EQ(res[0][1].value<QList<FontBean>>().size(), 3);
    ASSERT_EQ(textures.size(), 1);
    EXPECT_TRUE(textures[0][0].toBool());
    EXPECT_EQ(readFile(folder() + "gold.png"), "picture");
    EXPECT_EQ(paths(), QStringList({"/Images/Texture/res.xml", "/Images/Texture/ico/texture.dat",
                                    "/Images/Texture/ico/gold.png"}));
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "LumetraKve_2.4.1c(win32)");

    // The description and the list come once a run; present textures are not fetched again.
    runThread();
    EXPECT_EQ(paths().size(), 3);
    EXPECT_EQ(textures.size(), 2);
}

TEST_F(Text3dFetch, aMissingDescriptionFailsAndOnlyAMissingListLeavesNoTextures)
{
    server.serve("/Images/Texture/res.xml", "", 404);
    server.serve("/Images/Texture/ico/gold.png", "", 404);
    runThread();
    ASSERT_EQ(res.size(), 1);
    EXPECT_FALSE(res[0][0].toBool());
    ASSERT_EQ(textures.size(), 1);
    EXPECT_TRUE(textures[0][0].toBool()) << "the list has a texture, although it has not arrived";
    EXPECT_FALSE(QFile::exists(folder() + "gold.png"));

    server.serve("/Images/Texture/ico/texture.dat", "", 404);
    QFile::remove(folder() + ResHelper::resListFile(ResType::Background3d));
    WorkThread again;
    QSignalSpy noList{&again, &WorkThread::complete_downTexture};
    again.start();
    ASSERT_TRUE(noList.wait(10000));
    EXPECT_FALSE(noList[0][0].toBool());
}

TEST_F(Text3dFetch, onlyTexturesOfferedInTheUsersLanguageStartTheFetch)
{
    server.serve("/Images/Texture/ico/texture.dat", R"(<ledres>
        <res filename="gold.png"><lang id="zh_chs" name="金"/></res>
    </ledres>)");
    thread.setLanguage("en_US");
    runThread();
    ASSERT_EQ(textures.size(), 1);
    EXPECT_TRUE(textures[0][0].toBool());
    EXPECT_FALSE(paths().contains("/Images/Texture/ico/gold.png"));
    EXPECT_FALSE(QFile::exists(folder() + "gold.png"));

    thread.setLanguage("zh_chs");
    runThread();
    EXPECT_TRUE(paths().contains("/Images/Texture/ico/gold.png"));
    EXPECT_EQ(readFile(folder() + "gold.png"), "picture");
}

TEST_F(Text3dFetch, aStalledFetchIsStoppedAtExit)
{
    server.stall("/Images/Texture/res.xml", "<led3d>");
    thread.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 5000));
    thread.stop();
    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(textures.size(), 0);
}

TEST_F(Text3dFetch, theManagerKeepsTheListsAndReportsTheEnd)
{
    Shell::configure("App/lang", "en_US");
    Text3DManager& manager = Text3DManager::instance();
    manager.init();
    QSignalSpy ended(&manager, &Text3DManager::loadResEnd);
    manager.loadRes();
    manager.loadRes(); // while the first one runs: nothing
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(ended[0][0].toBool());
    EXPECT_EQ(manager.fontNames(), QStringList({"Kai", "Mono"}));
    EXPECT_EQ(manager.actionNames(), QStringList({"Spin", "", "Every"}));
    EXPECT_TRUE(ResHelper::getResTool(ResType::Background3d, ResFrom::Downloaded).isRemoteChecked());
    EXPECT_EQ(paths().size(), 3);

    manager.loadRes(); // both done: nothing more
    EXPECT_FALSE(ended.wait(300));
    EXPECT_EQ(paths().size(), 3);
    manager.shutdown();
}

} // namespace

#include "app/AppPaths.h"
#include "props/catalog/FontRegistry.h"
#include "support/BuildSwitches.h"
#include "support/HttpServer.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "touch/MobileFontDown.h"
#include "widgets/OptionLists.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int ListWaitMs = 5000;

QByteArray fontBytes()
{
    QFile file("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fontList(const QStringList& fileNames)
{
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?><ledfont>";
    for (const QString& name : fileNames)
        xml +=
            QString("<font filename='%1' name='%1'><lang id='*' name='Face %1'/></font>").arg(name).toUtf8();
    return xml + "</ledfont>";
}

/// How often the font database holds a face of \a family that the program added.
int addedFacesOf(const QString& family)
{
    // Added fonts are numbered from 0 on; a gap stays where one was removed.
    constexpr int MostIds = 1000;
    int count = 0;
    for (int id = 0; id < MostIds; ++id)
        count += QFontDatabase::applicationFontFamilies(id).count(family);
    return count;
}

// QTest's waiting checks would end a failing test quietly, which GoogleTest counts as passed.
class FontDownload : public testing::Test
{
protected:
    FontDownload()
    {
        m_server.useAsWebService();
        loadFonts();
    }

    QTableWidget& table() const { return child<QTableWidget>(*m_dialog, "tab_fonts"); }
    QString title() const { return child<QLabel>(*m_dialog, "lb_title").text(); }

    void open()
    {
        m_dialog = std::make_unique<MobileFontDown>();
        m_dialog->show();
    }

    TouchBuild m_build;
    Shell m_shell;
    HttpServer m_server;
    std::unique_ptr<MobileFontDown> m_dialog;
};

TEST_F(FontDownload, ListsTheFontsAndDownloadsOneWithItsPercentage)
{
    m_server.serve("/dlcfg/ledfont/list.xml", fontList({"Bakery.ttf", "[5x7"}));
    m_server.serve("/dlcfg/ledfont/Bakery.ttf", fontBytes());
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table().rowCount() == 2; }, ListWaitMs));
    EXPECT_EQ(title(), "2 Fonts, 1 Downloaded.") << "the bundled bitmap font is there";
    EXPECT_EQ(table().item(0, 0)->text(), "Face Bakery.ttf");
    EXPECT_EQ(table().item(1, 1)->text(), "Downloaded");
    EXPECT_EQ(table().cellWidget(1, 2), nullptr);

    auto* get = qobject_cast<QToolButton*>(table().cellWidget(0, 2));
    ASSERT_NE(get, nullptr);
    click(*get);
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == QString("2 Fonts, 2 Downloaded."); }, ListWaitMs));
    EXPECT_EQ(table().item(0, 1)->text(), "100%");
    EXPECT_TRUE(get->isHidden());
    const std::shared_ptr<ledfont> font = findFontByFile("Bakery.ttf");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFamily(), "Liberation Sans");

    m_dialog.reset();
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table().rowCount() == 2; }, ListWaitMs));
    EXPECT_EQ(table().item(0, 1)->text(), "Downloaded");
}

TEST_F(FontDownload, ReopeningAddsNoFaceTwiceAndKeepsTheBitmapFonts)
{
    m_server.serve("/dlcfg/ledfont/list.xml", fontList({"Bakery.ttf"}));
    m_server.serve("/dlcfg/ledfont/Bakery.ttf", fontBytes());
    const int facesBefore = addedFacesOf("Liberation Sans");
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table().rowCount() == 1; }, ListWaitMs));
    click(*qobject_cast<QToolButton*>(table().cellWidget(0, 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "1 Fonts, 1 Downloaded."; }, ListWaitMs)) << title();

    for (int reopening = 0; reopening < 2; ++reopening) {
        m_dialog.reset();
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return title() == "1 Fonts, 1 Downloaded."; }, ListWaitMs));
    }
    EXPECT_EQ(addedFacesOf("Liberation Sans"), facesBefore + 1);

    // The list from the web knows nothing of the card's own fonts, which stay on offer all the same.
    for (const char* bitmap : {"[5x7", "[8x8", "[12x12", "[16x16"}) {
        const std::shared_ptr<ledfont> font = findFontByFile(bitmap);
        ASSERT_TRUE(font) << bitmap;
        EXPECT_TRUE(font->isDownloaded());
        EXPECT_EQ(font->getFamily(), bitmap);
    }
    EXPECT_FALSE(getFontListMap().contains("[5x7")) << "nothing to download";
    QComboBox fonts;
    fillFontCombo(&fonts, true);
    EXPECT_GE(fonts.findText("[*] Dot matrix 12x12"), 0);
    EXPECT_GE(fonts.findText("Face Bakery.ttf"), 0);
}

TEST_F(FontDownload, AListCannotNameAFileOutsideTheFontFolder)
{
    m_server.serve("/dlcfg/ledfont/list.xml", fontList({"../escape.ttf", "list.xml", "Good.ttf"}));
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().contains("Fonts,"); }, ListWaitMs));
    for (int row = 0; row < table().rowCount(); ++row)
        EXPECT_NE(table().item(row, 0)->text(), "Face ../escape.ttf");

    // Should a name slip through, the click must not fetch it either.
    for (int row = 0; row < table().rowCount(); ++row) {
        if (auto* get = qobject_cast<QToolButton*>(table().cellWidget(row, 2)))
            click(*get);
        QTest::qWait(100);
    }
    EXPECT_FALSE(QFile::exists(getDataDir() + "escape.ttf"));
    QStringList fetched;
    for (const HttpServer::Request& request : m_server.requests())
        fetched += request.url.path();
    EXPECT_EQ(fetched, (QStringList{"/dlcfg/ledfont/list.xml", "/dlcfg/ledfont/Good.ttf"}));
}

TEST_F(FontDownload, AFailedListKeepsTheFontsThatAreThere)
{
    m_server.serve("/dlcfg/ledfont/list.xml", "<html>Welcome to the hotel network</html>");
    const QByteArray before = [] {
        QFile list(getFontDir() + "list.xml");
        return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().startsWith("Get font list failed:"); }, ListWaitMs));

    QFile list(getFontDir() + "list.xml");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), before);
    EXPECT_EQ(table().rowCount(), 0);
}

TEST_F(FontDownload, AFailedFontKeepsItsGetButton)
{
    m_server.serve("/dlcfg/ledfont/list.xml", fontList({"Missing.ttf"}));
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table().rowCount() == 1; }, ListWaitMs));
    auto* get = qobject_cast<QToolButton*>(table().cellWidget(0, 2));
    ASSERT_NE(get, nullptr);
    click(*get);
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().startsWith("Get font failed:"); }, ListWaitMs));
    EXPECT_FALSE(get->isHidden());
    EXPECT_FALSE(QFile::exists(getFontDir() + "Missing.ttf"));
}

} // namespace

#include "app/AppPaths.h"
#include "model/LibConfig.h"
#include "platform/imagefile/GifWriter.h"
#include "platform/imagefile/Scrambler.h"
#include "props/AlbumPicture.h"
#include "props/DlgImgSel.h"
#include "props/catalog/ResHelper.h"
#include "support/Files.h"
#include "support/HttpServer.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QByteArray png(QSize size, QColor color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray gif(int frames, int delay)
{
    const QTemporaryDir folder;
    GifOutput output;
    EXPECT_TRUE(GifBegin(output, folder.filePath("a.gif"), {24, 12}, delay));
    for (int i = 0; i < frames; ++i) {
        QImage frame(24, 12, QImage::Format_ARGB32);
        frame.fill(QColor::fromHsv(i * 90, 255, 255));
        EXPECT_TRUE(GifWriteFrame(output, frame, delay));
    }
    EXPECT_TRUE(GifEnd(output));
    return readFile(folder.filePath("a.gif"));
}

QStringList tabTitles(const QTabWidget& tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    return titles;
}

QStringList entryTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

void clickEntry(QListWidget& list, int row)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    list.scrollToItem(list.item(row));
    const QPoint place = list.visualItemRect(list.item(row)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, place);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, place, 100);
}

/// Asks the 3D dialog for a preview that cannot be made, and closes it.
void previewFailsAndCloses(QDialog& creator)
{
    click(creator, "btn_preview");
    EXPECT_THAT(child<QLabel>(creator, "lb_state").text().toStdString(),
                testing::HasSubstr("Failed to create a 3D image"));
    EXPECT_FALSE(child<QPushButton>(creator, "btn_save").isEnabled());
    creator.reject();
}

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}

class ImageSelector : public ShellTest
{
protected:
    static QString downloaded(const QString& subFolder) { return getUserImageDir() + subFolder; }
};

TEST_F(ImageSelector, TabsFollowTheKindAndOnlyKindsWithANetListFetchIt)
{
    const HttpServer server;
    server.useAsWebService();
    const struct
    {
        ResType type;
        QString title;
        QStringList tabs;
    } kinds[] = {
        {ResType::WindowBorder, "Border Image", {"Local Images"}},
        {ResType::ProgramBorder, "Border Image", {"Local Images", "Net Images"}},
        {ResType::TextBackground, "Style", {"Local Images", "Net Images"}},
        {ResType::ImagePage, "Image", {"Local Images", "Net Images", "File", "3D"}},
    };
    std::vector<std::unique_ptr<DlgImgSel>> dialogs;
    for (const auto& kind : kinds) {
        dialogs.push_back(std::make_unique<DlgImgSel>(int(kind.type), 1, "", nullptr));
        const DlgImgSel& dialog = *dialogs.back();
        const auto& tabs = child<QTabWidget>(dialog, "tab");
        EXPECT_EQ(dialog.windowTitle(), kind.title);
        EXPECT_EQ(tabTitles(tabs), kind.tabs);
        EXPECT_EQ(tabs.tabBar()->isVisibleTo(&tabs), kind.tabs.size() > 1);
        EXPECT_GT(child<QListWidget>(dialog, "lst_res").count(), 0) << int(kind.type);
    }

    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 3; }));
    QStringList paths;
    for (const auto& request : server.requests())
        paths << request.url.path();
    paths.sort();
    EXPECT_EQ(paths, QStringList({"/dlcfg/ledres/bk/txt/txtbk.dat", "/dlcfg/ledres/border/program/plist.dat",
                                  "/dlcfg/ledres/imgpage/img.dat"}));
}

TEST_F(ImageSelector, TheCurrentPictureIsChosenAtOnceAndAClickReplacesIt)
{
    const ResTool& builtIn = ResHelper::getResTool(ResType::AnimateBackground, ResFrom::BuiltIn);
    ASSERT_GE(builtIn.getItems().size(), 2);
    const ResItem& current = builtIn.getItems().at(1);

    DlgImgSel dialog(int(ResType::AnimateBackground), int(ResFrom::BuiltIn), current.fileName, nullptr);
    dialog.show();
    auto& list = child<QListWidget>(dialog, "lst_res");
    EXPECT_EQ(list.currentRow(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.currentItem())));
    EXPECT_EQ(dialog.getPath(), current.path);
    EXPECT_EQ(dialog.getNick(), current.getName("en_US"));

    // Dragging scrolls the list, so a press reaches it only once it is plainly no drag.
    const ResItem& clicked = builtIn.getItems().at(0);
    clickEntry(list, 0);
    ASSERT_TRUE(waitFor([&] { return dialog.getName() == clicked.fileName; }));
    dialog.reject();
    EXPECT_EQ(dialog.getName(), clicked.fileName);
    EXPECT_EQ(dialog.getPath(), clicked.path);
    EXPECT_EQ(dialog.getNick(), clicked.getName("en_US"));
    EXPECT_EQ(dialog.getFrom(), int(ResFrom::BuiltIn));

    // The same name in the downloaded list is another picture.
    const DlgImgSel other(int(ResType::AnimateBackground), int(ResFrom::Downloaded), current.fileName,
                          nullptr);
    EXPECT_EQ(other.getPath(), "");
}

TEST_F(ImageSelector, NewPicturesAreFetchedOnRequestAndAFailureStopsTheChain)
{
    HttpServer server;
    server.useAsWebService();
    const QString web = "/dlcfg/ledres/bk/gif/";
    server.serve(web + "progbk.dat", R"(<ledres>
        <res filename="a.png"><lang id="*" name="Apple"/></res>
        <res filename="b.png"><lang id="*" name="Banana"/></res>
        <res filename="c.png"><lang id="zh_chs" name="樱桃"/></res>
        <res filename="../../config/app.ini"><lang id="*" name="Trap"/></res>
    </ledres>)");
    server.serve(web + "a.png", png({40, 20}));

    DlgImgSel first(int(ResType::ProgramBackground), int(ResFrom::BuiltIn), "", nullptr);
    first.show();
    auto& tip = child<QLabel>(first, "lb_netTip");
    ASSERT_TRUE(waitFor([&] { return !tip.isHidden(); }));
    EXPECT_TRUE(tip.text().contains("2 new resources found")) << tip.text();

    emit tip.linkActivated("#download");
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 3; }));
    QTest::qWait(50);
    auto& net = child<QListWidget>(first, "lst_net");
    EXPECT_EQ(entryTexts(net), QStringList{"Apple"});
    EXPECT_TRUE(tip.text().contains("1 resources downloaded.")) << tip.text();
    EXPECT_EQ(readFile(downloaded("bk/gif/a.png")), png({40, 20}));
    EXPECT_FALSE(QFile::exists(downloaded("bk/gif/b.png")));
    first.reject();

    // The list is fetched once a run; what is still missing is offered again.
    server.serve(web + "b.png", png({40, 20}, Qt::blue));
    DlgImgSel second(int(ResType::ProgramBackground), int(ResFrom::BuiltIn), "", nullptr);
    second.show();
    auto& secondTip = child<QLabel>(second, "lb_netTip");
    ASSERT_TRUE(waitFor([&] { return !secondTip.isHidden(); }));
    EXPECT_TRUE(secondTip.text().contains("1 new resources found")) << secondTip.text();
    EXPECT_EQ(entryTexts(child<QListWidget>(second, "lst_net")), QStringList{"Apple"});

    emit secondTip.linkActivated("#download");
    ASSERT_TRUE(waitFor([&] { return secondTip.text().contains("1 resources downloaded."); }));
    EXPECT_EQ(entryTexts(child<QListWidget>(second, "lst_net")), QStringList({"Apple", "Banana"}));

    for (const auto& request : server.requests())
        EXPECT_FALSE(request.url.path().contains("app.ini"));
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(ImageSelector, ClosingDuringADownloadLeavesNoPictureBehind)
{
    HttpServer server;
    server.useAsWebService();
    const QString web = "/dlcfg/ledres/bk/gif/";
    server.serve(web + "anibk.dat",
                 R"(<ledres><res filename="slow.png"><lang id="*" name="Slow"/></res></ledres>)");
    server.stall(web + "slow.png", png({40, 20}).left(10));

    auto dialog = std::make_unique<DlgImgSel>(int(ResType::AnimateBackground), 1, "", nullptr);
    auto& tip = child<QLabel>(*dialog, "lb_netTip");
    ASSERT_TRUE(waitFor([&] { return !tip.isHidden(); }));
    emit tip.linkActivated("#download");
    emit tip.linkActivated("#download");
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 2; }));
    dialog.reset();
    QTest::qWait(50);

    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(QFile::exists(downloaded("bk/gif/slow.png")));
    EXPECT_FALSE(
        ResHelper::getResTool(ResType::AnimateBackground, ResFrom::Downloaded).find("slow.png")->ready);
}

TEST_F(ImageSelector, APictureFileIsTakenOnlyForAKnownScreenSize)
{
    const QString photo = getDataDir() + "pictures/photo.1.png";
    writeFile(photo, png({30, 30}));
    DlgImgSel dialog(int(ResType::ImagePage), int(ResFrom::UserPicture), "old/holiday.2.jpg", nullptr);
    dialog.show();
    EXPECT_EQ(child<QLabel>(dialog, "lb_name").text(), "Name:  holiday.2");
    EXPECT_EQ(child<QTabWidget>(dialog, "tab").currentWidget()->objectName(), "tab_native");

    {
        ModalAnswers answers;
        answers.expectFileDialog(photo);
        click(dialog, "btn_open");
        EXPECT_TRUE(answers.isDone());
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Shell::logFileText().contains("err led size w=0,h=0"));

    dialog.setScreenSize(64, 32);
    ModalAnswers answers;
    answers.expectFileDialog(photo);
    click(dialog, "btn_open");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getName(), photo);
    EXPECT_EQ(dialog.getPath(), photo);
    EXPECT_EQ(dialog.getNick(), "photo.1.png");
    EXPECT_EQ(dialog.getFrom(), int(ResFrom::UserPicture));
    EXPECT_FALSE(dialog.isScrambled());
}

TEST_F(ImageSelector, AnAddedAndDeleted3dPictureLeavesNothingBehind)
{
    const QString folder = ResHelper::resFullPath(ResType::ImagePage, ResFrom::Generated3d);
    const QString preview = folder + "preview.tmp";
    QDir().mkpath(folder);

    DlgImgSel dialog(int(ResType::ImagePage), int(ResFrom::Generated3d), "", nullptr);
    dialog.setScreenSize(96, 32);
    dialog.show();
    auto& list = child<QListWidget>(dialog, "lst_3d");
    auto& title = child<QLabel>(dialog, "lb_3d_title");
    EXPECT_EQ(title.text(), "0 Images.");

    // A preview that fails offers no save, and closing the 3D dialog then adds nothing.
    ModalAnswers answers;
    answers.expect([&](QDialog& creator) {
        EXPECT_EQ(child<QLineEdit>(creator, "edit_width").text(), "96");
        type(creator, "edit_width", "0");
        previewFailsAndCloses(creator);
    });
    click(dialog, "btn_add_3d");
    EXPECT_EQ(list.count(), 0);

    // A picture that arrives as a finished preview is named after its own size, not the fields.
    answers.expect([&](QDialog& creator) {
        QByteArray content = gif(2, 5);
        xorFileContent(content);
        writeFile(preview, content);
        QMetaObject::invokeMethod(&creator, "at_complete_download", Q_ARG(bool, true),
                                  Q_ARG(QString, preview));
        click(creator, "btn_save");
    });
    click(dialog, "btn_add_3d");
    ASSERT_EQ(list.count(), 1);
    const QString made = folder + list.item(0)->text() + ".gif";
    EXPECT_THAT(list.item(0)->text().toStdString(), testing::MatchesRegex("24x12_[0-9]{10}"));
    // The picture is twice as wide as high, and so is the part of its cell that it fills.
    const QImage thumb = list.item(0)->icon().pixmap(list.iconSize()).toImage();
    int drawnRows = 0;
    for (int y = 0; y < thumb.height(); ++y)
        drawnRows += qAlpha(thumb.pixel(thumb.width() / 2, y)) != 0;
    EXPECT_NEAR(double(thumb.width()) / drawnRows, 2.0, 0.1) << "the text was stretched";
    EXPECT_EQ(qAlpha(thumb.pixel(thumb.width() / 2, 0)), 0) << "not centred in its cell";
    EXPECT_EQ(title.text(), "1 Images.");
    EXPECT_FALSE(QFile::exists(preview));

    clickEntry(list, 0);
    EXPECT_EQ(dialog.getPath(), made);
    EXPECT_TRUE(dialog.isScrambled());
    click(dialog, "btn_del_3d");
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(title.text(), "0 Images.");
    EXPECT_FALSE(QFile::exists(made));
    EXPECT_EQ(dialog.getPath(), "");
    EXPECT_FALSE(child<QToolButton>(dialog, "btn_del_3d").isEnabled());
    EXPECT_TRUE(answers.isDone());
}

// Run by the next test, in a process that has no display and so no OpenGL.
TEST_F(ImageSelector, DISABLED_The3dDialogWithoutOpenGl)
{
    DlgImgSel dialog(int(ResType::ImagePage), int(ResFrom::Generated3d), "", nullptr);
    dialog.setScreenSize(96, 32);
    ModalAnswers answers;
    answers.expect(previewFailsAndCloses);
    click(dialog, "btn_add_3d");
    EXPECT_EQ(child<QListWidget>(dialog, "lst_3d").count(), 0);
    EXPECT_TRUE(answers.isDone());
}

TEST(ImageSelectorWithoutOpenGl, The3dDialogSaysThatItFailedAndTheProgramGoesOn)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=ImageSelector.DISABLED_The3dDialogWithoutOpenGl",
                   "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray output = process.readAll();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(ImageSelector, AlbumBytesAreStoredInTheAlbumFolder)
{
    DlgImgSel dialog(int(ResType::ImagePage), int(ResFrom::BuiltIn), "", nullptr);
    dialog.setScreenSize(64, 32);
    const auto hand = [&](const QString& name, const QByteArray& bytes) {
        QMetaObject::invokeMethod(&dialog, "at_close_album_ios", Q_ARG(QString, name),
                                  Q_ARG(QByteArray, bytes));
    };

    hand("../escape.png", png({10, 10}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(getAlbumCacheDir() + "../escape.png"));

    hand("broken.png", "not a picture");
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    hand("moving.gif", gif(3, 7));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getPath(), getAlbumCacheDir() + "moving.gif");
    EXPECT_EQ(dialog.getFrom(), int(ResFrom::UserPicture));
    QImageReader reader(dialog.getPath());
    EXPECT_EQ(reader.imageCount(), 3);
    reader.read();
    EXPECT_EQ(reader.nextImageDelay(), 70);

    hand("large.png", png({400, 300}));
    EXPECT_EQ(QImage(getAlbumCacheDir() + "large.png").size(), QSize(170, 128));
}

TEST(ShrinkForLed, OnlyPicturesFarLargerThanTheScreenShrink)
{
    const struct
    {
        QSize picture;
        QSize expected;
    } cases[] = {
        {{400, 127}, {400, 127}},
        {{300, 600}, {128, 256}},
        {{400, 300}, {170, 128}},
        {{128, 128}, {128, 128}},
    };
    for (const auto& c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        EXPECT_EQ(shrinkForLed(picture, 64, 32).size(), c.expected)
            << c.picture.width() << "x" << c.picture.height();
    }
}

} // namespace

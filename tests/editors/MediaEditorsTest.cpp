// The editors of image and video pages.

#include "app/AppSettings.h"
#include "editors/EditImageDlg.h"
#include "editors/EditVideoDlg.h"
#include "editors/Editing.h"
#include "pages/media/LedImagePage.h"
#include "pages/media/LedVideoPage.h"
#include "pages/text/LedTextPage.h"
#include "props/PictureRow.h"
#include "support/Files.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::function<void(QDialog&)> answerColor(const QColor& color)
{
    return [color](QDialog& dialog) {
        auto& colors = dynamic_cast<QColorDialog&>(dialog);
        colors.setCurrentColor(color);
        colors.accept();
    };
}

class ImageEditor : public ShellTest
{
protected:
    TestTree tree{{64, 32}, 2};
    LedImagePage& page = tree.addPage<LedImagePage>();
    EditImageDlg editor{nullptr};
};

} // namespace

TEST_F(ImageEditor, ShowsThePageAndReadingChangesNothing)
{
    page.setAnimationSpeed(-3);
    page.setRotateAngle(2);
    page.setRmColorRange(40);
    page.setRmLighter(7);
    page.setFillColor(qRgb(255, 128, 0));
    EXPECT_TRUE(readsQuietly(editor, page));

    EXPECT_EQ(child<QComboBox>(editor, "cmb_speed_type").currentText(), "-");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_speed").currentText(), "3");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_rotate").currentText(), "180°");
    EXPECT_EQ(child<QSpinBox>(editor, "sb_range").value(), 40);
    EXPECT_EQ(child<QSpinBox>(editor, "sb_limit").value(), 7);
    EXPECT_EQ(child<QPushButton>(editor, "btn_fill_color").styleSheet(),
              "QPushButton{background-color:rgb(255, 128, 0);}");
    EXPECT_EQ(child<QLabel>(editor, "lb_rm_limit").text(), "Pixel limit:");
    EXPECT_TRUE(child<QLabel>(editor, "lb_pixels").text().isEmpty());
}

TEST_F(ImageEditor, TheSpeedIsSignedByItsType)
{
    page.setAnimationSpeed(-3);
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    choose(editor, "cmb_speed", 5);
    EXPECT_EQ(page.getAnimationSpeed(), -5);
    choose(editor, "cmb_speed_type", 0);
    EXPECT_EQ(page.getAnimationSpeed(), 5);
    // The frames keep their pictures; only their delays change.
    EXPECT_EQ(changeTypes(changes), (QList<int>{0, 0}));
}

TEST_F(ImageEditor, RotationTolerancesAndColoursRenderTheFramesAgain)
{
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    choose(editor, "cmb_rotate", 3);
    EXPECT_EQ(page.getRotateAngle(), 3);
    child<QSpinBox>(editor, "sb_range").setValue(12);
    child<QSpinBox>(editor, "sb_limit").setValue(200);
    EXPECT_EQ(page.getRmColorRange(), 12);
    EXPECT_EQ(page.getRmLighter(), 200);

    {
        ModalAnswers answers;
        answers.expect(answerColor(QColor(10, 20, 30))).expect([](QDialog& dialog) { dialog.reject(); });
        click(editor, "btn_rm_color");
        click(editor, "btn_fill_color");
    }
    EXPECT_EQ(page.getRemoveColor(), qRgb(10, 20, 30));
    EXPECT_EQ(child<QPushButton>(editor, "btn_rm_color").styleSheet(),
              "QPushButton{background-color:rgb(10, 20, 30);}");
    EXPECT_EQ(page.getFillColor(), OpaqueBlack) << "a cancelled picker changes nothing";
    EXPECT_EQ(child<QPushButton>(editor, "btn_fill_color").styleSheet(),
              "QPushButton{background-color:rgb(0, 0, 0);}");
    EXPECT_EQ(changeTypes(changes), (QList<int>{1, 1, 1, 1}));
}

TEST_F(ImageEditor, FullColourCardsShowThePictureAsItIs)
{
    tree.screen.cardCode = RkxxCard;
    open(editor, page);
    for (const char* name : {"lb_fill_color", "btn_fill_color", "lb_rm_color", "btn_rm_color", "sb_range",
                             "lb_rm_limit", "sb_limit", "lb_pixels"})
        EXPECT_TRUE(child(editor, name).isHidden()) << name;
    for (const char* name : {"lb_img", "cmb_speed", "cmb_speed_type", "cmb_rotate"})
        EXPECT_FALSE(child(editor, name).isHidden()) << name;
}

TEST_F(ImageEditor, ChinesePutsTheUnitAfterTheLimit)
{
    for (const auto& [language, unit] : {std::pair{"zh_chs", "的像素"}, {"zh_cht", "的圖元"}}) {
        decideLanguage(language);
        EditImageDlg chinese(nullptr);
        open(chinese, page);
        EXPECT_EQ(child<QLabel>(chinese, "lb_rm_limit").text(), "Pixel limit");
        EXPECT_EQ(child<QLabel>(chinese, "lb_pixels").text(), QString(unit));
    }
}

TEST_F(ImageEditor, APickedPictureIsStoredWithItsSourceAndFlag)
{
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    PickedImage answer;
    ResourceRef offered;
    const ImagePick::Override selector([&](ResType type, const ResourceRef& current) {
        EXPECT_EQ(type, ResType::ImagePage);
        offered = current;
        return answer;
    });

    QTest::mouseClick(&child(editor, "lb_img"), Qt::LeftButton);
    EXPECT_TRUE(page.getFileName().isEmpty());
    EXPECT_EQ(changes.count(), 0);

    const QTemporaryDir folder;
    const QString path = folder.filePath("shop.png");
    QImage picture(6, 3, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(path));
    answer = {path, ResFrom::UserPicture, path, "shop", 0};
    QTest::mouseClick(&child(editor, "lb_img"), Qt::LeftButton);
    EXPECT_EQ(page.getFileName(), path);
    EXPECT_EQ(page.getFrom(), ResFrom::UserPicture);
    EXPECT_TRUE(toXmlText(page).contains("<crypt>0</crypt>"));
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "shop");
    EXPECT_FALSE(child<QLabel>(editor, "lb_img").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(changeTypes(changes), (QList<int>{1}));

    // Reopened, the editor finds the picture again.
    EditImageDlg again(nullptr);
    open(again, page);
    EXPECT_EQ(child<QLabel>(again, "lb_name").toolTip(), "shop");
    QTest::mouseClick(&child(again, "lb_img"), Qt::LeftButton);
    EXPECT_EQ(offered.name, path);
    EXPECT_EQ(offered.from, ResFrom::UserPicture);
}

TEST_F(ImageEditor, APictureThatCannotBeReadIsStoredAndTheUserIsToldWhy)
{
    open(editor, page);
    const QTemporaryDir folder;
    QImage(6, 3, QImage::Format_RGB32).save(folder.filePath("good.png"));
    writeFile(folder.filePath("cut.png"), readFile(folder.filePath("good.png")).left(40));
    writeFile(folder.filePath("empty.png"), "");

    for (const auto& [name, reason] :
         {std::pair{"cut.png", "The file is damaged or in a format that cannot be read."},
          {"empty.png", "The file is empty."}}) {
        const QString path = folder.filePath(name);
        const ImagePick::Override selector([&](ResType, const ResourceRef&) {
            return PickedImage{path, ResFrom::UserPicture, path, name, 0};
        });
        QSignalSpy changes(&editor, &EditDlg::pageChanged);
        {
            ModalAnswers answers;
            answers.expectMessage(path + " cannot be read: " + reason);
            QTest::mouseClick(&child(editor, "lb_img"), Qt::LeftButton);
        }
        EXPECT_EQ(page.getFileName(), path);
        EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), name);
        EXPECT_TRUE(child<QLabel>(editor, "lb_img").pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(changeTypes(changes), (QList<int>{1}));
    }
}

namespace {

class VideoEditor : public ShellTest
{
protected:
    /// A clip of that name in the test's folder, made by FFmpeg with \a input.
    QString videoFile(const QString& name, const QString& input = "color=red:16x16:d=0.2")
    {
        const QString path = folder.filePath(name);
        EXPECT_EQ(QProcess::execute(
                      "ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", input, "-f", "matroska", path}),
                  0);
        return path;
    }

    QTemporaryDir folder;
    TestTree tree;
    LedVideoPage& page = tree.addPage<LedVideoPage>();
    EditVideoDlg editor{nullptr};
};

} // namespace

TEST_F(VideoEditor, ShowsTheFileNameAndOpensBesideIt)
{
    const QString path = videoFile("clip.avi");
    page.setFile({path, ResFrom::UserPicture, 1});
    const QString saved = toXmlText(page);
    open(editor, page);
    EXPECT_EQ(toXmlText(page), saved);
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "clip.avi");

    QString openedIn;
    {
        ModalAnswers answers;
        answers.expect([&openedIn](QDialog& dialog) {
            openedIn = dynamic_cast<QFileDialog&>(dialog).directory().absolutePath();
            dialog.reject();
        });
        click(editor, "btn_open");
    }
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(page.getFileName(), path) << "a cancelled dialog changes nothing";
}

TEST_F(VideoEditor, TakesSupportedFilesWhateverTheirCase)
{
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    const QString path = videoFile("movie.MKV");
    {
        ModalAnswers answers;
        answers.expectFileDialog(path);
        click(editor, "btn_open");
    }
    EXPECT_EQ(page.getFileName(), path);
    const QString saved = toXmlText(page);
    EXPECT_TRUE(saved.contains("<from>3</from>")) << qPrintable(saved);
    EXPECT_TRUE(saved.contains("<crypt>1</crypt>"));
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "movie.MKV");
    EXPECT_EQ(changeTypes(changes), (QList<int>{1}));
}

TEST_F(VideoEditor, RefusesOtherFilesAndChangesNothing)
{
    const QString kept = videoFile("clip.mp4");
    page.setFile({kept, ResFrom::UserPicture, 1});
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    auto& name = child<QLabel>(editor, "lb_name");

    editor.videoReady(videoFile("shop.mov"));
    EXPECT_EQ(name.text(), "<font color='red'>\"*.mov\" is not a supported format.</font>");
    EXPECT_EQ(name.textFormat(), Qt::RichText);

    // What comes from a file's name never acts as markup.
    editor.videoReady(folder.filePath("a.<img src=x>"));
    EXPECT_TRUE(name.text().contains("&lt;img src=x&gt;")) << qPrintable(name.text());
    EXPECT_EQ(page.getFileName(), kept);
    EXPECT_EQ(changes.count(), 0);
    editor.videoReady(videoFile("<b>bold.mp4"));
    EXPECT_EQ(name.textFormat(), Qt::PlainText);
    EXPECT_EQ(name.toolTip(), "<b>bold.mp4");

    editor.videoReady({});
    EXPECT_EQ(page.getFileName(), folder.filePath("<b>bold.mp4"));
    EXPECT_EQ(changeTypes(changes), (QList<int>{1}));
}

TEST_F(VideoEditor, AFileThatCannotBeReadIsStoredAndTheUserIsToldWhy)
{
    writeFile(folder.filePath("empty.mp4"), "");
    writeFile(folder.filePath("cut.mp4"), readFile(videoFile("clip.mp4")).left(300));
    videoFile("sound.mp4", "sine=d=0.2");
    QImage(6, 3, QImage::Format_RGB32).save(folder.filePath("still.mp4"), "PNG");
    open(editor, page);

    const char* const damaged = "The file is damaged or in a format that cannot be read.";
    for (const auto& [name, reason] : {std::pair{"empty.mp4", "The file is empty."},
                                       {"cut.mp4", damaged},
                                       {"sound.mp4", "The file holds no pictures."},
                                       {"still.mp4", damaged}}) {
        const QString path = folder.filePath(name);
        QSignalSpy changes(&editor, &EditDlg::pageChanged);
        {
            ModalAnswers answers;
            answers.expectFileDialog(path).expectMessage(path + " cannot be read: " + reason);
            click(editor, "btn_open");
        }
        EXPECT_EQ(page.getFileName(), path);
        EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), name);
        EXPECT_EQ(changeTypes(changes), (QList<int>{1}));
    }
}

TEST_F(VideoEditor, ShowsHowMuchOfAClipTheSignShowsWhereItIsCut)
{
    // As the main window does, which renders the page on every change.
    QObject::connect(&editor, &EditDlg::pageChanged, [this] { page.prepare(true, false); });
    tree.window.setRect({0, 0, 512, 256});
    const QString cut = videoFile("long.mkv", "color=red:16x16:r=1:d=11");
    auto& kept = child<QLabel>(editor, "lb_kept");
    open(editor, page);
    EXPECT_FALSE(kept.isVisibleTo(&editor));

    for (const auto& [path, notice] : {std::pair{cut, "The sign shows only the first 10.24 s of this video."},
                                       {videoFile("short.mkv"), ""}}) {
        ModalAnswers answers;
        answers.expectFileDialog(path);
        click(editor, "btn_open");
        EXPECT_EQ(kept.isVisibleTo(&editor) ? kept.text() : "", notice) << qPrintable(path);
    }

    // Looked at again, and after its window has grown and shrunk.
    page.setFile({cut, ResFrom::UserPicture, 1});
    page.prepare(true, false);
    EditVideoDlg again{nullptr};
    open(again, page);
    EXPECT_TRUE(child<QLabel>(again, "lb_kept").isVisibleTo(&again));
    tree.window.setRect({0, 0, 256, 128});
    page.prepare(true, false);
    again.pageRendered();
    EXPECT_FALSE(child<QLabel>(again, "lb_kept").isVisibleTo(&again));
}

// The animation editor of animated-text pages and the border editor of a page's window.

#include "editors/AnimateDlg.h"
#include "editors/BorderDlg.h"
#include "editors/Editing.h"
#include "pages/animate/LedAnimatePage.h"
#include "pages/text/LedTextPage.h"
#include "props/PictureRow.h"
#include "props/catalog/ResHelper.h"
#include "support/Files.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// Listed pictures of a kind, stored plain.
void addListedPictures(ResType type, ResFrom from, const QStringList& names)
{
    const QString folder = ResHelper::resFullPath(type, from);
    QByteArray list = "<ledres>";
    for (const QString& name : names) {
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QByteArray content;
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        writeFile(folder + name, content);
        list +=
            QString(R"(<res filename="%1" enc="0"><lang id="*" name="Pic %1"/></res>)").arg(name).toUtf8();
    }
    writeFile(folder + ResHelper::resListFile(type), list + "</ledres>");
    ResHelper::getResTool(type, from).reload();
}

/// Answers the picture selector with what a test sets, and records what it was offered.
class Selector
{
public:
    PickedImage answer;
    ResourceRef offered;
    int calls = 0;

private:
    ImagePick::Override m_override{[this](ResType, const ResourceRef& current) {
        ++calls;
        offered = current;
        return answer;
    }};
};

void clickPicture(EditDlg& editor)
{
    QTest::mouseClick(&child(editor, "lb_img"), Qt::LeftButton);
}

class AnimateEditor : public ShellTest
{
protected:
    AnimateEditor() { page.setContent("<p>Sale</p>"); }

    TestTree tree{{64, 16}, 3, RkxxCard};
    LedAnimatePage& page = tree.addPage<LedAnimatePage>();
    AnimateDlg editor{nullptr};
    Selector selector;
};

} // namespace

TEST_F(AnimateEditor, ShowsThePageAndReadingChangesNothing)
{
    addListedPictures(ResType::AnimateBackground, ResFrom::Downloaded, {"[stars].gif"});
    page.setActionName("9");
    page.setSpeed(7);
    page.setDelay(3);
    page.setBackgroundSpeed(4);
    page.setColor(QColor(0, 255, 0));
    page.setBackgroundEnabled(true);
    page.setBackground({"[stars].gif", ResFrom::Downloaded, 0});
    EXPECT_TRUE(readsQuietly(editor, page));

    EXPECT_EQ(child<QComboBox>(editor, "cmb_type").currentText(), "Fly to Left");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_type").count(), 15);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_speed").currentIndex(), 7);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_speed").itemText(0), "0(Fast)");
    EXPECT_EQ(child<QSpinBox>(editor, "sb_hold").value(), 3);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_bk_speed").currentIndex(), 4);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_bk_color").currentText(), "G");
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "Pic [stars].gif");
    EXPECT_FALSE(child<QLabel>(editor, "lb_img").pixmap(Qt::ReturnByValue).isNull());
    // A tinted picture has a colour and a speed of its own.
    EXPECT_FALSE(child(editor, "cmb_bk_color").isHidden());
    EXPECT_TRUE(child(editor, "cmb_bk_color").isEnabled());
    EXPECT_TRUE(child(editor, "sb_duration").isHidden());
}

TEST_F(AnimateEditor, ATypeWritesItsIdAndStep)
{
    page.setActionName("6");
    open(editor, page);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_type").currentText(), "Eat left");
    EXPECT_EQ(page.getActionName(), "6") << "nothing is written until the user chooses";

    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    const struct
    {
        const char* name;
        const char* id;
        int step;
    } cases[] = {{"Wave", "5", 1}, {"Fly to Left", "9", 3}};
    for (const auto& expected : cases) {
        const int index = child<QComboBox>(editor, "cmb_type").findText(expected.name);
        ASSERT_GE(index, 0) << expected.name;
        choose(editor, "cmb_type", index);
        EXPECT_EQ(page.getActionName(), expected.id);
        EXPECT_EQ(page.getStep(), expected.step) << expected.name;
    }
    choose(editor, "cmb_type", 14);
    EXPECT_EQ(page.getActionName(), "16");
    EXPECT_EQ(changeTypes(changes), (QList<int>{1, 1, 1}));
}

TEST_F(AnimateEditor, TimingsWithoutABackgroundLeaveTheFrames)
{
    open(editor, page);
    EXPECT_TRUE(child(editor, "cmb_bk_color").isHidden());
    EXPECT_FALSE(child(editor, "cmb_bk_speed").isHidden());
    EXPECT_FALSE(child(editor, "cmb_bk_speed").isEnabled());
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "None");

    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    choose(editor, "cmb_speed", 9);
    child<QSpinBox>(editor, "sb_hold").setValue(4);
    EXPECT_EQ(page.getSpeed(), 9);
    EXPECT_EQ(page.getDelay(), 4);
    EXPECT_EQ(changeTypes(changes), (QList<int>{0, 0}));

    // A background is drawn at the moment of each frame, so then the frames follow the timings.
    addListedPictures(ResType::AnimateBackground, ResFrom::Downloaded, {"[stars].gif"});
    selector.answer = {ResHelper::resFullPath(ResType::AnimateBackground, ResFrom::Downloaded)
                           + "[stars].gif",
                       ResFrom::Downloaded, "[stars].gif", "Stars", 0};
    clickPicture(editor);
    choose(editor, "cmb_speed", 2);
    choose(editor, "cmb_bk_speed", 5);
    EXPECT_EQ(page.getBackgroundSpeed(), 5);
    EXPECT_EQ(changeTypes(changes), (QList<int>{0, 0, 1, 1, 1}));
}

TEST_F(AnimateEditor, ABackgroundIsChosenWithItsOwnScrambledFlagAndDeleted)
{
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    clickPicture(editor);
    EXPECT_FALSE(page.isBackgroundEnabled()) << "a selector closed without a choice changes nothing";
    EXPECT_EQ(changes.count(), 0);

    const QTemporaryDir folder;
    const QString path = folder.filePath("glow.png");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    selector.answer = {path, ResFrom::UserPicture, path, "glow", 0};
    clickPicture(editor);
    EXPECT_TRUE(page.isBackgroundEnabled());
    EXPECT_EQ(page.getBackgroundName(), path);
    EXPECT_EQ(page.getBackgroundFrom(), ResFrom::UserPicture);
    EXPECT_TRUE(toXmlText(page).contains("<crypt>0</crypt>")) << qPrintable(toXmlText(page));
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "glow");
    EXPECT_TRUE(child(editor, "cmb_bk_speed").isEnabled());
    EXPECT_TRUE(child(editor, "cmb_bk_color").isHidden());
    EXPECT_TRUE(child(editor, "cmb_bk_speed").isHidden()) << "only tinted pictures have options";

    selector.answer = {path, ResFrom::Downloaded, "[glow].gif", "tinted", 1};
    clickPicture(editor);
    EXPECT_EQ(selector.offered.name, path);
    EXPECT_FALSE(child(editor, "cmb_bk_color").isHidden());
    EXPECT_FALSE(child(editor, "cmb_bk_speed").isHidden());
    EXPECT_TRUE(toXmlText(page).contains("<crypt>1</crypt>"));

    click(editor, "btn_delete");
    EXPECT_FALSE(page.isBackgroundEnabled());
    EXPECT_FALSE(child(editor, "cmb_bk_color").isEnabled());
    EXPECT_FALSE(child(editor, "cmb_bk_speed").isEnabled());
    EXPECT_TRUE(child<QLabel>(editor, "lb_img").pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "None");
    EXPECT_EQ(changeTypes(changes), (QList<int>{1, 1, 1}));
}

TEST_F(AnimateEditor, TheTintFollowsTheColourList)
{
    page.setBackgroundEnabled(true);
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    choose(editor, "cmb_bk_color", child<QComboBox>(editor, "cmb_bk_color").findText("B"));
    EXPECT_EQ(page.getColor(), QColor(0, 0, 255));
    EXPECT_EQ(changeTypes(changes), (QList<int>{1}));
}

namespace {

class BorderEditor : public ShellTest
{
protected:
    BorderEditor() { tree.window.setBorderColor(0); }

    TestTree tree{{64, 16}, 2};
    LedTextPage& page = tree.addPage<LedTextPage>();
    BorderDlg editor{nullptr};
    Selector selector;
};

} // namespace

TEST_F(BorderEditor, ShowsTheWindowsBorderAndReadingChangesNothing)
{
    WndBorderParam border;
    border.enabled = true;
    border.type = 12;
    border.action = 3;
    border.speed = 0;
    border.color = rgbFromMask(MaskGreen);
    tree.window.setBorder(border);
    const QString saved = toXmlText(tree.window);

    open(editor, page);
    EXPECT_EQ(toXmlText(tree.window), saved);
    auto& colors = child<QComboBox>(editor, "cmb_color");
    EXPECT_EQ(colors.currentIndex(), 2);
    EXPECT_EQ(colors.currentText(), "G");
    EXPECT_EQ(colors.itemText(0), "Random");
    EXPECT_EQ(colors.count(), 4) << "a red-green screen has no blue and no colour of its own";
    EXPECT_EQ(child<QComboBox>(editor, "cmb_act").currentText(), "Flash");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_spd").currentText(), "Random");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_spd").itemText(1), "1(Fast)");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_spd").count(), 15);
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "Border 12");
    EXPECT_TRUE(child(editor, "cmb_act").isEnabled());
}

TEST_F(BorderEditor, EveryChangeGoesToTheWindowWithoutNewFrames)
{
    open(editor, page);
    EXPECT_EQ(child<QComboBox>(editor, "cmb_color").currentText(), "Random");
    EXPECT_FALSE(child(editor, "cmb_act").isEnabled()) << "the window has no border yet";
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "None");
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    clickPicture(editor);
    EXPECT_FALSE(tree.window.isBorderEnabled());
    EXPECT_EQ(changes.count(), 0);

    selector.answer = {"/borders/12.bmp", ResFrom::BuiltIn, "12.bmp", "Border 12", 0};
    clickPicture(editor);
    EXPECT_TRUE(tree.window.isBorderEnabled());
    EXPECT_EQ(tree.window.getBorderType(), 12);
    for (const char* name : {"cmb_act", "cmb_spd", "cmb_color"})
        EXPECT_TRUE(child(editor, name).isEnabled()) << name;

    selector.answer = {"/borders/x.png", ResFrom::Downloaded, "x.png", "X", 0};
    clickPicture(editor);
    EXPECT_EQ(selector.offered.name, "12.bmp") << "the picker starts from the last choice";
    EXPECT_EQ(tree.window.getBorderType(), 0) << "a picture not named by a number is the first pattern";

    choose(editor, "cmb_act", 4);
    choose(editor, "cmb_spd", 14);
    choose(editor, "cmb_color", 3);
    EXPECT_EQ(tree.window.getBorderAction(), 4);
    EXPECT_EQ(tree.window.getBorderSpeed(), 14);
    EXPECT_EQ(tree.window.getBorderColor(), rgbFromMask(MaskRed | MaskGreen));
    choose(editor, "cmb_color", 0);
    EXPECT_EQ(tree.window.getBorderColor(), 0u);

    click(editor, "btn_delete");
    EXPECT_FALSE(tree.window.isBorderEnabled());
    for (const char* name : {"cmb_act", "cmb_spd", "cmb_color"})
        EXPECT_FALSE(child(editor, name).isEnabled()) << name;
    EXPECT_EQ(child<QLabel>(editor, "lb_name").toolTip(), "None");
    EXPECT_EQ(changeTypes(changes), (QList<int>{0, 0, 0, 0, 0, 0, 0}));
}

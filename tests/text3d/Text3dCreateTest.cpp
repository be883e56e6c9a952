#include "model/XorFile.h"
#include "pages/media/LedImagePage.h"
#include "props/catalog/ResHelper.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"
#include "text3d/Text3dCreate.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace {

QString folder3d()
{
    return ResHelper::resFullPath(ResType::ImagePage, ResFrom::Generated3d);
}

int frameCountOf(const QString& scrambledGif)
{
    QByteArray bytes = readXorFile(scrambledGif, 1);
    QBuffer buffer(&bytes);
    return QImageReader(&buffer, "gif").imageCount();
}

class Text3dDialog : public ShellTest
{
protected:
    QString state() const
    {
        return QTextDocumentFragment::fromHtml(child<QLabel>(dialog, "lb_state").text()).toPlainText();
    }
    bool canSave() const { return child<QPushButton>(dialog, "btn_save").isEnabled(); }

    Text3dCreate dialog{320, 64, nullptr};
};

TEST_F(Text3dDialog, opensWithTheGreetingAndTheDefaults)
{
    EXPECT_EQ(dialog.windowTitle(), "Create 3D Image");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_text").text(), "Welcome to use");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_text").maxLength(), 256);
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_width").text(), "320");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_height").text(), "64");
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_offset").currentText(), "1");
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_frame").currentText(), "Medium");
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_action").count(), 4);
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_color").count(), 7);
    EXPECT_EQ(child<QLabel>(dialog, "lb_offset").text(), "Vertical Offset:");
    EXPECT_FALSE(canSave());

    auto& textures = child<QComboBox>(dialog, "cmb_texture");
    EXPECT_EQ(textures.itemText(0), "None");
    EXPECT_GE(textures.count(), 17) << "the built-in textures";
    EXPECT_FALSE(textures.itemIcon(1).isNull());
    auto& color = child<QComboBox>(dialog, "cmb_color");
    choose(dialog, "cmb_texture", 3);
    EXPECT_FALSE(color.isEnabled());
    choose(dialog, "cmb_texture", 0);
    EXPECT_TRUE(color.isEnabled());
}

TEST_F(Text3dDialog, aPreviewIsSavedUnderItsSizeAndTheTime)
{
    choose(dialog, "cmb_action", 2); // Flip Vertical
    choose(dialog, "cmb_frame", 2);  // Low
    choose(dialog, "cmb_texture", 1);
    click(dialog, "btn_preview");
    EXPECT_EQ(state(), "Create a 3D image successfully");
    const QString preview = folder3d() + "preview.tmp";
    EXPECT_EQ(dialog.gifPath(), preview);
    EXPECT_EQ(frameCountOf(preview), 17);
    EXPECT_NE(child<QLabel>(dialog, "lb_preview").movie(), nullptr);
    ASSERT_TRUE(canSave());

    // The name follows the picture that was previewed, not what the fields say now.
    type(dialog, "edit_width", "100");
    const QDateTime before = QDateTime::currentDateTime();
    click(dialog, "btn_save");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString name = QFileInfo(dialog.gifPath()).fileName();
    EXPECT_TRUE(name.startsWith("320x64_")) << name;
    const QDateTime stamp = QDateTime::fromString(name.mid(7, 10), "MMddhhmmss");
    EXPECT_EQ(stamp.toString("MMddhhmm"), before.toString("MMddhhmm"));
    EXPECT_TRUE(QFile::exists(dialog.gifPath()));
    EXPECT_FALSE(QFile::exists(preview));

    // An image page plays it as the selector hands it over: by name, from the 3D folder, scrambled.
    TestTree tree({320, 64});
    auto& page = tree.addPage<LedImagePage>();
    page.setImage({name, ResFrom::Generated3d, 1});
    ASSERT_TRUE(page.prepare(true, false));
    EXPECT_EQ(page.getFrameCount(), 17);
    EXPECT_EQ(page.getFrameDelay(16), 100);
    EXPECT_NE(page.getFrame(0), page.getFrame(4));
}

TEST_F(Text3dDialog, aFailedPreviewOffersNoSave)
{
    type(dialog, "edit_width", "0");
    click(dialog, "btn_preview");
    EXPECT_EQ(state(), "Failed to create a 3D image,please check the network");
    EXPECT_FALSE(canSave());
    EXPECT_TRUE(child<QPushButton>(dialog, "btn_preview").isEnabled());
}

TEST_F(Text3dDialog, aFailedRenameKeepsTheDialogOpen)
{
    dialog.show();
    choose(dialog, "cmb_action", 1);
    choose(dialog, "cmb_frame", 2);
    click(dialog, "btn_preview");
    ASSERT_TRUE(canSave());
    {
        const ReadOnly locked(folder3d());
        click(dialog, "btn_save");
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state(), "The 3D image could not be saved.");
    EXPECT_TRUE(dialog.gifPath().endsWith(".tmp"));
    EXPECT_TRUE(QFile::exists(dialog.gifPath()));
}

} // namespace

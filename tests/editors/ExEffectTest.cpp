#include "editors/ExEffect.h"
#include "model/Colors.h"
#include "pages/live/LedClockPage.h"
#include "pages/text/LedTextPage.h"
#include "platform/imagefile/Scrambler.h"
#include "props/PictureRow.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"
#include "widgets/touch/ClickableLabel.h"

#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// Whether the label's picture lets the green streamer through somewhere.
bool showsGreen(const QLabel& label)
{
    const QImage shown = label.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == qRgb(0, 255, 0))
                return true;
        }
    }
    return false;
}

class ExtraEffects : public ShellTest
{
protected:
    explicit ExtraEffects(int colorType = 3, quint16 cardCode = RkxxCard)
        : tree({64, 16}, colorType, cardCode)
        , page(tree.addPage<LedTextPage>())
    {
        dialog.setPage(&page);
    }

    /// Reads the page and only then listens, as the tool bar does.
    void read()
    {
        dialog.readPageContent();
        dialog.show();
        changes = std::make_unique<QSignalSpy>(&dialog, &EditDlg::pageChanged);
    }

    QList<int> changeTypes() const
    {
        QList<int> types;
        for (const QList<QVariant>& change : *changes)
            types << change.at(0).toInt();
        return types;
    }

    /// A green picture, stored as the library stores its own when \a scrambled.
    QString writePicture(bool scrambled)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QByteArray content;
        QBuffer buffer(&content);
        picture.save(&buffer, "PNG");
        if (scrambled)
            xorFileContent(content);

        const QString path = m_folder.filePath(scrambled ? "scrambled.png" : "plain.png");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return path;
    }

    /// A streamer picture that the user took from a file.
    void giveStreamer(int speed)
    {
        page.setStreamerImage({writePicture(false), ResFrom::UserPicture, 0});
        page.setStreamerSpeed(speed);
        page.setStreamerEnabled(true);
    }

    QComboBox& box(const char* name) { return child<QComboBox>(dialog, name); }

    TestTree tree;
    LedTextPage& page;
    ExEffect dialog{nullptr};
    std::unique_ptr<QSignalSpy> changes;

private:
    QTemporaryDir m_folder;
};

class ExtraEffectsOnTwoColors : public ExtraEffects
{
protected:
    ExtraEffectsOnTwoColors()
        : ExtraEffects(2, PlainCard)
    {
    }
};

TEST_F(ExtraEffects, SideSwitchedOffKeepsItsWidthAndColour)
{
    page.setStroke(StrokeParam::Left, 2, rgbFromMask(MaskGreen));
    page.setStrokeEnabled(StrokeParam::Left, true);
    read();
    EXPECT_EQ(box("cmb_leftSize").currentIndex(), 2);
    EXPECT_EQ(box("cmb_leftCr").currentText(), "G");
    EXPECT_FALSE(box("cmb_topCr").isEnabled());

    choose(dialog, "cmb_leftSize", 0);
    EXPECT_FALSE(page.getStroke(StrokeParam::Left).enabled);
    EXPECT_EQ(page.getStroke(StrokeParam::Left).width, 2);
    EXPECT_FALSE(box("cmb_leftCr").isEnabled());

    choose(dialog, "cmb_leftSize", 1);
    EXPECT_TRUE(page.getStroke(StrokeParam::Left).enabled);
    EXPECT_EQ(page.getStroke(StrokeParam::Left).width, 1);
    EXPECT_EQ(page.getStroke(StrokeParam::Left).color, rgbFromMask(MaskGreen));
    EXPECT_TRUE(box("cmb_leftCr").isEnabled());
    EXPECT_EQ(changeTypes(), (QList<int>{1, 1}));
    EXPECT_TRUE(dialog.hasChanged());
}

TEST_F(ExtraEffectsOnTwoColors, ColourItemStoresItsMask)
{
    page.setStrokeEnabled(StrokeParam::Bottom, true);
    read();
    EXPECT_EQ(box("cmb_bottomCr").count(), 3);

    choose(dialog, "cmb_bottomCr", 2);
    EXPECT_EQ(page.getStroke(StrokeParam::Bottom).color, rgbFromMask(MaskRed | MaskGreen));
    EXPECT_EQ(changeTypes(), QList<int>{1});
}

// On a card that plays no streamer only the strokes are shown: the dialog closes up around them, and it
// has a button to leave by.
TEST_F(ExtraEffectsOnTwoColors, ModalEditorFitsWhatItShowsAndCloses)
{
    ModalAnswers answers;
    answers.expect([](QDialog& extra) {
        EXPECT_FALSE(child<QGroupBox>(extra, "grp_txt").isVisible());
        EXPECT_EQ(extra.height(), extra.minimumSizeHint().height());
        auto* buttons = extra.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        click(*buttons->button(QDialogButtonBox::Close));
        EXPECT_FALSE(extra.isVisible());
    });
    EXPECT_FALSE(ExEffect::edit(nullptr, page));
    EXPECT_TRUE(answers.isDone());
}

TEST_F(ExtraEffectsOnTwoColors, ModalEditorClosesOnEscape)
{
    ModalAnswers answers;
    answers.expect([](QDialog& extra) {
        QTest::keyClick(&extra, Qt::Key_Escape);
        EXPECT_FALSE(extra.isVisible());
    });
    ExEffect::edit(nullptr, page);
    EXPECT_TRUE(answers.isDone());
}

TEST_F(ExtraEffects, CustomColourShowsItsSwatchAndCanBeReplaced)
{
    const QRgb dark = qRgb(10, 20, 30);
    page.setStroke(StrokeParam::Top, 1, dark);
    page.setStrokeEnabled(StrokeParam::Top, true);
    read();
    QComboBox& top = box("cmb_topCr");
    ASSERT_EQ(top.count(), 8);
    EXPECT_EQ(top.currentIndex(), 7);
    EXPECT_EQ(top.itemIcon(7).pixmap(48).toImage().pixel(24, 24), dark);

    const QColor chosen(200, 100, 50);
    ModalAnswers answers;
    answers.expect([&](QDialog& picker) {
        dynamic_cast<QColorDialog&>(picker).setCurrentColor(chosen);
        picker.accept();
    });
    choose(dialog, "cmb_topCr", 7);
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(page.getStroke(StrokeParam::Top).color, chosen.rgb());
    EXPECT_EQ(top.itemIcon(7).pixmap(48).toImage().pixel(24, 24), chosen.rgb());
    EXPECT_EQ(changeTypes(), QList<int>{1});
}

TEST_F(ExtraEffects, CancelledCustomColourChangesNothing)
{
    page.setStroke(StrokeParam::Right, 1, rgbFromMask(MaskBlue));
    page.setStrokeEnabled(StrokeParam::Right, true);
    read();

    ModalAnswers answers;
    answers.expect([](QDialog& picker) { picker.reject(); });
    choose(dialog, "cmb_rightCr", 7);
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(page.getStroke(StrokeParam::Right).color, rgbFromMask(MaskBlue));
    EXPECT_EQ(box("cmb_rightCr").currentText(), "B");
    EXPECT_TRUE(changes->isEmpty());
    EXPECT_FALSE(dialog.hasChanged());
}

// The streamer's speed is part of its rendered timing; a change must reach the preview and the project.
TEST_F(ExtraEffects, StreamerSpeedTakesEffectAndCounts)
{
    giveStreamer(1);
    page.prepareStreamer();
    const int interval = page.getStreamerInterval();
    read();
    EXPECT_TRUE(showsGreen(child<QLabel>(dialog, "lb_img")));
    EXPECT_TRUE(box("cmb_speed").isEnabled());
    EXPECT_EQ(box("cmb_speed").currentIndex(), 1);
    EXPECT_EQ(box("cmb_speed").count(), 10);

    choose(dialog, "cmb_speed", 6);
    EXPECT_EQ(page.getStreamerSpeed(), 6);
    EXPECT_EQ(page.getStreamerInterval(), interval + 5);
    EXPECT_TRUE(dialog.hasChanged());
    EXPECT_EQ(changeTypes(), QList<int>{1});
}

// Run modally, as the text tool bar does, a streamer speed alone must still count as a change.
TEST_F(ExtraEffects, SpeedChosenInTheModalEditorCounts)
{
    giveStreamer(1);
    ModalAnswers answers;
    answers.expect([](QDialog& extra) {
        choose(extra, "cmb_speed", 4);
        extra.reject();
    });
    EXPECT_TRUE(ExEffect::edit(nullptr, page));
    EXPECT_TRUE(answers.isDone());
    EXPECT_EQ(page.getStreamerSpeed(), 4);
}

TEST_F(ExtraEffects, DeletedStreamerIsOff)
{
    giveStreamer(3);
    page.prepareStreamer();
    read();

    click(dialog, "btn_del");
    EXPECT_FALSE(page.isStreamerEnabled());
    EXPECT_EQ(page.getStreamerFrameCount(), 0);
    EXPECT_EQ(child<QLabel>(dialog, "lb_img").text(), "None");
    EXPECT_FALSE(box("cmb_speed").isEnabled());
    EXPECT_EQ(changeTypes(), QList<int>{1});
}

// Library pictures are stored scrambled and the user's own files plain: the page must read each as it is.
TEST_F(ExtraEffects, PickedStreamerKeepsTheSelectorsScrambledFlag)
{
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled);
        const PickedImage picked{writePicture(scrambled), scrambled ? ResFrom::BuiltIn : ResFrom::UserPicture,
                                 "streamer", "Streamer", scrambled ? 1 : 0};
        ExEffect picker(nullptr);
        picker.setPage(&page);
        picker.readPageContent();
        picker.show();
        const QSignalSpy spy(&picker, &EditDlg::pageChanged);
        const ImagePick::Override answer([&](ResType type, const ResourceRef&) {
            EXPECT_EQ(type, ResType::TextBackground);
            return picked;
        });
        child<ClickableLabel>(picker, "lb_img").getPressHost()->clicked();

        EXPECT_TRUE(page.isStreamerEnabled());
        EXPECT_EQ(page.getStreamerName(), "streamer");
        EXPECT_EQ(page.getStreamerFrom(), picked.from);
        EXPECT_EQ(page.getStreamer().image.crypt, picked.crypt);
        EXPECT_TRUE(showsGreen(child<QLabel>(picker, "lb_img")));
        EXPECT_TRUE(child<QComboBox>(picker, "cmb_speed").isEnabled());
        EXPECT_EQ(spy.size(), 1);
        EXPECT_TRUE(picker.hasChanged());
    }
}

TEST_F(ExtraEffects, NothingPickedChangesNothing)
{
    read();
    const ImagePick::Override answer([](ResType, const ResourceRef&) { return PickedImage(); });
    child<ClickableLabel>(dialog, "lb_img").getPressHost()->clicked();
    EXPECT_FALSE(page.isStreamerEnabled());
    EXPECT_TRUE(changes->isEmpty());
    EXPECT_FALSE(dialog.hasChanged());
}

TEST_F(ExtraEffects, MissingStreamerShowsNoneAndStaysOn)
{
    page.setStreamerImage({"/nowhere/gone.gif", ResFrom::UserPicture, 0});
    page.setStreamerEnabled(true);
    read();
    EXPECT_EQ(child<QLabel>(dialog, "lb_img").text(), "None");
    EXPECT_FALSE(box("cmb_speed").isEnabled());
    EXPECT_TRUE(page.isStreamerEnabled());
}

struct GroupCase
{
    quint16 cardCode;
    bool clock;
    bool streamer;
    bool stroke;
};

class ExtraEffectGroups : public ShellTest, public testing::WithParamInterface<GroupCase>
{
};

// Only cards that take pixel data play a streamer; clock faces take strokes on full-colour cards only.
TEST_P(ExtraEffectGroups, FollowTheCardAndThePage)
{
    const GroupCase& c = GetParam();
    TestTree tree({64, 16}, 3, c.cardCode);
    LedPage& page = c.clock ? static_cast<LedPage&>(tree.addPage<LedClockPage>())
                            : static_cast<LedPage&>(tree.addPage<LedTextPage>());
    ExEffect dialog(nullptr);
    dialog.setPage(&page);
    dialog.readPageContent();
    dialog.show();
    EXPECT_EQ(child<QGroupBox>(dialog, "grp_txt").isVisible(), c.streamer);
    EXPECT_EQ(child<QGroupBox>(dialog, "grp_stroke").isVisible(), c.stroke);
    EXPECT_EQ(child<QGroupBox>(dialog, "grp_stroke").title(), "Text Strokes");
    EXPECT_EQ(dialog.windowTitle(), "Ex Effect");
}

INSTANTIATE_TEST_SUITE_P(Cards, ExtraEffectGroups,
                         testing::Values(GroupCase{PlainCard, true, false, false},
                                         GroupCase{PlainCard, false, false, true},
                                         GroupCase{RkxxCard, true, true, true},
                                         GroupCase{RjvCard, false, false, true},
                                         GroupCase{RzCard, false, true, true}));

TEST(ExtraEffectsAlone, WithoutPageNothingIsFilled)
{
    Shell shell;
    ExEffect dialog(nullptr);
    dialog.readPageContent();
    EXPECT_EQ(child<QComboBox>(dialog, "cmb_leftCr").count(), 0);
    EXPECT_TRUE(Shell::logFileText().contains("readPageContent:m_page is null."));
}

} // namespace

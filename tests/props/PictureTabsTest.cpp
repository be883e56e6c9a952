#include "model/LibConfig.h"
#include "platform/imagefile/Scrambler.h"
#include "props/PictureRow.h"
#include "props/ProgBackground.h"
#include "props/ProgBorder.h"
#include "props/catalog/ResHelper.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

/// Downloaded pictures of a kind, stored scrambled as the resource service delivers them.
void addDownloadedPictures(ResType type, const QList<QSize>& sizes)
{
    const QString folder = ResHelper::resFullPath(type, ResFrom::Downloaded);
    QByteArray list = "<ledres>";
    for (const QSize& size : sizes) {
        const QString name = QString("%1x%2.png").arg(size.width()).arg(size.height());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray content;
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        xorFileContent(content);
        writeFile(folder + name, content);
        list +=
            QString(R"(<res filename="%1" enc="1"><lang id="*" name="Pic %1"/></res>)").arg(name).toUtf8();
    }
    writeFile(folder + ResHelper::resListFile(type), list + "</ledres>");
    ResHelper::getResTool(type, ResFrom::Downloaded).reload();
}

QString pictureName(QSize size)
{
    return QString("%1x%2.png").arg(size.width()).arg(size.height());
}

/// Answers the selector with a downloaded picture of that size, or with \a from in place of the source.
class Selector
{
public:
    void choose(ResType type, QSize size, ResFrom from = ResFrom::Downloaded)
    {
        const QString name = pictureName(size);
        // Library pictures are stored scrambled, a user's own plain.
        const int crypt = from == ResFrom::UserPicture ? 0 : 1;
        m_answer = {ResHelper::resFullPath(type, ResFrom::Downloaded) + name, from, name, "Pic " + name,
                    crypt};
    }
    void chooseNothing() { m_answer = {}; }

    int calls = 0;
    ResourceRef offered;

private:
    PickedImage m_answer;
    ImagePick::Override m_override{[this](ResType, const ResourceRef& current) {
        ++calls;
        offered = current;
        return m_answer;
    }};
};

void clickPicture(QWidget& tab)
{
    QTest::mouseClick(&child(tab, "lb_img"), Qt::LeftButton);
}

class BorderTab : public testing::Test
{
protected:
    BorderTab() { addDownloadedPictures(ResType::ProgramBorder, {{24, 2}, {25, 2}, {2, 2}, {8, 7}}); }

    Shell m_shell;
    TestTree m_tree{{64, 32}};
    LedProgram& m_program = m_tree.program;
    Selector m_selector;
};

TEST_F(BorderTab, APictureThatLeavesTooLittleRoomIsRefused)
{
    ProgBorder tab(&m_program, nullptr);
    tab.show();
    const QSignalSpy changed(&tab, &ProgramWidget::programPropertyChanged);
    auto& flat = child<QCheckBox>(tab, "chk_flat");
    EXPECT_TRUE(flat.isHidden());

    m_selector.choose(ResType::ProgramBorder, {24, 2});
    clickPicture(tab);
    EXPECT_TRUE(m_program.isBorderEnabled());
    EXPECT_EQ(m_program.getBorderName(), "24x2.png");
    EXPECT_EQ(m_program.getBorderFrom(), ResFrom::Downloaded);
    EXPECT_EQ(m_program.getBorderWidth(), 2);
    EXPECT_EQ(m_tree.window.getRect(), QRect(2, 2, 60, 28));
    EXPECT_EQ(child<QLabel>(tab, "lb_name").text(), "Pic 24x2.png");
    EXPECT_TRUE(flat.isHidden());
    EXPECT_TRUE(child(tab, "cmb_action").isEnabled());

    m_selector.choose(ResType::ProgramBorder, {25, 2});
    clickPicture(tab);
    EXPECT_TRUE(child<QLabel>(tab, "lb_warn").text().contains("Image too large."));
    EXPECT_EQ(m_program.getBorderName(), "24x2.png");

    m_selector.choose(ResType::ProgramBorder, {2, 2});
    clickPicture(tab);
    EXPECT_FALSE(flat.isHidden());
    EXPECT_TRUE(child<QLabel>(tab, "lb_warn").text().isEmpty());
    EXPECT_EQ(m_program.getBorderName(), "2x2.png");
    EXPECT_EQ(m_selector.offered.name, "24x2.png");

    EXPECT_EQ(changed, (QList<QVariantList>{{true}, {true}, {true}}));
}

TEST_F(BorderTab, ARefusalNeedsTwiceThePictureAndARowToSpare)
{
    m_tree.screen.size = {64, 16};
    ProgBorder tab(&m_program, nullptr);
    m_selector.choose(ResType::ProgramBorder, {8, 7});
    clickPicture(tab);
    EXPECT_FALSE(m_program.isBorderEnabled());
    EXPECT_TRUE(child<QLabel>(tab, "lb_warn").text().contains("Image too large."));
}

TEST_F(BorderTab, OnlyFramePicturesAreTakenAndNoChoiceChangesNothing)
{
    ProgBorder tab(&m_program, nullptr);
    const QSignalSpy changed(&tab, &ProgramWidget::programPropertyChanged);
    for (const ResFrom from : {ResFrom::UserPicture, ResFrom::Generated3d}) {
        m_selector.choose(ResType::ProgramBorder, {24, 2}, from);
        clickPicture(tab);
    }
    EXPECT_TRUE(changed.isEmpty());

    m_selector.chooseNothing();
    clickPicture(tab);
    EXPECT_EQ(changed, QList<QVariantList>{{true}});
    EXPECT_EQ(m_selector.calls, 3);
    EXPECT_FALSE(m_program.isBorderEnabled());
    EXPECT_EQ(child<QLabel>(tab, "lb_name").text(), "None");
}

TEST_F(BorderTab, EachSettingIsWrittenAndRedraws)
{
    ASSERT_TRUE(m_program.setBorderImage({"24x2.png", ResFrom::Downloaded, 1}));
    m_program.setBorderEnabled(true);
    m_program.setBorderStep(8);
    m_program.setBorderAction(9);
    ProgBorder tab(&m_program, nullptr);
    tab.show();
    const QSignalSpy changed(&tab, &ProgramWidget::programPropertyChanged);

    EXPECT_EQ(child<QLabel>(tab, "lb_name").text(), "Pic 24x2.png");
    EXPECT_EQ(child<QComboBox>(tab, "cmb_step").currentIndex(), 7);
    EXPECT_EQ(child<QComboBox>(tab, "cmb_action").currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(tab, "cmb_speed").itemText(0), "0(Fast)");
    EXPECT_EQ(m_program.getBorderAction(), 9);

    choose(tab, "cmb_action", 3);
    choose(tab, "cmb_speed", 63);
    choose(tab, "cmb_step", 0);
    EXPECT_EQ(m_program.getBorderAction(), 3);
    EXPECT_EQ(m_program.getBorderSpeed(), 63);
    EXPECT_EQ(m_program.getBorderStep(), 1);

    click(tab, "btn_delete");
    EXPECT_FALSE(m_program.isBorderEnabled());
    EXPECT_EQ(m_program.getBorderName(), "24x2.png");
    EXPECT_EQ(child<QLabel>(tab, "lb_name").text(), "None");
    EXPECT_FALSE(child(tab, "cmb_step").isEnabled());

    EXPECT_EQ(changed, (QList<QVariantList>{{true}, {true}, {true}, {true}}));
}

class BackgroundTab : public testing::Test
{
protected:
    BackgroundTab() { addDownloadedPictures(ResType::ProgramBackground, {{64, 32}}); }

    Shell m_shell;
    TestTree m_tree{{64, 32}, 3, RzCard};
    LedProgram& m_program = m_tree.program;
    Selector m_selector;
};

TEST_F(BackgroundTab, APictureIsTakenWhateverItsSourceAndDeletedAgain)
{
    auto tab = std::make_unique<ProgBackground>(&m_program, nullptr);
    tab->show();
    const QSignalSpy changed(tab.get(), &ProgramWidget::programPropertyChanged);
    EXPECT_EQ(child<QLabel>(*tab, "lb_name").text(), "None");
    EXPECT_FALSE(child(*tab, "cmb_speed1").isEnabled());

    m_selector.choose(ResType::ProgramBackground, {64, 32}, ResFrom::UserPicture);
    clickPicture(*tab);
    EXPECT_TRUE(m_program.getBgEnable1());
    EXPECT_EQ(m_program.getBgName1(), "64x32.png");
    EXPECT_EQ(m_program.getBgFrom1(), ResFrom::UserPicture);
    // A user's own picture is plain: read as scrambled, it would show noise.
    EXPECT_EQ(m_program.getBackground().animations[0].image.crypt, 0);
    EXPECT_EQ(child<QLabel>(*tab, "lb_name").text(), "Pic 64x32.png");

    choose(*tab, "cmb_speed1", 5);
    EXPECT_EQ(m_program.getBgSpeed1(), 5);

    click(*tab, "btn_delete");
    EXPECT_FALSE(m_program.getBgEnable1());
    EXPECT_EQ(m_program.getBgName1(), "64x32.png");
    EXPECT_EQ(changed, (QList<QVariantList>{{true}, {false}, {true}}));

    tab = std::make_unique<ProgBackground>(&m_program, nullptr);
    EXPECT_EQ(child<QLabel>(*tab, "lb_name").text(), "None");
    EXPECT_EQ(child<QComboBox>(*tab, "cmb_speed1").currentIndex(), 5);
}

TEST_F(BackgroundTab, ClosingTheSelectorWithoutAChoiceKeepsWhatIsShown)
{
    m_program.setBgEnable1(true);
    m_program.setBgImage1({"64x32.png", ResFrom::Downloaded, 1});
    m_program.setBgSpeed1(70);
    ProgBackground tab(&m_program, nullptr);
    const QSignalSpy changed(&tab, &ProgramWidget::programPropertyChanged);
    EXPECT_EQ(child<QComboBox>(tab, "cmb_speed1").currentIndex(), -1);

    m_selector.chooseNothing();
    clickPicture(tab);
    EXPECT_EQ(m_selector.offered.name, "64x32.png");
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(m_program.getBgEnable1());
    EXPECT_EQ(m_program.getBgSpeed1(), 70);
    EXPECT_EQ(child<QLabel>(tab, "lb_name").text(), "Pic 64x32.png");
    EXPECT_TRUE(child(tab, "btn_delete").isEnabled());
}

TEST(BackgroundTabOfAnOlderCard, StaysDisabled)
{
    const Shell shell;
    TestTree tree({64, 32}, 3, PlainCard);
    tree.program.setBgEnable1(true);
    Selector selector;
    ProgBackground tab(&tree.program, nullptr);
    EXPECT_FALSE(child(tab, "lb_img").isEnabled());
    EXPECT_FALSE(child(tab, "cmb_speed1").isEnabled());
    EXPECT_EQ(child<QLabel>(tab, "lb_name").text(), "None");
    clickPicture(tab);
    EXPECT_EQ(selector.calls, 0);
}

} // namespace

#include "props/PlayMode.h"
#include "props/ProgBackground.h"
#include "props/ProgBorder.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PlayModeTab : public testing::Test
{
protected:
    Shell m_shell;
    TestTree m_tree;
    LedProgram& m_program = m_tree.program;
};

TEST_F(PlayModeTab, ShowsTheStoredTimeAndChoosingAModeResetsIt)
{
    m_program.setPlayTime(300);
    PlayMode tab(&m_program, nullptr);
    tab.show();
    const QSignalSpy changed(&tab, &ProgramWidget::programPropertyChanged);

    auto& time = child<QSpinBox>(tab, "sb_time");
    EXPECT_TRUE(child<QRadioButton>(tab, "rb_default").isChecked());
    EXPECT_FALSE(time.isEnabled());
    EXPECT_EQ(time.value(), 300);

    click(tab, "rb_timing");
    EXPECT_EQ(m_program.getPlayType(), PlayType::Timing);
    EXPECT_EQ(m_program.getPlayTime(), 60);
    EXPECT_TRUE(time.isEnabled());

    click(tab, "rb_qz");
    EXPECT_EQ(m_program.getPlayType(), PlayType::Remote);
    EXPECT_EQ(m_program.getPlayTime(), 60000);

    type(tab, "sb_time", "1234");
    EXPECT_EQ(m_program.getPlayTime(), 1234);
    time.setValue(70000);
    EXPECT_EQ(m_program.getPlayTime(), 65000);
    time.setValue(0);
    EXPECT_EQ(m_program.getPlayTime(), 1);

    click(tab, "rb_default");
    EXPECT_EQ(m_program.getPlayType(), PlayType::Normal);
    EXPECT_EQ(m_program.getPlayTime(), 60);
    EXPECT_FALSE(time.isEnabled());

    ASSERT_FALSE(changed.isEmpty());
    for (const QVariantList& arguments : changed)
        EXPECT_EQ(arguments, QVariantList{false});
}

TEST_F(PlayModeTab, NameIsCutAndNeverEmptied)
{
    m_program.setName("Morning");
    PlayMode tab(&m_program, nullptr);
    tab.show();
    const QSignalSpy changed(&tab, &ProgramWidget::programPropertyChanged);

    type(tab, "edit_name", "");
    EXPECT_EQ(m_program.getName(), "Morning");
    EXPECT_EQ(changed.size(), 1);

    type(tab, "edit_name", "Opening hours of the shop");
    EXPECT_EQ(child<QLineEdit>(tab, "edit_name").text(), "Opening hours of");
    EXPECT_EQ(m_program.getName(), "Opening hours of");
}

TEST_F(PlayModeTab, ValuesTheFieldsCannotShowAreKept)
{
    m_program.setPlayType(static_cast<PlayType>(3));
    m_program.setPlayTime(0);
    PlayMode tab(&m_program, nullptr);

    for (const char* name : {"rb_default", "rb_timing", "rb_qz"})
        EXPECT_FALSE(child<QRadioButton>(tab, name).isChecked()) << name;
    EXPECT_TRUE(child(tab, "sb_time").isEnabled());
    EXPECT_EQ(m_program.getPlayTime(), 0);
    EXPECT_EQ(static_cast<int>(m_program.getPlayType()), 3);
}

TEST_F(PlayModeTab, EscapeDoesNotHideAPanel)
{
    const std::vector<std::unique_ptr<ProgramWidget>> panels = [&] {
        std::vector<std::unique_ptr<ProgramWidget>> made;
        made.push_back(std::make_unique<PlayMode>(&m_program, nullptr));
        made.push_back(std::make_unique<ProgBorder>(&m_program, nullptr));
        made.push_back(std::make_unique<ProgBackground>(&m_program, nullptr));
        return made;
    }();
    const int playTime = m_program.getPlayTime();
    for (const auto& panel : panels) {
        panel->show();
        QTest::keyClick(panel.get(), Qt::Key_Escape);
        EXPECT_TRUE(panel->isVisible()) << panel->metaObject()->className();
    }
    EXPECT_EQ(m_program.getPlayTime(), playTime);
    EXPECT_FALSE(m_program.isBorderEnabled());
}

} // namespace

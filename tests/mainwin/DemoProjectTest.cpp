#include "app/AppPaths.h"
#include "model/LedObjType.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/PageEffects.h"
#include "screen/LedScreen.h"
#include "screen/compiler/SendParam.h"
#include "support/Printers.h"
#include "support/RecordingReceiver.h"
#include "support/RunningCard.h"
#include "support/Shell.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class DemoProject : public testing::Test
{
protected:
    DemoProject()
    {
        EXPECT_TRUE(m_project.loadFromFile(getDemoProjectPath()));
        m_screen = m_project.child(0) ? dynamic_cast<LedScreen*>(m_project.child(0)->child(0)) : nullptr;
    }

    static const LedPage* firstPage(const ILedObj& program, LedObjType type)
    {
        for (int i = 0; i < program.childCount(); ++i) {
            const auto* page = static_cast<const LedPage*>(program.child(i)->child(0));
            if (page && page->getType() == type)
                return page;
        }
        return nullptr;
    }

    Shell m_shell;
    LedProject m_project;
    LedScreen* m_screen = nullptr;
};

TEST(DemoProjectPlacing, OnlyTheFirstStartGetsIt)
{
    Shell shell;
    const QFileInfo placed(getDemoProjectPath());
    ASSERT_TRUE(placed.exists());
    // The user may change it and save it where it lies.
    EXPECT_TRUE(placed.isWritable());

    ASSERT_TRUE(QFile::remove(getDemoProjectPath()));
    shell.restart();
    EXPECT_FALSE(QFile::exists(getDemoProjectPath()));
}

TEST_F(DemoProject, ShowsScrollingTextABorderAClockAndASecondProgram)
{
    ASSERT_TRUE(m_screen);
    EXPECT_EQ(m_screen->getCardIp(), "127.0.0.1");
    ASSERT_EQ(m_screen->childCount(), 2);
    ASSERT_TRUE(m_screen->prepare(true, false));

    const auto& welcome = *static_cast<const LedProgram*>(m_screen->child(0));
    EXPECT_GT(welcome.getBorderWidth(), 0);
    const LedPage* text = firstPage(welcome, LedObjType::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getScrollMode(), ScrollMode::HorizontalStrip);
    EXPECT_TRUE(firstPage(welcome, LedObjType::Clock));

    for (int p = 0; p < m_screen->childCount(); ++p) {
        const auto& program = *static_cast<const LedProgram*>(m_screen->child(p));
        EXPECT_FALSE(program.hasWindowConflict()) << program.getName();
        for (int w = 0; w < program.childCount(); ++w) {
            const auto& page = *static_cast<const LedPage*>(program.child(w)->child(0));
            ASSERT_GT(page.getFrameCount(), 0) << page.getName();
            const QImage frame = page.getFrame(0).convertToFormat(QImage::Format_RGB32);
            const auto* pixels = reinterpret_cast<const QRgb*>(frame.constBits());
            const qsizetype count = frame.sizeInBytes() / qsizetype(sizeof(QRgb));
            EXPECT_NE(std::count(pixels, pixels + count, pixels[0]), count) << "blank: " << page.getName();
        }
    }
}

TEST_F(DemoProject, PlaysOnTheSimulatedCardThatTheReadmeStarts)
{
    ASSERT_TRUE(m_screen);
    // The card that "scripts/run --demo" starts.
    EXPECT_EQ(m_screen->getCardType().getCode(), TestCards::Rz);
    RunningCard card(TestCards::Rz);
    card.attach(*m_screen);

    RecordingReceiver receiver;
    EXPECT_TRUE(m_screen->sendProgram(SendParam(&receiver, getTempDir(), "led.dat"))) << receiver.lastText();
    const std::optional<cardreader::Content> shown = card.state().content;
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->programs.size(), 2);
    EXPECT_TRUE(shown->programs[0].border);
    EXPECT_EQ(shown->programs[0].windows.size(), 2);
}

} // namespace

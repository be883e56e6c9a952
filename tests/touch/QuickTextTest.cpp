#include "app/AppPaths.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "pages/text/LedHtmlPage.h"
#include "props/catalog/FontRegistry.h"
#include "screen/LedScreen.h"
#include "support/BuildSwitches.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "touch/MobileProgQuick.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

constexpr int ShortTimeoutMs = 300;

class QuickText : public testing::Test
{
protected:
    QuickText()
    {
        m_page = dynamic_cast<LedHtmlPage*>(m_quick.ensureDefaultObj(LedObjType::Text));
        m_screen.setTimeout(ShortTimeoutMs);
    }

    TouchBuild m_build;
    Shell m_shell;
    LedProject m_quick;
    LedHtmlPage* m_page = nullptr;
    LedScreen m_screen;
};

TEST_F(QuickText, SteppingThroughTheFramesStopsAtBothEnds)
{
    QLabel preview;
    QLabel counter;
    preview.resize(64, 16);
    int index = 3;
    MobileProgQuick::showFrame(&preview, *m_page, index, &counter);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(counter.text(), "0/0");

    ASSERT_TRUE(m_page->prepare(true, false));
    const int count = m_page->getFrameCount();
    ASSERT_GT(count, 0);
    struct Step
    {
        int index;
        int expected;
    };
    for (const Step step : {Step{-1, 0}, Step{count + 5, count - 1}, Step{count - 1, count - 1}}) {
        index = step.index;
        MobileProgQuick::showFrame(&preview, *m_page, index, &counter);
        EXPECT_EQ(index, step.expected);
        EXPECT_EQ(counter.text(), QString("%1/%2").arg(step.expected + 1).arg(count));
        EXPECT_EQ(preview.pixmap(Qt::ReturnByValue).size(), preview.size());
    }
}

TEST_F(QuickText, SendWithoutACardWarnsAndOpensNoProgress)
{
    {
        const RunningCard gone;
        gone.point(m_screen);
    }
    MobileProgQuick dialog(m_screen, *m_page, nullptr);
    ModalAnswers modal;
    modal.expectMessage("Can't connect to controller.");
    child<QAction>(dialog, "act_send").trigger();
    EXPECT_TRUE(modal.isDone());
}

TEST_F(QuickText, SendingGoesToTheQuickScreenAfterTheCardAnswers)
{
    RunningCard card;
    card.attach(m_screen);
    m_page->getScreen()->copyParamFrom(m_screen);
    ASSERT_TRUE(m_quick.prepare(true, false));
    MobileProgQuick dialog(m_screen, *m_page, nullptr);
    EXPECT_EQ(child<QLabel>(dialog, "lb_page").text(), QString("1/%1").arg(m_page->getFrameCount()));
    card.clearCommands();

    ModalAnswers modal;
    modal.expect(confirmWhenDone("Send finished"));
    child<QAction>(dialog, "act_send").trigger();
    EXPECT_TRUE(modal.isDone());
    EXPECT_FALSE(card.commands(CMD_WRITE_FLASH).isEmpty());
}

TEST_F(QuickText, ThePreviewStaysWholeWhenTheScreenShrinks)
{
    RunningCard card;
    card.attach(m_screen);
    m_screen.setSize({160, 32});
    m_page->getScreen()->copyParamFrom(m_screen);
    // A card that has answered is not searched for when the dialog shows.
    ASSERT_TRUE(m_screen.cmdReadVersion(false));
    MobileProgQuick dialog(m_screen, *m_page, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // A wider screen of the same height gives a lower preview and a lower frame around it.
    m_screen.setSize({256, 32});
    ModalAnswers modal;
    modal.expect(confirmWhenDone("Send finished"));
    child<QAction>(dialog, "act_send").trigger();
    ASSERT_TRUE(modal.isDone());
    QCoreApplication::processEvents();

    const auto& preview = child<QLabel>(dialog, "lb_preview");
    const QRect frame = preview.parentWidget()->rect();
    EXPECT_TRUE(frame.contains(preview.geometry()));
    EXPECT_LE(qAbs(frame.center().y() - preview.geometry().center().y()), 1);
}

TEST_F(QuickText, ADownloadedFontShowsInThePreviewAndStaysChosen)
{
    // A face that no page draws in unless asked for, so that the preview shows whether it was taken.
    writeFile(getFontDir() + "list.xml", "<ledfont><font filename='Bakery.ttf' name='Bakery'>"
                                         "<lang id='*' name='Bakery Face'/></font></ledfont>");
    writeFile(getFontDir() + "Bakery.ttf",
              readFile("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"));
    loadFonts();
    const std::shared_ptr<ledfont> font = findFontByFile("Bakery.ttf");
    ASSERT_TRUE(font && font->isDownloaded());

    ASSERT_TRUE(m_page->prepare(true, false));
    const QImage before = m_page->getFrame(0);
    {
        MobileProgQuick dialog(m_screen, *m_page, nullptr);
        auto& fonts = child<QComboBox>(dialog, "cmb_font");
        // From one of the card's bitmap fonts, which the page names apart from its text.
        choose(dialog, "cmb_font", fonts.findText("[*] Dot matrix 16x16"));
        ASSERT_EQ(m_page->getFontFamily(), "[16x16");
        choose(dialog, "cmb_font", fonts.findText("Bakery Face"));
        EXPECT_EQ(fonts.currentText(), "Bakery Face");
        EXPECT_EQ(m_page->getFontFamily(), "");
        EXPECT_EQ(m_page->getLastFamily(), font->getFamily());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_page->getFrameCount() > 0 && m_page->getFrame(0) != before; }));
        // What the page stores is what the renderer and the next editor read.
        QTextDocument stored;
        stored.setHtml(m_page->getContent());
        QTextCursor first(&stored);
        first.setPosition(1);
        EXPECT_EQ(first.charFormat().font().family(), font->getFamily());
        EXPECT_EQ(first.charFormat().fontFamilies().toStringList(), QStringList{font->getFamily()});
    }
    MobileProgQuick reopened(m_screen, *m_page, nullptr);
    EXPECT_EQ(child<QComboBox>(reopened, "cmb_font").currentText(), "Bakery Face");
}

} // namespace

// Both programs as built, worked from outside through their windows: a text is typed into a page, the project
// is saved, and the text is sent to the simulated card, which runs as its own program too.

#include "e2e/Desk.h"
#include "model/LedProject.h"
#include "pages/text/LedHtmlPage.h"
#include "support/Files.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool holdsTextPage(const ILedObj& object, const QString& text)
{
    if (const auto* page = dynamic_cast<const LedHtmlPage*>(&object); page && page->getText().contains(text))
        return true;
    const std::vector<ILedObj*> children = object.children();
    return std::any_of(children.cbegin(), children.cend(),
                       [&](const ILedObj* child) { return holdsTextPage(*child, text); });
}

/// Whether the project file at \a path loads and has a text page that shows \a text.
testing::AssertionResult loadsWithText(const QString& path, const QString& text)
{
    LedProject project;
    if (!project.loadFromFile(path))
        return testing::AssertionFailure() << qPrintable(path) << " does not load";
    if (!holdsTextPage(project, text))
        return testing::AssertionFailure()
               << qPrintable(path) << " has no text page with " << qPrintable(text);
    return testing::AssertionSuccess();
}

class Programs : public testing::Test
{
protected:
    void SetUp() override
    {
        // The card takes its fixed port, and the programs search by broadcast.
        if (!Sandbox::hasPrivateNetwork())
            GTEST_SKIP() << "no network of its own";
        ASSERT_EQ(m_desk.errorText(), "");
        ASSERT_TRUE(m_card.isValid());

        // The card writes its state when it starts, and whenever it has been told something.
        m_desk.start(LUMETRA_CARD, {"--state", m_card.path()});
        ASSERT_TRUE(Desk::awaitCondition([this] { return QFile::exists(m_card.filePath("status.txt")); }))
            << "the simulated card did not start";
    }

    void TearDown() override
    {
        if (HasFailure()) {
            const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
            // Into the build folder, wherever the suite was started from: never into the source tree.
            m_desk.photograph(QDir(LUMETRA_FAILED_PICTURES)
                                  .filePath(QString("%1.%2.png").arg(test.test_suite_name(), test.name())));
        }
    }

    static QString dataPath(const QString& name)
    {
        return QDir::home().filePath("Documents/Lumetra KVE/" + name);
    }

    /// The result that the program logged for its last \a operation ("send", "search"), once there is one.
    static QString awaitResult(const QString& operation)
    {
        const QByteArray mark = operation.toLatin1() + ":ret=";
        QByteArray result;
        Desk::awaitCondition([&] {
            const QByteArray log = readFile(dataPath("temp/app.log"));
            const int at = log.lastIndexOf(mark);
            if (at >= 0)
                result = log.mid(at + mark.size(), 1);
            return at >= 0;
        });
        return QString::fromLatin1(result);
    }

    /// Sees the progress dialog report success, and closes it with its OK button.
    void expectSuccess(const QString& operation)
    {
        const QString progress = m_desk.awaitWindow("^Progress$");
        ASSERT_FALSE(progress.isEmpty()) << "no progress dialog for the " << qPrintable(operation);
        EXPECT_EQ(awaitResult(operation), "1") << "the " << qPrintable(operation) << " failed";
        m_desk.key(progress, "Return");
        EXPECT_TRUE(m_desk.awaitNoWindow("^Progress$"));
    }

    /// Whether the card now holds the programs with \a text, and has drawn their frames.
    testing::AssertionResult cardShows(const QString& text) const
    {
        const QString project = m_card.filePath("project.vexaprj");
        if (!Desk::awaitCondition([&] { return readFile(project).contains(text.toUtf8()); }))
            return testing::AssertionFailure() << "the card did not get " << qPrintable(text);
        if (!QFile::exists(m_card.filePath("frames/program1/window1/page1/frame1.png")))
            return testing::AssertionFailure() << "the card has no frames";
        return loadsWithText(project, text);
    }

    static void expectCleanEnd(QProcess& program)
    {
        ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(Desk::PatienceMs))
            << "the program does not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    Desk m_desk;
    QTemporaryDir m_card;
};

// Places in the desktop window on a 1440x900 display, counted from the top left of its inside.
constexpr QPoint ScrollingTextInTree(150, 130);
constexpr QPoint TextBoxOfTheEditor(857, 649);
constexpr QPoint SendOnTheToolBar(975, 48);

TEST_F(Programs, TheDesktopProgramSavesAndSendsATypedText)
{
    const QString text = "Sale today 42";
    QProcess& program = m_desk.start(LUMETRA_DESKTOP);

    // A first start opens the demonstration project, whose first program scrolls a text.
    const QString window = m_desk.awaitWindow("^demo\\.vexaprj - ");
    ASSERT_FALSE(window.isEmpty()) << "the main window did not open";
    m_desk.click(window, ScrollingTextInTree);
    m_desk.click(window, TextBoxOfTheEditor);
    m_desk.key(window, "ctrl+a");
    m_desk.type(window, text);

    m_desk.key(window, "ctrl+s");
    const QString saved = dataPath("proj/demo.vexaprj");
    ASSERT_TRUE(Desk::awaitCondition([&] { return readFile(saved).contains(text.toUtf8()); }))
        << "the saved project has no " << qPrintable(text);
    EXPECT_TRUE(loadsWithText(saved, text));

    m_desk.click(window, SendOnTheToolBar);
    expectSuccess("send");
    EXPECT_TRUE(cardShows(text));

    m_desk.key(window, "ctrl+q");
    expectCleanEnd(program);
}

// Places in the touch program's quick text once the card is found, as in the desktop test.
constexpr QPoint TextBoxOfTheQuickText(235, 473);
constexpr QPoint SendOnTheBottomBar(362, 613);
constexpr int CloseWaitMs = 2000;

TEST_F(Programs, TheTouchProgramSendsATypedQuickTextAndSavesItAtTheEnd)
{
    const QString text = "Open till 9";
    QProcess& program = m_desk.start(LUMETRA_TOUCH);

    // It starts in the quick text, which first looks for the card by itself.
    const QString quick = m_desk.awaitWindow("^Quick Program$");
    ASSERT_FALSE(quick.isEmpty()) << "the quick text did not open";
    expectSuccess("search");

    m_desk.click(quick, TextBoxOfTheQuickText);
    m_desk.key(quick, "ctrl+a");
    m_desk.type(quick, text);
    m_desk.click(quick, SendOnTheBottomBar);
    expectSuccess("send");
    EXPECT_TRUE(cardShows(text));

    // Back in the main window, which keeps the projects when it closes.
    m_desk.key(quick, "Escape");
    ASSERT_TRUE(m_desk.awaitNoWindow("^Quick Program$"));
    // Its window is made anew as the quick text goes, so a close can meet the one that is going.
    const bool ended = Desk::awaitCondition([&] {
        const QString main = m_desk.awaitWindow("^lumetra-touch$");
        if (!main.isEmpty())
            m_desk.close(main);
        return program.waitForFinished(CloseWaitMs) || program.state() == QProcess::NotRunning;
    });
    ASSERT_TRUE(ended) << "the main window does not close";
    expectCleanEnd(program);
    EXPECT_TRUE(loadsWithText(dataPath("proj/quick.vexaprj"), text));
}

} // namespace

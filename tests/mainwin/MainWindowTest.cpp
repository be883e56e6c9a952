#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "mainwin/DlgProgress.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "pages/text/LedTextPage.h"
#include "screen/LedScreen.h"
#include "support/Files.h"
#include "support/FolderDrives.h"
#include "support/Printers.h"
#include "support/RunningCard.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString UntitledTitle = "Untitled - Lumetra KVE v2.4.1c";

/// A project file with one screen of that card, one program and one text page over the whole screen.
void writeProject(const QString& path, quint16 card = TestCards::Older, const QString& text = "Fresh bread")
{
    QDir().mkpath(QFileInfo(path).path());
    LedProject project;
    auto* group = project.appendChild(std::make_unique<LedGroup>());
    auto* screen = group->appendChild(std::make_unique<LedScreen>());
    screen->setCardType(CardType(card));
    screen->setSize({64, 16});
    screen->setName("Bakery");
    auto* program = screen->appendChild(std::make_unique<LedProgram>());
    auto* window = program->appendChild(std::make_unique<LedWindow>());
    window->setRect({0, 0, 64, 16});
    auto* page = window->appendChild(std::make_unique<LedTextPage>());
    page->setContent("<p><span style='color:#ff0000;'>" + text + "</span></p>");
    page->setText(text);
    ASSERT_TRUE(project.saveToFile(path));
}

QAction& action(const QObject& window, const QString& name)
{
    return child<QAction>(window, name);
}

/// Clicks the tool's button on the tool bar.
void clickTool(const MainWindow& window, const QString& name)
{
    auto& bar = child<QToolBar>(window, "tb_win");
    click(*bar.widgetForAction(&action(window, name)));
}

QString firstScreenName(MainWindow& window)
{
    return window.project().child(0)->child(0)->getName();
}

class MainWindowTest : public testing::Test
{
protected:
    /// Most cases start from an untitled project, as after a first start whose demonstration was deleted.
    MainWindowTest() { QFile::remove(getDemoProjectPath()); }

    /// A window that opens \a path at start, as after a run that closed with it.
    std::unique_ptr<MainWindow> openWith(const QString& path)
    {
        setLastProjPath(path);
        return std::make_unique<MainWindow>();
    }

    QString pathOf(const QString& name) const { return m_files.filePath(name); }

    /// A shown window with a project whose one screen is that of \a card.
    std::unique_ptr<MainWindow> openShownOn(RunningCard& card)
    {
        writeProject(pathOf("shop.vexaprj"));
        auto window = openWith(pathOf("shop.vexaprj"));
        card.attach(*window->project().child(0)->child(0)->getScreen());
        window->show();
        return window;
    }

    Shell m_shell;
    QTemporaryDir m_files;
    ModalAnswers m_answers;
};

TEST_F(MainWindowTest, StartsWithTheLastProjectOrTheDemonstrationOrElseAnUntitledOne)
{
    {
        MainWindow window;
        EXPECT_EQ(window.windowTitle(), UntitledTitle);
        EXPECT_TRUE(window.project().getFilePath().isEmpty());
        EXPECT_EQ(window.project().child(0)->child(0)->childCount(), 1) << "a first program is made";
    }
    // A first start puts the demonstration in place.
    ASSERT_TRUE(QDir(getProjDir()).removeRecursively());
    m_shell.restart();
    {
        MainWindow window;
        EXPECT_EQ(window.project().getFilePath(), getDemoProjectPath());
        EXPECT_EQ(window.project().child(0)->child(0)->childCount(), 2);
    }

    writeProject(pathOf("shop.vexaprj"));
    auto window = openWith(pathOf("shop.vexaprj"));
    EXPECT_EQ(window->windowTitle(), "shop.vexaprj - Lumetra KVE v2.4.1c");
    EXPECT_EQ(firstScreenName(*window), "Bakery");

    // No question at start about a project that has gone: a new one takes its place.
    auto gone = openWith(pathOf("gone.vexaprj"));
    EXPECT_EQ(gone->windowTitle(), UntitledTitle);
}

TEST_F(MainWindowTest, SavingAnUntitledProjectAsksAndAddsTheSuffix)
{
    MainWindow window;
    m_answers.expectMessage("Save changes to Untitled?", QMessageBox::Cancel);
    EXPECT_FALSE(window.at_save_project());
    m_answers.expectMessage("Save changes to Untitled?", QMessageBox::No);
    EXPECT_TRUE(window.at_save_project());
    EXPECT_TRUE(QDir(m_files.path()).isEmpty());

    m_answers.expectMessage("Save changes", QMessageBox::Yes).expectFileDialog(pathOf("menu"));
    action(window, "save_proj").trigger();
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_TRUE(QFile::exists(pathOf("menu.vexaprj")));
    EXPECT_EQ(window.project().getFilePath(), pathOf("menu.vexaprj"));
    EXPECT_EQ(window.windowTitle(), "menu.vexaprj - Lumetra v2.4.1c");

    // Now it has a file, which is written at once.
    QFile::remove(pathOf("menu.vexaprj"));
    action(window, "save_proj").trigger();
    EXPECT_TRUE(QFile::exists(pathOf("menu.vexaprj")));
}

TEST_F(MainWindowTest, AFailedSaveWarnsAndKeepsTitlePathAndWindow)
{
    writeProject(pathOf("shop/shop.vexaprj"));
    auto window = openWith(pathOf("shop/shop.vexaprj"));
    const QString title = window->windowTitle();
    window->show();

    QFile::setPermissions(pathOf("shop"), QFile::ReadOwner | QFile::ExeOwner);
    m_answers.expectFileDialog(pathOf("shop/copy.vexaprj")).expectMessage("cannot be saved");
    EXPECT_FALSE(window->at_save_as_project());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->project().getFilePath(), pathOf("shop/shop.vexaprj"));

    // Closing would lose the work: the window stays.
    m_answers.expectMessage("cannot be saved");
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    // Nor is the project replaced by a new one.
    m_answers.expectMessage("Save changes", QMessageBox::Yes).expectMessage("cannot be saved");
    action(*window, "new_proj").trigger();
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_EQ(firstScreenName(*window), "Bakery");

    QFile::setPermissions(pathOf("shop"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, AFileThatCannotBeLoadedWarnsAndKeepsTheProject)
{
    writeProject(pathOf("shop.vexaprj"));
    writeFile(pathOf("broken.vexaprj"), "<tavmix version=\"1\"><group>");
    auto window = openWith(pathOf("shop.vexaprj"));
    ILedObj* screen = window->project().child(0)->child(0);

    m_answers.expectFileDialog(pathOf("broken.vexaprj")).expectMessage("cannot be opened");
    action(*window, "open_proj").trigger();
    EXPECT_TRUE(m_answers.isDone());
    EXPECT_EQ(window->project().child(0)->child(0), screen);
    EXPECT_EQ(window->project().getFilePath(), pathOf("shop.vexaprj"));
    EXPECT_EQ(window->windowTitle(), "shop.vexaprj - Lumetra v2.4.1c") << "as saved before the open";
    EXPECT_EQ(getLastOpenDir(), m_files.path());
}

TEST_F(MainWindowTest, ClosingAnUntitledProjectAsksAndATitledOneIsSaved)
{
    auto untitled = std::make_unique<MainWindow>();
    untitled->show();
    m_answers.expectMessage("Save changes", QMessageBox::Cancel);
    EXPECT_FALSE(untitled->close());
    m_answers.expectMessage("Save changes", QMessageBox::Yes).expectFileDialog({});
    EXPECT_FALSE(untitled->close());
    m_answers.expectMessage("Save changes", QMessageBox::No);
    EXPECT_TRUE(untitled->close());
    EXPECT_TRUE(getLastProjPath().isEmpty());

    writeProject(pathOf("shop.vexaprj"));
    auto titled = openWith(pathOf("shop.vexaprj"));
    titled->show();
    QFile::remove(pathOf("shop.vexaprj"));
    setLastProjPath({});
    EXPECT_TRUE(titled->close());
    EXPECT_TRUE(QFile::exists(pathOf("shop.vexaprj")));
    EXPECT_EQ(getLastProjPath(), pathOf("shop.vexaprj"));
}

TEST_F(MainWindowTest, SendingEndsWithSendFinishedAndTheCardShowsTheText)
{
    writeProject(pathOf("shop.vexaprj"));
    auto window = openWith(pathOf("shop.vexaprj"));
    auto* screen = window->project().child(0)->child(0)->getScreen();
    auto* program = screen->child(0)->getProgram();
    program->setSelected(false);
    RunningCard card;
    card.attach(*screen);
    window->show();

    m_answers.expect(confirmWhenDone("Send finished"));
    clickTool(*window, "act_send");
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_TRUE(program->isSelected()) << "a screen without a selected program sends them all";

    const card::CardState state = card.state();
    ASSERT_TRUE(state.content) << state.contentError;
    ASSERT_EQ(state.content->programs.size(), 1);
    ASSERT_EQ(state.content->programs[0].windows.size(), 1);
    const auto& pages = state.content->programs[0].windows[0].pages;
    ASSERT_EQ(pages.size(), 1);
    ASSERT_FALSE(pages[0].frames.isEmpty());

    const QImage shown = pages[0].frames[0].image;
    const QImage rendered = static_cast<LedPage*>(program->child(0)->child(0))->getFrame(0);
    ASSERT_FALSE(rendered.isNull());
    int lit = 0;
    for (int y = 0; y < qMin(shown.height(), rendered.height()); ++y) {
        for (int x = 0; x < qMin(shown.width(), rendered.width()); ++x) {
            const bool on = qRed(rendered.pixel(x, y)) >= 128;
            lit += on;
            ASSERT_EQ(qRed(shown.pixel(x, y)) != 0, on) << x << "," << y;
        }
    }
    EXPECT_GT(lit, 20) << "the text is on the card";
}

TEST_F(MainWindowTest, ReadBackSavesTheProjectFirstAndOpensWhatWasReadUntitled)
{
    {
        auto untitled = std::make_unique<MainWindow>();
        RunningCard card;
        card.attach(*untitled->project().child(0)->child(0)->getScreen());
        m_answers.expectMessage("Save changes", QMessageBox::Cancel);
        action(*untitled, "read_back").trigger();
        EXPECT_TRUE(m_answers.isDone());
        EXPECT_EQ(untitled->windowTitle(), UntitledTitle);
        EXPECT_EQ(card.codes(), QVector<int>()) << "nothing is read when the project is not saved";
    }

    writeProject(pathOf("shop.vexaprj"));
    auto window = openWith(pathOf("shop.vexaprj"));
    LedScreen* screen = window->project().child(0)->child(0)->getScreen();
    RunningCard card;
    card.attach(*screen);
    m_answers.expect(confirmWhenDone("Send finished"));
    clickTool(*window, "act_send");
    screen->setName("Renamed");

    m_answers.expect(confirmWhenDone(""));
    action(*window, "read_back").trigger();
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_TRUE(readFile(pathOf("shop.vexaprj")).contains("Renamed")) << "saved before it was replaced";
    EXPECT_EQ(window->windowTitle(), UntitledTitle);
    EXPECT_TRUE(window->project().getFilePath().isEmpty());
    const ILedObj* program = window->project().child(0)->child(0)->child(0);
    ASSERT_TRUE(program);
    EXPECT_EQ(program->childCount(), 1);

    m_answers.expectMessage("Save changes to Untitled?", QMessageBox::No);
    EXPECT_TRUE(window->at_save_project())
        << "the next read back overwrites its file: it is not the project's";
}

TEST_F(MainWindowTest, ToolsFollowTheCardAlsoAfterALanguageSwitch)
{
    const struct
    {
        quint16 card;
        bool clock;
        bool send;
    } cards[] = {
        {TestCards::Older, true, true}, {TestCards::Clockless, false, true}, {TestCards::Gprs, true, false}};
    for (const auto& row : cards) {
        SCOPED_TRACE(row.card);
        writeProject(pathOf("shop.vexaprj"), row.card);
        auto window = openWith(pathOf("shop.vexaprj"));
        const auto expectTools = [&] {
            for (const char* clockTool : {"act_add_time", "act_add_temp", "act_add_countdown"})
                EXPECT_EQ(action(*window, clockTool).isEnabled(), row.clock) << clockTool;
            EXPECT_EQ(action(*window, "act_send").isEnabled(), row.send);
            EXPECT_EQ(action(*window, "act_data").isEnabled(), row.send);
            EXPECT_FALSE(action(*window, "act_add_video").isEnabled()) << "not a full-colour card";
            EXPECT_FALSE(action(*window, "add_photo_area").isEnabled());
            for (const char* present : {"act_on_off", "act_brightness", "auto_correct", "wifi_setup",
                                        "firmware_update", "panel_inner", "panel_setup"})
                EXPECT_TRUE(action(*window, present).isEnabled()) << present;
        };
        expectTools();
        action(*window, "en_US").trigger();
        expectTools();
    }
}

TEST_F(MainWindowTest, LanguageAndSkinAreCheckedAndStored)
{
    MainWindow window;
    action(window, "zh_chs").trigger();
    EXPECT_EQ(getLang(), "zh_chs");
    EXPECT_TRUE(action(window, "zh_chs").isChecked());
    EXPECT_FALSE(action(window, "en_US").isChecked());
    EXPECT_EQ(window.findChildren<QAction*>("new_proj").size(), 1) << "the old menus are gone";
    EXPECT_EQ(window.findChildren<QAction*>("act_send").size(), 1) << "the old tools are gone";
    action(window, "en_US").trigger();
    EXPECT_EQ(getLang(), "en_US");

    EXPECT_TRUE(action(window, "skin1").isChecked());
    action(window, "skin3").trigger();
    EXPECT_EQ(getSkin(), 3);
    EXPECT_TRUE(action(window, "skin3").isChecked());
    EXPECT_FALSE(action(window, "skin1").isChecked());
    action(window, "skin3").trigger();
    EXPECT_TRUE(action(window, "skin3").isChecked()) << "choosing the skin again keeps its mark";
}

// The language menu is rebuilt in the new language while it is still handling the click on its item: the
// old menus must outlive that click, or the menu writes into freed memory.
TEST_F(MainWindowTest, ALanguageChosenInItsOpenMenuLeavesThatMenuAliveUntilTheClickIsHandled)
{
    MainWindow window;
    window.show();
    QAction& chinese = action(window, "zh_chs");
    auto* menu = qobject_cast<QMenu*>(chinese.parent());
    ASSERT_TRUE(menu);
    menu->popup(window.geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

    bool clicking = true;
    bool destroyedDuringClick = false;
    QObject::connect(menu, &QObject::destroyed, [&] { destroyedDuringClick = clicking; });
    const QPoint item = menu->actionGeometry(&chinese).center();
    QTest::mousePress(menu, Qt::LeftButton, {}, item);
    QTest::mouseRelease(menu, Qt::LeftButton, {}, item);
    clicking = false;
    EXPECT_FALSE(destroyedDuringClick);
    EXPECT_EQ(getLang(), "zh_chs");

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(action(window, "zh_chs").isChecked());
    EXPECT_EQ(window.findChildren<QAction*>("new_proj").size(), 1) << "the old menus are gone";
}

TEST_F(MainWindowTest, BrightnessAndOnOffToolsWorkOnTheCurrentScreensCard)
{
    RunningCard card;
    const auto window = openShownOn(card);

    m_answers
        .expect([](QDialog& dialog) {
            choose(dialog, "cmb_manual_value", 6);
            click(dialog, "btn_manual");
            dialog.reject();
        })
        .expectMessage("Command succeed.");
    clickTool(*window, "act_brightness");
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_EQ(card.state().config.brightness.value, 6);

    m_answers
        .expect([](QDialog& dialog) {
            click(dialog, "btn_shutdown");
            dialog.reject();
        })
        .expectMessage("Command succeed.");
    clickTool(*window, "act_on_off");
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_FALSE(card.state().config.sleep.panelOn);
}

TEST_F(MainWindowTest, TheDeviceLockCodeOpensTheLockDialogAndNoOtherCodeDoes)
{
    RunningCard card;
    const auto window = openShownOn(card);
    const auto enter = [](const char* code) {
        return [code](QDialog& prompt) {
            type(prompt, "edt_pwd", code);
            click(prompt, "btn_ok");
        };
    };

    m_answers.expect(enter("1234"));
    window->at_panel_setup();
    ASSERT_TRUE(m_answers.isDone());

    m_answers.expect(enter("891")).expect([](QDialog& dialog) {
        EXPECT_STREQ(dialog.metaObject()->className(), "DlgDeviceLock");
        type(dialog, "edit_new", "2580");
        click(dialog, "btn_ok");
    });
    m_answers.expectMessage("Command succeed.");
    window->at_panel_setup();
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_EQ(card.state().lockPassword, "2580");
}

TEST_F(MainWindowTest, AutomaticTimeSyncStoresWhatTheDialogReturns)
{
    MainWindow window;
    // Synced today: switching on sends nothing before the interval has passed.
    const QDate today = QDate::currentDate();
    setLastSyncTime(QDateTime(today, QTime(9, 0)).toSecsSinceEpoch());
    m_answers.expect([](QDialog& dialog) {
        EXPECT_EQ(child<QLabel>(dialog, "lb_ip").text(), "192.168.1.252");
        click(dialog, "chk_auto");
        click(dialog, "chk_broadcast");
        type(dialog, "sb_time", "7");
        child<QTimeEdit>(dialog, "time").setTime(QTime(5, 30));
        click(dialog, "btn_ok");
    });
    action(window, "auto_correct").trigger();
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_TRUE(isAutoSyncTime());
    EXPECT_TRUE(isSyncTimeBroadcast());
    EXPECT_EQ(getSyncInterval(), 7);
    EXPECT_EQ(getLastSyncTime(), QDateTime(today, QTime(5, 30)).toSecsSinceEpoch())
        << "the last sync moves to the new time of its day";

    m_answers.expect([](QDialog& dialog) {
        EXPECT_EQ(child<QTimeEdit>(dialog, "time").time(), QTime(5, 30));
        EXPECT_EQ(child<QLabel>(dialog, "lb_ip").text(), "255.255.255.255");
        click(dialog, "chk_auto");
        click(dialog, "btn_ok");
    });
    action(window, "auto_correct").trigger();
    ASSERT_TRUE(m_answers.isDone());
    EXPECT_FALSE(isAutoSyncTime());
    EXPECT_EQ(getLastSyncTime(), 0) << "switched off, the sync starts afresh";

    m_answers.expect([](QDialog& dialog) { click(dialog, "btn_cancel"); });
    setSyncInterval(30);
    action(window, "auto_correct").trigger();
    EXPECT_EQ(getSyncInterval(), 30) << "cancelled, nothing changes";
}

TEST_F(MainWindowTest, ParametersComeFromTheDiskOrAChosenFile)
{
    MainWindow window;
    FolderDrives drives;
    m_answers.expectMessage("No u disk", QMessageBox::No);
    action(window, "import_param").trigger();
    EXPECT_TRUE(m_answers.isDone());

    const QString drive = drives.plugIn("STICK");
    writeFile(drive + "/LUMETRA/LED.QZR", "not a parameter file");
    m_answers.expectMessage("File Bad");
    action(window, "import_param").trigger();
    EXPECT_TRUE(m_answers.isDone());
}

} // namespace

TEST_F(MainWindowTest, EachAccessCodeOpensTheSetUpThatItsLevelAllows)
{
    struct Case
    {
        quint16 card;
        const char* code;
        const char* opens;
        bool extended;
    };
    const Case cases[] = {
        {TestCards::Older, "751", "MobilePanelSetup", false},
        {TestCards::Older, "714", "MobilePanelSetup", true},
        {TestCards::Older, "1602", "DlgScanSetup", false},
        {TestCards::Older, "891", "DlgDeviceLock", false},
        {TestCards::Older, "1234", nullptr, false},
        {TestCards::Rz, "714", "MobileRmPanelSetup", true},
        {TestCards::Rny, "751", "MobileRmPanelSetup", false},
        {TestCards::Rz, "1602", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.card));
        writeProject(pathOf("shop.vexaprj"), c.card);
        auto window = openWith(pathOf("shop.vexaprj"));
        RunningCard card(c.card);
        card.attach(*window->project().child(0)->child(0)->getScreen());
        m_answers.expect([&](QDialog& prompt) {
            type(prompt, "edt_pwd", c.code);
            click(prompt, "btn_ok");
        });
        if (c.opens) {
            m_answers.expect([&](QDialog& dialog) {
                EXPECT_STREQ(dialog.metaObject()->className(), c.opens);
                if (QWidget* more = dialog.findChild<QWidget*>("btnMore")) {
                    EXPECT_EQ(more->isVisible(), c.extended);
                }
                dialog.reject();
            });
        }
        ASSERT_TRUE(action(*window, "panel_setup").isEnabled());
        action(*window, "panel_setup").trigger();
        EXPECT_TRUE(m_answers.isDone());
        EXPECT_FALSE(card.codes().contains(CMD_UPDATE_PARAM));
    }
}

TEST_F(MainWindowTest, TheViewOpensAtTheSavedZoomOrElseAtHalf)
{
    writeProject(pathOf("shop.vexaprj"));
    const struct
    {
        const char* saved; ///< nothing saved yet when null
        int zoom;
    } cases[] = {{nullptr, 50}, {"300", 300}, {"20", 50}, {"4000", 1000}};
    for (const auto& c : cases) {
        if (c.saved)
            Shell::configure("App/lastZoomRate", c.saved);
        const auto window = openWith(pathOf("shop.vexaprj"));
        window->show();
        QTest::qWait(50);
        const QString saved = c.saved ? c.saved : "none";
        EXPECT_EQ(child<QLabel>(*window, "lb_zoom").text(), QString("%1%").arg(c.zoom)) << saved;
        EXPECT_EQ(window->findChild<ScreenWnd*>()->size(), QSize(64, 16) * c.zoom / 100) << saved;

        // Another project keeps the zoom.
        window->openProject(pathOf("shop.vexaprj"));
        EXPECT_EQ(window->findChild<ScreenWnd*>()->size(), QSize(64, 16) * c.zoom / 100) << saved;
    }
    EXPECT_EQ(getLastZoomRate(false), 4000) << "opening stores no zoom";
}

TEST(MainWindowSize, IsTheDefaultWithinNineTenthsOfTheDesktop)
{
    const std::pair<QSize, QSize> cases[] = {
        {{1920, 1040}, {1300, 720}},
        {{1440, 900}, {1296, 720}},
        {{1280, 720}, {1152, 648}},
    };
    for (const auto& [desktop, window] : cases)
        EXPECT_EQ(MainWindow::openingSize(desktop), window) << desktop.width() << "x" << desktop.height();
}

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/dialogs/DlgAbout.h"
#include "app/dialogs/DlgLogin.h"
#include "app/dialogs/DlgSfOption.h"
#include "app/dialogs/FrmDebug.h"
#include "screen/LedScreen.h"
#include "startup/Startup.h"
#include "support/BuildSwitches.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/Shell.h"
#include "support/Ui.h"
#include "text3d/Text3DManager.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplashScreen>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class Login : public ShellTest
{
protected:
    Login() { writeFile(passwordFile, {}); }

    /// What a start of the program shows; it lives until the next start.
    DlgLogin& start()
    {
        dialog = std::make_unique<DlgLogin>(passwordFile);
        dialog->show();
        return *dialog;
    }

    QWidget* page() const { return child<QTabWidget>(*dialog, "tab_widget").currentWidget(); }
    QString info(const char* label) const { return child<QLabel>(*dialog, label).text(); }

    const QString passwordFile = getConfigDir() + "securit.dat";
    std::unique_ptr<DlgLogin> dialog;
};

TEST_F(Login, TheFirstPasswordIsSetThenAskedForAndChanged)
{
    start();
    EXPECT_EQ(page()->objectName(), "tab_setup");
    type(*dialog, "edit_pwd_setup", "secret");
    type(*dialog, "edit_pwd_setup_confirm", "secreT");
    click(*dialog, "btn_ok");
    EXPECT_THAT(info("lb_info1").toStdString(), HasSubstr("Inconsistent password input"));
    EXPECT_TRUE(dialog->isVisible());
    type(*dialog, "edit_pwd_setup_confirm", "secret");
    click(*dialog, "btn_ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(readFile(passwordFile), QCryptographicHash::hash("secret", QCryptographicHash::Md5));

    start();
    EXPECT_EQ(page()->objectName(), "tab_enter");
    type(*dialog, "edit_pwd", "wrong");
    click(*dialog, "btn_start");
    EXPECT_THAT(info("lb_info2").toStdString(), HasSubstr("Incorrect password"));
    EXPECT_TRUE(dialog->isVisible());

    click(*dialog, "btn_modify");
    type(*dialog, "edit_modify_old", "secret");
    type(*dialog, "edit_modify", "new");
    type(*dialog, "edit_modify_confirm", "new");
    click(*dialog, "btn_modify_confirm");
    EXPECT_EQ(page()->objectName(), "tab_enter");
    type(*dialog, "edit_pwd", "secret");
    click(*dialog, "btn_start");
    EXPECT_TRUE(dialog->isVisible());
    type(*dialog, "edit_pwd", "new");
    click(*dialog, "btn_start");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(Login, AChangeNeedsTheOldPasswordAndEvenCtrlTabLeadsNowhereElse)
{
    writeFile(passwordFile, QCryptographicHash::hash("old", QCryptographicHash::Md5));
    start();
    QTest::keyClick(dialog.get(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(page()->objectName(), "tab_enter");

    click(*dialog, "btn_modify");
    type(*dialog, "edit_modify_old", "guess");
    type(*dialog, "edit_modify", "new");
    type(*dialog, "edit_modify_confirm", "new");
    click(*dialog, "btn_modify_confirm");
    EXPECT_THAT(info("lb_info3").toStdString(), HasSubstr("Incorrect password"));
    EXPECT_EQ(readFile(passwordFile), QCryptographicHash::hash("old", QCryptographicHash::Md5));
}

TEST_F(Login, AFileThatCannotBeReadOffersNoNewPassword)
{
    QFile(passwordFile).setPermissions({});
    start();
    EXPECT_EQ(page()->objectName(), "tab_enter");
    type(*dialog, "edit_pwd", "");
    click(*dialog, "btn_start");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_THAT(info("lb_info2").toStdString(), HasSubstr("cannot be read"));
}

TEST_F(Login, APasswordThatCannotBeStoredKeepsTheDialogAndTheOldOne)
{
    const QByteArray old = QCryptographicHash::hash("old", QCryptographicHash::Md5);
    writeFile(passwordFile, old);
    start();
    click(*dialog, "btn_modify");
    type(*dialog, "edit_modify_old", "old");
    type(*dialog, "edit_modify", "new");
    type(*dialog, "edit_modify_confirm", "new");
    {
        const ReadOnly lockedFolder(getConfigDir());
        click(*dialog, "btn_modify_confirm");
    }
    EXPECT_EQ(page()->objectName(), "tab_modify");
    EXPECT_THAT(info("lb_info3").toStdString(), HasSubstr("could not be saved"));
    EXPECT_EQ(readFile(passwordFile), old);
}

TEST(PasswordGate, EscapeEndsTheProgramWithCodeZero)
{
    const Shell shell;
    const QString passwordFile = QApplication::applicationDirPath() + "/securit.dat";
    writeFile(passwordFile, QCryptographicHash::hash("pw", QCryptographicHash::Md5));
    int code = -1;
    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) {
            EXPECT_TRUE(qobject_cast<DlgLogin*>(&dialog));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        code = runProgram();
    }
    QFile::remove(passwordFile);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
}

/// Ends the event loop of the program, as soon as it runs.
void exitWhenRunning()
{
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        QTimer::singleShot(1, qApp, &exitWhenRunning);
}

/// Notes, when the start-up help appears, whether the 3D resources are being fetched already, and ends the
/// run once the main window is there.
class StartHelpWatch : public QObject
{
public:
    bool shown = false;
    bool fetching = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (qobject_cast<QSplashScreen*>(watched) && !shown) {
            shown = true;
            const auto* thread = Text3DManager::instance().findChild<QThread*>();
            fetching = thread && (thread->isRunning() || thread->isFinished());
        } else if (watched->inherits("MobileMain")) {
            QTimer::singleShot(0, qApp, &exitWhenRunning);
        }
        return false;
    }
};

TEST(Startup, TheTouchProgramFetchesItsResourcesBeforeItShowsTheStartHelp)
{
    const Shell shell;
    const TouchBuild touch;
    // The main window then reads from the card only a moment after it is shown, when the run has ended.
    Shell::configure("App/startTo", "0");
    StartHelpWatch watch;
    qApp->installEventFilter(&watch);
    EXPECT_EQ(runProgram(), 0);
    qApp->removeEventFilter(&watch);
    Text3DManager::instance().shutdown();
    EXPECT_TRUE(watch.shown);
    EXPECT_TRUE(watch.fetching);
}

TEST(About, ClearingTheTemporaryFilesLeavesLoggingWorking)
{
    const Shell shell;
    writeFile(getTempDir() + "big.bin", QByteArray(2 * 1024 * 1024, 'x'));
    DlgAbout about;
    auto& temp = child<QLabel>(about, "lb_temp");
    EXPECT_THAT(temp.text().toStdString(), HasSubstr("#clear"));

    emit temp.linkActivated("#clear");
    EXPECT_FALSE(QFile::exists(getTempDir() + "big.bin"));
    EXPECT_THAT(temp.text().toStdString(), testing::Not(HasSubstr("#clear")));
    logText(LogInfo, "still logging");
    EXPECT_THAT(Shell::logFileText().toStdString(), HasSubstr(" 3 still logging\n"));
}

TEST(SoftwareOptions, StoreWhatTheyShow)
{
    Shell shell;
    LedScreen screen;
    const int spans[] = {CheckWeekly, CheckMonthly, CheckNever};
    for (int index = 0; index < 3; ++index) {
        DlgSfOption options(screen);
        choose(options, "cmb_updatePolicy", index);
        child<QDialogButtonBox>(options, "buttonBox").button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(getCheckSpan(), spans[index]);
        shell.restart();
        EXPECT_EQ(DlgSfOption(screen).findChild<QComboBox*>("cmb_updatePolicy")->currentIndex(), index);
    }
    EXPECT_EQ(getCheckSpan(), CheckNever);
    EXPECT_EQ(CheckNever, 0);
}

TEST(DebugWindow, ShowsTheLogAsPlainText)
{
    const Shell shell;
    logText(LogWarning, "<b>not bold</b>");
    showDebugWindow();
    FrmDebug* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        window = window ? window : qobject_cast<FrmDebug*>(widget);
    ASSERT_TRUE(window);
    EXPECT_THAT(child<QTextBrowser>(*window, "txt_log").toPlainText().toStdString(),
                HasSubstr(" 6 <b>not bold</b>"));
    window->hide();
}

} // namespace

#include "startup/Startup.h"

#include "app/BuildSwitches.h"
#include "app/WndHelper.h"
#include "app/dialogs/DlgLogin.h"
#include "mainwin/MainWindow.h"
#include "model/LibConfig.h"
#include "startup/AppInit.h"
#include "text3d/Text3DManager.h"
#include "touch/MobileMain.h"
#include "widgets/UiHelpers.h"

#include <QApplication>
#include <QFile>
#include <QSplashScreen>

#include <memory>

namespace {

void showStartHelp(QSplashScreen& splash)
{
    const QPixmap picture(isLibLangZhChs() ? ":/image/help/start.png" : ":/image/help/start_en.png");
    splash.setPixmap(picture.scaled(getMobileWidth(), getMobileHeight()));
    splash.show();
    QApplication::processEvents();
}

/// The program is locked only while a password file lies beside it.
bool passPasswordGate()
{
    const QString passwordFile = QApplication::applicationDirPath() + "/securit.dat";
    return !QFile::exists(passwordFile) || DlgLogin(passwordFile).exec() == QDialog::Accepted;
}

std::unique_ptr<QWidget> createMainWindow()
{
    if (isMobile())
        return std::make_unique<MobileMain>();
    auto window = std::make_unique<MainWindow>();
    setMainWindow(window.get());
    return window;
}

} // namespace

int runProgram()
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    appInit();

    if (isMobile()) {
        // The touch program offers 3D text from its start: its textures and fonts are fetched meanwhile.
        Text3DManager::instance().init();
        Text3DManager::instance().loadRes();
    }
    QSplashScreen splash;
    if (isMobile())
        showStartHelp(splash);

    if (!passPasswordGate())
        return 0;

    const std::unique_ptr<QWidget> window = createMainWindow();
    window->show();
    // Finishing waits for the window to appear, which is needless where no splash screen is shown.
    if (splash.isVisible())
        splash.finish(window.get());
    return QApplication::exec();
}

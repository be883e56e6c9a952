// Starts as the program does and ends as soon as its first window is on screen: with "bare", a plain Qt
// window; otherwise the main window, once its screen view shows the project. The start-up benchmark times
// whole runs of it, so that loading the libraries, the fonts and the shell counts too.

#include "mainwin/MainWindow.h"
#include "mainwin/view/ScreenWnd.h"
#include "startup/AppInit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>

namespace {

constexpr int GiveUpMs = 10000;

template <typename Condition>
bool showUntil(QMainWindow& window, Condition onScreen)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() || !onScreen()) {
        if (waited.elapsed() > GiveUpMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "bare") == 0) {
        QMainWindow window;
        window.resize(1080, 720);
        return showUntil(window, [] { return true; }) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    appInit();
    MainWindow window;
    const auto* view = window.findChild<ScreenWnd*>();
    return showUntil(window, [view] { return view->isVisible(); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The start of the main window: how long until the demonstration project is on screen.

#include "app/AppSettings.h"
#include "bench/support/Comparison.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/ScreenWnd.h"
#include "startup/AppInit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>

namespace {

constexpr int GiveUpMs = 5000;

void prepareStart()
{
    static const bool ready = [] {
        // A first start, which puts the demonstration project in place.
        appInit();
        setLastProjPath({});
        return true;
    }();
    Q_UNUSED(ready);
}

/// Shows the window and lets events in until \a onScreen holds.
template <typename Window, typename Condition>
bool showUntil(Window& window, Condition onScreen)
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

void startMainWindow(benchmark::State& state)
{
    prepareStart();
    for (auto _ : state) {
        MainWindow window;
        const auto* view = window.findChild<ScreenWnd*>();
        if (!showUntil(window, [view] { return view->isVisible(); }))
            state.SkipWithError("the screen view did not show the project");
    }
}

void startBareWindow(benchmark::State& state)
{
    prepareStart();
    for (auto _ : state) {
        QMainWindow window;
        window.resize(1080, 720);
        if (!showUntil(window, [] { return true; }))
            state.SkipWithError("the window did not appear");
    }
}

const Comparison Start("the demonstration project on screen, against a bare window", 3, startMainWindow,
                       startBareWindow);

} // namespace

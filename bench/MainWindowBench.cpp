// The start of the main window: how long until the demonstration project is on screen.

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "bench/support/Comparison.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "pages/text/LedTextPage.h"
#include "screen/LedScreen.h"
#include "startup/AppInit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QWindow>

namespace {

constexpr int GiveUpMs = 5000;

/// Where the first start puts no demonstration, a stand-in of its size: two programs of scrolling text.
void ensureDemoProject()
{
    const QString path = getProjDir() + "demo.vexaprj";
    if (QFile::exists(path))
        return;
    LedProject project;
    auto* screen =
        project.appendChild(std::make_unique<LedGroup>())->appendChild(std::make_unique<LedScreen>());
    screen->setSize({128, 32});
    for (const char* text : {"Fresh bread every morning", "Open from 7 to 19"}) {
        auto* window =
            screen->appendChild(std::make_unique<LedProgram>())->appendChild(std::make_unique<LedWindow>());
        window->setRect({0, 0, 127, 31});
        auto* page = window->appendChild(std::make_unique<LedTextPage>());
        page->setContent(QString("<p><span style='color:#ff0000;'>%1</span></p>").arg(text));
    }
    if (!project.saveToFile(path))
        qFatal("cannot write the demonstration project");
}

void prepareStart()
{
    static const bool ready = [] {
        appInit();
        ensureDemoProject();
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

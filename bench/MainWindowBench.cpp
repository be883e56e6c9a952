// The start of the program: how long until the demonstration project is on screen, from a first start in
// an empty home, against a program that shows a bare Qt window.

#include "bench/support/Comparison.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int GiveUpMs = 20000;

/// Runs the probe once in a home of its own.
void runProbe(benchmark::State& state, const QStringList& arguments)
{
    const QString probe = QCoreApplication::applicationDirPath() + "/lumetra-startprobe";
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.remove(variable);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        state.ResumeTiming();

        process.start(probe, arguments);
        if (!process.waitForFinished(GiveUpMs) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            state.SkipWithError("the probe did not show its window");
            return;
        }
    }
}

void startProgram(benchmark::State& state)
{
    runProbe(state, {});
}

void startBareWindow(benchmark::State& state)
{
    runProbe(state, {"bare"});
}

const Comparison Start("the demonstration project on screen, against a bare window", 3, startProgram,
                       startBareWindow);

} // namespace

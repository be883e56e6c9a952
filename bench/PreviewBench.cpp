// A tick of the preview, for the effects that do the most work in it, against a plain copy of the frame.

#include "bench/support/Comparison.h"
#include "bench/support/Noise.h"
#include "mainwin/preview/ProgramPlayer.h"

#include <cstring>

namespace {

const QSize ScreenSize(1024, 512);
const QSize Grid(4, 2);

/// Eight windows that play two frames each, one effect after the other, without holding. With \a layers,
/// every page also has the streamer, the stroke and an overlap, as on the cards that play layers.
ProgramSnapshot eightWindows(PageAction action, ExitType exit, bool layers)
{
    ProgramSnapshot program;
    program.size = ScreenSize;
    program.colorMask = 7;
    const QSize windowSize(ScreenSize.width() / Grid.width(), ScreenSize.height() / Grid.height());
    for (int i = 0; i < Grid.width() * Grid.height(); ++i) {
        WindowSnapshot& window = program.windows.emplace_back();
        window.rect = {QPoint(i % Grid.width() * windowSize.width(), i / Grid.width() * windowSize.height()),
                       windowSize};
        window.border.enabled = true;
        window.border.speed = 1;
        PageSnapshot& page = window.pages.emplace_back();
        page.frames = {{noise(windowSize), 0}, {noise(windowSize), 0}};
        page.action = action;
        page.exit = exit;
        if (layers) {
            page.overlap = OverlapType::Xor;
            page.streamer = {{noise(ScreenSize), noise(ScreenSize)}, 1};
            for (StrokeParam::Line& side : page.stroke.sides)
                side.enabled = true;
        }
    }
    return program;
}

Comparison::Measure ticks(PageAction action, ExitType exit = ExitType::None, bool layers = false)
{
    return [=](benchmark::State& state) {
        ProgramPlayer player(eightWindows(action, exit, layers), 1);
        QImage frame;
        for ([[maybe_unused]] auto run : state) {
            player.previewStep(frame);
            benchmark::DoNotOptimize(frame.constBits());
        }
    };
}

void copyFrame(benchmark::State& state)
{
    const QImage from = noise(ScreenSize);
    QImage to(ScreenSize, QImage::Format_RGB32);
    for ([[maybe_unused]] auto run : state) {
        std::memcpy(to.bits(), from.constBits(), from.sizeInBytes());
        benchmark::DoNotOptimize(to.constBits());
    }
}

constexpr double Goal = 40;

const Comparison MoveLeft("preview tick, 8 windows moving left", Goal, ticks(PageAction::MoveLeft),
                          copyFrame);
const Comparison CrossMove("preview tick, 8 windows in a cross move", Goal,
                           ticks(PageAction::VerticalCrossMove), copyFrame);
const Comparison Slide("preview tick, 8 windows sliding in and out", Goal,
                       ticks(PageAction::FromLowerLeft, ExitType(22)), copyFrame);
const Comparison Stretch("preview tick, 8 windows stretching", Goal, ticks(PageAction::StretchToTop),
                         copyFrame);
const Comparison Layers("preview tick, 8 layered windows moving left", Goal,
                        ticks(PageAction::MoveLeft, ExitType::None, true), copyFrame);

} // namespace

#include "bench/support/Comparison.h"
#include "bench/support/Noise.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "screen/LedScreen.h"
#include "screen/compiler/CardDataCompiler.h"

namespace {

const QSize FrameSize(1024, 256);

void packFrame(benchmark::State& state)
{
    LedScreen screen;
    screen.setColorType(3);
    FrameEncoder encoder(screen);
    const QImage frame = noise(FrameSize);
    ByteList packed;
    for (auto _ : state) {
        packed.clear();
        encoder.append(frame, packed);
        benchmark::DoNotOptimize(packed.data());
    }
}

void readEachPixel(benchmark::State& state)
{
    const QImage frame = noise(FrameSize);
    for (auto _ : state) {
        quint32 sum = 0;
        for (int y = 0; y < frame.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0, width = frame.width(); x < width; ++x)
                sum += row[x];
        }
        benchmark::DoNotOptimize(sum);
    }
}

/// Shows the frames that it is given, so that rendering is not measured.
class ReadyPage : public LedPage
{
public:
    LedObjType getType() const override { return LedObjType::Image; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<ReadyPage>(*this); }
};

/// Each page comes to 98 KB.
Comparison::Measure compilePages(int pageCount)
{
    return [pageCount](benchmark::State& state) {
        constexpr int PagesInProgram = 10;
        LedScreen screen;
        screen.setSize(FrameSize);
        screen.setColorType(3);
        const QImage frame = noise(FrameSize);
        for (int i = 0; i < pageCount / PagesInProgram; ++i) {
            auto* window = screen.appendChild(std::make_unique<LedProgram>())
                               ->appendChild(std::make_unique<LedWindow>());
            window->setRect({{}, FrameSize});
            for (int k = 0; k < PagesInProgram; ++k)
                window->appendChild(std::make_unique<ReadyPage>())->appendFrame(frame);
        }
        screen.prepare(false, false);
        for (auto _ : state) {
            if (CardDataCompiler(screen).compile() != CardDataCompiler::Result::Compiled)
                state.SkipWithError("not compiled");
        }
    };
}

const Comparison packing("pack a three-colour frame : read each pixel once", 2, packFrame, readEachPixel);
const Comparison scaling("compile 1000 pages (98 MB) : 100 pages", 12, compilePages(1000), compilePages(100));

} // namespace

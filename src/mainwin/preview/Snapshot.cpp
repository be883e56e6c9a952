#include "mainwin/preview/Snapshot.h"

#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"

namespace {

constexpr int DefaultBackgroundInterval = 5;
constexpr int VideoHold = 4;
constexpr int TimeDrivenHold = 350;
constexpr int ShortestDirectTextHold = 100;
/// Nobody wants to sit through a long stay in a preview.
constexpr int LongestHold = 400;

int holdOf(const LedPage& page, int frame)
{
    if (page.getType() == LedObjType::Video)
        return VideoHold;
    if (page.isTimeDriven())
        return TimeDrivenHold;
    if (page.getAction() == PageAction::ContinuousMoveLeft)
        return 0;

    const bool directText = page.getAction() == PageAction::Direct && page.getType() == LedObjType::Text;
    return qBound(directText ? ShortestDirectTextHold : 0, page.getFrameDelay(frame), LongestHold);
}

LayerSnapshot snapshotOf(const QVector<QImage>& frames, int interval)
{
    LayerSnapshot layer{{}, interval};
    for (const QImage& frame : frames)
        layer.frames << withWordPixels(frame);
    return layer;
}

PageSnapshot snapshotOf(const LedPage& page, bool playsLayers)
{
    PageSnapshot copy;
    for (int i = 0; i < qMax(1, page.getFrameCount()); ++i)
        copy.frames.push_back({withWordPixels(page.getPlayFrame(i)), holdOf(page, i)});
    copy.action = page.getAction();
    copy.exit = page.getEffectiveExitType();
    copy.speed = page.getSpeed();
    if (!playsLayers)
        return copy;

    copy.overlap = page.getOverlapType();
    if (page.isStreamerEnabled())
        copy.streamer = snapshotOf(page.getStreamer().frames, page.getStreamerInterval());
    for (const StrokeParam::Side side : StrokeParam::AllSides)
        copy.stroke.sides[side] = page.getStroke(side);
    copy.background = page.getBgColor().rgba();
    return copy;
}

} // namespace

ProgramSnapshot takeSnapshot(const LedProgram& program, const QImage& borderPicture)
{
    const ILedScreen& screen = *program.getScreenInfo();
    ProgramSnapshot copy;
    copy.size = {screen.getWidth(), screen.getHeight()};
    copy.colorMask = colorMaskOfType(screen.getColorType());
    copy.lightsOnOrOff = !screen.isFullColorCard();

    if (program.getBackground().isEnabled()) {
        const int delay = program.getBgFrameDelay();
        copy.background = snapshotOf(program.getBgFrames(), delay > 0 ? delay : DefaultBackgroundInterval);
        copy.backgroundShownAtStart = program.getBgEnable1();
    }
    copy.borderWidth = program.getBorderWidth();
    if (copy.borderWidth > 0) {
        copy.border = {borderPicture, program.getBorderAction(), program.getBorderSpeed(),
                       program.getBorderStep(), program.getBorderFlat()};
    }

    for (const LedWindow* window : program.windows()) {
        WindowSnapshot& windowCopy = copy.windows.emplace_back();
        windowCopy.rect = window->getRect();
        windowCopy.border = window->getBorder();
        const LedPage* first = window->page(0);
        if (!first || first->getFrameCount() == 0 || !window->getRect().intersects({{0, 0}, copy.size}))
            continue;
        for (const LedPage* page : window->pages())
            windowCopy.pages.push_back(snapshotOf(*page, screen.isRkxx() || screen.isRzSeries()));
    }
    return copy;
}

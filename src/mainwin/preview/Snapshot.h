#pragma once

// All that the preview needs of a program, as plain values that another thread may keep. The images share
// their pixels with the tree's, so a snapshot is cheap. All times are in ticks of the preview.

#include "mainwin/preview/Borders.h"
#include "model/PageEffects.h"
#include "model/Stroke.h"

#include <QImage>
#include <QVector>

#include <vector>

class LedProgram;

/// Pictures that are shown in turn.
struct LayerSnapshot
{
    QVector<QImage> frames;
    int interval = 0;
};

struct PageSnapshot
{
    struct Frame
    {
        QImage image; ///< may be null
        int hold = 0;
    };

    std::vector<Frame> frames; ///< in play order, at least one
    PageAction action = PageAction::Direct;
    ExitType exit = ExitType::None;
    int speed = 0;

    // Only screens that play layers show these.
    OverlapType overlap = OverlapType::Replace;
    LayerSnapshot streamer;
    StrokeParam stroke;
    QRgb background = 0;
};

struct WindowSnapshot
{
    QRect rect;
    WndBorderParam border;
    std::vector<PageSnapshot> pages; ///< none when the window shows nothing
};

struct ProgramSnapshot
{
    QSize size;
    int colorMask = MaskRed;
    /// The card lights each of its colours fully or not at all, from the top bit of the channel.
    bool lightsOnOrOff = true;
    LayerSnapshot background;
    bool backgroundShownAtStart = false;
    int borderWidth = 0;
    ProgramBorderParam border;
    std::vector<WindowSnapshot> windows; ///< the first lies on top
};

/// A newer picture for a page that follows the clock.
struct LiveFrame
{
    int window;
    int page;
    QImage image;
};

/// \a program must be on a screen.
ProgramSnapshot takeSnapshot(const LedProgram& program, const QImage& borderPicture);

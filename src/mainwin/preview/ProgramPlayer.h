#pragma once

#include "mainwin/preview/Borders.h"
#include "mainwin/preview/Snapshot.h"
#include "mainwin/preview/WindowPlayer.h"

#include <QRandomGenerator>

#include <deque>

/// Plays a snapshot of a program tick by tick: the background, the border and the windows. It reads nothing
/// but the snapshot, so any one thread may use it.
class ProgramPlayer
{
public:
    /// \a seed decides all that the program leaves to chance.
    ProgramPlayer(ProgramSnapshot program, quint32 seed);
    Q_DISABLE_COPY_MOVE(ProgramPlayer)

    /// Draws the next picture into \a frame, which is made an RGB32 image of the screen's size if it is none.
    void previewStep(QImage& frame);
    void setLiveFrame(const LiveFrame& frame);

private:
    void renderBackgroundFrame();
    void stepBackground();

    QRandomGenerator m_random;
    LayerSnapshot m_background;
    int m_borderWidth;
    ProgramBorder m_border;
    QImage m_backdrop; ///< what lies under the windows
    QRgb m_channels;   ///< the colours the card has, each at full
    bool m_lightsOnOrOff;
    std::deque<WindowPlayer> m_windows;
    int m_bgIndex = 0;
    int m_bgTick = 0;
};

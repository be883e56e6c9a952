#pragma once

#include "mainwin/preview/Borders.h"
#include "mainwin/preview/PreviewHost.h"
#include "mainwin/preview/Snapshot.h"

#include <optional>

/// Plays one window as the card would: page after page and frame after frame, each brought in by its entry
/// effect, held, and taken out by its exit effect.
class WindowPlayer
{
public:
    WindowPlayer(WindowSnapshot window, int colorMask, QRandomGenerator& random);
    Q_DISABLE_COPY_MOVE(WindowPlayer)

    /// Lays the window's picture onto \a screen and moves on by a tick.
    void previewStep(Pixels screen);
    void setLiveFrame(int pageIndex, const QImage& image);

private:
    const PageSnapshot& page() const { return m_window.pages[m_pageIndex]; }
    int borderWidth() const { return m_window.border.enabled ? 1 : 0; }
    void loadPlayFrame();
    void composeInto(Pixels screen);
    ConstPixels withStroke();
    void stepStreamer();
    void stepEffect();
    void nextFrame();

    WindowSnapshot m_window;
    // Never shared, since the engine keeps views of them.
    QImage m_play;
    QImage m_swipe;
    QImage m_stroked;
    PreviewHost m_host;
    std::optional<WindowBorder> m_border;

    size_t m_pageIndex = 0;
    size_t m_frameIndex = 0;
    int m_tick = 0; ///< since the last step of the effect
    bool m_holding = false;
    int m_streamerIndex = 0;
    int m_streamerTick = 0;
};

#pragma once

// The two animated borders. Each draws onto the outermost pixels of the picture that it is given.

#include "mainwin/preview/Pixels.h"
#include "model/LedWindow.h"

class QRandomGenerator;

/// The numbers are stored in project files. Windows have only the first five.
enum class BorderAction {
    Random,
    Clockwise,
    Anticlockwise,
    Flash,
    ReverseFlash,
    RunClockwise,
    RunAnticlockwise
};

/// What a border does and when, with its random choices made.
class BorderMotion
{
public:
    /// A random action is one up to \a lastAction; speed 0 is random too.
    BorderMotion(int action, BorderAction lastAction, int speed, QRandomGenerator& random);

    BorderAction action() const { return m_action; }
    /// Counts a tick, and tells whether the border is to be drawn in it.
    bool isDue();
    /// Counts an update of a flashing border. Flashing borders share one count and change their state every
    /// four updates of them all.
    static bool nextFlashIsOn();

private:
    BorderAction m_action;
    qint64 m_pause;
    qint64 m_borderTick = 0;
};

/// The dotted line around a window.
class WindowBorder
{
public:
    /// A random colour is one that the channels of \a colorMask can show.
    WindowBorder(const WndBorderParam& param, int colorMask, QRandomGenerator& random);

    void stepBorder(Pixels window);

private:
    void drawDotBorder(Pixels window, unsigned start, QRgb lit, QRgb dark) const;

    BorderMotion m_motion;
    quint32 m_borderPattern;
    QRgb m_borderColor;
    quint8 m_borderPhase = 0;
};

struct ProgramBorderParam
{
    QImage picture; ///< as high as the ring is thick; null for no ring
    int action = 1;
    int speed = 1;
    int step = 1;
    bool flat = false; ///< the picture is not turned along the sides
};

/// The ring around the screen, cut from a small picture.
class ProgramBorder
{
public:
    ProgramBorder(const ProgramBorderParam& param, QRandomGenerator& random);

    int thickness() const { return m_borderImg.height(); }
    void stepBorder(Pixels screen);

private:
    QRgb sample(Qt::Edge side, int along, int depth) const;
    void drawRing(Pixels screen, int shift, QRgb flip = 0) const;
    void flashRing(Pixels screen, bool on) const;
    void runRing(Pixels screen, bool forward);

    BorderMotion m_motion;
    QImage m_borderImg;
    int m_borderStep;
    bool m_borderFlat;
    quint8 m_borderPhase = 0;
    int m_borderOffset = 0; ///< where on the perimeter the first lit stretch of a running ring begins
};

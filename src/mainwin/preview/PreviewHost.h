#pragma once

#include "mainwin/preview/Effects.h"

/// Plays entry and exit effects as the card does, step by step, between two pictures of one size that its
/// owner keeps: the play picture is the frame as it must end up, the swipe picture is what is on show.
class PreviewHost
{
public:
    enum class Result { Running, Entered, Left };

    PreviewHost(Pixels play, Pixels swipe, QRandomGenerator& random);

    /// Starts a window's first entry effect, for which Random has the widest choice.
    void setup(PageAction action);
    void start(PageAction action);
    /// May spoil the play picture.
    void start(ExitType type);

    /// After the effect's last step it draws nothing more.
    Result step();

    void clearSwipe();
    /// Shows the play picture at once.
    void reveal();

    /// The count of flash updates of all borders together, which paces every flashing border, so that the
    /// windows and the program ring flash in step. Only the preview thread touches it; it runs from 1 to 594
    /// once it has first come round.
    static int s_flashCounter;

private:
    void begin(const Effect& effect, Result end, bool endsEmpty);

    Pixels m_play;
    Pixels m_swipe;
    QRandomGenerator& m_random;

    Effect m_effect = entryEffect(PageAction::Direct);
    Result m_end = Result::Entered;
    bool m_endsEmpty = false;
    int m_step = 0;
    int m_steps = 1;
    EffectStep::MosaicOrder m_mosaicOrder{};
};

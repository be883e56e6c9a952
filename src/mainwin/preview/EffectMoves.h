#pragma once

// The few kinds of movement that all entry and exit effects are made of. Each does one step.

#include "mainwin/preview/Pixels.h"

#include <array>

class QRandomGenerator;

/// What a move works on.
///
/// Most moves are written for one direction, in terms of lines: the columns or rows, counted from the edge
/// that \a side names. To reveal a pixel is to copy it from the play picture to the one on show.
struct EffectStep
{
    static constexpr int MosaicBlocks = 256;
    using MosaicOrder = std::array<quint8, MosaicBlocks>;

    Pixels swipe; ///< on show
    Pixels play;  ///< as it must end up
    Qt::Edges side;
    int n;
    int steps;
    QRandomGenerator& random;
    MosaicOrder& mosaicOrder;
};

namespace EffectMoves {

void nothing(const EffectStep& step);
void direct(const EffectStep& step);

// These bring the play picture on. With an empty play picture they serve as exits.
/// Towards the side.
void move(const EffectStep& step);
void stretch(const EffectStep& step);
void rain(const EffectStep& step);
/// Every other column or row moves towards the side, the rest away from it.
void crossMove(const EffectStep& step);
/// From the side.
void cover(const EffectStep& step);
void crossCover(const EffectStep& step);
void laser(const EffectStep& step);
void shutter(const EffectStep& step);
/// From the middle to the side and its opposite, and the other way; the scrolls carry rods.
void open(const EffectStep& step);
void close(const EffectStep& step);
void scrollOpen(const EffectStep& step);
void scrollClose(const EffectStep& step);
/// From the corner that two edges name.
void slideIn(const EffectStep& step);
void diagonal(const EffectStep& step);
void diamondOpen(const EffectStep& step);
void diamondClose(const EffectStep& step);
void mosaic(const EffectStep& step);
void fadeIn(const EffectStep& step);
void flash(const EffectStep& step);
void invertFlash(const EffectStep& step);

// These take the picture on show away.
void fadeOut(const EffectStep& step);
void flashOut(const EffectStep& step);
void invertFlashOut(const EffectStep& step);
/// Towards the side or corner.
void drain(const EffectStep& step);
void squeeze(const EffectStep& step);
void slideOut(const EffectStep& step);
/// From the side.
void burn(const EffectStep& step);

} // namespace EffectMoves

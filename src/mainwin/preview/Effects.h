#pragma once

// The entry and exit effects, each as a move, a direction and a duration.

#include "mainwin/preview/EffectMoves.h"
#include "model/PageEffects.h"

struct Effect
{
    /// What is emptied before the first step.
    enum class Clears { Nothing, Swipe, Play };

    void (*move)(const EffectStep&);
    Qt::Edges side;
    int (*calcSteps)(int width, int height);
    Clears clears = Clears::Nothing;
};

/// Numbers without an effect of their own, and Random, give the direct one.
Effect entryEffect(PageAction action);
Effect exitEffect(ExitType type);

/// The exit that stands for \a action in the list of exits.
constexpr ExitType exitLike(PageAction action)
{
    return static_cast<ExitType>(static_cast<int>(action) - 2);
}

/// Whether the exit takes the picture away; the others leave it to the next entry.
bool emptiesWindow(ExitType type);

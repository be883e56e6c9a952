#pragma once

// How a page comes onto its window. All numbers are stored in project files and sent to the card.

/// The entry effect: an index into the effect list.
enum class PageAction {
    Random,
    Direct,
    AlwaysHold,
    ContinuousMoveLeft,
    MoveLeft,
    ContinuousMoveRight,
    MoveRight,
    MoveUp,
    MoveDown,
    Wear,
    Rain,
    Fountain,
    Flash,
    ReverseFlash,
    ScrollOpen,
    ScrollClose,
    LeftLaser,
    RightLaser,
    TopLaser,
    BottomLaser,
    StretchToLeft,
    StretchToRight,
    StretchToTop,
    StretchToBottom,
    FromLowerLeft,
    FromUpperLeft,
    FromLowerRight,
    FromUpperRight,
    CoverFromLeft,
    CoverFromRight,
    CoverFromTop,
    CoverFromBottom,
    HorizontalOpen,
    HorizontalClose,
    VerticalOpen,
    VerticalClose,
    HorizontalShutter,
    VerticalShutter,
    VerticalCrossMove,
    HorizontalCrossMove,
    VerticalCrossOpen,
    HorizontalCrossOpen,
    Mosaics,
    DiamondOpen,
    DiamondClose,
    Fall,
    TipsyShow,
};

inline constexpr int PageActionCount = static_cast<int>(PageAction::TipsyShow) + 1;

/// The exit effect. The numbers from 5 to 44 stand for the PageAction that is numbered two higher.
enum class ExitType { None, Direct, Random, MoveLeft, MoveRight };

/// How the content is cut into frames for its effect.
enum class ScrollMode { HorizontalStrip, VerticalStrip, Pages };

/// How a layer's pixels combine with those under it.
enum class OverlapType { Replace, Over, Or, Xor, Invert, Mask, And };

/// The part that a window or page plays while a program is sent to a card that plays layers.
enum class LayerRole {
    Plain = 1,
    Source = 2, ///< its streamer is played by the layer that follows
    Layer = 3,
};

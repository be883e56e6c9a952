#include "mainwin/preview/Effects.h"

namespace {

using namespace EffectMoves;
using Action = PageAction;
using Clears = Effect::Clears;

constexpr Qt::Edges Left = Qt::LeftEdge;
constexpr Qt::Edges Top = Qt::TopEdge;
constexpr Qt::Edges Right = Qt::RightEdge;
constexpr Qt::Edges Bottom = Qt::BottomEdge;
constexpr Qt::Edges Whole;

// Durations in steps.
template <int Steps>
constexpr auto Fixed = +[](int, int) { return Steps; };
template <int StepsPerColumn = 1>
constexpr auto Columns = +[](int width, int) { return StepsPerColumn * width; };
template <int StepsPerRow = 1>
constexpr auto Rows = +[](int, int height) { return StepsPerRow * height; };
constexpr auto HalfColumns = +[](int width, int) { return (width + 1) / 2; };
constexpr auto ColumnPairs = +[](int width, int) { return width / 2; };
constexpr auto HalfRows = +[](int, int height) { return (height + 1) / 2; };
constexpr auto ShorterSide = +[](int width, int height) { return std::min(width, height); };
constexpr auto BothSides = +[](int width, int height) { return width + height; };
constexpr auto HalfBothSides = +[](int width, int height) { return (width + height) / 2; };

template <typename Kind>
struct Row
{
    Kind kind;
    Effect effect;
};

constexpr Effect Direct{direct, Whole, Fixed<1>};

constexpr Row<Action> Entries[] = {
    {Action::ContinuousMoveLeft, {move, Left, Columns<>}},
    {Action::MoveLeft, {move, Left, Columns<>}},
    {Action::ContinuousMoveRight, {move, Right, Columns<>}},
    {Action::MoveRight, {move, Right, Columns<>}},
    {Action::MoveUp, {move, Top, Rows<>}},
    {Action::MoveDown, {move, Bottom, Rows<>}},
    {Action::Wear, {fadeIn, Whole, Fixed<72>}},
    {Action::Rain, {rain, Bottom, Rows<4>}},
    {Action::Fountain, {rain, Top, Rows<4>}},
    {Action::Flash, {flash, Whole, Fixed<49>}},
    {Action::ReverseFlash, {invertFlash, Whole, Fixed<49>}},
    {Action::ScrollOpen, {scrollOpen, Left, HalfColumns}},
    {Action::ScrollClose, {scrollClose, Left, HalfColumns}},
    {Action::LeftLaser, {laser, Right, Columns<>}},
    {Action::RightLaser, {laser, Left, Columns<>}},
    {Action::TopLaser, {laser, Bottom, Rows<>}},
    {Action::BottomLaser, {laser, Top, Rows<>}},
    {Action::StretchToLeft, {stretch, Left, Columns<2>}},
    {Action::StretchToRight, {stretch, Right, Columns<2>}},
    {Action::StretchToTop, {stretch, Top, Rows<2>}},
    {Action::StretchToBottom, {stretch, Bottom, Rows<2>}},
    {Action::FromLowerLeft, {slideIn, Bottom | Left, ShorterSide}},
    {Action::FromUpperLeft, {slideIn, Top | Left, ShorterSide}},
    {Action::FromLowerRight, {slideIn, Bottom | Right, ShorterSide}},
    {Action::FromUpperRight, {slideIn, Top | Right, ShorterSide}},
    {Action::CoverFromLeft, {cover, Left, Columns<>}},
    {Action::CoverFromRight, {cover, Right, Columns<>}},
    {Action::CoverFromTop, {cover, Top, Rows<>}},
    {Action::CoverFromBottom, {cover, Bottom, Rows<>}},
    {Action::HorizontalOpen, {EffectMoves::open, Left, HalfColumns}},
    {Action::HorizontalClose, {EffectMoves::close, Left, HalfColumns}},
    {Action::VerticalOpen, {EffectMoves::open, Bottom, HalfRows}},
    {Action::VerticalClose, {EffectMoves::close, Top, HalfRows}},
    {Action::HorizontalShutter, {shutter, Left, Fixed<32>}},
    {Action::VerticalShutter, {shutter, Top, Fixed<32>}},
    {Action::VerticalCrossMove, {crossMove, Top, Rows<>}},
    {Action::HorizontalCrossMove, {crossMove, Left, Columns<>}},
    {Action::VerticalCrossOpen, {crossCover, Top, Rows<>}},
    {Action::HorizontalCrossOpen, {crossCover, Left, Columns<>}},
    {Action::Mosaics, {mosaic, Whole, Fixed<EffectStep::MosaicBlocks>}},
    {Action::DiamondOpen, {diamondOpen, Whole, HalfBothSides, Clears::Swipe}},
    {Action::DiamondClose, {diamondClose, Whole, HalfBothSides, Clears::Swipe}},
    {Action::Fall, {diagonal, Bottom | Left, BothSides}},
    {Action::TipsyShow, {diagonal, Top | Left, BothSides}},
};

/// The exits that are more than their entry played with an empty picture.
constexpr Row<ExitType> Exits[] = {
    {ExitType::None, {nothing, Whole, Fixed<1>}},
    {ExitType::MoveLeft, {move, Left, Columns<>, Clears::Play}},
    {ExitType::MoveRight, {move, Right, Columns<>, Clears::Play}},
    {exitLike(Action::Wear), {fadeOut, Whole, Fixed<72>}},
    {exitLike(Action::Rain), {drain, Bottom, Rows<4>}},
    {exitLike(Action::Fountain), {drain, Top, Rows<4>}},
    {exitLike(Action::Flash), {flashOut, Whole, Fixed<66>}},
    {exitLike(Action::ReverseFlash), {invertFlashOut, Whole, Fixed<49>}},
    {exitLike(Action::ScrollOpen), {scrollOpen, Left, ColumnPairs, Clears::Play}},
    {exitLike(Action::ScrollClose), {scrollClose, Left, ColumnPairs, Clears::Play}},
    {exitLike(Action::LeftLaser), {burn, Right, Columns<>}},
    {exitLike(Action::RightLaser), {burn, Left, Columns<>}},
    {exitLike(Action::TopLaser), {burn, Bottom, Rows<>}},
    {exitLike(Action::BottomLaser), {burn, Top, Rows<>}},
    {exitLike(Action::StretchToLeft), {squeeze, Left, Columns<2>}},
    {exitLike(Action::StretchToRight), {squeeze, Right, Columns<2>}},
    {exitLike(Action::StretchToTop), {squeeze, Top, Rows<2>}},
    {exitLike(Action::StretchToBottom), {squeeze, Bottom, Rows<2>}},
    {exitLike(Action::FromLowerLeft), {slideOut, Bottom | Left, ShorterSide}},
    {exitLike(Action::FromUpperLeft), {slideOut, Top | Left, ShorterSide}},
    {exitLike(Action::FromLowerRight), {slideOut, Bottom | Right, ShorterSide}},
    {exitLike(Action::FromUpperRight), {slideOut, Top | Right, ShorterSide}},
};

template <typename Kind, size_t Size>
const Effect* find(const Row<Kind> (&table)[Size], Kind kind)
{
    for (const Row<Kind>& row : table) {
        if (row.kind == kind)
            return &row.effect;
    }
    return nullptr;
}

} // namespace

Effect entryEffect(PageAction action)
{
    const Effect* effect = find(Entries, action);
    return effect ? *effect : Direct;
}

Effect exitEffect(ExitType type)
{
    if (const Effect* own = find(Exits, type))
        return *own;
    if (!emptiesWindow(type))
        return Direct;

    for (const auto& [action, entry] : Entries) {
        if (exitLike(action) == type)
            return {entry.move, entry.side, entry.calcSteps, Clears::Play};
    }
    return Direct;
}

bool emptiesWindow(ExitType type)
{
    return type >= ExitType::MoveLeft && type <= exitLike(Action::TipsyShow);
}

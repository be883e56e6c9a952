#pragma once

// The fonts in which pages draw. Projects name "SimSun", "宋体" and "Arial", which this system does not have:
// faces with the same measures take their place here, and only here, so files keep the names.

#include <QFont>

#include <optional>

struct CustomFont;

/// The card's own fonts are numbered from 0; this number and higher ones stand for a CustomFont.
inline constexpr int CustomFontNum = 5;

struct BuiltInFontSize
{
    int pointSize; ///< of a custom font of about that size
    int digitWidth;
    int pixelSize;
};

/// Whether text of \a weight is bold: heavier than halfway between normal and demi-bold, where QFont::bold()
/// would not agree.
inline constexpr bool isBoldWeight(int weight)
{
    return weight > 57;
}

/// The sizes of one of the card's own fonts; nothing for any other number.
std::optional<BuiltInFontSize> builtInFontSizes(int fontNum);

/// The font to draw with where \a font is asked for: with the substitute family, with Chinese characters from
/// a face that is sharp at small sizes, and with a size in pixels that does not depend on the monitor.
QFont drawingFont(const QFont& font);

/// The font of a number that the card draws too; never anti-aliased.
QFont makeCardFont(int fontNum, const CustomFont& custom);

/// The font of a fixed text.
QFont makeTextFont(const QString& family, int pointSize);

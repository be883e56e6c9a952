#pragma once

// Colours travel in two forms: as RGB values, and as masks of the channels that are fully lit.

#include <QColor>
#include <QString>

enum ColorMask {
    MaskBlack = 0,
    MaskRed = 1,
    MaskGreen = 2,
    MaskBlue = 4,
    MaskWhite = 7,
    MaskCustom = 8, ///< some channel is neither off nor full
};

inline constexpr QRgb OpaqueBlack = 0xFF000000;
inline constexpr QRgb OpaqueRed = 0xFFFF0000;

QRgb rgbFromMask(int mask);
QColor colorFromMask(int mask);
int colorMaskOf(QRgb color);
/// The translated short name, such as "RG".
QString colorMaskName(int mask);

/// The channels that a screen of \a colorType has.
int colorMaskOfType(int colorType);

/// The mask of \a color with its bits in the panel's channel order, such as "GRB".
int colorMaskForSequence(const QString& sequence, QRgb color);

/// Six lowercase hexadecimal digits, red first.
QString colorToHex(QRgb color);
/// The opaque colour, or \a fallback when \a text is no hexadecimal number.
QRgb colorFromHex(const QString& text, QRgb fallback = OpaqueRed);

#pragma once

// The colours that workbooks of both formats name by number where they keep no palette of their own.

#include <QRgb>

#include <iterator>
#include <optional>

/// Colours 8 to 63 of the standard palette; 0 to 7 are the first eight again, and cannot be changed.
inline constexpr QRgb StandardPalette[] = {
    0x000000, 0xffffff, 0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff, 0x00ffff, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xc0c0c0, 0x808080, 0x9999ff, 0x993366, 0xffffcc, 0xccffff,
    0x660066, 0xff8080, 0x0066cc, 0xccccff, 0x000080, 0xff00ff, 0xffff00, 0x00ffff, 0x800080, 0x800000,
    0x008080, 0x0000ff, 0x00ccff, 0xccffff, 0xccffcc, 0xffff99, 0x99ccff, 0xff99cc, 0xcc99ff, 0xffcc99,
    0x3366ff, 0x33cccc, 0x99cc00, 0xffcc00, 0xff9900, 0xff6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

/// The numbers of the colours that a palette may change.
inline constexpr int FirstPaletteColor = 8;
inline constexpr int PaletteColorCount = int(std::size(StandardPalette));

/// The opaque colour of the standard palette at \a index; none past 63, where the automatic colours of text
/// and background lie.
constexpr std::optional<QRgb> standardColor(int index)
{
    if (index < 0 || index >= FirstPaletteColor + PaletteColorCount)
        return std::nullopt;
    return StandardPalette[index < FirstPaletteColor ? index : index - FirstPaletteColor] | 0xff000000;
}

#pragma once

// Turns frames into the bit planes of cards with grey levels.

#include <QImage>
#include <QVector>

/// There is one plane for each bit of a level, lowest first, and after them one that marks the pixels that
/// are not black. Each enabled channel of each pixel takes one bit in every plane, red first.
struct GrayBitLayout
{
    int levelBits = 1;     ///< 1 to 12
    int planeDistance = 0; ///< in words
    bool msbFirst = true;
    int channels = 7; ///< a ColorMask

    int wordCount() const { return (levelBits + 1) * planeDistance; }
};

/// ORs the image into \a words, row after row without padding, and returns the number of rows written: all
/// that fit a plane, or none when \a words is shorter than the layout.
int imageToGrayBits(const QImage& image, QVector<quint32>& words, const GrayBitLayout& layout);

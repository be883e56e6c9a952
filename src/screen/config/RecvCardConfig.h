#pragma once

// The settings of the receiving cards behind a sending card of the RK series.

#include "screen/config/Values.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <array>

/// How the receiving cards drive their modules. The ranges, the smallest OE and the efficiency are worked
/// out by the card.
struct FpgaParams
{
    /// In Hz.
    int refresh = 960;
    int refreshMul = 8;
    int refreshMulMin = 2;
    int refreshMulMax = 16;
    int grayLevel = 4096;
    int luminanceLevel = 1;
    int clockFrequency = 4;
    int clockFreMin = 0;
    int clockFreMax = 15;
    int priorityMode = 0;
    int rgbGroupType = 4;
    /// The largest width and height that one receiving card can drive.
    std::array<int, 2> oneRvRange{512, 256};
    int minOe = 64;
    /// In percent.
    double validLuminance = 75;

    double gamma = 2.8;
    int redCorrection = 100;
    int greenCorrection = 100;
    int blueCorrection = 100;
    int dutyCycle = 0;
    int phase = 2;
    int afterglowPolarity = 0;
    int outputMode = 1;
    int lineBlank = 200;
};

/// A cell of the grid of receiving cards as one number.
constexpr int packCell(int row, int column)
{
    return row << 16 | column;
}

/// The column as x and the row as y.
constexpr QPoint unpackCell(int cell)
{
    return {cell & 0xFFFF, cell >> 16 & 0xFFFF};
}

/// How the receiving cards tile the screen, and the order in which they are chained.
struct RecvCardLayout
{
    static constexpr int MaxCardsInLine = 9999;

    Bounded<0, MaxCardsInLine> rows = 1;
    Bounded<0, MaxCardsInLine> columns = 1;
    int cardType = 0;
    /// The packed cells in the order of the chain.
    QList<int> positions{0};
    QList<int> columnWidths{256};
    QList<int> rowHeights{32};
    int maxWidth = 256;
    int maxHeight = 32;
    /// One firmware version, a byte a part, for each card that was detected.
    QList<quint32> versions;

    /// The part of the screen that the card in that packed cell shows.
    QRect cellRect(int cell) const;
};

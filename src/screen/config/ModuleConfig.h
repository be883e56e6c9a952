#pragma once

#include "screen/config/Values.h"

#include <QList>
#include <QString>

#include <array>

/// Describes one make of LED module for the full-colour cards: its size, polarities and the order in which
/// its pixels are chained. A new record is the 16 x 16 module that the set-up wizard starts from.
struct ModuleConfig
{
    ModuleConfig();
    /// A record without names and point tables, for a reader to fill.
    static ModuleConfig blank();

    /// The description in the language with that code, such as "zh_chs".
    const QString& name(const QString& language) const;
    /// Sets the description in all languages.
    void setName(const QString& name);

    /// The entry of pointLocus for a pixel.
    static constexpr quint16 locusOf(int column, int row) { return row << 8 | column; }

    Bounded<1, 3> color = 3;
    Bounded<0, 5> rgbSequence = 0;
    Bounded<1, 255> moduleWidth = 16;
    /// The rows that one group of data lines drives.
    Bounded<1, 255> moduleHeight = 16;
    Bounded<1, 255> modulePhyHeight = 16;
    /// The rows that are lit at one time.
    Bounded<1, 255> lineCount = 1;
    /// The chain has nullPointCount places without an LED for every nullPointNum pixels.
    quint8 nullPointCount = 0;
    quint8 nullPointNum = 0;
    quint8 dataPolar = 1;
    quint8 oePolar = 0;
    /// 1 when the module has a 138 row decoder.
    quint8 own138 = 1;
    /// The code of the driver chip; 0 for a plain one. Codes reach beyond 300.
    quint16 chipType = 0;
    quint8 specialScan = 0;
    /// What the channels A to D light: 0 nothing, 1 red, 2 green, 3 blue.
    std::array<quint8, 4> colorChannel{1, 2, 3, 0};
    /// The n of "1/n".
    quint8 scan = 16;
    /// Tells the built-in modules apart; 0 for a user's own.
    quint32 sysDefId = 0;
    /// For each place of the module, row by row, its number in the chain: hexadecimal, from 1, joined by ",".
    QString scanCfg;
    QString description;
    QString descriptionEnu;
    QString descriptionCht;
    /// For each place in the chain the pixel that it lights. Empty when the chain runs row by row.
    QList<quint16> pointLocus;

    /// The places in the chain of the rows that are lit at one time.
    int scanGroupPoints() const { return lineCount * (moduleWidth + nullPointCount); }
    /// Whether pointLocus is empty or has an entry inside the module for each place.
    bool isLocusSound() const;
};

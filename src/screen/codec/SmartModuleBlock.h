#pragma once

// The binary form in which cards of the RZ series take a module.

#include "screen/config/ModuleConfig.h"

#include <QByteArray>

#include <optional>

/// The offsets in the record that opens the block. A step of the set-up wizard is such a record too.
namespace ModuleRecord {
enum Offset {
    Color = 0,
    RgbSequence = 1,
    Width = 2,
    Height = 3,
    PhyHeight = 4,
    LineCount = 5,
    NullPointCount = 6,
    NullPointNum = 7,
    DataPolar = 8,
    OePolar = 9,
    Own138 = 10,
    DrawDotStep = 11,
    Finished = 13,
    ScanGroupPoints = 16,
};
inline constexpr int Size = 32;
} // namespace ModuleRecord

QByteArray writeSmartModuleBlock(const ModuleConfig& module);

/// The block holds neither names nor the driver chip. Nothing, and a log line, when it is garbled.
std::optional<ModuleConfig> readSmartModuleBlock(const QByteArray& block);

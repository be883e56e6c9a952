#pragma once

#include <QtGlobal>

#include <array>

/// The dot patterns of window borders: bit i lights dot i of every 32.
inline constexpr std::array<quint32, 13> BorderPatterns = {
    0x11111111, 0x33333333, 0x55555555, 0xF0F0F0F0, 0x9C9C9C9C, 0xF93F27C9, 0xF838F838,
    0xFF9CFF9C, 0xFF00FF00, 0xFF88FF88, 0xFFFF0000, 0xFFF11FFF, 0xFFFFFFFF,
};

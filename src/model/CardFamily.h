#pragma once

#include <QtGlobal>

/// The families of controller card that content depends on, each a range of 16-bit card codes.
struct CardFamily
{
    quint16 firstCode;
    quint16 lastCode;

    constexpr bool contains(int cardCode) const { return cardCode >= firstCode && cardCode <= lastCode; }
};

/// Cards with grey levels: all of the families below.
inline constexpr CardFamily FullColorCards{0x9500, 0xAFFF};
/// Cards that take programs as a folder tree with a playlist.
inline constexpr CardFamily RkxxCards{0x9500, 0x9FFF};
inline constexpr CardFamily RjvRzCards{0xA000, 0xAFFF};
inline constexpr CardFamily RjvCards{0xA000, 0xA0FF};
/// Cards that play backgrounds and streamers as layers.
inline constexpr CardFamily RzCards{0xA100, 0xA5FF};

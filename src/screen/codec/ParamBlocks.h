#pragma once

// The binary blocks in which all cards but the folder-tree ones take and report their configuration.
// A reader refuses a block of the wrong length, with a wrong check or with an impossible value: it logs why,
// returns false and changes nothing.

#include "screen/config/CardConfig.h"

#include <QByteArray>
#include <QSize>

#include <optional>

inline constexpr int ParamBlockSize = 112;
inline constexpr int SleepBlockSize = 24;
inline constexpr int NetBlockSize = 112;
inline constexpr int ExtParamBlockSize = 144;

/// The panel, brightness, on/off and LAN settings, in the encoding of \a card.
QByteArray writeParamBlock(const CardConfig& config, const CardType& card);
/// Takes over the \a groups only, as a card does. Also refuses a size that \a card cannot drive.
bool readParamBlock(CardConfig& config, const CardType& card, const QByteArray& block,
                    int groups = AllConfigGroups);
/// Takes over everything that a card reports, its screen size too as far as the record holds it, and gives
/// that size as the block has it, for the caller to judge; nothing for a block that it refuses.
std::optional<QSize> readReportedParamBlock(CardConfig& config, const CardType& card,
                                            const QByteArray& block);

/// The parameter block as the payload of an update: RJV and RZ cards want four zero bytes before it.
QByteArray writeParamPayload(const CardConfig& config, const CardType& card);
bool readParamPayload(CardConfig& config, const CardType& card, const QByteArray& payload, int groups);

QByteArray writeSleepBlock(const CardConfig& config);
bool readSleepBlock(CardConfig& config, const QByteArray& block);

/// The settings for calling out to a server.
QByteArray writeNetBlock(const CardConfig& config);
bool readNetBlock(CardConfig& config, const QByteArray& block);

/// All network settings, with the device number and the DHCP address, as the card reports them.
QByteArray writeExtParamBlock(const CardConfig& config);
bool setExtParamBlock(CardConfig& config, const QByteArray& block);

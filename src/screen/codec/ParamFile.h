#pragma once

// "LED.QZR": the file in which a card leaves its model and parameters on a USB disk.

#include "screen/config/CardConfig.h"

#include <QByteArray>

#include <optional>

QByteArray writeParamFile(const CardConfig& config, const CardType& card);

/// Takes the parameters into \a config and returns the model of the card that wrote them. When the byte sum,
/// the model or the screen size is wrong it logs why, returns nothing and changes nothing.
std::optional<CardType> readParamFile(CardConfig& config, const QByteArray& content);

#pragma once

// A screen's own fields in the project file. Passwords are left out.

#include "screen/config/CardConfig.h"

class ConnectParam;
class QDomElement;

void writeScreenFields(QDomElement& screen, CardType card, ConnectParam connection, CardConfig config);

/// Reads one child element of a screen, and returns whether it knew the tag. A project must open whatever
/// happened to it, so a malformed value is logged and passed over, and the others are taken.
bool readScreenField(const QDomElement& field, CardType& card, ConnectParam& connection, CardConfig& config);

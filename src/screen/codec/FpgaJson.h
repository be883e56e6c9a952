#pragma once

// The {"FPGAParam": {...}} documents in which cards of the RK series take and report their settings.

#include "screen/config/CardConfig.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

/// The sets of keys, as bits of the item or type that commands carry.
enum FpgaItem {
    FpgaScreenRect = 0x01,
    FpgaLayout = 0x02,
    FpgaModule = 0x04,
    FpgaBasic = 0x08,
    FpgaAdvanced = 0x10,
    FpgaAllItems = 0x1F,
};

/// The keys of the \a items. A card adds to the layout what it detected, and leaves out the module's point
/// table, which would not fit a reply.
QJsonObject buildFpgaObject(CardConfig config, int items, Sender sender = Sender::Program);

/// The document around \a object: indented from the program, compact from a card.
QByteArray wrapFpgaParam(const QJsonObject& object, Sender sender = Sender::Program);
/// The object inside the document; nothing, and a log line, when \a text is no such document.
std::optional<QJsonObject> unwrapFpgaParam(const QByteArray& text);

/// Takes over the values that the document holds. When it is no such document, or has a malformed value, it
/// logs why, returns false and changes nothing.
bool parseFpgaJson(CardConfig& config, const QByteArray& text, Sender sender);

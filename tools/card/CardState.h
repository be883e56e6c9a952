#pragma once

#include "card/reader/CardContent.h"
#include "link/wire/FirmwareFile.h"
#include "screen/config/CardConfig.h"

#include <QDateTime>
#include <QMap>

#include <optional>

namespace card {

/// What the card is in the middle of receiving.
enum class Transfer { None, Programs, Firmware, Module };

struct SmartStep
{
    int step = 0;
    QVector<int> values;
};

/// A video that the card keeps for later sends, under its file name as the last send spelt it.
struct HeldVideo
{
    QString name;
    QByteArray content;
};

/// Everything that a simulated card is, and has been told.
struct CardState
{
    /// A card of that model as it leaves the factory.
    explicit CardState(const CardType& model);

    CardType model;
    FirmwareVersion version{1, 4, 12};
    CardConfig config;

    /// The extra values that are numbers, by XDataKey. The lock flag is added when they are read.
    QMap<int, quint16> numbers;
    QByteArray deviceText;
    /// Off, the card does not know the commands for extra values, like the oldest ones.
    bool hasXData = true;
    /// Empty while the card is not locked.
    QByteArray lockPassword;
    /// Whether it answers a flash write that starts over UDP by asking for the data over TCP.
    bool asksForTcp = false;

    /// What the clock was last set to, as the time on the wall with the time spec UTC.
    QDateTime clock;
    bool inHwSetup = false;
    /// How often it has passed its parameters on to the receiving cards.
    int recvCardSetups = 0;
    /// The steps of the set-up wizard, in the order in which they came.
    QVector<SmartStep> smartSteps;
    QByteArray testText;

    Transfer transfer = Transfer::None;
    /// The last programs as they arrived: a data stream, or the stream of a folder tree.
    QByteArray flash;
    cardreader::Files tree;
    std::optional<cardreader::Content> content;
    /// By file name in lower case, as the card matches them. They outlive the programs that brought them.
    QMap<QString, HeldVideo> videos;
    /// Why the last programs were refused.
    QString contentError;
    /// The code of the last update, without its head.
    QByteArray firmware;
};

} // namespace card

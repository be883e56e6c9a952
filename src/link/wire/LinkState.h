#pragma once

#include "link/wire/ErrorCode.h"
#include "link/wire/ReplyCheck.h"
#include "link/wire/XData.h"

#include <QStringList>

/// What a screen remembers of its talk with the card. None of it is saved.
struct LinkState
{
    ErrorCode errorCode = ERROR_NONE;
    bool replyReceived = false;
    bool searching = false;
    quint8 packetId = 6;
    PacketIds sentPids;    ///< since the transport was opened
    int sendFailCount = 0; ///< since the start of the last send; only for the log
    XData xData;
    QString lockPassword;
    QStringList cardResources;
};

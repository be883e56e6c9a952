#pragma once

// The XML document in which folder-tree cards take and report their configuration, and the smart-scan files,
// which are such documents with nothing but modules.

#include "screen/config/CardConfig.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

#include <optional>

struct ConfigXml
{
    /// Empty when no section was written.
    QByteArray text;
    /// The low byte of the groups that were written.
    quint8 writtenMask = 0;
};

/// The sections of the \a groups; the time is the current one.
///
/// The program learns the panel, brightness, on/off and network settings by asking for just one of them, so a
/// card answers with all four. It adds what only it knows, and leaves out the module's point tables, which
/// would not fit a reply.
ConfigXml buildConfigXml(const CardConfig& config, int groups, Sender sender = Sender::Program);

struct ConfigXmlContent
{
    int groups = 0;
    /// The local time of the "time" section.
    std::optional<QDateTime> time;
};

/// Takes over the values that the document holds. When it is no such document, or has a malformed value or a
/// size that \a card cannot drive, it logs why, returns nothing and changes nothing.
std::optional<ConfigXmlContent> parseConfigXml(CardConfig& config, const CardType& card,
                                               const QByteArray& text);

/// The content of a ".qzscan" file.
QByteArray buildModuleCfgXml(const ModuleConfig& module);
/// The modules of a ".qzscan" file; none, and a log line, when any of it is garbled.
QVector<ModuleConfig> parseSmartScanFile(const QByteArray& content);

#pragma once

// What the seed maker and the targets must agree on.

/// The update password that the seed firmware files are packed with and the target opens them with.
inline constexpr const char* FuzzFirmwarePassword = "fuzz";

/// The readers of the configuration block target, chosen by its first byte.
enum class BlockReader : char { Param, ParamPayload, Sleep, Net, ExtParam, SmartModule, SmartStep, Count };

/// The readers of the configuration text target, chosen by its first byte.
enum class TextReader : char { ConfigXml, FpgaJson, WifiText, WifiReply, XmlStep, JsonStep, Count };

/// What the workbook target hands its input to, chosen by its first byte: a file, as users bring them, the
/// answer of the process that reads old binary workbooks, or an old binary workbook to the records that this
/// process reads itself, beside the parsing library.
enum class WorkbookInput : char { File, XlsAnswer, XlsRecords, Count };

/// The low bits of the reply target's first byte; its top four give the panel id of the card's configuration.
/// Two more bytes follow it: what to add to the pid that the card's last frame carries to make the one waited
/// for, and how many of the pids before that one were sent earlier. Then come the pieces as they arrive, each
/// after two bytes: its sender, of ReplySenders, and its length, 0 for all that is left.
enum ReplyChoice { ReplyScrambled = 1, ReplyOfAnyLength = 2, ReplyByBroadcast = 4 };
inline constexpr int ReplySenders = 4;
/// The sender that stands for the card; the others are hosts beside it.
inline constexpr int ReplyCard = 0;

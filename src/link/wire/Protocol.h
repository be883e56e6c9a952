#pragma once

// The numbers that this program, the cards' firmware and the firmware packer must agree on.
// docs/protocol.md explains them.

#include <QtGlobal>

#include <array>

enum CommandCode : quint8 {
    CMD_17 = 17,
    CMD_READ_VERSION = 18,
    CMD_WRITE_FLASH = 19,
    CMD_START_FLASH = 20,
    CMD_FINISH_FLASH = 21,
    CMD_WRITE_FIRMWARE = 23,
    CMD_UPDATE_PARAM = 32,
    CMD_READ_PARAM = 33,
    CMD_34 = 34,
    CMD_RESET_PARAM = 35,
    CMD_SET_SLEEP = 36,
    CMD_SYNC_TIME = 37,
    CMD_CLEAR_PANEL = 39,
    CMD_SET_NET_PARAM = 40,
    CMD_READ_PARAM_EX = 41,
    CMD_SET_WIFI = 42,
    CMD_READ_WIFI = 43,
    CMD_SMART_SET_PARAM = 65,
    CMD_UPDATE_RESOURCE_LIST = 70,
    CMD_READ_RESOURCE_LIST = 71,
    CMD_INNER_TEST = 72,
    CMD_START_SMART = 74,
    CMD_WRITE_SMART = 75,
    CMD_FINISH_SMART = 76,
    CMD_ENTER_HW_SETUP = 80,
    CMD_EXIT_HW_SETUP = 81,
    CMD_SETUP_RECV_CARD = 82,
    CMD_SET_FPGA_PARAM = 83,
    CMD_READ_FPGA_PARAM = 84,
    CMD_DETECT_RECV_CARD = 85,
    CMD_READ_BACK = 96,
    CMD_XREAD = 97,
    CMD_XWRITE = 98,
    CMD_READ_VERSION_EX = 99,
    CMD_FW_UPDATE_START = 202,
    CMD_FW_UPDATE_DATA = 203,
};

/// The extra values that a card reports with its version, or is told.
enum XDataKey : int {
    XDataFlags = 1,
    XDataTypes = 2, ///< communication type in the low byte, program type in the high byte
    XDataMinSoftware = 3,
    XDataUserNumber = 10,
    XDataDeviceText = 5000,
    XDataLockPassword = 5001, ///< the old and the new one, each ended by a zero byte
};

namespace Protocol {

constexpr quint8 PlainKey = 0x80;
constexpr quint8 ScrambleOddAddend = 0x5B;
constexpr quint8 ScrambleEvenAddend = 0x2D;

constexpr quint8 ReplyTag = 10;
constexpr quint8 OtherReplyTag = 250;

/// The packet id of a reply to something that had none.
constexpr quint8 AnyPacketId = 5;
/// The panel id that every card listens to.
constexpr quint16 AnyPanelId = 0;

/// The first sub-parameter of a command that ends a transfer which went well.
constexpr quint8 FinishOk = 5;

/// In the value of XDataFlags.
constexpr int DeviceLockedFlag = 4;
/// Stands between the version and the extra values in a reply to CMD_READ_VERSION_EX.
constexpr char XDataMark = 'Q';

/// The first byte of a reply to CMD_START_FLASH from a card that would rather have the data over TCP.
constexpr quint8 AsksForTcp = 1;
constexpr int RawTcpPieceSize = 1460;

constexpr quint32 ItemTableMark = 0x5A007865;
constexpr quint16 ProjectItemType = 1;

/// Mixed with the update password to give the key of a firmware file; a setting can replace it.
constexpr char DefaultFirmwareKeyHex[] = "9e47c1d25a0b6f83e41d78b5c92630fa";
constexpr std::array<char, 15> FirmwareMarker{"LUMETRA-FW-1.0"};
constexpr quint8 FirmwareLengthOddAddend = 0x31;
constexpr quint8 FirmwareLengthEvenAddend = 0x07;

/// Firmware travels XORed with the card's status byte times this.
constexpr quint8 FirmwareDataFactor = 0x1D;
/// Follows the offset in each piece of firmware for a full-colour card.
constexpr std::array<quint8, 4> FirmwareArea{0, 2, 0, 0};

constexpr quint8 FirmwareCheckConstant = 0xA7;
constexpr quint8 FirmwareSubConstant = 0xD3;

/// CMD_FW_UPDATE_DATA tells how the transfer went by the range that its first sub-parameter lies in.
constexpr quint8 FirmwareFailedFirst = 1;
constexpr quint8 FirmwareOkFirst = 151;
constexpr int FirmwareRangeSize = 49;

} // namespace Protocol

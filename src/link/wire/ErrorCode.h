#pragma once

#include <QString>

/// Why the last controller operation of a screen failed. The numbers appear in logs that users send in.
enum ErrorCode : int {
    ERROR_NONE = 0,

    ERROR_IO_SEND_TIMEOUT = 0x1001,
    ERROR_IO_RECV_TIMEOUT = 0x1002,
    ERROR_IO_SOCKET_INVALID = 0x1003,
    ERROR_IO_NET_SEND = 0x1004,
    ERROR_IO_NET_RECV = 0x1005,
    ERROR_IO_SERIAL_INVALID = 0x1006,
    ERROR_IO_SERIAL_SEND = 0x1007,
    ERROR_IO_SERIAL_RECV = 0x1008,

    ERROR_FILE_OPEN = 0x2001,
    ERROR_FILE_WRITE = 0x2002,

    ERROR_SCREEN_NOT_SELECTED = 0x3001,
    ERROR_SCREEN_NOT_SENDABLE = 0x3002,
    ERROR_SCREEN_DISCONNECTED = 0x3003,
    ERROR_DRAW_CONTENT = 0x3004,
    ERROR_NO_DATA_TO_SEND = 0x3005,
    ERROR_WNDS_OVERLAPPED = 0x3006,
    ERROR_WIFI_PWD_TOO_SIMPLE = 0x3007,

    ERROR_CMD_FMT_BAD_LEN = 0x4001,
    ERROR_CMD_FMT_BAD_PANELID = 0x4002,
    ERROR_CMD_FMT_BAD_HDR = 0x4003,
    ERROR_CMD_FMT_BAD_TAIL = 0x4004,
    ERROR_CMD_FMT_BAD_SUM = 0x4005,
    ERROR_CMD_FMT_BAD_CODE = 0x4006,

    // The card refused: the low byte is the status that it answered with.
    ERROR_CMD_EXE_CHECKSUM = 0x4101,
    ERROR_CMD_EXE_UNKNOWN_CMD = 0x4102,
    ERROR_CMD_EXE_UNSUPPORTED = 0x4103,
    ERROR_CMD_EXE_PARAM = 0x4104,
    ERROR_CMD_EXE_BAD_DATA = 0x4105,
    ERROR_CMD_EXE_CMD_FAILED = 0x4106,
    ERROR_CMD_EXE_WIDTH = 0x4107,
    ERROR_CMD_EXE_HEIGHT = 0x4108,
    ERROR_CMD_EXE_SIZE = 0x4109,
    ERROR_CMD_EXE_LOW_POWER = 0x410C,
    ERROR_CMD_EXE_TOO_MANY_MSGS = 0x410F,
    ERROR_CMD_EXE_TOO_MANY_PROGS = 0x4110,
    ERROR_CMD_EXE_PARAM_LOCKED = 0x4111,
    ERROR_CMD_EXE_UPGRADE_FILE = 0x4112,
    ERROR_CMD_EXE_NET_BUSY = 0x4113,
    ERROR_CMD_EXE_NO_READ_DATA = 0x4114,
    ERROR_CMD_EXE_DEVICE_LOCKED = 0x4115,
    ERROR_CMD_EXE_UNKNOWN_ID = 0x4116,
    ERROR_CMD_EXE_UNKNOWN = 0x41FF,
};

/// The translated text for the user; empty for a number that is no error code.
QString errorCodeText(int code);

/// What the status byte of a reply stands for.
ErrorCode errorOfCardStatus(quint8 status);

/// Whether \a code tells of a well-formed reply: the card either did as it was asked, or said why not.
constexpr bool isCardVerdict(ErrorCode code)
{
    return code == ERROR_NONE || code >= ERROR_CMD_EXE_CHECKSUM;
}

#include "link/wire/ErrorCode.h"

#include "model/Libstr.h"

namespace {

struct ErrorText
{
    ErrorCode code;
    const char* text;
};

constexpr ErrorText ErrorTexts[] = {
    {ERROR_NONE, QT_TRANSLATE_NOOP("Libstr", "Success")},
    {ERROR_IO_SEND_TIMEOUT, QT_TRANSLATE_NOOP("Libstr", "Send timeout")},
    {ERROR_IO_RECV_TIMEOUT, QT_TRANSLATE_NOOP("Libstr", "Recieve timeout")},
    {ERROR_IO_SOCKET_INVALID, QT_TRANSLATE_NOOP("Libstr", "Socket is invalid")},
    {ERROR_IO_NET_SEND, QT_TRANSLATE_NOOP("Libstr", "Network send error")},
    {ERROR_IO_NET_RECV, QT_TRANSLATE_NOOP("Libstr", "Netword recieve error")},
    {ERROR_IO_SERIAL_INVALID, QT_TRANSLATE_NOOP("Libstr", "Serial is invalid")},
    {ERROR_IO_SERIAL_SEND, QT_TRANSLATE_NOOP("Libstr", "Serial send error")},
    {ERROR_IO_SERIAL_RECV, QT_TRANSLATE_NOOP("Libstr", "Serial recieve error")},
    {ERROR_FILE_OPEN, QT_TRANSLATE_NOOP("Libstr", "Open file error")},
    {ERROR_FILE_WRITE, QT_TRANSLATE_NOOP("Libstr", "Write file error")},
    {ERROR_SCREEN_NOT_SELECTED, QT_TRANSLATE_NOOP("Libstr", "Screen is not selected")},
    {ERROR_SCREEN_NOT_SENDABLE, QT_TRANSLATE_NOOP("Libstr", "Screen is not sendable")},
    {ERROR_SCREEN_DISCONNECTED, QT_TRANSLATE_NOOP("Libstr", "Screen is disconnected")},
    {ERROR_DRAW_CONTENT, QT_TRANSLATE_NOOP("Libstr", "Draw content error")},
    {ERROR_NO_DATA_TO_SEND, QT_TRANSLATE_NOOP("Libstr", "No data can be sent")},
    {ERROR_WNDS_OVERLAPPED, QT_TRANSLATE_NOOP("Libstr", "Wnds are overlapped")},
    {ERROR_WIFI_PWD_TOO_SIMPLE,
     QT_TRANSLATE_NOOP("Libstr", "Current WIFI password is too simple, modify now?")},
    {ERROR_CMD_FMT_BAD_LEN, QT_TRANSLATE_NOOP("Libstr", "Communication error")},
    {ERROR_CMD_FMT_BAD_PANELID, QT_TRANSLATE_NOOP("Libstr", "Communication error")},
    {ERROR_CMD_FMT_BAD_HDR, QT_TRANSLATE_NOOP("Libstr", "Communication error")},
    {ERROR_CMD_FMT_BAD_TAIL, QT_TRANSLATE_NOOP("Libstr", "Communication error")},
    {ERROR_CMD_FMT_BAD_SUM, QT_TRANSLATE_NOOP("Libstr", "Communication error")},
    {ERROR_CMD_FMT_BAD_CODE, QT_TRANSLATE_NOOP("Libstr", "Communication error")},
    {ERROR_CMD_EXE_CHECKSUM, QT_TRANSLATE_NOOP("Libstr", "Checksum error")},
    {ERROR_CMD_EXE_UNKNOWN_CMD, QT_TRANSLATE_NOOP("Libstr", "Unknow command")},
    {ERROR_CMD_EXE_UNSUPPORTED, QT_TRANSLATE_NOOP("Libstr", "Unsupported command")},
    {ERROR_CMD_EXE_PARAM, QT_TRANSLATE_NOOP("Libstr", "Parameter error")},
    {ERROR_CMD_EXE_BAD_DATA, QT_TRANSLATE_NOOP("Libstr", "Bad data")},
    {ERROR_CMD_EXE_CMD_FAILED, QT_TRANSLATE_NOOP("Libstr", "Command failed")},
    {ERROR_CMD_EXE_WIDTH, QT_TRANSLATE_NOOP("Libstr", "Too large the Width")},
    {ERROR_CMD_EXE_HEIGHT, QT_TRANSLATE_NOOP("Libstr", "Too large the Height")},
    {ERROR_CMD_EXE_SIZE, QT_TRANSLATE_NOOP("Libstr", "Too large width or height")},
    {ERROR_CMD_EXE_LOW_POWER, QT_TRANSLATE_NOOP("Libstr", "Low power, Please restart the Panel")},
    {ERROR_CMD_EXE_TOO_MANY_MSGS, QT_TRANSLATE_NOOP("Libstr", "Too many Messages")},
    {ERROR_CMD_EXE_TOO_MANY_PROGS, QT_TRANSLATE_NOOP("Libstr", "Too many the Programs")},
    {ERROR_CMD_EXE_PARAM_LOCKED,
     QT_TRANSLATE_NOOP("Libstr", "Control parameters have been locked, can't modify")},
    {ERROR_CMD_EXE_UPGRADE_FILE, QT_TRANSLATE_NOOP("Libstr", "Upgrade file version is too low or error")},
    {ERROR_CMD_EXE_NET_BUSY, QT_TRANSLATE_NOOP("Libstr", "Network busy")},
    {ERROR_CMD_EXE_NO_READ_DATA, QT_TRANSLATE_NOOP("Libstr", "No data to read back")},
    {ERROR_CMD_EXE_DEVICE_LOCKED,
     QT_TRANSLATE_NOOP("Libstr", "Device password is not provided or does not match when sending programs")},
    {ERROR_CMD_EXE_UNKNOWN_ID, QT_TRANSLATE_NOOP("Libstr", "Can't recognize id when setting data")},
    {ERROR_CMD_EXE_UNKNOWN, QT_TRANSLATE_NOOP("Libstr", "Unknow error")},
};

constexpr int CardStatusBase = 0x4100;

const ErrorText* find(int code)
{
    for (const ErrorText& entry : ErrorTexts) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString errorCodeText(int code)
{
    const ErrorText* entry = find(code);
    return entry ? Libstr::tr(entry->text) : QString();
}

ErrorCode errorOfCardStatus(quint8 status)
{
    if (status == 0)
        return ERROR_NONE;
    const ErrorText* entry = find(CardStatusBase + status);
    return entry ? entry->code : ERROR_CMD_EXE_UNKNOWN;
}

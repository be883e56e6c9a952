#include "link/wire/ReplyCheck.h"

#include "link/wire/IoEntity.h"
#include "link/wire/LedCmd.h"
#include "model/LibConfig.h"

namespace {

QString describe(ErrorCode error, const ReplyCheck& check, const LedCmd& reply)
{
    switch (error) {
    case ERROR_CMD_FMT_BAD_LEN:
        if (reply.getLength() < LedCmd::Overhead)
            return QString::asprintf("ERROR_CMD_FMT_BAD_LEN. recv=%d", reply.getLength());
        return QString::asprintf("ERROR: the recived data len is invalid, recv=%d, should recv=%d。",
                                 reply.getLength(), check.expectedPayload);
    case ERROR_CMD_FMT_BAD_PANELID:
        return QString::asprintf("ERROR_CMD_FMT_BAD_PANELID. PanelID=%d recv=%d, send=%d",
                                 check.configPanelId, int(reply.getHead().panelId), check.sentPanelId);
    case ERROR_CMD_FMT_BAD_HDR:
        return "ERROR_CMD_FMT_BAD_HDR";
    case ERROR_CMD_FMT_BAD_TAIL:
        return QString::asprintf("ERROR_CMD_FMT_BAD_TAIL, pid=%d, tial=%d, param=%d", check.pid,
                                 reply.getTail().pid, reply.getHead().sub1);
    case ERROR_CMD_FMT_BAD_SUM:
        return "ERROR_CMD_FMT_BAD_SUM";
    case ERROR_CMD_FMT_BAD_CODE:
        return "ERROR_CMD_FMT_BAD_CODE";
    default:
        return QString("ERROR_CMD_EXE_FAILED:%1,%2").arg(error).arg(errorCodeText(error));
    }
}

} // namespace

ErrorCode ReplyCheck::formatError(const LedCmd& reply) const
{
    if (reply.getLength() < LedCmd::Overhead
        || (expectedPayload != AnyLength && reply.getPayloadLength() != expectedPayload))
        return ERROR_CMD_FMT_BAD_LEN;

    const LedCmdHead head = reply.getHead();
    const quint8 replyPid = reply.getTail().pid;
    if (head.panelId != quint16(sentPanelId) && head.panelId != quint16(configPanelId))
        return ERROR_CMD_FMT_BAD_PANELID;
    if (head.key != Protocol::ReplyTag && head.key != Protocol::OtherReplyTag)
        return ERROR_CMD_FMT_BAD_HDR;
    if (replyPid != pid && replyPid != Protocol::AnyPacketId)
        return ERROR_CMD_FMT_BAD_TAIL;
    if (!reply.hasRightSum())
        return ERROR_CMD_FMT_BAD_SUM;
    if (head.code != 0)
        return ERROR_CMD_FMT_BAD_CODE;
    return ERROR_NONE;
}

bool ReplyCheck::sift(QByteArray& received, bool timeIsUp) const
{
    const auto dropFrom = [&received](int start, int length, const QString& why) {
        libLog(LogWarning, QString("dropped %1 bytes of the reply: %2").arg(length).arg(why));
        received.remove(start, length);
    };

    int start = 0;
    while (start < received.size()) {
        const int left = received.size() - start;
        const int length = LedCmd(received.mid(start, sizeof(LedCmdHead))).getHead().length;
        if (left < int(sizeof(LedCmdHead)) || left < length) {
            if (timeIsUp)
                dropFrom(start, left, "it has not come whole");
            break;
        }
        if (length < LedCmd::Overhead || length > IoEntity::BufferSize) {
            // Nothing tells where the next frame begins.
            dropFrom(start, left, QString("no frame is %1 bytes long").arg(length));
            break;
        }

        const LedCmd frame(received.mid(start, length));
        const quint8 framePid = frame.getTail().pid;
        if (!frame.hasRightSum())
            dropFrom(start, length, "its sum is wrong");
        else if (framePid != pid && framePid != Protocol::AnyPacketId && earlierPids.test(framePid))
            dropFrom(start, length,
                     QString("it came late, pid=%1, waiting for pid=%2").arg(framePid).arg(pid));
        else
            start += length;
    }

    // A frame still coming may be a spoilt one whose length claims more than was sent: however many bytes
    // are in, it ends no wait before it is whole and its sum has been checked.
    const int frontLength = LedCmd(received).getHead().length;
    if (received.size() < int(sizeof(LedCmdHead)) || received.size() < frontLength)
        return false;
    // One whole, well-formed reply is the answer. What came after it is none of it: over TCP, the answer to
    // a repetition can come in the same read as the one to the first attempt, which was only slow.
    if (formatError(LedCmd(received.left(frontLength))) == ERROR_NONE) {
        if (received.size() > frontLength)
            dropFrom(frontLength, received.size() - frontLength, "they came after a whole reply");
        return true;
    }
    return expectedPayload != AnyLength && received.size() >= expectedPayload + LedCmd::Overhead;
}

bool ReplyCheck::answers(const QByteArray& frames) const
{
    for (int start = 0; frames.size() - start >= LedCmd::Overhead;) {
        const int length = LedCmd(frames.mid(start, sizeof(LedCmdHead))).getHead().length;
        if (length < LedCmd::Overhead || length > frames.size() - start)
            break;
        const quint8 framePid = LedCmd(frames.mid(start, length)).getTail().pid;
        if (framePid == pid || framePid == Protocol::AnyPacketId)
            return true;
        start += length;
    }
    return false;
}

IoEntity::Sieve ReplyCheck::sieve(bool waitsOutTime) const
{
    return {[this, waitsOutTime](QByteArray& received, bool timeIsUp) {
                return sift(received, timeIsUp) && !waitsOutTime;
            },
            [this](const QByteArray& sifted) { return answers(sifted); }};
}

ErrorCode ReplyCheck::run(const LedCmd& reply) const
{
    ErrorCode error = formatError(reply);
    if (error == ERROR_NONE)
        error = errorOfCardStatus(reply.getHead().sub1);
    if (error != ERROR_NONE)
        libLog(LogError, describe(error, *this, reply));
    return error;
}

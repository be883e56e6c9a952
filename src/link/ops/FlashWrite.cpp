// Puts compiled data into the card's flash memory: in frames, as raw pieces that the card confirms, or as one
// raw stream.

#include "link/ops/FlashSteps.h"
#include "link/ops/Support.h"
#include "link/wire/LinkState.h"
#include "link/wire/ProgressReceiver.h"
#include "model/ByteList.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"
#include "screen/codec/ByteSum.h"
#include "screen/compiler/SendContext.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

constexpr int WriteSpan = 100;
constexpr int StreamPieceSize = 8192;
constexpr int StreamAttempts = 6;
constexpr char RawRefusalText[] = "Command failed #104.";

struct StartPayload
{
    quint32_le maxSize;
    quint32_le dataLength;

    // Only full-colour and locked cards are sent the rest.
    quint8 cardClass;
    std::array<quint8, 3> reserved;
    std::array<char, 12> lockPassword;
};

/// What sets the framed write and the raw one apart.
struct WriteRoad
{
    int pieceSize;
    const char* refusalText;
    std::function<QByteArray(int offset, const QByteArray& piece)> wrap;
};

bool writePiece(LedScreen& screen, ProgressReceiver* receiver, const QByteArray& bytes, int offset,
                int& failCount)
{
    for (bool isFirstFailure = true; !screen.exchange(bytes); isFirstFailure = false) {
        libLogFormat(LogError, "CMD_WRITE_FLASH ERROR, offset=%d", offset);
        ++failCount;
        if (!isFirstFailure && !progressAsk(receiver, retryQuestion(screen)))
            return false;
    }
    return true;
}

bool writePieces(LedScreen& screen, ProgressReceiver* receiver, int base, const QByteArray& data,
                 const WriteRoad& road, int& failCount)
{
    if (data.isEmpty())
        return failWith(screen, ERROR_NO_DATA_TO_SEND);

    int reported = 0;
    for (int offset = 0; offset < data.size();) {
        const QByteArray piece = pieceOf(data, offset, road.pieceSize);
        if (!writePiece(screen, receiver, road.wrap(offset, piece), offset, failCount)) {
            progressShow(receiver, road.refusalText, false);
            return false;
        }
        offset += piece.size();

        const int pos = base + int(qint64(offset) * WriteSpan / data.size());
        if (pos > reported && !progressReport(receiver, pos))
            return false;
        reported = pos;
    }
    return true;
}

/// A Wi-Fi module may stand between the computer and the card, and not every module has a TCP server.
bool grantsTcp(LedScreen& screen)
{
    return screen.getReplyPayload().startsWith(char(Protocol::AsksForTcp))
           && (!screen.getCardType().hasWifi() || !screen.cmdReadWifi() || screen.getConfig().wifi.tcpServer);
}

bool writeFramed(LedScreen& screen, ProgressReceiver* receiver, int base, const QByteArray& data)
{
    QElapsedTimer timer;
    timer.start();
    const bool written = screen.cmdWriteFlash(receiver, base, data);
    logTransferRate(data.size(), timer);
    return written;
}

bool writeOverTcp(LedScreen& screen, ProgressReceiver* receiver, int base, const QByteArray& data)
{
    libLog(LogInfo, "switch io to: TCP");
    return runOverTcp(screen, receiver, [&] {
        QElapsedTimer timer;
        timer.start();
        const bool written = screen.cmdWriteFlashTcp(receiver, base, data);
        logTransferRate(data.size(), timer);
        libLogFormat(LogInfo, "restore io to: %d", screen.getIoType());
        return written;
    });
}

} // namespace

bool startFlash(LedScreen& screen, ProgressReceiver* receiver, quint32 dataLength)
{
    if (screen.cmdStartFlash(screen.getSingleProgMaxSize(), dataLength))
        return true;
    libLog(LogError, "ERROR: in cmdStartFlash");

    // A start that went out and got no answer may have been taken, and then the card waits for its finish.
    const LinkState& link = screen.linkState();
    if (link.sentPids.test(link.packetId) && !link.replyReceived)
        screen.cmdFinishFlash(false, 0, 0);
    progressShow(receiver, Libstr::tr("Error on start command: %1").arg(screen.getErrorText()), false);
    return false;
}

bool runOverTcp(LedScreen& screen, ProgressReceiver* receiver, const std::function<bool()>& transfer)
{
    const BorrowedIoType tcp(screen, IoTypeTcp);
    const OpenTransport transport(screen);
    if (!transport) {
        progressShow(receiver, screen.getErrorText(), false);
        return false;
    }
    const bool transferred = transfer();
    QThread::msleep(RawStreamSettleMs);
    return transferred;
}

bool finishFlash(LedScreen& screen, ProgressReceiver* receiver, bool written, quint32 checksum,
                 qint64 dataLength)
{
    if (screen.cmdFinishFlash(written, checksum, dataLength) || !written)
        return written;
    libLog(LogError, "ERROR: in cmdFinishFlash");

    // The finish may not have reached the card (an older card is asked for its version first), or the card
    // may have found it spoilt: unless the card hears a finish, it stays in its flash-write state.
    screen.cmdFinishFlash(false, checksum, dataLength);
    progressShow(receiver, Libstr::tr("Error on finish command:%1").arg(screen.getErrorText()), false);
    return false;
}

bool LedScreen::sendFlashFile(ProgressReceiver* receiver, int base, const QString& path, qint64 headLength)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        libLog(LogError, QString("ERROR: open qzu file failed:%1,%2").arg(path, file.errorString()));
        return failWith(*this, ERROR_FILE_OPEN);
    }
    const uchar* mapped = file.size() <= INT_MAX ? file.map(0, file.size()) : nullptr;
    if (!mapped) {
        libLog(LogError, QString("ERROR: when map send file(%1) to Read: %2").arg(path, file.errorString()));
        return failWith(*this, ERROR_FILE_OPEN);
    }
    const qint64 start = qBound<qint64>(0, headLength, file.size());
    const auto data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(mapped) + start, int(file.size() - start));

    if (!startFlash(*this, receiver, data.size()))
        return false;

    // From here on the card waits for the finish command, whatever goes wrong.
    bool written = false;
    std::optional<OpenTransport> transport;
    if (grantsTcp(*this))
        written = writeOverTcp(*this, receiver, base, data);
    else if (transport.emplace(*this))
        written = writeFramed(*this, receiver, base, data);
    else
        progressShow(receiver, getErrorText(), false);

    written = progressReport(receiver, base + WriteSpan, Libstr::tr("Finishing...")) && written;
    return finishFlash(*this, receiver, written, invertedByteSum(data), data.size());
}

bool LedScreen::cmdStartFlash(quint32 maxSize, quint32 dataLength)
{
    StartPayload payload{
        quint32_le(maxSize), quint32_le(dataLength), quint8(m_cardType.getCardClass()), {}, {}};
    if (isDeviceLocked()) {
        const QByteArray password = m_link.lockPassword.toLocal8Bit().left(payload.lockPassword.size());
        std::copy(password.begin(), password.end(), payload.lockPassword.begin());
    }
    const bool isWide = isDeviceLocked() || m_cardType.isFullColorCard();
    const int length = isWide ? sizeof payload : offsetof(StartPayload, cardClass);
    return sendCommand({CMD_START_FLASH, toBytes(payload).left(length)}, AnyLength);
}

bool LedScreen::cmdWriteFlash(ProgressReceiver* receiver, int base, const QByteArray& data)
{
    const bool scrambled = m_cardType.isCmdScrambled();
    const auto frame = [this, scrambled](int offset, const QByteArray& piece) {
        return buildFrame({CMD_WRITE_FLASH, u32Bytes(offset) + piece, 0, 0, scrambled});
    };
    const bool written =
        writePieces(*this, receiver, base, data, {framedPieceSize(*this), "Command failed #101.", frame},
                    m_link.sendFailCount);
    libLog(LogInfo, QString("UDP send cnt:%1").arg(m_link.sendFailCount));
    return written;
}

bool LedScreen::cmdWriteFlashTcp(ProgressReceiver* receiver, int base, const QByteArray& data)
{
    const auto asItIs = [](int, const QByteArray& piece) { return piece; };
    const bool written =
        writePieces(*this, receiver, base, data, {Protocol::RawTcpPieceSize, RawRefusalText, asItIs},
                    m_link.sendFailCount);
    libLogFormat(LogInfo, "TCP send cnt:%d", m_link.sendFailCount);
    return written;
}

bool LedScreen::cmdFinishFlash(bool ok, quint32 checksum, qint64 dataLength)
{
    // A tree card takes the first TCP connection after the start for its stream of files, and would take a
    // finish on one for more of the stream.
    std::optional<BorrowedIoType> udp;
    if (isRkxx() && m_connect.getActiveIoType() != IoTypeUdp)
        udp.emplace(*this, IoTypeUdp);

    const ErrorCode earlierError = getErrorCode();
    const QByteArray length =
        m_cardType.isFullColorCard() ? toBytes(qint64_le(dataLength)) : u32Bytes(dataLength);
    const bool finished = sendCommand({CMD_FINISH_FLASH, u32Bytes(checksum) + length, finishStatus(ok)});
    if (!ok)
        setErrorCode(earlierError);
    return finished;
}

qint64 LedScreen::sendRawData(const QByteArray& data, SendContext& context)
{
    if (context.checksum)
        *context.checksum = byteSum(data);

    for (int offset = 0; offset < data.size();) {
        const QByteArray piece = pieceOf(data, offset, StreamPieceSize);
        for (int attempt = 1; !sendRecv(piece, true, 0); ++attempt) {
            libLogFormat(LogError, "VDO_TCP ERROR, offset=%d", offset);
            if (attempt == StreamAttempts)
                return 0;
            if (!progressAsk(context.receiver, retryQuestion(*this))) {
                progressShow(context.receiver, RawRefusalText, false);
                return 0;
            }
        }
        offset += piece.size();
        if (!context.reportProgress(offset))
            return 0;
    }
    return data.size();
}

qint64 LedScreen::sendRawList(const ByteList& list, SendContext& context)
{
    return sendRawData(list.bytes(), context);
}

#include "link/ops/Support.h"

#include "link/wire/WallClock.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"

#include <QElapsedTimer>

OpenTransport::OpenTransport(LedScreen& screen)
    : m_screen(screen)
    , m_wasOpen(screen.getConnectParam().isOpen())
    , m_isOpen(m_wasOpen || screen.getConnectParam().open())
{
    if (!m_wasOpen && m_isOpen)
        screen.forgetSentPids();
    if (!m_isOpen) {
        screen.setErrorCode(screen.getConnectParam().getIoError());
        libLogFormat(LogError, "ERROR: open IO failed, d_ptr->errorCode=0x%X", screen.getErrorCode());
    }
}

OpenTransport::~OpenTransport()
{
    if (!m_wasOpen)
        m_screen.getConnectParam().close();
}

BorrowedIoType::BorrowedIoType(LedScreen& screen, IoType type)
    : m_screen(screen)
{
    screen.getConnectParam().borrowIoType(type);
}

BorrowedIoType::~BorrowedIoType()
{
    m_screen.setIoType(m_screen.getIoType());
}

bool failWith(LedScreen& screen, ErrorCode code)
{
    screen.setErrorCode(code);
    return false;
}

bool checkUnderstood(LedScreen& screen, bool understood)
{
    return understood || failWith(screen, ERROR_CMD_EXE_BAD_DATA);
}

int framedPieceSize(const LedScreen& screen)
{
    return qMin(screen.getSendPackageSize(), MaxFramedPiece);
}

QByteArray pieceHead(int count, int number)
{
    return toBytes(std::array<quint8, 4>{quint8(count), quint8(number)});
}

bool sendNumberedPieces(LedScreen& screen, CommandCode code, quint8 sub1, const QByteArray& document,
                        const char* commandName)
{
    const int pieceSize = framedPieceSize(screen);
    const int count = (document.size() + pieceSize - 1) / pieceSize;
    if (count < 1 || count > std::numeric_limits<quint8>::max()) {
        libLogFormat(LogError, "%s ERROR, cannot send %d pieces", commandName, count);
        return failWith(screen, ERROR_CMD_EXE_PARAM);
    }

    const OpenTransport transport(screen);
    if (!transport)
        return false;

    for (int i = 0; i < count; ++i) {
        const int offset = i * pieceSize;
        const QByteArray piece = pieceOf(document, offset, pieceSize);
        const Request request{code, pieceHead(count, i + 1) + piece, sub1, 0,
                              screen.getCardType().isCmdScrambled()};
        if (!screen.exchange(screen.buildFrame(request))) {
            libLogFormat(LogError, "%s ERROR, offset=%d", commandName, offset);
            return false;
        }
        const int sent = offset + piece.size();
        qCDebug(linkTrace, "%s: %d of %d   %d%%", commandName, sent, document.size(),
                sent * 100 / document.size());
    }
    return true;
}

QByteArray pieceOf(const QByteArray& data, int offset, int maxLength)
{
    return QByteArray::fromRawData(data.constData() + offset, qMin(maxLength, data.size() - offset));
}

QByteArray u32Bytes(quint32 value)
{
    return toBytes(quint32_le(value));
}

Request syncTimeRequest()
{
    return {CMD_SYNC_TIME, toBytes(qint64_le(wallClockSeconds()))};
}

QString retryQuestion(const LedScreen& screen)
{
    return Libstr::tr("Send data error:%1. Try again ?").arg(screen.getErrorText());
}

void logTransferRate(qint64 bytes, const QElapsedTimer& timer)
{
    const double seconds = double(timer.elapsed()) / 1000;
    libLog(LogInfo, QString("%1 bytes, %2 seconds, %3 kb/s")
                        .arg(bytes)
                        .arg(seconds)
                        .arg(double(bytes / 1024) / (seconds + 1)));
}

// Checks that a firmware file is meant for the card, and transfers it.

#include "link/ops/FirmwareObserver.h"
#include "link/ops/Support.h"
#include "link/wire/FirmwareFile.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"
#include "screen/codec/ByteSum.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

namespace {

constexpr qint64 MaxFileSize = 1 << 30;
constexpr int SerialPiecePauseMs = 5;
constexpr int TcpStartPauseMs = 40;

// How long a card takes to burn what it has received.
constexpr int BurnBaseMs = 1000;
constexpr int BurnBytesPerMs = 20;
constexpr int BurnMaxExtraMs = 5000;

quint8 randomByte()
{
    return quint8(QRandomGenerator::global()->generate());
}

/// Makes it unlikely that noise or a stray frame is taken for a command that erases the firmware.
Request guardedRequest(CommandCode code, quint8 sub1, const QByteArray& rest)
{
    const quint8 first = randomByte();
    const quint8 second = randomByte();
    const std::array<quint8, 4> checkGroup{first, quint8(Protocol::FirmwareCheckConstant - first), second,
                                           quint8(second + Protocol::FirmwareCheckConstant)};
    return {code, toBytes(checkGroup) + rest, sub1, quint8(Protocol::FirmwareSubConstant - sub1)};
}

class FirmwareUpdate
{
public:
    FirmwareUpdate(LedScreen& screen, FirmwareObserver& observer, const FirmwareVersion& version)
        : m_screen(screen)
        , m_card(screen.getCardType())
        , m_observer(observer)
        , m_version(version)
    {
    }

    bool updateFirmwareData(FirmwareFile& file)
    {
        if (!cmdFwUpdateStart())
            return showError();
        const quint8 status = fromBytes<quint8>(m_screen.getReplyPayload()).value_or(0);
        file.scramble(quint8(status * Protocol::FirmwareDataFactor));

        const QByteArray& data = file.data();
        const std::optional<bool> sent = sendFramed(data);
        if (!sent || !finish(*sent, [&](bool ok) { return cmdFwUpdateFinish(ok, data); }))
            return false;
        awaitBurn(data.size(), Libstr::tr("Update Finish"));
        return true;
    }

    bool updateFirmwareRkxx(const QByteArray& payload)
    {
        if (!cmdFwUpdateStartRkxx(payload.size()))
            return showError();
        const std::optional<bool> sent = sendRaw(payload);
        if (!sent || !finish(*sent, [this](bool ok) { return cmdFwUpdateFinishRkxx(ok); }))
            return false;
        awaitBurn(payload.size(), Libstr::tr("Finishing..."));
        return true;
    }

private:
    bool cmdFwUpdateStart()
    {
        const QByteArray version = m_card.isRzSeries() ? toBytes(m_version) : QByteArray();
        return m_screen.sendCommand(guardedRequest(CMD_FW_UPDATE_START, randomByte(), version), AnyLength);
    }

    bool cmdFwUpdateFinish(bool ok, const QByteArray& data)
    {
        const bool isWide = m_card.supportsInnerNetSetup() || m_card.isRzSeries();
        const QByteArray summary =
            isWide ? u32Bytes(invertedByteSum(data)) + u32Bytes(data.size()) : QByteArray();
        const int first = ok ? Protocol::FirmwareOkFirst : Protocol::FirmwareFailedFirst;
        const auto verdict = quint8(first + QRandomGenerator::global()->bounded(Protocol::FirmwareRangeSize));
        return m_screen.sendCommand(guardedRequest(CMD_FW_UPDATE_DATA, verdict, summary));
    }

    bool cmdFwUpdateStartRkxx(int size)
    {
        const QString xml = QString("<?xml version = '1.0' encoding='UTF-8'?>\n"
                                    "<firmwareupdate>\n"
                                    " <version>%1</version>\n"
                                    " <size>%2</size>\n"
                                    "</firmwareupdate>\n")
                                .arg(m_version.toString())
                                .arg(size);
        return m_screen.sendCommand({CMD_FW_UPDATE_START, xml.toUtf8()}, AnyLength);
    }

    bool cmdFwUpdateFinishRkxx(bool ok)
    {
        return m_screen.sendCommand({CMD_FW_UPDATE_DATA, {}, finishStatus(ok)});
    }

    /// Whether the data went out; nothing when no transport could be opened for them, and then the card
    /// has no piece that a finish command would have to end.
    std::optional<bool> sendFramed(const QByteArray& data)
    {
        const OpenTransport transport(m_screen);
        if (!transport) {
            showError();
            return std::nullopt;
        }

        const bool isFullColor = m_card.isFullColorCard();
        const CommandCode code = isFullColor ? CMD_WRITE_FIRMWARE : CMD_WRITE_FLASH;
        const QByteArray area = isFullColor ? toBytes(Protocol::FirmwareArea) : QByteArray();
        const bool isSerial = m_screen.getIoType() == IoTypeSerial;

        QElapsedTimer timer;
        timer.start();
        const bool sent = sendPieces(data, [&](int offset, const QByteArray& piece) {
            const QByteArray frame =
                m_screen.buildFrame({code, u32Bytes(offset) + area + piece, 0, 0, m_card.isCmdScrambled()});
            if (!insist([&] { return m_screen.exchange(frame); }))
                return false;
            if (isSerial)
                QThread::msleep(SerialPiecePauseMs);
            return true;
        });
        logTransferRate(data.size(), timer);
        return sent;
    }

    /// As sendFramed().
    std::optional<bool> sendRaw(const QByteArray& data)
    {
        const BorrowedIoType tcp(m_screen, IoTypeTcp);
        const OpenTransport transport(m_screen);
        if (!transport) {
            showError();
            return std::nullopt;
        }

        QThread::msleep(TcpStartPauseMs);
        const bool sent = sendPieces(data, [this](int, const QByteArray& piece) {
            return insist([&] { return m_screen.sendRecv(piece, true, 0); });
        });
        QThread::msleep(RawStreamSettleMs);
        return sent;
    }

    bool sendPieces(const QByteArray& data, const std::function<bool(int, const QByteArray&)>& sendPiece)
    {
        const int pieceSize = m_screen.getSendPackageSize();
        qint64 shownPercent = 0;
        for (int offset = 0; offset < data.size();) {
            const QByteArray piece = pieceOf(data, offset, pieceSize);
            if (!sendPiece(offset, piece))
                return showError();
            offset += piece.size();

            const qint64 percent = qint64(offset) * 100 / data.size();
            if (percent > shownPercent)
                m_observer.showState(Libstr::tr("Processing: %1%...").arg(percent));
            shownPercent = percent;
        }
        return true;
    }

    /// Tries twice, and then for as long as the user wants.
    bool insist(const std::function<bool()>& attempt)
    {
        if (attempt())
            return true;
        while (!attempt()) {
            if (!m_observer.ask(retryQuestion(m_screen)))
                return false;
        }
        return true;
    }

    /// The card leaves its update only on the finish command, so that goes out after a failure too.
    bool finish(bool sent, const std::function<bool(bool ok)>& command)
    {
        const ErrorCode transferError = m_screen.getErrorCode();
        const bool finished = command(sent);
        if (!sent)
            return failWith(m_screen, transferError);
        return finished || showError();
    }

    void awaitBurn(int length, const QString& finalText)
    {
        m_observer.showState(Libstr::tr("Waiting"));
        QThread::msleep(BurnBaseMs + qMin(length / BurnBytesPerMs, BurnMaxExtraMs));
        m_observer.showState(finalText);
    }

    bool showError()
    {
        m_observer.showState(m_screen.getErrorText());
        return false;
    }

    LedScreen& m_screen;
    const CardType m_card;
    FirmwareObserver& m_observer;
    const FirmwareVersion m_version;
};

bool suits(const FirmwareInfo& info, const CardType& card)
{
    return info.validUntil >= QDateTime::currentSecsSinceEpoch() && info.cardType == card.getCardTypeByte()
           && info.romType == card.getRomTypeByte();
}

} // namespace

bool LedScreen::updateFirmware(FirmwareObserver& observer, const QString& filePath, const QString& password,
                               const QByteArray& keyConstant)
{
    QFile input(filePath);
    if (!input.open(QIODevice::ReadOnly)) {
        libLog(LogError,
               QString("ERROR: open firmware file failed:%1,%2").arg(filePath, input.errorString()));
        observer.showState(errorCodeText(ERROR_FILE_OPEN));
        return failWith(*this, ERROR_FILE_OPEN);
    }

    FirmwareFile file(input.size() <= MaxFileSize ? input.readAll() : QByteArray(), password, keyConstant);
    const std::optional<FirmwareInfo> info = file.info();
    if (!info || !suits(*info, m_cardType) || (isRkxx() && !file.payload())) {
        observer.showState(Libstr::tr(
            "The upgrade file does not match, or the file is corrupted. Please download the correct file."));
        return failWith(*this, ERROR_CMD_EXE_UPGRADE_FILE);
    }

    FirmwareUpdate update(*this, observer, info->version);
    return isRkxx() ? update.updateFirmwareRkxx(*file.payload()) : update.updateFirmwareData(file);
}

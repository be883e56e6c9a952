#pragma once

// What the controller operations share.

#include "link/wire/IoEntity.h"
#include "link/wire/LedCmd.h"
#include "link/wire/LinkTrace.h"

class LedScreen;
class QElapsedTimer;

/// The most data that a card takes in one frame of programs or parameters.
constexpr int MaxFramedPiece = 1024;

/// What a card needs to store the last of a raw stream before the connection goes.
constexpr int RawStreamSettleMs = 1000;

/// Keeps the screen's transport open while it lives, and closes it unless it was open before.
/// Converts to false, with the error code set, when the transport cannot be opened.
class OpenTransport
{
public:
    explicit OpenTransport(LedScreen& screen);
    ~OpenTransport();
    Q_DISABLE_COPY_MOVE(OpenTransport)

    explicit operator bool() const { return m_isOpen; }

private:
    LedScreen& m_screen;
    bool m_wasOpen;
    bool m_isOpen;
};

/// While one lives, the screen has a transport of that kind; it starts out closed.
class BorrowedIoType
{
public:
    BorrowedIoType(LedScreen& screen, IoType type);
    ~BorrowedIoType();
    Q_DISABLE_COPY_MOVE(BorrowedIoType)

private:
    LedScreen& m_screen;
};

/// Sets the error code and returns false.
bool failWith(LedScreen& screen, ErrorCode code);

/// Passes on whether the content of a reply was understood, and sets the error code when it was not.
bool checkUnderstood(LedScreen& screen, bool understood);

int framedPieceSize(const LedScreen& screen);

/// Opens a piece of a document that is sent in numbered pieces.
QByteArray pieceHead(int count, int number);

/// Sends \a document in numbered pieces; \a commandName is for the log.
bool sendNumberedPieces(LedScreen& screen, CommandCode code, quint8 sub1, const QByteArray& document,
                        const char* commandName);

/// Part of \a data without a copy, so valid only as long as \a data.
QByteArray pieceOf(const QByteArray& data, int offset, int maxLength);

QByteArray u32Bytes(quint32 value);

/// The first sub-parameter of a command that ends a transfer.
constexpr quint8 finishStatus(bool ok)
{
    return ok ? Protocol::FinishOk : 0;
}

/// Sets the card's clock to this computer's; for all cards but those of the folder-tree family.
Request syncTimeRequest();

/// Asks whether to try again after the screen's last error.
QString retryQuestion(const LedScreen& screen);

void logTransferRate(qint64 bytes, const QElapsedTimer& timer);

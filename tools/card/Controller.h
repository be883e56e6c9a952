#pragma once

#include "card/CardFrame.h"
#include "card/CardState.h"

#include <deque>

namespace card {

/// What a card's firmware does with each command, without any input or output.
class Controller
{
public:
    explicit Controller(const CardType& model);

    CardState& state() { return m_state; }
    const CardState& state() const { return m_state; }

    /// On a serial line several cards listen, and the panel id tells who is meant.
    bool isAddressed(const Command& command) const;
    Reply execute(const Command& command);

    /// Whether the next TCP connection is to bring raw data in place of frames; true only once.
    bool claimRawConnection();
    /// Takes raw data, and returns one command for each piece in them that wants an answer.
    QVector<Command> takeRawData(const QByteArray& data);

    /// What has changed since the last call.
    enum Change { NoChange = 0, SettingsChange = 1, ContentChange = 2, FirmwareChange = 4 };
    int takeChanges();

private:
    struct Entry;

    /// A transfer in progress.
    struct Incoming
    {
        QByteArray data;
        qint64 announcedLength = 0;
        quint16 panelId = 0;
        bool isRaw = false;
        bool awaitsConnection = false;
        qint64 confirmedLength = 0;
        quint8 firmwareStatus = 0;
        FirmwareVersion firmwareVersion;
    };

    /// A document that comes in numbered pieces.
    struct Document
    {
        QByteArray text;
        int pieceCount = 0;
        int received = 0;
    };

    static const Entry* findEntry(quint8 code);
    Reply carryOut(const Entry& entry, const Command& command);

    // Controller.cpp
    Reply acknowledge(const Command& command);
    Reply readVersion(const Command& command);
    Reply readXData(const Command& command);
    Reply writeXData(const Command& command);
    Reply innerTest(const Command& command);
    QByteArray xDataRecord(int key) const;
    Status changeLock(const QByteArray& passwords);

    // Settings.cpp
    Reply updateParam(const Command& command);
    Reply readParam(const Command& command);
    Reply readParamEx(const Command& command);
    Reply resetParam(const Command& command);
    Reply setSleep(const Command& command);
    Reply syncTime(const Command& command);
    Reply setNetParam(const Command& command);
    Reply setWifi(const Command& command);
    Reply readWifi(const Command& command);
    Reply smartStep(const Command& command);
    Reply switchHwSetup(const Command& command);
    Reply setUpRecvCards(const Command& command);
    Reply detectRecvCards(const Command& command);
    Reply setFpgaParam(const Command& command);
    Reply readFpgaParam(const Command& command);
    Status applyConfigXml(const QByteArray& text);
    /// The answer to the piece; nothing when it has completed the document.
    std::optional<Status> collectPiece(const QByteArray& payload);

    // Transfers.cpp
    Reply startFlash(const Command& command);
    Reply writeFlash(const Command& command);
    Reply finishFlash(const Command& command);
    Reply clearPanel(const Command& command);
    Reply readBack(const Command& command);
    Reply listResources(const Command& command);
    Reply startModule(const Command& command);
    Reply writeModule(const Command& command);
    Reply finishModule(const Command& command);
    void begin(Transfer transfer, const Command& command, qint64 announcedLength, bool isRaw);
    Status storePiece(Transfer transfer, const QByteArray& payload, int dataOffset);
    /// Ends the transfer and hands out what came; nothing when none of that kind was going on.
    std::optional<Incoming> end(Transfer transfer);
    Status installStream(const QByteArray& data);
    Status installTree(const QByteArray& stream);

    // FirmwareUpdate.cpp
    Reply startFirmware(const Command& command);
    Reply writeFirmware(const Command& command);
    Reply finishFirmware(const Command& command);
    Status installFirmwareFile(const Incoming& incoming, const QByteArray& summary);
    Status installFirmwarePayload(const Incoming& incoming);

    CardState m_state;
    Incoming m_incoming;
    Document m_document;
    /// The requests that it carried out last, but for questions, each with its answer.
    std::deque<std::pair<Command, Reply>> m_taken;
    /// Whether questions have come since the request that it took last.
    bool m_isLastAsked = false;
    int m_changes = NoChange;
};

} // namespace card

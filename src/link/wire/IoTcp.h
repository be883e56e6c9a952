#pragma once

#include "link/wire/IoEntity.h"

class QTcpSocket;

/// A TCP connection to one card.
class IoTcp final : public IoEntity
{
public:
    explicit IoTcp(ConnectParam& owner);
    ~IoTcp() override;

    QString getDescription() const override;
    bool isOpen() const override;
    bool open() override;
    void close() override;
    void clearRecv() override;

private:
    int write(const QByteArray& data) override;
    bool read(QByteArray& buffer, int timeoutMs, Sender& sender) override;

    std::unique_ptr<QTcpSocket> m_socket;
    /// The data of a write that timed out, part of which is still queued.
    QByteArray m_stalled;
};

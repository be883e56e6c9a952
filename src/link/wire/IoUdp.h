#pragma once

#include "link/wire/IoEntity.h"

class QUdpSocket;

/// Datagrams to one card, or to all cards of a network while the broadcast flag is set.
class IoUdp final : public IoEntity
{
public:
    explicit IoUdp(ConnectParam& owner);
    ~IoUdp() override;

    QString getDescription() const override;
    bool isOpen() const override;
    bool open() override;
    void close() override;
    void clearRecv() override;

private:
    int write(const QByteArray& data) override;
    bool read(QByteArray& buffer, int timeoutMs, Sender& sender) override;

    std::unique_ptr<QUdpSocket> m_socket;
};

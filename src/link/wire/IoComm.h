#pragma once

#include "link/wire/IoEntity.h"

class QSerialPort;

/// A serial line to one card: 8 data bits, no parity, 1 stop bit.
class IoComm final : public IoEntity
{
public:
    explicit IoComm(ConnectParam& owner);
    ~IoComm() override;

    QString getDescription() const override;
    bool isOpen() const override;
    bool open() override;
    void close() override;
    void clearRecv() override;

private:
    int write(const QByteArray& data) override;
    bool read(QByteArray& buffer, int timeoutMs, Sender& sender) override;
    void logFailure(const QString& format) const;

    std::unique_ptr<QSerialPort> m_serial;
};

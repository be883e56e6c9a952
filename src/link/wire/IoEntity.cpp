#include "link/wire/IoEntity.h"

#include "link/wire/ConnectParam.h"
#include "link/wire/IoComm.h"
#include "link/wire/IoTcp.h"
#include "link/wire/IoUdp.h"
#include "model/LibConfig.h"

#include <QDeadlineTimer>

std::unique_ptr<IoEntity> IoEntity::create(int type, ConnectParam& owner)
{
    switch (type) {
    case IoTypeUdp:
        return std::make_unique<IoUdp>(owner);
    case IoTypeTcp:
        return std::make_unique<IoTcp>(owner);
    case IoTypeSerial:
        return std::make_unique<IoComm>(owner);
    default:
        return nullptr;
    }
}

IoEntity::IoEntity(ConnectParam& owner, const Traits& traits)
    : m_owner(owner)
    , m_traits(traits)
{
}

int IoEntity::sendData(const QByteArray& data)
{
    ConnectParam::Values& values = m_owner.m_values;
    if (!isOpen()) {
        values.ioError = m_traits.notOpen;
        return -1;
    }

    const int written = write(data);
    if (written < 0)
        values.ioError = m_traits.sendFailed;
    return written;
}

int IoEntity::recvData(int expectedTotal, const Sieve& sieve)
{
    ConnectParam::Values& values = m_owner.m_values;
    QByteArray& received = values.recvBuffer;
    received.clear();
    values.replySender.reset();
    if (!isOpen()) {
        values.ioError = m_traits.notOpen;
        return -1;
    }

    const QDeadlineTimer deadline(values.timeoutMs, Qt::PreciseTimer);
    do {
        if (!read(received, BufferSize - received.size(), int(deadline.remainingTime()))) {
            values.ioError = m_traits.recvFailed;
            received.clear();
            return -1;
        }
        // A sieve alone knows whether the bytes counted are what is wanted.
        const bool isContent = sieve ? sieve(received, false) : received.size() >= expectedTotal;
        if (isContent || received.size() >= BufferSize)
            return received.size();
    } while (!deadline.hasExpired());

    if (sieve)
        sieve(received, true);

    if (expectedTotal != AnyLength) {
        values.ioError = ERROR_IO_RECV_TIMEOUT;
        libLogFormat(LogError, "ERROR: %s recv timeout:%d B-%d ms.", m_traits.name, received.size(),
                     values.timeoutMs);
    }
    return received.size();
}

void IoEntity::setOpenFailed()
{
    m_owner.m_values.ioError = m_traits.notOpen;
}

void IoEntity::setReplySender(quint32 address)
{
    m_owner.m_values.replySender = address;
}

QByteArray IoEntity::cutToBufferSize(const QByteArray& data)
{
    if (data.size() > BufferSize)
        libLogFormat(LogWarning, "the send data length is too large:%d", data.size());
    return data.left(BufferSize);
}

#include "link/wire/IoEntity.h"

#include "link/wire/Arrivals.h"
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
    values.recvBuffer.clear();
    values.replySender.reset();
    if (!isOpen()) {
        values.ioError = m_traits.notOpen;
        return -1;
    }

    Arrivals arrivals(expectedTotal, sieve, param().isBroadcast());
    const QDeadlineTimer deadline(values.timeoutMs, Qt::PreciseTimer);
    bool isOver = false;
    do {
        QByteArray arrived;
        Sender sender;
        if (!read(arrived, int(deadline.remainingTime()), sender)) {
            values.ioError = m_traits.recvFailed;
            return -1;
        }
        if (!arrived.isEmpty())
            isOver = arrivals.add(sender, arrived);
    } while (!isOver && !deadline.hasExpired());

    Arrivals::Kept kept = arrivals.finish();
    values.recvBuffer = std::move(kept.bytes);
    values.replySender = kept.sender;
    if (!isOver && expectedTotal != AnyLength) {
        values.ioError = ERROR_IO_RECV_TIMEOUT;
        libLogFormat(LogError, "ERROR: %s recv timeout:%d B-%d ms.", m_traits.name,
                     int(values.recvBuffer.size()), values.timeoutMs);
    }
    return int(values.recvBuffer.size());
}

void IoEntity::setOpenFailed()
{
    m_owner.m_values.ioError = m_traits.notOpen;
}

QByteArray IoEntity::cutToBufferSize(const QByteArray& data)
{
    if (data.size() > BufferSize)
        libLogFormat(LogWarning, "the send data length is too large:%d", data.size());
    return data.left(BufferSize);
}

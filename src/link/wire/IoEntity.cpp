#include "link/wire/IoEntity.h"

#include "link/wire/ConnectParam.h"
#include "link/wire/IoComm.h"
#include "link/wire/IoTcp.h"
#include "link/wire/IoUdp.h"
#include "model/LibConfig.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <vector>

namespace {

/// What one sender has sent, which the sieve sees apart from what the others sent.
struct Stream
{
    IoEntity::Sender sender;
    QByteArray bytes;
};

int totalSize(const std::vector<Stream>& streams)
{
    int total = 0;
    for (const Stream& stream : streams)
        total += stream.bytes.size();
    return total;
}

} // namespace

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

    std::vector<Stream> streams;
    // Who sent what is kept can be told only when it all came from one sender.
    const auto keep = [&values, &streams] {
        int senders = 0;
        for (const Stream& stream : streams) {
            if (!stream.bytes.isEmpty()) {
                values.recvBuffer += stream.bytes;
                values.replySender = stream.sender;
                ++senders;
            }
        }
        if (senders > 1)
            values.replySender.reset();
        return values.recvBuffer.size();
    };

    const QDeadlineTimer deadline(values.timeoutMs, Qt::PreciseTimer);
    do {
        QByteArray arrived;
        Sender sender;
        if (!read(arrived, BufferSize - totalSize(streams), int(deadline.remainingTime()), sender)) {
            values.ioError = m_traits.recvFailed;
            return -1;
        }
        if (arrived.isEmpty())
            continue;

        auto stream = std::find_if(streams.begin(), streams.end(),
                                   [&sender](const Stream& stream) { return stream.sender == sender; });
        if (stream == streams.end())
            stream = streams.insert(streams.end(), {sender, {}});
        stream->bytes += arrived;
        // A sieve alone knows whether the bytes counted are what is wanted.
        const bool isContent = sieve ? sieve(stream->bytes, false) : totalSize(streams) >= expectedTotal;
        if (isContent || totalSize(streams) >= BufferSize)
            return keep();
    } while (!deadline.hasExpired());

    if (sieve) {
        for (Stream& stream : streams)
            sieve(stream.bytes, true);
    }
    const int kept = keep();
    if (expectedTotal != AnyLength) {
        values.ioError = ERROR_IO_RECV_TIMEOUT;
        libLogFormat(LogError, "ERROR: %s recv timeout:%d B-%d ms.", m_traits.name, kept, values.timeoutMs);
    }
    return kept;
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

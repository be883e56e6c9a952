#include "link/wire/Arrivals.h"

#include "link/wire/Ipv4.h"
#include "model/LibConfig.h"

#include <algorithm>
#include <utility>

Arrivals::Arrivals(int expectedTotal, IoEntity::Sieve sieve, bool broadcast)
    : m_expectedTotal(expectedTotal)
    , m_sieve(std::move(sieve))
    , m_broadcast(broadcast)
{
}

Arrivals::Stream& Arrivals::streamOf(const IoEntity::Sender& sender)
{
    auto stream = std::find_if(m_streams.begin(), m_streams.end(),
                               [&sender](const Stream& stream) { return stream.sender == sender; });
    if (stream == m_streams.end())
        stream = m_streams.insert(m_streams.end(), {sender, {}});
    return *stream;
}

bool Arrivals::add(const IoEntity::Sender& sender, const QByteArray& bytes)
{
    Stream& stream = streamOf(sender);
    stream.bytes += bytes.left(IoEntity::BufferSize - stream.bytes.size());
    // The one host asked has no room left for its reply, so waiting on would only spend the time. In a
    // broadcast, a full share ends no wait: it says nothing of what the others may still send, and the last
    // sift may yet take out what fills it.
    const bool isContent =
        m_sieve.sift ? m_sieve.sift(stream.bytes, false) : stream.bytes.size() >= m_expectedTotal;
    const bool isOver = isContent || (!m_broadcast && stream.bytes.size() >= IoEntity::BufferSize);
    if (isOver)
        m_ender = int(&stream - m_streams.data());
    return isOver;
}

void Arrivals::dropStrangers()
{
    if (!m_sieve.answers)
        return;
    const auto answers = [this](const Stream& stream) { return m_sieve.answers(stream.bytes); };
    if (std::none_of(m_streams.begin(), m_streams.end(), answers))
        return;
    for (Stream& stream : m_streams) {
        if (stream.bytes.isEmpty() || answers(stream))
            continue;
        libLog(LogWarning, QString("dropped %1 bytes of the reply: they answer no request, from %2")
                               .arg(stream.bytes.size())
                               .arg(ipv4Text(stream.sender.value_or(0))));
        stream.bytes.clear();
    }
}

Arrivals::Kept Arrivals::finish()
{
    if (m_sieve.sift) {
        for (int i = 0; i < int(m_streams.size()); ++i) {
            if (i != m_ender)
                m_sieve.sift(m_streams[i].bytes, true);
        }
    }
    dropStrangers();

    Kept kept;
    int senders = 0;
    for (const Stream& stream : m_streams) {
        if (!stream.bytes.isEmpty()) {
            kept.bytes += stream.bytes;
            kept.sender = stream.sender;
            ++senders;
        }
    }
    if (senders > 1)
        kept.sender.reset();
    // Only the bytes of several senders can be more than the buffer holds, and those are no one card's reply.
    kept.bytes.truncate(IoEntity::BufferSize);
    return kept;
}

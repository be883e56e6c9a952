#include "link/wire/LedCmd.h"

#include <QRandomGenerator>

#include <cstddef>

namespace {

constexpr int SumSize = sizeof(LedCmdTail::sum);

quint8 randomKey()
{
    return quint8(QRandomGenerator::global()->bounded(8, 16));
}

} // namespace

LedCmd LedCmd::build(const Request& request, quint16 panelId, quint8 pid)
{
    const int length = request.payload.size() + Overhead;
    const quint8 key = request.scrambled ? randomKey() : Protocol::PlainKey;
    const LedCmdHead head{quint16_le(quint16(length)), key, request.code, request.sub1, request.sub2,
                          quint16_le(panelId)};
    LedCmdTail tail{quint8(key - pid), pid, quint16_le(0)};

    QByteArray bytes;
    bytes.reserve(length);
    bytes.append(toBytes(head)).append(request.payload);
    tail.sum = quint16(byteSum(bytes) + tail.keyMinusPid + tail.pid);
    bytes.append(toBytes(tail));
    scramble(bytes, key);
    return LedCmd(std::move(bytes));
}

LedCmd::LedCmd(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

LedCmdHead LedCmd::getHead() const
{
    return fromBytes<LedCmdHead>(m_bytes).value_or(LedCmdHead{});
}

LedCmdTail LedCmd::getTail() const
{
    return fromBytes<LedCmdTail>(m_bytes, getLength() - int(sizeof(LedCmdTail))).value_or(LedCmdTail{});
}

bool LedCmd::hasRightSum() const
{
    return getLength() >= Overhead
           && quint16(byteSum(m_bytes.constData(), getLength() - SumSize)) == getTail().sum;
}

void LedCmd::scramble(QByteArray& bytes, quint8 key)
{
    constexpr int KeyOffset = offsetof(LedCmdHead, key);
    if ((key & Protocol::PlainKey) || bytes.size() <= KeyOffset)
        return;

    const int size = bytes.size();
    auto* data = reinterpret_cast<quint8*>(bytes.data());
    const quint8 readable = data[KeyOffset];

    // In pairs, without a branch, so that the compiler can work on many bytes at once.
    const auto evenMask = [key](int i) { return quint8(key * (i + Protocol::ScrambleEvenAddend)); };
    const auto oddMask = [key](int i) { return quint8(key + i + Protocol::ScrambleOddAddend); };
    for (int i = 0; i + 1 < size; i += 2) {
        data[i] ^= evenMask(i);
        data[i + 1] ^= oddMask(i + 1);
    }
    if (size % 2 != 0)
        data[size - 1] ^= evenMask(size - 1);

    // The card needs the key to undo this.
    data[KeyOffset] = readable;
}

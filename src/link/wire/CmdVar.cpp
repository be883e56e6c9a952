#include "link/wire/CmdVar.h"

#include "link/wire/Packed.h"
#include "model/LibConfig.h"

namespace {

constexpr int FirstLongKey = 1024;
constexpr int WordSize = sizeof(quint16);
constexpr int RecordHeadSize = 2 * WordSize;

} // namespace

void CmdVar::setText(int key, const QString& text)
{
    setValue(key, text.toLocal8Bit());
}

void CmdVar::setInt(int key, int value)
{
    setValue(key, toBytes(qint32_le(value)));
}

std::optional<int> CmdVar::intValue(int key) const
{
    const QByteArray value = m_values.value(key);
    if (value.isEmpty())
        return std::nullopt;
    if (value.size() > int(sizeof(qint32))) {
        libLogFormat(LogWarning, "CmdVar::intValue:key %d len %d too large", key, value.size());
        return std::nullopt;
    }
    return qFromLittleEndian<qint32>(value.leftJustified(sizeof(qint32), '\0').constData());
}

std::optional<QString> CmdVar::textValue(int key) const
{
    if (!m_values.contains(key))
        return std::nullopt;
    return QString::fromLocal8Bit(untilZero(m_values.value(key)));
}

QByteArray CmdVar::createBuffer() const
{
    QByteArray buffer;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const bool isShort = it.key() < FirstLongKey;
        if (isShort && it->size() < WordSize) {
            libLogFormat(LogWarning, "CmdVar::createBuffer:value len %d too small, key=%d", it->size(),
                         it.key());
            break;
        }
        buffer += toBytes(quint16_le(quint16(it.key())));
        buffer += isShort ? it->left(WordSize) : toBytes(quint16_le(quint16(it->size()))) + *it;
    }
    return buffer;
}

bool CmdVar::build(const QByteArray& data, int start, int length)
{
    m_values.clear();
    if (length < 0 && start >= 0)
        length = data.size() - start;
    if (start < 0 || length < RecordHeadSize || length > data.size() - start) {
        libLogFormat(LogWarning, "CmdVar build err, start=%d, len=%d, total=%d", start, length, data.size());
        return false;
    }

    const int end = start + length;
    for (int position = start; position < end;) {
        if (end - position < RecordHeadSize) {
            libLogFormat(LogWarning, "CmdVar build err3,idx=%d,end=%d,total=%d", position, end, data.size());
            return false;
        }
        const int key = qFromLittleEndian<quint16>(data.constData() + position);
        position += WordSize;

        int size = WordSize;
        if (key >= FirstLongKey) {
            size = qFromLittleEndian<quint16>(data.constData() + position);
            position += WordSize;
            if (size > end - position) {
                libLogFormat(LogWarning, "CmdVar build err2,key=%d,size=%d,end=%d", key, size, end);
                return false;
            }
        }
        m_values[key] = data.mid(position, size);
        position += size;
    }
    return true;
}

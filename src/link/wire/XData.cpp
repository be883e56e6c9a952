#include "link/wire/XData.h"

#include "link/wire/Packed.h"
#include "link/wire/Protocol.h"

namespace {

/// Keys below it carry a number and keys above it a text; it carries nothing itself.
constexpr int DividingKey = 4096;

struct RecordHead
{
    quint16_le key;
    quint16_le numberOrLength;
};

int paddedLength(int length)
{
    return length + length % 2;
}

} // namespace

void parseXData(const QByteArray& records, XData& values)
{
    int position = 0;
    while (const std::optional<RecordHead> head = fromBytes<RecordHead>(records, position)) {
        position += sizeof(RecordHead);
        const int key = head->key;
        if (key < DividingKey) {
            values[key] = int(head->numberOrLength);
        } else if (key > DividingKey) {
            const int length = head->numberOrLength;
            if (length == 0 || length > records.size() - position)
                return;
            if (key == XDataDeviceText || key == XDataLockPassword)
                values[key] = QString::fromUtf8(untilZero(records.mid(position, length)));
            position += paddedLength(length);
        }
    }
}

QByteArray buildXDataRecord(int key, const QString& value)
{
    RecordHead head{quint16_le(quint16(key)), quint16_le(0)};
    if (key <= DividingKey) {
        head.numberOrLength = quint16(key < DividingKey ? value.toInt() : 0);
        return toBytes(head);
    }
    const QByteArray text = value.toLocal8Bit();
    head.numberOrLength = quint16(text.size());
    return toBytes(head) + text.leftJustified(paddedLength(text.size()), '\0');
}

#include "screen/compiler/ItemTable.h"

#include "link/wire/Packed.h"
#include "link/wire/Protocol.h"
#include "screen/codec/ByteSum.h"

QByteArray buildItemTable(const QByteArray& project, int offset)
{
    ItemRecord item{};
    item.type = Protocol::ProjectItemType;
    item.check = quint16(invertedByteSum(project));
    item.length = project.size();
    item.offset = offset + sizeof(ItemTableHead) + sizeof(ItemRecord);

    ItemTableHead head{};
    head.mark = Protocol::ItemTableMark;
    head.itemCount = 1;
    head.check = quint16(invertedByteSum(toBytes(item)));
    return toBytes(head) + toBytes(item);
}

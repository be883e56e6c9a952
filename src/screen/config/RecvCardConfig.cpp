#include "screen/config/RecvCardConfig.h"

#include <numeric>

namespace {

int sumOfFirst(const QList<int>& lengths, int count)
{
    return std::accumulate(lengths.begin(), lengths.begin() + std::min(count, lengths.size()), 0);
}

} // namespace

QRect RecvCardLayout::cellRect(int cell) const
{
    const QPoint place = unpackCell(cell);
    return {sumOfFirst(columnWidths, place.x()), sumOfFirst(rowHeights, place.y()),
            columnWidths.value(place.x()), rowHeights.value(place.y())};
}

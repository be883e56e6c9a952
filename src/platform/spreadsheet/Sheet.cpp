#include "platform/spreadsheet/Sheet.h"

#include <cmath>

namespace {

/// Of a column in characters; more is a damaged file.
constexpr double MaxStoredWidth = 4096;

} // namespace

double shownColumnWidth(double storedWidth)
{
    const double pixels = std::round(qBound(0.0, storedWidth, MaxStoredWidth) * 7);
    return std::round((pixels < 12 ? pixels / 12 : (pixels - 5) / 7) * 100) / 100;
}

std::optional<SheetCell>& Sheet::cell(int row, int column)
{
    return m_cells[indexOf(row, column)];
}

bool Sheet::merge(const QRect& area)
{
    if (!area.isValid() || area.left() < 0 || area.top() < 0 || area.right() >= columnCount()
        || area.bottom() >= rowCount())
        return false;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            const auto& covered = cell(row, column);
            if (!covered || covered->span != QSize(1, 1))
                return false;
        }
    }

    SheetCell first = *cell(area.top(), area.left());
    first.span = area.size();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column)
            cell(row, column).reset();
    }
    cell(area.top(), area.left()) = first;
    return true;
}

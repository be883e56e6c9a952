#include "platform/spreadsheet/Sheet.h"

std::optional<SheetCell>& Sheet::cell(int row, int column)
{
    return m_cells[indexOf(row, column)];
}

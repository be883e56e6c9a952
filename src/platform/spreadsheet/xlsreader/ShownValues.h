#pragma once

// What the cells of numbers show in an old binary workbook (the format of Excel 97 to 2003): numbers, dates
// and times in their number formats, and the results of formulas as last saved. The parsing library gives the
// texts but neither the formats nor the formula results, so these are read from the records themselves.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct ShownValue
{
    int row = 0;
    int column = 0;
    QString text;
};

/// The values of the first sheet in \a workbook, the stream of a compound file; none when the stream is not
/// one of this format.
std::optional<std::vector<ShownValue>> readShownValues(const QByteArray& workbook);

#pragma once

// Number formats of spreadsheets ("0.00", "#,##0", "mm/dd/yy hh:mm AM/PM" ...): a workbook stores dates,
// times and formatted numbers as plain numbers, and only the format tells what the cell shows.

#include <QDate>
#include <QString>

/// The format code of one of the numbered formats that workbooks use without writing them down; General for a
/// number that has none.
QString builtInNumberFormat(int id);

/// What a cell of \a value shows under the format \a code, in English, with \a epoch as day 0 of its dates.
/// Parts of a code that set colours, conditions or a language are passed over.
QString formatNumber(double value, const QString& code, QDate epoch);

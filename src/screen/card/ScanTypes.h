#pragma once

// The table of scan types: the ways in which the modules of one- and two-colour panels are wired.

#include <QStringList>

#include <optional>

/// How the shift register of a module runs through its pixels.
struct ScanParams
{
    /// 1 static, else the n of "1/n".
    quint8 scan = 4;
    /// The pixels between two folds; a value above 32 names a special wiring.
    quint8 bit = 8;
    /// The rows that one data line runs through: the number of folds plus 1.
    quint8 fold = 4;
    /// 1 folds down, 0 up or not at all.
    quint8 foldMode = 1;

    bool operator==(const ScanParams& other) const
    {
        return scan == other.scan && bit == other.bit && fold == other.fold && foldMode == other.foldMode;
    }
};

/// The names of all rows, such as "4.1". The common types come first, then a separator, then all others.
QStringList scanTypeNames();

/// The rows as users see them, in the order of the names. \a language is a code such as "zh_chs".
QStringList scanTypeRowTexts(const QString& language);

/// Nothing for a name that is not in the table, and for the separator.
std::optional<ScanParams> scanParamsOf(const QString& name);

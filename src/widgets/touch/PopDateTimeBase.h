#pragma once

#include "widgets/touch/PopCtrl.h"

class WheelCtrl;

/// A pop-up of wheels that stand side by side, with a separator between them.
class PopDateTimeBase : public PopCtrl
{
    Q_OBJECT

public:
    /// The three sections of a date format in their order ("y", "M" or "MMM", "d"), then the separator.
    /// Empty for a format of any other build.
    static QStringList parseDateFormat(const QString& format);
    static QStringList defaultDateSections();

    /// Short names for the section "MMM", else the numbers.
    static QStringList monthNames(const QString& token);

protected:
    using PopCtrl::PopCtrl;

    /// \a separator follows the wheel, and may be empty.
    void addColumn(WheelCtrl* wheel, const QString& separator);
};

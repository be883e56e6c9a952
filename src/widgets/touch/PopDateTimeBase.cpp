#include "widgets/touch/PopDateTimeBase.h"

#include "app/Log.h"
#include "widgets/touch/WheelCtrl.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>

namespace {

QStringList refuseFormat(const char* message, const QString& format)
{
    logText(LogWarning, QString::asprintf(message, qUtf8Printable(format)));
    return {};
}

} // namespace

QStringList PopDateTimeBase::parseDateFormat(const QString& format)
{
    if (format.isEmpty())
        return refuseFormat("no date format.", format);

    const auto separator =
        std::find_if(format.begin(), format.end(), [](QChar c) { return c != 'y' && c != 'M' && c != 'd'; });
    if (separator == format.end())
        return refuseFormat("%s can't be parse to format.", format);

    const QStringList parts = format.split(*separator);
    if (parts.size() != 3)
        return refuseFormat("%s can't be parse to format 3.", format);

    QStringList sections;
    for (const QString& part : parts)
        sections.append(part.left(part.startsWith("MMM") ? 3 : 1));
    if (!sections.contains("y") || !(sections.contains("M") || sections.contains("MMM"))
        || !sections.contains("d"))
        return refuseFormat("%s can't be parse to format 7,4.", format);

    return sections << *separator;
}

QStringList PopDateTimeBase::defaultDateSections()
{
    return {"y", "M", "d", "-"};
}

QStringList PopDateTimeBase::monthNames(const QString& token)
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << (token == "MMM" ? QLocale().monthName(month, QLocale::ShortFormat) : QString::number(month));
    return names;
}

void PopDateTimeBase::addColumn(WheelCtrl* wheel, const QString& separator)
{
    addContentWidget(wheel);
    if (separator.isEmpty())
        return;

    auto* label = new QLabel(separator, this);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(4, 0, 4, 0);
    addContentWidget(label);
}

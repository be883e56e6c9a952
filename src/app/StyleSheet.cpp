#include "app/StyleSheet.h"

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/WndHelper.h"

#include <QApplication>
#include <QFile>

#include <optional>

namespace {

std::optional<QString> readSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logFormatStr2(LogError, "error on open qss file: %s, %s", path, file.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll().constData());
}

QString fontFamilyRule()
{
    const QString family = getFontName();
    return family.isEmpty() || family == getFontFamily() ? QString()
                                                         : QString("font-family:\"%1\"").arg(family);
}

} // namespace

void loadStyleSheet(int skin)
{
    const auto sheet = readSheet(QString(":/qss/%1/%1%2.qss").arg(getPlatformName()).arg(skin));
    if (sheet)
        qApp->setStyleSheet(fillStylePlaceholders(*sheet) + readSheet(":/qss/touchctrl.qss").value_or(""));
}

QString fillStylePlaceholders(QString sheet)
{
    // A placeholder stands before the shorter ones that it begins with.
    const std::pair<const char*, QString> placeholders[] = {
        {"@iconSize", QString::number(getIconSize().height())},
        {"@lineHeight/8", QString::number(getLineHeight() / 8)},
        {"@lineHeight/4", QString::number(getLineHeight() / 4)},
        {"@lineHeight/2", QString::number(getLineHeight() / 2)},
        {"@lineHeight", QString::number(getLineHeight())},
        {"@iconScale", getIconScaleSuffix()},
        {"@toolSpace", QString::number(getToolSpace())},
        {"@add_pushed", uiIconPath("add_pushed")},
        {"@add", uiIconPath("add")},
        {"@minus_pushed", uiIconPath("minus_pushed")},
        {"@minus", uiIconPath("minus")},
        {"@bigFont", getBigFontText()},
        {"@font-family", fontFamilyRule()},
    };
    for (const auto& [name, value] : placeholders)
        sheet.replace(QLatin1String(name), value);
    return sheet;
}

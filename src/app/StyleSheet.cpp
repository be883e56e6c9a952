#include "app/StyleSheet.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/WndHelper.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>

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
    auto sheet = readSheet(QString(":/qss/%1/%1%2.qss").arg(getPlatformName()).arg(skin));
    if (!sheet)
        return;
    // The touch build's rules come after the skin's, which they overrule.
    if (isMobile())
        *sheet += readSheet(":/qss/touch.qss").value_or("");
    qApp->setStyleSheet(fillStylePlaceholders(*sheet) + readSheet(":/qss/touchctrl.qss").value_or(""));
}

QString fillStylePlaceholders(QString sheet)
{
    // The skin's push buttons have 3 pixels of padding and a pixel of border above and below, its fields
    // 2 and 1, its tool buttons 1 and 1; a style sheet's minimum height leaves those out.
    const int target = getTouchTargetSize();
    const int textHeight = QFontMetrics(QApplication::font()).height();
    // Even, so that a round one has its dot in the middle.
    const int indicator = getIconSize().height() / 2 * 2;

    // A placeholder stands before the shorter ones that it begins with.
    const std::pair<const char*, QString> placeholders[] = {
        {"@touchTarget", QString::number(target)},
        {"@touchButton", QString::number(target - 8)},
        {"@touchField", QString::number(target - 6)},
        {"@touchTool", QString::number(target - 4)},
        {"@touchItemPadding", QString::number(qMax(0, (target - textHeight) / 2))},
        {"@touchIndicatorRadius", QString::number(indicator / 2 + 1)},
        {"@touchIndicator", QString::number(indicator)},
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

#pragma once

// The screen metrics from which dialogs and style sheets take their sizes, and the interface icons.

#include <QIcon>
#include <QSize>
#include <QString>

namespace WndHelper {

/// Measures the screen and the application font.
void initWnd();

} // namespace WndHelper

/// The primary screen without its task bar.
QSize getAvailableSize();

/// The unit of heights and spacings.
int getLineHeight();

QSize getIconSize();
int getBigIconSize();

/// The smallest edge of what a finger is to hit in the touch build: buttons, fields, rows and menu items.
int getTouchTargetSize();

/// The size of a window of the touch build.
int getMobileWidth();
int getMobileHeight();

/// The spacing of the touch tool box.
int getToolSpace();

/// The application font's family, and a size a quarter above its own, as style sheets write it.
QString getFontFamily();
QString getBigFontText();

/// Selects the folder of the style sheets.
QString getPlatformName();

/// What stands between an icon's name and ".png".
QString getIconScaleSuffix();

/// The icon \a name of ":/ui/", or, when the name begins with ":", of that path.
QString uiIconPath(const QString& name);
QIcon uiIcon(const QString& name);

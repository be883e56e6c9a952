#pragma once

// The skins of the user interface.

#include <QString>

/// Styles the whole application with the skin (1 to 4). Without such a skin the look stays as it is.
void loadStyleSheet(int skin);

/// Fills the placeholders of a sheet ("@lineHeight", "@add" ...) from the screen metrics and the settings.
QString fillStylePlaceholders(QString sheet);

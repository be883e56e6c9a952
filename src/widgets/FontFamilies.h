#pragma once

#include <QStringList>

/// What a font list offers: the installed families, led by the default family where that is not installed
/// and is drawn with a substitute.
QStringList selectableFontFamilies();

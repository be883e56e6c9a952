#include "widgets/FontFamilies.h"

#include "model/LibConfig.h"

#include <QFontDatabase>

QStringList selectableFontFamilies()
{
    QStringList families = QFontDatabase().families();
    if (const QString family = getLibDefaultFont(); !families.contains(family))
        families.prepend(family);
    return families;
}

#include "pages/live/CardFont.h"

#include "pages/font/Fonts.h"

#include <QDomElement>

int CardFont::sizeFromXml(const QDomElement& element)
{
    return qMax(0, element.text().toInt());
}

QFont CardFont::toFont() const
{
    return makeCardFont(size, custom);
}

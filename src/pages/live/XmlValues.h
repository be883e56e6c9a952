#pragma once

// Colours, points and lists as XML elements.

#include "model/Colors.h"
#include "model/Xml.h"

#include <QPoint>
#include <QStringList>

inline void xmlAppendColorElement(QDomElement& parent, const QString& tag, QRgb color)
{
    xmlAppendTextElement(parent, tag, colorToHex(color));
}

/// Red when the element is missing or malformed.
inline QRgb xmlReadColor(const QDomElement& parent, const QString& tag)
{
    return colorFromHex(xmlReadText(parent, tag));
}

/// Appends an element with one text for each item, and commas between them.
template <typename Items, typename ToText>
void xmlAppendListElement(QDomElement& parent, const QString& tag, const Items& items, ToText toText)
{
    QStringList texts;
    for (const auto& item : items)
        texts << toText(item);
    xmlAppendTextElement(parent, tag, texts.join(','));
}

inline void xmlAppendPointElement(QDomElement& parent, const QString& tag, QPoint point)
{
    xmlAppendTextElement(parent, tag, QStringLiteral("%1,%2").arg(point.x()).arg(point.y()));
}

#pragma once

#include "model/LibConfig.h"

#include <QString>

class QDomElement;

/// The font of a number that the card draws, where none of the card's built-in sizes is chosen.
struct CustomFont
{
    QString family = getLibDefaultFont();
    int pointSize = 12;
    int weight = 0;
    bool italic = false;

    /// Reads a "customfont" element; what it lacks becomes empty or 0.
    static CustomFont fromXml(const QDomElement& element);
    /// Appends a "customfont" element to \a parent.
    void appendTo(QDomElement& parent) const;

    bool operator==(const CustomFont& other) const;
};

#pragma once

#include "model/Colors.h"
#include "model/LibConfig.h"

#include <QFont>

class QDomElement;
class TextCanvas;

/// A line of text that is part of the frame, beside a value that the card draws.
struct FixedLine
{
    QString text;
    QString fontName = getLibDefaultFont();
    int fontSize = 12; ///< in points
    QRgb color = OpaqueRed;

    /// Reads a "fixedtext" element; what it lacks becomes empty, 0 or red.
    static FixedLine fromXml(const QDomElement& element);
    /// Appends a "fixedtext" element to \a parent and returns it.
    QDomElement appendTo(QDomElement& parent) const;

    QFont toFont() const;

    /// Draws the line so that it is centred together with a row of \a rowHeight under it, and returns
    /// where that row starts.
    int drawAboveRow(TextCanvas& canvas, int rowHeight) const;
};

/// The part of a page that holds its FixedLine, by which one editor serves all such pages.
class WithFixedText
{
public:
    const QString& getFixedText() const { return m_fixedText.text; }
    void setFixedText(const QString& text) { m_fixedText.text = text; }
    const QString& getFixedTextFontName() const { return m_fixedText.fontName; }
    void setFixedTextFontName(const QString& family) { m_fixedText.fontName = family; }
    int getFixedTextFontSize() const { return m_fixedText.fontSize; }
    void setFixedTextFontSize(int size) { m_fixedText.fontSize = size; }
    QRgb getFixedTextColor() const { return m_fixedText.color; }
    void setFixedTextColor(QRgb color) { m_fixedText.color = color; }

protected:
    ~WithFixedText() = default;

    FixedLine m_fixedText;
};

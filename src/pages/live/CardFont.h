#pragma once

#include "model/CustomFont.h"

#include <QFont>

/// The font of a value that the card draws: one of the card's own sizes, or a custom font.
struct CardFont
{
    int size = 2; ///< CustomFontNum and above choose \a custom
    CustomFont custom;

    /// What the pages that tell time and weather start with.
    static CardFont withArial() { return {2, {QStringLiteral("Arial"), 12, QFont::Normal, false}}; }

    /// Reads the text of an element that holds a size; malformed and negative ones are 0.
    static int sizeFromXml(const QDomElement& element);

    QFont toFont() const;
};

/// The part of a page that holds its CardFont, by which one editor control serves all such pages.
class WithCardFont
{
public:
    const CardFont& getCardFont() const { return m_cardFont; }
    void setCardFont(const CardFont& font) { m_cardFont = font; }

    int getFontSize() const { return m_cardFont.size; }
    void setFontSize(int size) { m_cardFont.size = size; }
    const QString& getCustomFontName() const { return m_cardFont.custom.family; }
    void setCustomFontName(const QString& family) { m_cardFont.custom.family = family; }
    int getCustomFontPointSize() const { return m_cardFont.custom.pointSize; }
    void setCustomFontPointSize(int size) { m_cardFont.custom.pointSize = size; }
    int getCustomFontWeight() const { return m_cardFont.custom.weight; }
    void setCustomFontWeight(int weight) { m_cardFont.custom.weight = weight; }
    bool isCustomFontItalic() const { return m_cardFont.custom.italic; }
    void setCustomFontItalic(bool italic) { m_cardFont.custom.italic = italic; }

protected:
    ~WithCardFont() = default;

    CardFont m_cardFont;
};

#pragma once

#include "pages/font/BitmapFont.h"
#include "pages/text/TextLines.h"

/// Draws text in one of the bitmap fonts. Characters that the font lacks are taken from the Chinese face
/// where there is room for them.
class SpecialFontRenderer
{
public:
    SpecialFontRenderer(const QString& family, const TextOptions& options);

    /// Adds a character whose cell is \a advance pixels wide.
    void addCharacter(uint code, QRgb color, int advance);
    /// Begins a paragraph; one must be begun before the first character.
    void addParagraph(Align align);

    /// No frames when the font cannot be loaded.
    TextFrames render() const;

private:
    struct Cell
    {
        QImage glyph;
        QRgb color;
        int width;
        int pitch;
        bool isSpace;
        bool canBreakAfter;
    };
    struct Paragraph
    {
        Align align;
        std::vector<Cell> cells;
    };
    using CellIterator = std::vector<Cell>::const_iterator;

    QImage glyphOf(uint code, int width);
    TextLine makeLine(CellIterator begin, CellIterator end, Align align) const;
    static CellIterator findLineEnd(CellIterator begin, CellIterator end, int width);

    TextOptions m_options;
    std::optional<BitmapFont> m_font;
    QHash<uint, QImage> m_borrowed;
    std::vector<Paragraph> m_paragraphs;
};

/// Draws the characters of \a html, in their colours, in the bitmap font \a family.
TextFrames renderSpecialFontText(const QString& html, const TextOptions& options, const QString& family);

#pragma once

#include "pages/text/TextLines.h"

#include <QRect>

/// One page of text, cut into its characters so that each can move by itself.
struct TextSheet
{
    struct Glyph
    {
        QImage image; ///< transparent around its ink, and no larger than that
        QRect rect;   ///< where it stands when the text is at rest
    };

    QSize size;
    std::vector<Glyph> glyphs; ///< line by line, from left to right; never empty
    QRect bounds;              ///< of all glyphs
};

/// The pages of \a html that show something. The mode and the background of \a options are not used.
std::vector<TextSheet> cutIntoSheets(const QString& html, TextOptions options);

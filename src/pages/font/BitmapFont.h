#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

/// A font whose glyphs are drawn dot by dot. Its family is "[", the glyph width, "x" and the glyph height,
/// and is also the name of its file, a sheet of text that docs/bitmap-fonts.md describes.
class BitmapFont
{
public:
    /// The glyph size that \a family spells out; nothing when it is not the name of a bitmap font.
    static std::optional<QSize> sizeOfFamily(const QString& family);

    /// Looks in the font folder first, then among the fonts that are compiled in.
    static std::optional<BitmapFont> load(const QString& family);
    static std::optional<BitmapFont> loadBuiltIn(const QString& family);

    int height() const { return m_height; }
    /// The blank dots that belong between neighbouring glyphs and lines.
    int gap() const { return m_gap; }

    /// Masks in the format Alpha8, by code point.
    const QHash<uint, QImage>& glyphs() const { return m_glyphs; }

private:
    static std::optional<BitmapFont> loadFrom(const QString& folder, const QString& family);
    bool addGlyphs(const QString& characters, const QStringList& rows);

    int m_height = 0;
    int m_gap = 0;
    QHash<uint, QImage> m_glyphs;
};

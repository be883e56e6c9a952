#pragma once

/// Extruded glyphs of an outline font, for drawing text as solid 3D letters.
///
/// A glyph is measured in units of the font's em square, with y pointing up and the origin on the base line
/// at the left of the glyph's cell. Its front face lies at z = 0 facing +z, its back face at z = -depth, and
/// the walls between them follow the outline, holes included. Needs no OpenGL context.

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

struct GlyphVertex
{
    float x, y, z;
    float nx, ny, nz; ///< the unit normal of the face that the vertex belongs to
};

struct OutlineGlyph
{
    std::vector<GlyphVertex> triangles; ///< three vertices a triangle; empty for a blank
    float advance = 0;                  ///< how far the next glyph starts to the right
    QRectF blackBox;                    ///< the ink's bounds, y up; empty for a blank
};

class OutlineFont
{
public:
    /// \a weight is on the scale of 100 (thin) to 900 (black), where 400 is regular and 700 bold.
    OutlineFont(const QString& family, int weight, bool italic);

    /// Characters that the face lacks come from a fallback face, as they do on the screen.
    OutlineGlyph glyph(QChar character, float depth) const;

    const QFont& font() const { return m_font; }

private:
    QFont m_font;
};

/// A weight of the 100 to 900 scale on Qt's scale.
int qtFontWeight(int weight);

#include "platform/fonts/OutlineFont.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float Depth = 0.1f;

/// Whether some front triangle covers the point, in em units.
bool frontCovers(const OutlineGlyph& glyph, QPointF point)
{
    for (size_t i = 0; i + 2 < glyph.triangles.size(); i += 3) {
        const GlyphVertex& a = glyph.triangles[i];
        const GlyphVertex& b = glyph.triangles[i + 1];
        const GlyphVertex& c = glyph.triangles[i + 2];
        if (a.z != 0 || b.z != 0 || c.z != 0)
            continue;
        auto side = [&](const GlyphVertex& p, const GlyphVertex& q) {
            return (q.x - p.x) * (point.y() - p.y) - (q.y - p.y) * (point.x() - p.x);
        };
        const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
            return true;
    }
    return false;
}

TEST(OutlineFont, letterWithHoleIsClosedSolidWithAnOpenHole)
{
    const OutlineFont font("Liberation Sans", 400, false);
    const OutlineGlyph o = font.glyph('o', Depth);
    ASSERT_FALSE(o.triangles.empty());
    EXPECT_EQ(o.triangles.size() % 3, 0u);
    const QPointF centre = o.blackBox.center();
    EXPECT_FALSE(frontCovers(o, centre)) << "the hole of o is filled";
    EXPECT_TRUE(frontCovers(o, QPointF(o.blackBox.left() + 0.02, centre.y()))) << "the ring of o is missing";

    int front = 0, back = 0, walls = 0;
    for (const GlyphVertex& v : o.triangles) {
        EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1.0, 1e-4);
        if (v.nz == 1) {
            ++front;
            EXPECT_EQ(v.z, 0);
        } else if (v.nz == -1) {
            ++back;
            EXPECT_FLOAT_EQ(v.z, -Depth);
        } else {
            ++walls;
            EXPECT_EQ(v.nz, 0);
        }
    }
    EXPECT_EQ(front, back);
    EXPECT_GT(walls, 0);

    // The wall at the far left of the ring faces left, the one at the left of the hole faces right.
    float outerNx = 0, innerNx = 0;
    for (const GlyphVertex& v : o.triangles) {
        if (v.nz != 0 || std::abs(v.y - centre.y()) > 0.05)
            continue;
        if (std::abs(v.x - o.blackBox.left()) < 0.01)
            outerNx = v.nx;
        if (v.x > o.blackBox.left() + 0.05 && v.x < centre.x() - 0.05)
            innerNx = v.nx;
    }
    EXPECT_LT(outerNx, -0.9);
    EXPECT_GT(innerNx, 0.9);
}

TEST(OutlineFont, metricsAreInEmUnits)
{
    const OutlineFont font("Liberation Sans", 400, false);
    const OutlineGlyph capital = font.glyph('H', Depth);
    EXPECT_NEAR(capital.blackBox.height(), 0.69, 0.01);
    EXPECT_NEAR(capital.blackBox.bottom(), 0.69, 0.01) << "y points up from the base line";
    EXPECT_NEAR(capital.advance, 0.72, 0.03);

    const OutlineGlyph blank = font.glyph(' ', Depth);
    EXPECT_TRUE(blank.triangles.empty());
    EXPECT_GT(blank.advance, 0.2);

    const OutlineFont bold("Liberation Sans", 900, false);
    EXPECT_GT(bold.glyph('l', Depth).blackBox.width(), 1.3 * font.glyph('l', Depth).blackBox.width());
}

TEST(OutlineFont, chineseComesFromAFaceThatHasIt)
{
    const OutlineGlyph glyph = OutlineFont("Liberation Sans", 400, false).glyph(QChar(0x6B22), Depth);
    EXPECT_FALSE(glyph.triangles.empty());
    EXPECT_NEAR(glyph.advance, 1.0, 0.05);
}

TEST(OutlineFont, weightsMapToQtScale)
{
    EXPECT_EQ(qtFontWeight(400), QFont::Normal);
    EXPECT_EQ(qtFontWeight(700), QFont::Bold);
    EXPECT_EQ(qtFontWeight(900), QFont::Black);
    EXPECT_EQ(qtFontWeight(0), QFont::Thin);
}

} // namespace

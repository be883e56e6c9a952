#include "platform/fonts/OutlineFont.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>
#include <memory>

namespace {

// Outlines are flattened at this size, so that curves stay smooth when the glyph fills a frame.
constexpr int EmPixels = 256;
// How far beside an edge a point is tested for lying inside the glyph, in pixels at EmPixels.
constexpr double InsideProbe = 0.01;

struct WeightStep
{
    int weight;
    int qtWeight;
};

constexpr WeightStep WeightSteps[] = {
    {100, QFont::Thin},   {200, QFont::ExtraLight}, {300, QFont::Light},
    {400, QFont::Normal}, {500, QFont::Medium},     {600, QFont::DemiBold},
    {700, QFont::Bold},   {800, QFont::ExtraBold},  {900, QFont::Black},
};

/// Collects the triangles of GLU's tessellator for one face of a glyph.
struct Tessellation
{
    std::vector<GlyphVertex>* out = nullptr;
    float z = 0;
    float nz = 1;
    bool reverse = false;                     // keeps the back face turned outwards
    std::deque<std::array<double, 3>> points; // stable addresses, as GLU keeps pointers until the end
    std::vector<GlyphVertex> pending;

    void add(const double* point)
    {
        pending.push_back({float(point[0]), float(point[1]), z, 0, 0, nz});
        if (pending.size() == 3) {
            if (reverse)
                std::swap(pending[1], pending[2]);
            out->insert(out->end(), pending.begin(), pending.end());
            pending.clear();
        }
    }
};

void GLAPIENTRY onBegin(GLenum, void*) { }
void GLAPIENTRY onEdgeFlag(GLboolean, void*) { } // its presence makes GLU emit plain triangles only
void GLAPIENTRY onEnd(void* data)
{
    static_cast<Tessellation*>(data)->pending.clear();
}
void GLAPIENTRY onVertex(void* vertex, void* data)
{
    static_cast<Tessellation*>(data)->add(static_cast<const double*>(vertex));
}
void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** outData, void* data)
{
    auto* tessellation = static_cast<Tessellation*>(data);
    tessellation->points.push_back({coords[0], coords[1], coords[2]});
    *outData = tessellation->points.back().data();
}

struct TessDeleter
{
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};

using Polygons = QList<QPolygonF>;

/// Fills one face of the outlines, given in em units with y up.
void tessellateFace(const Polygons& polygons, bool winding, float z, float nz, std::vector<GlyphVertex>& out)
{
    const std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess)
        return;
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&onBegin));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&onEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&onVertex));
    gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<Callback>(&onEnd));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&onCombine));
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE,
                    winding ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_ODD);
    gluTessNormal(tess.get(), 0, 0, 1);

    Tessellation data;
    data.out = &out;
    data.z = z;
    data.nz = nz;
    data.reverse = nz < 0;
    gluTessBeginPolygon(tess.get(), &data);
    for (const QPolygonF& polygon : polygons) {
        gluTessBeginContour(tess.get());
        for (const QPointF& point : polygon) {
            data.points.push_back({point.x(), point.y(), 0});
            gluTessVertex(tess.get(), data.points.back().data(), data.points.back().data());
        }
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
}

/// The walls along every edge of the outline, each facing away from the ink. The polygons are in pixels, y
/// down.
void addWalls(const Polygons& pixelPolygons, Qt::FillRule fillRule, float depth,
              std::vector<GlyphVertex>& out)
{
    const double scale = 1.0 / EmPixels;
    // The ink as the polygons have it: chords lie inside the curves, so the curved outline would put
    // points just outside a chord inside.
    QPainterPath path;
    path.setFillRule(fillRule);
    for (const QPolygonF& polygon : pixelPolygons)
        path.addPolygon(polygon);
    for (const QPolygonF& polygon : pixelPolygons) {
        for (int i = 0; i < polygon.size(); ++i) {
            const QPointF from = polygon[i];
            const QPointF to = polygon[(i + 1) % polygon.size()];
            const QPointF along = to - from;
            const double length = std::hypot(along.x(), along.y());
            if (length <= 0)
                continue;
            QPointF normal(along.y() / length, -along.x() / length);
            if (path.contains((from + to) / 2 + normal * InsideProbe))
                normal = -normal;
            // To em units: y turns upward.
            const float nx = float(normal.x());
            const float ny = float(-normal.y());
            const GlyphVertex a{float(from.x() * scale), float(-from.y() * scale), 0, nx, ny, 0};
            const GlyphVertex b{float(to.x() * scale), float(-to.y() * scale), 0, nx, ny, 0};
            GlyphVertex aBack = a;
            GlyphVertex bBack = b;
            aBack.z = bBack.z = -depth;
            out.insert(out.end(), {a, aBack, b, b, aBack, bBack});
        }
    }
}

} // namespace

int qtFontWeight(int weight)
{
    const WeightStep* nearest = &WeightSteps[0];
    for (const WeightStep& step : WeightSteps) {
        if (std::abs(step.weight - weight) < std::abs(nearest->weight - weight))
            nearest = &step;
    }
    return nearest->qtWeight;
}

OutlineFont::OutlineFont(const QString& family, int weight, bool italic)
    : m_font(family)
{
    m_font.setPixelSize(EmPixels);
    m_font.setWeight(qtFontWeight(weight));
    m_font.setItalic(italic);
    m_font.setKerning(false);
    m_font.setHintingPreference(QFont::PreferNoHinting);
}

OutlineGlyph OutlineFont::glyph(QChar character, float depth) const
{
    OutlineGlyph glyph;
    const QString text(character);
    glyph.advance = float(QFontMetricsF(m_font).horizontalAdvance(text) / EmPixels);

    QPainterPath path;
    path.addText(0, 0, m_font, text);
    if (path.isEmpty())
        return glyph;
    const Polygons pixelPolygons = path.toSubpathPolygons();
    Polygons emPolygons;
    for (const QPolygonF& polygon : pixelPolygons) {
        QPolygonF em;
        em.reserve(polygon.size());
        for (const QPointF& point : polygon)
            em << QPointF(point.x() / EmPixels, -point.y() / EmPixels);
        // A closed polygon repeats its first point, which the tessellator would take as an edge of length 0.
        if (em.size() > 1 && em.first() == em.last())
            em.removeLast();
        if (em.size() >= 3)
            emPolygons << em;
    }
    const QRectF bounds = path.boundingRect();
    glyph.blackBox = QRectF(bounds.left() / EmPixels, -bounds.bottom() / EmPixels, bounds.width() / EmPixels,
                            bounds.height() / EmPixels);

    const bool winding = path.fillRule() == Qt::WindingFill;
    tessellateFace(emPolygons, winding, 0, 1, glyph.triangles);
    tessellateFace(emPolygons, winding, -depth, -1, glyph.triangles);
    addWalls(pixelPolygons, path.fillRule(), depth, glyph.triangles);
    return glyph;
}

#include "pages/animate/Figures.h"

#include <QPainter>

namespace {

/// While one lives, the painter's coordinates run from -10 to 10 across a square.
class InSquare
{
public:
    InSquare(QPainter& painter, const QRectF& square)
        : m_painter(painter)
    {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.translate(square.center());
        painter.scale(square.width() / 20, square.height() / 20);
    }
    ~InSquare() { m_painter.restore(); }
    Q_DISABLE_COPY_MOVE(InSquare)

private:
    QPainter& m_painter;
};

void fillEllipse(QPainter& painter, QPointF center, QSizeF radii, Qt::GlobalColor color, double tilt = 0)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrush(color);
    painter.translate(center);
    painter.rotate(tilt);
    painter.drawEllipse(QPointF(), radii.width(), radii.height());
    painter.restore();
}

} // namespace

void drawEater(QPainter& painter, const QRectF& square, double opening)
{
    const InSquare scope(painter, square);
    const double gape = 1.5 + 5 * opening;
    painter.setBrush(Qt::magenta);
    painter.drawPolygon(QPolygonF({{-3, 0}, {-10, -6}, {-8.5, 0}, {-10, 6}}));
    painter.drawPolygon(QPolygonF({{-4, -10}, {4, -7}, {-3, 0}, {2, 7}, {-4, 10}, {-2, 0}}));
    fillEllipse(painter, {2.5, 0}, {7.5, 7.5}, Qt::white);
    fillEllipse(painter, {2.5, -4.2}, {1.3, 1.3}, Qt::transparent);

    // The mouth is cut out, with a tooth in each jaw.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawPolygon(QPolygonF({{2, 0.5},
                                   {5.5, -0.4 * gape},
                                   {7, -0.1 * gape},
                                   {7.5, -0.7 * gape},
                                   {10.5, -gape},
                                   {10.5, gape},
                                   {7.5, 0.8 * gape},
                                   {7, 0.2 * gape},
                                   {5.5, 0.6 * gape}}));
}

void drawButterfly(QPainter& painter, const QRectF& square, double spread)
{
    const InSquare scope(painter, square);
    for (const int side : {-1, 1}) {
        painter.save();
        painter.scale(1, side * (0.4 + 0.6 * spread));
        fillEllipse(painter, {-4.6, 4.6}, {4.4, 2.9}, Qt::yellow, -45);
        fillEllipse(painter, {2.6, 5.5}, {5, 3.4}, Qt::magenta, 55);
        fillEllipse(painter, {3.2, 6.4}, {1.3, 1.3}, Qt::transparent);
        painter.restore();
    }
    fillEllipse(painter, {-0.5, 0}, {6.5, 1}, Qt::white);
    painter.setPen(QPen(Qt::white, 0));
    for (const int side : {-1, 1})
        painter.drawLine(QPointF(6, 0), QPointF(9.5, 2.2 * side));
}

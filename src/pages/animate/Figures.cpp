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
    constexpr int Degree = 16;
    const InSquare scope(painter, square);
    const int jaw = qRound((4 + 42 * opening) * Degree);
    painter.setBrush(Qt::yellow);
    painter.drawPie(QRectF(-10, -10, 20, 20), jaw, 360 * Degree - 2 * jaw);
    fillEllipse(painter, {-0.5, -5.5}, {1.7, 1.7}, Qt::transparent);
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

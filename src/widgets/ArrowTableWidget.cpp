#include "widgets/ArrowTableWidget.h"

#include <QPainter>

namespace {

constexpr int LineWidth = 3;
constexpr qreal HeadSize = 7;
constexpr int MarkPointSize = 20;

void drawArrow(QPainter& painter, const QLineF& line)
{
    if (line.isNull())
        return;

    const QPointF along = (line.p2() - line.p1()) * HeadSize / line.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = line.p2() - along;

    painter.setPen(QPen(Qt::green, LineWidth));
    painter.drawLine(line.p1(), base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawPolygon(QPolygonF({line.p2(), base + across, base - across}), Qt::WindingFill);
}

} // namespace

ArrowTableWidget::ArrowTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
}

void ArrowTableWidget::setArrowCells(const QList<QPoint>& cells)
{
    m_cells = cells;
    viewport()->update();
}

void ArrowTableWidget::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (m_cells.isEmpty())
        return;

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i < m_cells.size(); ++i)
        drawArrow(painter, QLineF(centreOf(m_cells.at(i - 1)), centreOf(m_cells.at(i))));

    QFont markFont = font();
    markFont.setPointSize(MarkPointSize);
    painter.setFont(markFont);
    painter.setPen(Qt::blue);
    const auto drawMark = [&](QPoint cell, const QString& mark) {
        // In a low row the letter would reach out of its cell, and be cut off by the header.
        const int overhang = painter.fontMetrics().capHeight() + 2 - rowHeight(cell.y()) / 2;
        painter.drawText(centreOf(cell) + QPoint(0, qMax(0, overhang)), mark);
    };
    drawMark(m_cells.constFirst(), "S");
    drawMark(m_cells.constLast(), "E");
}

QPoint ArrowTableWidget::centreOf(QPoint cell) const
{
    return {columnViewportPosition(cell.x()) + columnWidth(cell.x()) / 2,
            rowViewportPosition(cell.y()) + rowHeight(cell.y()) / 2};
}

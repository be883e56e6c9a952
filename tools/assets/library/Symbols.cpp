// Pictures for image pages: shop and way signs, 32 pixels high, that read in one colour too.

#include "assets/library/Canvas.h"
#include "assets/library/Library.h"

#include <cmath>

namespace {

constexpr QSize Square(32, 32);
constexpr QSize Wide(64, 32);
constexpr QPointF Centre(16, 16);

void stroke(QPainter& painter, const QPainterPath& path, QRgb color, double width)
{
    painter.strokePath(path, QPen(QColor(color), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

QPainterPath polyline(const QVector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath arc(const QPointF& centre, double radius, double start = 0, double sweep = 360)
{
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    return path;
}

QPainterPath rounded(const QRectF& box, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

/// Fills \a box with the text's outline.
void letter(QPainter& painter, const QString& text, const QRectF& box, QRgb color)
{
    QFont font("Liberation Sans", -1, QFont::Bold);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const auto fit = QTransform::fromScale(box.width() / bounds.width(), box.height() / bounds.height());
    painter.fillPath(fit.map(path.translated(-bounds.topLeft())).translated(box.topLeft()), QColor(color));
}

Drawing runningArrows(bool left)
{
    return [=](QPainter& painter, double t) {
        if (left)
            painter.setTransform({-1, 0, 0, 1, double(Wide.width()), 0});
        for (int x = int(32 * t) - 64, i = 0; x < Wide.width(); x += 16, ++i) {
            for (int y = 2; y < 30; ++y)
                painter.fillRect(x + std::min(y, 31 - y), y, 9, 1, i % 2 ? Red : Yellow);
        }
    };
}

Drawing noddingArrow(bool up)
{
    return [=](QPainter& painter, double t) {
        if (!up)
            painter.setTransform({1, 0, 0, -1, 0, double(Square.height())});
        const int top = qRound(4 * wave(t));
        for (int y = 0; y < 28; ++y) {
            const int half = y < 14 ? y + 1 : 5;
            painter.fillRect(16 - half, top + y, 2 * half, 1, Yellow);
        }
    };
}

/// A word in a ring of running bulbs.
Drawing shopSign(const QString& word, QRgb color, QRgb bulbs)
{
    return [=](QPainter& painter, double t) {
        letter(painter, word, {5, 7, 54, 18}, color);
        QPoint at;
        int bulb = 0;
        for (const QPoint& step : {QPoint(3, 0), QPoint(0, 3), QPoint(-3, 0), QPoint(0, -3)}) {
            for (; QRect({}, Wide - QSize(1, 1)).contains(at + step); at += step) {
                if (bulb++ % 3 != qRound(3 * t))
                    painter.fillRect(QRect(at + QPoint(1, 0), QSize(2, 2)), bulbs);
            }
        }
    };
}

void beatingHeart(QPainter& painter, double t)
{
    painter.fillPath(heart(Centre, 12 + 3.5 * wave(t + 0.25)), QColor(Red));
}

void turningStar(QPainter& painter, double t)
{
    painter.translate(Centre);
    painter.rotate(72 * t);
    painter.fillPath(star({}, 16.5, 5, 0.47), QColor(Yellow));
}

void smile(QPainter& painter, double t)
{
    painter.fillPath(arc(Centre, 15), QColor(Yellow));
    painter.fillRect(10, 9, 3, 6, Black);
    painter.fillRect(t < 0.75 ? QRect(19, 9, 3, 6) : QRect(18, 12, 6, 2), Black);
    stroke(painter, arc(Centre, 9, 200, 140), Black, 2.5);
}

void coffee(QPainter& painter, double t)
{
    painter.fillPath(rounded({4, 14, 19, 14}, 6), QColor(White));
    painter.fillRect(4, 14, 19, 6, White);
    stroke(painter, arc({24, 20}, 4), White, 2);
    painter.fillRect(2, 29, 26, 2, Orange);
    for (int x : {7, 12, 17}) {
        for (int y = 1; y < 12; ++y)
            painter.fillRect(x + qRound(2 * wave(y / 10.0 + t)), y, 2, 1, Orange);
    }
}

void wifi(QPainter& painter, double t)
{
    const QPointF source(16, 26);
    painter.fillPath(arc(source, 3), QColor(White));
    for (int ring = 1; ring <= 3; ++ring) {
        // The first frame, which lists show, has all the rings.
        if (t < 0.5 || ring <= qRound(6 * t) - 3)
            stroke(painter, arc(source, 1 + 6.5 * ring, 45, 90), White, 3.5);
    }
}

void pharmacy(QPainter& painter, double t)
{
    for (int inset = 0; inset < 6; ++inset) {
        const QRgb color = inset == 0 || inset == 6 - qRound(6 * t) ? White : Green;
        painter.fillRect(10 + inset, 1 + inset, 12 - 2 * inset, 30 - 2 * inset, color);
        painter.fillRect(1 + inset, 10 + inset, 30 - 2 * inset, 12 - 2 * inset, color);
    }
}

void lantern(QPainter& painter, double t)
{
    painter.fillRect(15, 0, 2, 3, Yellow);
    painter.fillPath(rounded({3, 4, 26, 19}, 10), QColor(Red));
    for (double width : {6.0, 16.0}) {
        QPainterPath rib;
        rib.addEllipse({16, 13.5}, width / 2, 10);
        stroke(painter, rib, Black, 1.1);
    }
    painter.fillRect(11, 2, 10, 3, Yellow);
    painter.fillRect(11, 22, 10, 3, Yellow);
    for (int x : {12, 15, 18}) {
        for (int y = 0; y < 7; ++y)
            painter.fillRect(x + qRound(0.8 * y * (wave(t) - 0.5)), 25 + y, 2, 1, Yellow);
    }
}

void gift(QPainter& painter, double t)
{
    painter.fillRect(5, 18, 22, 13, Red);
    painter.fillRect(13, 18, 6, 13, Black);
    painter.fillRect(14, 18, 4, 13, Yellow);
    painter.translate(0, -qRound(2 * wave(t - 0.25)));
    painter.fillRect(3, 12, 26, 5, Red);
    painter.fillRect(13, 12, 6, 5, Black);
    painter.fillRect(14, 11, 4, 6, Yellow);
    stroke(painter, polyline({{16, 11}, {11, 4}, {8, 6}, {9, 10}, {23, 10}, {24, 6}, {21, 4}, {16, 11}}),
           Yellow, 2);
}

void warning(QPainter& painter, double)
{
    const QPainterPath triangle = polyline({{16, 3}, {30, 28}, {2, 28}, {16, 3}});
    painter.fillPath(triangle, QColor(Yellow));
    stroke(painter, triangle, Yellow, 3);
    painter.fillRect(14, 10, 4, 11, Black);
    painter.fillRect(14, 23, 4, 3, Black);
}

void noSmoking(QPainter& painter, double)
{
    painter.fillRect(6, 15, 16, 4, White);
    painter.fillRect(23, 15, 3, 4, Orange);
    stroke(painter, polyline({{24, 13}, {23, 11}, {20, 10}, {20, 7}}), White, 1.5);
    stroke(painter, polyline({{7, 7}, {25, 25}}), Black, 5);
    stroke(painter, polyline({{6, 6}, {26, 26}}), Red, 3);
    stroke(painter, arc(Centre, 14.2), Red, 3);
}

void noEntry(QPainter& painter, double)
{
    painter.fillPath(arc(Centre, 15), QColor(Red));
    painter.fillRect(4, 11, 24, 10, Black);
    painter.fillRect(5, 13, 22, 6, White);
}

void parking(QPainter& painter, double)
{
    painter.fillPath(rounded({1, 1, 30, 30}, 4), QColor(White));
    painter.fillPath(rounded({3, 3, 26, 26}, 2), QColor(Blue));
    letter(painter, "P", {10, 7, 14, 18}, White);
}

} // namespace

Pictures symbols()
{
    return {
        {"open.gif", "Open", "营业中", "營業中", draw(Wide, 3, shopSign("OPEN", Red, Yellow)), 15},
        {"sale.gif", "Sale", "促销", "促銷", draw(Wide, 3, shopSign("SALE", Yellow, Red)), 15},
        {"new.gif", "New", "新品", "新品", draw(Wide, 3, shopSign("NEW", White, Magenta)), 15},
        {"left.gif", "Arrows left", "向左", "向左", draw(Wide, 16, runningArrows(true))},
        {"right.gif", "Arrows right", "向右", "向右", draw(Wide, 16, runningArrows(false))},
        {"up.gif", "Arrow up", "向上", "向上", draw(Square, 10, noddingArrow(true)), 8},
        {"down.gif", "Arrow down", "向下", "向下", draw(Square, 10, noddingArrow(false)), 8},
        {"heart.gif", "Heart", "爱心", "愛心", draw(Square, 10, beatingHeart), 8},
        {"star.gif", "Star", "星星", "星星", draw(Square, 12, turningStar), 8},
        {"smile.gif", "Smile", "笑脸", "笑臉", draw(Square, 4, smile), 40},
        {"coffee.gif", "Coffee", "咖啡", "咖啡", draw(Square, 10, coffee), 12},
        {"wifi.gif", "Wi-Fi", "无线网络", "無線網路", draw(Square, 6, wifi), 30},
        {"pharmacy.gif", "Pharmacy", "药店", "藥局", draw(Square, 6, pharmacy), 14},
        {"lantern.gif", "Lantern", "灯笼", "燈籠", draw(Square, 12, lantern), 12},
        {"gift.gif", "Gift", "礼物", "禮物", draw(Square, 8, gift), 10},
        {"warning.png", "Warning", "注意", "注意", draw(Square, 1, warning)},
        {"nosmoking.png", "No smoking", "禁止吸烟", "禁止吸菸", draw(Square, 1, noSmoking)},
        {"noentry.png", "No entry", "禁止驶入", "禁止進入", draw(Square, 1, noEntry)},
        {"parking.png", "Parking", "停车场", "停車場", draw(Square, 1, parking)},
    };
}

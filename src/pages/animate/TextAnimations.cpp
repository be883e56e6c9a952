#include "pages/animate/TextAnimations.h"

#include "model/Libstr.h"
#include "pages/animate/Figures.h"

#include <QPainter>
#include <QtMath>

namespace {

using Glyph = TextSheet::Glyph;

/// The sign of a movement along the x axis.
enum Direction { Leftwards = -1, Rightwards = 1 };

/// How a glyph departs from its rest: it is scaled and turned about its centre, then moved.
struct Pose
{
    QPointF offset;
    double degrees = 0;
    QSizeF scale{1, 1};
};

void drawGlyph(QPainter& painter, const Glyph& glyph, const Pose& pose = {})
{
    const QPointF half(glyph.rect.width() / 2.0, glyph.rect.height() / 2.0);
    painter.save();
    painter.translate(glyph.rect.topLeft() + pose.offset.toPoint() + half);
    painter.rotate(pose.degrees);
    painter.scale(pose.scale.width(), pose.scale.height());
    painter.drawImage(-half, glyph.image);
    painter.restore();
}

/// Swings between -1 and 1, once for each whole of \a turns.
double sine(double turns)
{
    return std::sin(2 * M_PI * turns);
}

/// A motion that is drawn from its progress, which lies between 0 and 1 and reaches neither.
Motion progressing(int frameCount, std::function<void(QPainter&, double progress)> draw)
{
    return {frameCount,
            [=](QPainter& painter, int frame) { draw(painter, (frame + 1.0) / (frameCount + 1)); }};
}

/// All glyphs move at the same time.
Motion together(const TextSheet& sheet, int frameCount,
                std::function<Pose(const Glyph&, double progress)> pose)
{
    return progressing(frameCount, [&sheet, pose](QPainter& painter, double progress) {
        for (const Glyph& glyph : sheet.glyphs)
            drawGlyph(painter, glyph, pose(glyph, progress));
    });
}

/// The glyphs move in turn, in the given order: each starts \a lag frames after the last and takes \a
/// duration.
Motion inTurn(const TextSheet& sheet, Direction order, int lag, int duration,
              std::function<Pose(const Glyph&, double progress)> pose)
{
    const int last = int(sheet.glyphs.size()) - 1;
    return {last * lag + duration, [=, &sheet](QPainter& painter, int frame) {
                for (int i = 0; i <= last; ++i) {
                    const int start = (order == Rightwards ? i : last - i) * lag;
                    const double progress = qBound(0.0, (frame + 1.0 - start) / duration, 1.0);
                    drawGlyph(painter, sheet.glyphs[i], pose(sheet.glyphs[i], progress));
                }
            }};
}

/// A figure that crosses the sheet from beyond one edge to beyond the other.
struct Crossing
{
    const TextSheet& sheet;
    Direction direction;
    int step;
    int size;

    int frameCount() const { return (sheet.size.width() + 2 * size) / step + 1; }

    int centerX(int frame) const
    {
        const int covered = frame * step - size / 2;
        return direction == Rightwards ? covered : sheet.size.width() - covered;
    }

    /// Calls \a draw with the figure's square, mirrored if need be so that the figure looks ahead.
    void drawFigure(QPainter& painter, int frame, int centerY, double state,
                    void (*draw)(QPainter&, const QRectF&, double)) const
    {
        painter.save();
        painter.translate(centerX(frame), centerY - size / 2);
        painter.scale(direction, 1);
        draw(painter, QRectF(-size / 2, 0, size, size), state);
        painter.restore();
    }
};

template <Direction direction>
Choreography eat(const TextSheet& sheet, int step)
{
    const Crossing crossing{sheet, direction, step, std::min(sheet.size.height(), sheet.bounds.height() + 6)};
    const int middle = qBound(crossing.size / 2, sheet.bounds.top() + sheet.bounds.height() / 2,
                              sheet.size.height() - (crossing.size + 1) / 2);
    return {{}, {crossing.frameCount(), [=, &sheet](QPainter& painter, int frame) {
                     QRect uneaten({}, sheet.size);
                     const int mouth = crossing.centerX(frame) + direction * crossing.size / 4;
                     direction == Rightwards ? uneaten.setLeft(mouth) : uneaten.setRight(mouth - 1);
                     if (!uneaten.isEmpty()) {
                         painter.setClipRect(uneaten);
                         drawAtRest(painter, sheet);
                         painter.setClipping(false);
                     }
                     crossing.drawFigure(painter, frame, middle, std::abs(sine(frame / 16.0)), drawEater);
                 }}};
}

/// The characters that the butterfly has passed flutter away behind it.
template <Direction direction>
Choreography butterfly(const TextSheet& sheet, int step)
{
    const int height = sheet.size.height();
    const Crossing crossing{sheet, direction, step, std::min(height, std::max(16, height * 4 / 5))};
    return {{},
            {crossing.frameCount(), [=, &sheet](QPainter& painter, int frame) {
                 for (const Glyph& glyph : sheet.glyphs) {
                     const int passed = direction * (crossing.centerX(frame) - glyph.rect.center().x());
                     const double gone =
                         std::max(0.0, (passed + crossing.size / 4.0) / (1.5 * crossing.size));
                     if (gone < 1) {
                         drawGlyph(painter, glyph,
                                   {{0, -gone * height / 2}, direction * 120 * gone, {1 - gone, 1 - gone}});
                     }
                 }
                 const int y = qRound(height / 2.0 + (height - crossing.size) / 2.0 * sine(frame / 24.0));
                 crossing.drawFigure(painter, frame, y, std::abs(sine(frame / 12.0)), drawButterfly);
             }}};
}

/// Goes from 0 to 1 at the start of a motion and back at its end, so that it joins the rest without a jump.
double swell(double progress)
{
    return std::min(1.0, 6 * std::min(progress, 1 - progress));
}

Choreography wave(const TextSheet& sheet, int step)
{
    const int height = sheet.size.height();
    const int amplitude = qBound(2, (height - sheet.bounds.height()) / 2 + 1, std::max(2, height / 4));
    const int waveLength = 3 * std::max(8, sheet.bounds.height());
    return {{}, progressing(72 / step, [=, &sheet](QPainter& painter, double progress) {
                for (const auto& [image, rect] : sheet.glyphs) {
                    for (int x = 0; x < rect.width(); ++x) {
                        const double phase = double(rect.left() + x) / waveLength - 4 * progress;
                        const int lift = qRound(amplitude * swell(progress) * sine(phase));
                        painter.drawImage(rect.left() + x, rect.top() + lift, image, x, 0, 1, rect.height());
                    }
                }
            })};
}

Choreography wordRotate(const TextSheet& sheet, int step)
{
    return {{}, together(sheet, 72 / step, [](const Glyph&, double progress) {
                return Pose{{}, 360 * progress};
            })};
}

Choreography wordScale(const TextSheet& sheet, int step)
{
    return {{}, together(sheet, 96 / step, [](const Glyph&, double progress) {
                const double swing = sine(2 * progress);
                const double scale = 1 - swing * (swing > 0 ? 0.8 : 0.3);
                return Pose{{}, 0, {scale, scale}};
            })};
}

Choreography swing(const TextSheet& sheet, int step)
{
    return {{}, together(sheet, 120 / step, [](const Glyph& glyph, double progress) {
                // Each glyph hangs from its top.
                const double degrees = 30 * sine(3 * progress);
                const QPointF arm(0, glyph.rect.height() / 2.0);
                return Pose{QTransform().rotate(degrees).map(arm) - arm, degrees};
            })};
}

/// Each character turns over like a drum, one after the other.
Choreography rollWordByWord(const TextSheet& sheet, int step)
{
    return {{}, inTurn(sheet, Rightwards, 12 / step, 28 / step, [](const Glyph&, double progress) {
                return Pose{{}, 0, {1, std::cos(2 * M_PI * progress)}};
            })};
}

/// The characters come in over one edge and later leave over the other, the leading one first. \a pose says
/// how one looks that is a distance from its place.
Choreography passThrough(const TextSheet& sheet, Direction direction, int pixelsPerFrame, int lag,
                         std::function<Pose(const Glyph&, double distance)> pose)
{
    // Far enough for a glyph to be out of sight however it is turned.
    const int way = sheet.size.width() + sheet.bounds.height() / 2;
    const int duration = way / pixelsPerFrame + 1;
    const auto order = Direction(-direction);
    const auto from = [=](double start) {
        return [=](const Glyph& glyph, double progress) {
            return pose(glyph, direction * way * (start + progress));
        };
    };
    return {inTurn(sheet, order, lag, duration, from(-1)), inTurn(sheet, order, lag, duration, from(0))};
}

Pose slide(const Glyph&, double distance)
{
    return {{distance, 0}};
}

template <Direction direction>
Choreography fly(const TextSheet& sheet, int step)
{
    return passThrough(sheet, direction, 4 * step, 4, slide);
}

Choreography moveLeft(const TextSheet& sheet, int step)
{
    return passThrough(sheet, Leftwards, step, 0, slide);
}

template <Direction direction>
Choreography roll(const TextSheet& sheet, int step)
{
    return passThrough(sheet, direction, 2 * step, 3, [](const Glyph& glyph, double distance) {
        const double radius = std::max({8, glyph.rect.width(), glyph.rect.height()}) / 2.0;
        return Pose{{distance, 0}, qRadiansToDegrees(distance / radius)};
    });
}

/// The text bends into the rim of a fan, which closes and opens again.
Choreography sector(const TextSheet& sheet, int step)
{
    const double middle = QRectF(sheet.bounds).center().x();
    const double halfWidth = sheet.bounds.width() / 2.0;
    const double rise = sheet.size.height() / 2.0;
    return {{}, together(sheet, 120 / step, [=](const Glyph& glyph, double progress) {
                const double bend = swell(progress);
                const double closed = std::max(0.0, 1 - 3 * std::abs(progress - 0.5));
                const double rib = (QRectF(glyph.rect).center().x() - middle) / halfWidth;
                const double turn = rib * (1 - closed);
                const double scale = 1 - 0.2 * bend;
                return Pose{{(turn - rib) * halfWidth, bend * rise * (turn * turn - 0.4)},
                            50 * bend * turn,
                            {scale, scale}};
            })};
}

constexpr AnimateType Types[] = {
    {"1", 2, eat<Leftwards>},
    {"2", 2, eat<Rightwards>},
    {"3", 2, butterfly<Leftwards>},
    {"4", 2, butterfly<Rightwards>},
    {"5", 1, wave},
    {"7", 2, wordRotate},
    {"8", 2, wordScale},
    {"9", 3, fly<Leftwards>},
    {"10", 3, fly<Rightwards>},
    {"11", 2, moveLeft},
    {"12", 2, roll<Leftwards>},
    {"13", 2, roll<Rightwards>},
    {"14", 2, swing},
    {"15", 2, sector},
    {"16", 2, rollWordByWord},
};

} // namespace

const AnimateType* findAnimateType(const QString& id)
{
    const auto* found =
        std::find_if(std::begin(Types), std::end(Types), [&](const auto& type) { return id == type.id; });
    return found == std::end(Types) ? nullptr : found;
}

QString animateTypeNames()
{
    return Libstr::tr(
        "Eat left|Eat right|Butterfly left|Butterfly right|Wave|Word Rotate|Word Scale|Fly to Left|"
        "Fly to Right|Move Left|Roll to Left|Roll to Right|Swing|Sector|Word by word rolling");
}

QString animateTypeIds()
{
    QStringList ids;
    for (const AnimateType& type : Types)
        ids << type.id;
    return ids.join('|');
}

void drawAtRest(QPainter& painter, const TextSheet& sheet)
{
    for (const Glyph& glyph : sheet.glyphs)
        painter.drawImage(glyph.rect.topLeft(), glyph.image);
}

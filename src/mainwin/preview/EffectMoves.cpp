#include "mainwin/preview/EffectMoves.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {

/// The steps for which a fade or flash keeps each of its states.
constexpr int Beat = 8;
constexpr int FadeLevels = 8;

/// The columns or rows of a step's pictures, counted from one edge. Lines that do not exist are passed over.
class Lines
{
public:
    explicit Lines(const EffectStep& step)
        : m_step(step)
        , m_columns(step.side & (Qt::LeftEdge | Qt::RightEdge))
        , m_reversed(step.side & (Qt::RightEdge | Qt::BottomEdge))
    {
    }

    bool areColumns() const { return m_columns; }
    int count() const { return m_columns ? m_step.swipe.width() : m_step.swipe.height(); }
    int last() const { return count() - 1; }
    int length() const { return m_columns ? m_step.swipe.height() : m_step.swipe.width(); }

    void reveal(int first, int number = 1) const
    {
        const QRect lines = area(first, number);
        copyPixels(m_step.swipe.part(lines), m_step.play.part(lines));
    }

    void fill(int first, int number, QRgb value) const
    {
        fillPixels(m_step.swipe.part(area(first, number)), value);
    }

    /// Each of these lines takes the pixels of the one after it.
    void pull(int first, int number) const
    {
        copyPixels(m_step.swipe.part(area(first, number)), m_step.swipe.part(area(first + 1, number)));
    }

    /// The lines from \a first on move up by one, and line \a source of the play picture follows them.
    void feed(int first, int source) const
    {
        pull(first, last() - first);
        copyPixels(m_step.swipe.part(area(last(), 1)), m_step.play.part(area(source, 1)));
    }

    /// Blanks the lines but for a white ray, at a random place, through the first \a rayLength of them.
    void beam(int first, int number, int rayLength) const
    {
        fill(first, number, NoPixel);
        const Pixels crossed = m_step.swipe.part(area(first, rayLength));
        const int at = m_step.random.bounded(length());
        fillPixels(crossed.part(m_columns ? QRect(0, at, count(), 1) : QRect(at, 0, 1, count())), WhitePixel);
    }

    /// Scatters one pixel of every four of a row of the play picture over a row on show.
    void sprinkle(int target, int source) const
    {
        constexpr int Group = 4;
        const int width = length();
        const QRgb* from = m_step.play.row(area(source, 1).y());
        QRgb* to = m_step.swipe.row(area(target, 1).y());
        for (int start = 0; start < width; start += Group) {
            const QRgb* lastOfGroup = from + qMin(start + Group, width) - 1;
            const QRgb* drop =
                std::find_if(from + start, lastOfGroup, [](QRgb pixel) { return pixel != NoPixel; });
            to[(start + m_step.random.bounded(Group)) % qMax(1, width - 1)] = *drop;
        }
    }

private:
    QRect area(int first, int number) const
    {
        const int start = m_reversed ? count() - first - number : first;
        return m_columns ? QRect(start, 0, number, length()) : QRect(0, start, length(), number);
    }

    const EffectStep& m_step;
    bool m_columns;
    bool m_reversed;
};

void revealPixel(const EffectStep& step, int x, int y)
{
    if (step.swipe.rect().contains(x, y))
        step.swipe.row(y)[x] = step.play.row(y)[x];
}

/// Two-pixel rods that run ahead of the two lines that a scroll has just revealed.
void drawRods(const EffectStep& step, int low, int high, int outwards)
{
    const Lines lines(step);
    for (int ahead = 1; ahead <= 2 && step.n + ahead < step.steps; ++ahead) {
        lines.fill(low - outwards * ahead, 1, WhitePixel);
        lines.fill(high + outwards * ahead, 1, WhitePixel);
    }
}

/// How far a slide has come after this step.
QPoint slideDistance(const EffectStep& step)
{
    return {(step.n + 1) * (step.swipe.width() - 1) / step.steps,
            (step.n + 1) * (step.swipe.height() - 1) / step.steps};
}

QPoint towardsCorner(const EffectStep& step, QPoint distance)
{
    return {step.side.testFlag(Qt::LeftEdge) ? -distance.x() : distance.x(),
            step.side.testFlag(Qt::TopEdge) ? -distance.y() : distance.y()};
}

/// Shows \a source with only the lowest \a bits of each colour channel.
void fade(const EffectStep& step, ConstPixels source, int bits)
{
    const QRgb mask = ((1u << bits) - 1) * 0x010101u;
    if (step.n % Beat == 0)
        combinePixels(step.swipe, source, {}, [mask](QRgb, QRgb pixel) { return pixel & mask; });
}

void showInverted(const EffectStep& step, bool inverted)
{
    const QRgb flip = inverted ? WhitePixel : 0;
    combinePixels(step.swipe, step.play, {}, [flip](QRgb, QRgb pixel) { return pixel ^ flip; });
}

/// For the exits that go on showing parts of what was on show when they began.
void rememberShown(const EffectStep& step)
{
    if (step.n == 0)
        copyPixels(step.play, step.swipe);
}

} // namespace

namespace EffectMoves {

void nothing(const EffectStep&) { }

void direct(const EffectStep& step)
{
    copyPixels(step.swipe, step.play);
}

void move(const EffectStep& step)
{
    Lines(step).feed(0, step.n);
}

void stretch(const EffectStep& step)
{
    // Every line is fed twice; in the second half the lines come to rest, one a step.
    const Lines lines(step);
    lines.feed(qMax(0, step.n - lines.count()), step.n / 2);
}

void rain(const EffectStep& step)
{
    const Lines lines(step);
    lines.pull(0, lines.last());
    if (step.n % 4 == 0)
        lines.sprinkle(lines.last(), step.n / 4);
    else
        lines.fill(lines.last(), 1, NoPixel);

    // Falling drops settle at once, rising ones a little later.
    if (const int sinceArrival = step.n - lines.last(); sinceArrival >= 0)
        lines.reveal(0, sinceArrival / 3 + (step.side.testFlag(Qt::BottomEdge) ? 1 : 0));
}

void crossMove(const EffectStep& step)
{
    const int width = step.swipe.width();
    const int height = step.swipe.height();
    if (Lines(step).areColumns()) {
        for (int y = 0; y < height; ++y) {
            EffectStep row = step;
            row.swipe = step.swipe.part({0, y, width, 1});
            row.play = step.play.part({0, y, width, 1});
            row.side = y % 2 ? Qt::LeftEdge : Qt::RightEdge;
            move(row);
        }
        return;
    }

    // Row by row, since walking down single columns would miss the cache at every pixel.
    for (int up = 0, down = height - 1; up < height; ++up, --down) {
        const QRgb* below = down == 0 ? step.play.row(step.n) : step.swipe.row(up + 1);
        const QRgb* above = down == 0 ? step.play.row(height - 1 - step.n) : step.swipe.row(down - 1);
        QRgb* rising = step.swipe.row(up);
        QRgb* falling = step.swipe.row(down);
        for (int x = 0; x < width; x += 2)
            rising[x] = below[x];
        for (int x = 1; x < width; x += 2)
            falling[x] = above[x];
    }
}

void cover(const EffectStep& step)
{
    Lines(step).reveal(step.n);
}

void crossCover(const EffectStep& step)
{
    const Lines lines(step);
    for (int along = 0; along < lines.length(); ++along) {
        const int line = along % 2 ? lines.last() - step.n : step.n;
        if (lines.areColumns())
            revealPixel(step, line, along);
        else
            revealPixel(step, along, line);
    }
}

void laser(const EffectStep& step)
{
    const Lines lines(step);
    lines.reveal(step.n);
    const int rest = lines.last() - step.n;
    lines.beam(step.n + 1, rest, rest);
}

void shutter(const EffectStep& step)
{
    const Lines lines(step);
    const int blind = lines.areColumns() ? 16 : 8;
    const int pace = step.steps / blind;
    if (step.n % pace != 0)
        return;
    for (int line = step.n / pace; line < lines.count(); line += blind)
        lines.reveal(line);
}

void open(const EffectStep& step)
{
    // An odd middle line goes with the side's half.
    const Lines lines(step);
    lines.reveal(step.steps - 1 - step.n);
    lines.reveal(step.steps + step.n);
}

void close(const EffectStep& step)
{
    const Lines lines(step);
    lines.reveal(step.n);
    lines.reveal(lines.last() - step.n);
}

void scrollOpen(const EffectStep& step)
{
    open(step);
    drawRods(step, step.steps - 1 - step.n, step.steps + step.n, 1);
}

void scrollClose(const EffectStep& step)
{
    close(step);
    drawRods(step, step.n, Lines(step).last() - step.n, -1);
}

void slideIn(const EffectStep& step)
{
    copyPixels(step.swipe, step.play,
               towardsCorner(step, step.swipe.rect().bottomRight() - slideDistance(step)));
}

void diagonal(const EffectStep& step)
{
    const int height = step.swipe.height();
    for (int row = 0; row < height; ++row)
        revealPixel(step, step.n - 1 - row, step.side.testFlag(Qt::TopEdge) ? row : height - 1 - row);
}

void diamondOpen(const EffectStep& step)
{
    const int middleX = step.swipe.width() / 2;
    const int middleY = step.swipe.height() / 2;
    for (int y = 0; y < step.swipe.height(); ++y) {
        const int dx = step.n - (y < middleY ? middleY - 1 - y : y - middleY);
        if (dx >= 0) {
            revealPixel(step, middleX - 1 - dx, y);
            revealPixel(step, middleX + dx, y);
        }
    }
}

void diamondClose(const EffectStep& step)
{
    const QPoint last = step.swipe.rect().bottomRight();
    for (int y = 0; y <= last.y(); ++y) {
        const int dx = step.n - qMin(y, last.y() - y);
        if (dx <= last.x() / 2) {
            revealPixel(step, dx, y);
            revealPixel(step, last.x() - dx, y);
        }
    }
}

void mosaic(const EffectStep& step)
{
    constexpr int Grid = 16;
    if (step.n == 0) {
        std::iota(step.mosaicOrder.begin(), step.mosaicOrder.end(), 0);
        std::shuffle(step.mosaicOrder.begin(), step.mosaicOrder.end(), step.random);
    }

    // The last block of each row and column takes the remainder.
    const auto edge = [](int index, int length) { return index == Grid ? length : index * (length / Grid); };
    const int column = step.mosaicOrder[step.n] % Grid;
    const int row = step.mosaicOrder[step.n] / Grid;
    const QSize size = step.swipe.size();
    const QRect block(QPoint(edge(column, size.width()), edge(row, size.height())),
                      QPoint(edge(column + 1, size.width()) - 1, edge(row + 1, size.height()) - 1));
    copyPixels(step.swipe.part(block), step.play.part(block));
}

void fadeIn(const EffectStep& step)
{
    fade(step, step.play, step.n / Beat);
}

void flash(const EffectStep& step)
{
    if (step.n % Beat != 0)
        return;
    if (step.n & Beat)
        fillPixels(step.swipe, NoPixel);
    else
        direct(step);
}

void invertFlash(const EffectStep& step)
{
    if (step.n % Beat == 0)
        showInverted(step, step.n & Beat);
}

void fadeOut(const EffectStep& step)
{
    fade(step, step.swipe, FadeLevels - step.n / Beat);
}

void flashOut(const EffectStep& step)
{
    rememberShown(step);
    if (step.n / Beat < step.steps / Beat) // the last, short beat stays dark
        flash(step);
}

void invertFlashOut(const EffectStep& step)
{
    rememberShown(step);
    if (step.n % Beat == 0)
        showInverted(step, !(step.n & Beat));
}

void drain(const EffectStep& step)
{
    constexpr int StepsPerLine = 3;
    rememberShown(step);
    const Lines lines(step);
    const int line = qMin(lines.last(), step.n / StepsPerLine);
    lines.fill(line, 1, NoPixel);
    if (step.n == line * StepsPerLine)
        lines.sprinkle(line, line);
    lines.pull(0, line);
}

void squeeze(const EffectStep& step)
{
    const Lines lines(step);
    const int receding = step.steps - step.n - (lines.areColumns() ? 1 : 0);
    lines.pull(0, std::min({step.n, receding, lines.last()}));
}

void slideOut(const EffectStep& step)
{
    fillPixels(step.swipe, NoPixel);
    copyPixels(step.swipe, step.play, towardsCorner(step, slideDistance(step)));
}

void burn(const EffectStep& step)
{
    // From the left the front is a line behind, and from the top its ray is.
    const int burnt = step.side.testFlag(Qt::LeftEdge) ? step.n : step.n + 1;
    Lines(step).beam(0, burnt, step.side.testFlag(Qt::TopEdge) ? step.n : burnt);
}

} // namespace EffectMoves

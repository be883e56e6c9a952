#include "platform/imagefile/GifColorTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Bounds
{
    std::array<quint8, 3> low{255, 255, 255};
    std::array<quint8, 3> high{};

    int range(int axis) const { return high[axis] - low[axis]; }

    int widestAxis() const
    {
        if (range(0) > range(1) && range(0) > range(2))
            return 0;
        return range(2) > range(1) ? 2 : 1;
    }
};

Bounds boundsOf(const GifPixel* pixels, int count)
{
    Bounds bounds;
    for (int i = 0; i < count; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            bounds.low[axis] = std::min(bounds.low[axis], pixels[i].color[axis]);
            bounds.high[axis] = std::max(bounds.high[axis], pixels[i].color[axis]);
        }
    }
    return bounds;
}

// Pixels equal to the pivot go to either side in turn, or large plain areas would take quadratic time.
int partition(GifPixel* pixels, int left, int right, int axis)
{
    const int pivot = left + (right - left) / 2;
    const int value = pixels[pivot].color[axis];
    std::swap(pixels[pivot], pixels[right - 1]);

    int store = left;
    bool takeEqual = false;
    for (int i = left; i < right - 1; ++i) {
        const int key = pixels[i].color[axis];
        if (key < value || (key == value && takeEqual))
            std::swap(pixels[i], pixels[store++]);
        takeEqual ^= key == value;
    }
    std::swap(pixels[store], pixels[right - 1]);
    return store;
}

// std::nth_element would do, but orders the rest differently in each library, and the file with it.
void putInPlace(GifPixel* pixels, int count, int axis, int wanted)
{
    for (int left = 0, right = count; left < right - 1;) {
        const int place = partition(pixels, left, right, axis);
        if (place == wanted)
            break;
        if (place > wanted)
            right = place;
        else
            left = place + 1;
    }
}

} // namespace

GifColorTable::GifColorTable(std::vector<GifPixel> pixels, bool forDithering)
    : m_forDithering(forDithering)
{
    split(pixels.data(), int(pixels.size()), 1, 0, Size);
}

// The node stands for the entries from base to base + span, less the transparent one.
void GifColorTable::split(GifPixel* pixels, int count, int node, int base, int span)
{
    if (count == 0)
        return;
    const int first = std::max(base, Transparent + 1);
    const int last = base + span;
    if (last == first + 1) {
        setEntry(first, pixels, count);
        return;
    }

    const Bounds bounds = boundsOf(pixels, count);
    const int axis = bounds.widestAxis();
    const int middle = base + span / 2;
    const int below = int(qint64(count) * (middle - first) / (last - first));
    if (bounds.range(axis) > 0)
        putInPlace(pixels, count, axis, below);

    m_tree[node] = {quint8(axis), pixels[below].color[axis]};
    split(pixels, below, 2 * node, base, span / 2);
    split(pixels + below, count - below, 2 * node + 1, middle, span / 2);
}

void GifColorTable::setEntry(int index, const GifPixel* pixels, int count)
{
    if (m_forDithering && (index == 1 || index == Size - 1)) {
        const Bounds bounds = boundsOf(pixels, count);
        m_entries[index] = index == 1 ? bounds.low : bounds.high;
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        qint64 sum = count / 2;
        for (int i = 0; i < count; ++i)
            sum += pixels[i].color[axis];
        m_entries[index][axis] = quint8(sum / count);
    }
}

GifPixel GifColorTable::nearest(const std::array<int, 3>& color) const
{
    Match best;
    search(color, 1, best);
    return {m_entries[best.index], quint8(best.index)};
}

void GifColorTable::search(const std::array<int, 3>& color, int node, Match& best) const
{
    if (node >= Size) {
        const int index = node - Size;
        const auto& entry = m_entries[index];
        const int distance =
            std::abs(color[0] - entry[0]) + std::abs(color[1] - entry[1]) + std::abs(color[2] - entry[2]);
        if (index != Transparent && distance < best.distance)
            best = {index, distance};
        return;
    }

    const int offset = color[m_tree[node].axis] - m_tree[node].value;
    const int nearSide = 2 * node + (offset >= 0);
    search(color, nearSide, best);
    if (best.distance > std::abs(offset))
        search(color, nearSide ^ 1, best);
}

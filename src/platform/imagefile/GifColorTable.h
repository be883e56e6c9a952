#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

/// A pixel as it lies in memory: three colour bytes, in whichever order, and its index in a colour table.
struct GifPixel
{
    std::array<quint8, 3> color{};
    quint8 index = 0;

    bool hasColorOf(const GifPixel& other) const
    {
        return color[0] == other.color[0] && color[1] == other.color[1] && color[2] == other.color[2];
    }
};

/// The colours of one GIF frame, found by splitting its pixels at the median again and again. The splits
/// form a k-d tree, which then finds the entry nearest to a colour.
class GifColorTable
{
public:
    static constexpr int BitDepth = 8;
    static constexpr int Size = 1 << BitDepth;
    static constexpr quint8 Transparent = 0;
    using Entries = std::array<std::array<quint8, 3>, Size>;

    /// A table for dithering holds the darkest and the brightest colour, so that errors cannot pile up.
    GifColorTable(std::vector<GifPixel> pixels, bool forDithering);

    const Entries& entries() const { return m_entries; }

    /// The colour and index of the nearest entry, which is never the transparent one.
    GifPixel nearest(const std::array<int, 3>& color) const;

private:
    struct Split
    {
        quint8 axis = 0;
        quint8 value = 0;
    };
    struct Match
    {
        int index = 1;
        int distance = 1'000'000;
    };

    void split(GifPixel* pixels, int count, int node, int base, int span);
    void setEntry(int index, const GifPixel* pixels, int count);
    void search(const std::array<int, 3>& color, int node, Match& best) const;

    bool m_forDithering;
    Entries m_entries{};
    std::array<Split, Size> m_tree{}; // in heap order; node Size + i is the leaf of entry i
};

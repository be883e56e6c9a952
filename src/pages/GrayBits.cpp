#include "pages/GrayBits.h"

#include "model/Colors.h"

#include <QtAlgorithms>

#include <array>

namespace {

constexpr int MaxLevelBits = 12;
constexpr int WordBits = 32;

/// Collects one word's worth of levels and then spreads their bits over the planes, which touches each plane
/// once a word and lets the compiler work on many levels at a time.
class PlaneWriter
{
public:
    PlaneWriter(quint32* words, const GrayBitLayout& layout)
        : m_word(words)
        , m_layout(layout)
    {
        for (int i = 0; i < WordBits; ++i)
            m_bits[i] = 1U << (layout.msbFirst ? WordBits - 1 - i : i);
    }

    void putGrayBits(quint32 level, bool lit)
    {
        const int bits = m_layout.levelBits;
        m_levels[m_count] = (level << 4 >> (MaxLevelBits - bits)) | (quint32(lit) << bits);
        if (++m_count == WordBits)
            flush();
    }

    void flush()
    {
        if (m_count == 0)
            return;
        std::fill(m_levels.begin() + m_count, m_levels.end(), 0);
        for (int plane = 0; plane <= m_layout.levelBits; ++plane) {
            quint32 word = 0;
            for (int i = 0; i < WordBits; ++i)
                word |= m_bits[i] & (0U - (m_levels[i] >> plane & 1));
            m_word[plane * m_layout.planeDistance] |= word;
        }
        ++m_word;
        m_count = 0;
    }

private:
    quint32* m_word;
    const GrayBitLayout m_layout;
    std::array<quint32, WordBits> m_bits{};
    std::array<quint32, WordBits> m_levels{};
    int m_count = 0;
};

} // namespace

int imageToGrayBits(const QImage& image, QVector<quint32>& words, const GrayBitLayout& layout)
{
    const qint64 bitsPerRow = qint64(image.width()) * qPopulationCount(uint(layout.channels & MaskWhite));
    if (bitsPerRow == 0 || layout.levelBits < 1 || layout.levelBits > MaxLevelBits
        || words.size() < layout.wordCount())
        return 0;

    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int rows =
        int(qBound<qint64>(0, qint64(layout.planeDistance) * WordBits / bitsPerRow, image.height()));
    PlaneWriter writer(words.data(), layout);
    for (int y = 0; y < rows; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        std::for_each(row, row + pixels.width(), [&](QRgb pixel) {
            const bool lit = (pixel & RGB_MASK) != 0;
            if (layout.channels & MaskRed)
                writer.putGrayBits(qRed(pixel), lit);
            if (layout.channels & MaskGreen)
                writer.putGrayBits(qGreen(pixel), lit);
            if (layout.channels & MaskBlue)
                writer.putGrayBits(qBlue(pixel), lit);
        });
    }
    writer.flush();
    return rows;
}

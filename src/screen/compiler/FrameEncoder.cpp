#include "screen/compiler/FrameEncoder.h"

#include "model/ByteList.h"
#include "model/Colors.h"
#include "model/ILedScreen.h"
#include "pages/GrayBits.h"

#include <QtEndian>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr int RowAlignment = 32;

/// Bit \a bit of up to eight pixels, the first in the top bit.
uchar packPixels(const QRgb* pixels, int count, int bit)
{
    uint packed = 0;
    for (int i = 0; i < count; ++i)
        packed |= (pixels[i] >> bit & 1) << (7 - i);
    return uchar(packed);
}

uchar packEightPixels(const QRgb* pixels, int bit)
{
#ifdef __SSE2__
    const auto four = [shift = _mm_cvtsi32_si128(31 - bit)](const QRgb* first) {
        const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
        const __m128i reversed = _mm_shuffle_epi32(loaded, _MM_SHUFFLE(0, 1, 2, 3));
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(reversed, shift)));
    };
    return uchar(four(pixels) << 4 | four(pixels + 4));
#else
    return packPixels(pixels, 8, bit);
#endif
}

} // namespace

FrameEncoder::FrameEncoder(const ILedScreen& screen)
    : m_gray(screen.isFullColorCard())
    , m_colorType(screen.getColorType())
    , m_levelBits(screen.getGrayScale())
{
    for (const QChar letter : screen.getRgbSequenceText()) {
        const int channel = QLatin1String("RGB").indexOf(letter);
        if (channel < m_colorType)
            m_planeBits.append(23 - 8 * channel);
    }
}

void FrameEncoder::append(const QImage& image, ByteList& list)
{
    if (m_gray)
        appendGrayPlanes(image, list);
    else
        appendBitPlanes(image.convertToFormat(QImage::Format_ARGB32), list);
}

void FrameEncoder::appendBitPlanes(const QImage& image, ByteList& list) const
{
    const int width = image.width();
    const int height = image.height();
    const int rowBytes = alignToMultiple(width, RowAlignment) / 8;
    const int start = list.size();
    list.appendFill(0, rowBytes * height * m_planeBits.size());
    if (list.hasOverflowed())
        return;

    uchar* row = list.data() + start;
    for (const int bit : m_planeBits) {
        for (int y = 0; y < height; ++y, row += rowBytes) {
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            int x = 0;
            for (; x + 8 <= width; x += 8)
                row[x / 8] = packEightPixels(pixels + x, bit);
            if (x < width)
                row[x / 8] = packPixels(pixels + x, width - x, bit);
        }
    }
}

void FrameEncoder::appendGrayPlanes(const QImage& image, ByteList& list)
{
    GrayBitLayout layout;
    layout.levelBits = m_levelBits;
    layout.planeDistance = alignToMultiple(image.width() * image.height() * m_colorType, 32) / 32;
    layout.channels = colorMaskOfType(m_colorType);

    m_words.fill(0, layout.wordCount());
    imageToGrayBits(image, m_words, layout);
    qToLittleEndian<quint32>(m_words.constData(), m_words.size(), m_words.data());
    list.append(m_words.constData(), m_words.size() * int(sizeof(quint32)));
}

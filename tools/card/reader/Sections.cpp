#include "card/reader/Sections.h"

#include <QtEndian>

namespace cardreader {
namespace {

QImage blackImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void lightPlane(QImage& image, const char* plane, qint64 rowBytes, QRgb color)
{
    for (int y = 0; y < image.height(); ++y, plane += rowBytes) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (plane[x / 8] & (0x80 >> x % 8))
                row[x] |= color;
        }
    }
}

} // namespace

int checkOf(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += uchar(byte);
    return int(~sum & 0xFFFF);
}

QImage readBitPlanes(Cursor& cursor, QSize size, const QByteArray& channels)
{
    const qint64 rowBytes = (size.width() + 31) / 32 * 4;
    const qint64 planeBytes = rowBytes * size.height();
    const QByteArray planes = cursor.bytes(planeBytes * channels.size());
    if (!cursor.ok())
        return {};

    QImage image = blackImage(size);
    for (int i = 0; i < channels.size(); ++i) {
        const QRgb color = channels[i] == 'R' ? 0xFF0000 : channels[i] == 'G' ? 0x00FF00 : 0x0000FF;
        lightPlane(image, planes.constData() + i * planeBytes, rowBytes, color);
    }
    return image;
}

QImage readGrayPlanes(Cursor& cursor, QSize size, int channelCount, int levelBits)
{
    const qint64 words = (qint64(size.width()) * size.height() * channelCount + 31) / 32;
    const QByteArray planes = cursor.bytes(words * 4 * (levelBits + 1));
    if (!cursor.ok())
        return {};

    QImage image = blackImage(size);
    const int fullLevel = (1 << levelBits) - 1;
    qint64 bit = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            for (int channel = 0; channel < channelCount; ++channel, ++bit) {
                int level = 0;
                for (int plane = 0; plane < levelBits; ++plane) {
                    const auto word =
                        qFromLittleEndian<quint32>(planes.constData() + (plane * words + bit / 32) * 4);
                    level |= int(word >> (31 - bit % 32) & 1) << plane;
                }
                row[x] |= QRgb(level * 255 / fullLevel) << (16 - 8 * channel);
            }
        }
    }
    return image;
}

QVector<FontSet> readFontLibrary(Cursor& cursor)
{
    QVector<FontSet> sets;
    for (int setsLeft = cursor.u16(); setsLeft > 0 && cursor.ok(); --setsLeft) {
        FontSet set;
        const int glyphCount = cursor.u16();
        const int height = cursor.u16();
        for (int i = 0; i < glyphCount; ++i) {
            const QChar character(cursor.u16());
            const int width = cursor.u16();
            const qint64 rowBytes = (width + 7) / 8;
            const QByteArray rows = cursor.bytes(rowBytes * height);
            if (!cursor.ok())
                break;
            set[character] = blackImage({width, height});
            lightPlane(set[character], rows.constData(), rowBytes, 0xFFFFFF);
        }
        sets.append(set);
    }
    return sets;
}

Stroke readStroke(Cursor& cursor)
{
    Cursor record(cursor.bytes(StrokeRecordSize));
    Stroke stroke;
    record.skip(4);
    for (QRgb& color : stroke.colors) {
        const int red = record.u8();
        const int green = record.u8();
        color = qRgb(red, green, record.u8());
    }
    const int leftAndTop = record.u8();
    const int rightAndBottom = record.u8();
    stroke.widths = {leftAndTop >> 4, leftAndTop & 0x0F, rightAndBottom >> 4, rightAndBottom & 0x0F};
    return stroke;
}

} // namespace cardreader

#include "platform/imagefile/GifWriter.h"

#include <algorithm>
#include <cstring>

namespace {

using Pixels = std::vector<GifPixel>;
static_assert(sizeof(GifPixel) == sizeof(QRgb));

constexpr int MaxSide = 0xFFFF;

QByteArray bytes(std::initializer_list<quint8> values)
{
    return {reinterpret_cast<const char*>(values.begin()), int(values.size())};
}

QByteArray word(int value)
{
    return bytes({quint8(value), quint8(value >> 8)});
}

QByteArray fileHeader(const QSize& size, bool repeats)
{
    constexpr quint8 GlobalTableOfTwo = 0xF0;
    QByteArray header = "GIF89a" + word(size.width()) + word(size.height()) + bytes({GlobalTableOfTwo, 0, 0})
                        + QByteArray(2 * 3, 0);
    if (repeats)
        header += bytes({0x21, 0xFF, 11}) + "NETSCAPE2.0" + bytes({3, 1}) + word(0) + bytes({0});
    return header;
}

QByteArray frameHeader(const QSize& size, int delay, const GifColorTable::Entries& entries, bool redFirst)
{
    constexpr quint8 KeepWithTransparency = 0x05;
    constexpr quint8 LocalTable = 0x80 + GifColorTable::BitDepth - 1;
    QByteArray header =
        bytes({0x21, 0xF9, 4, KeepWithTransparency}) + word(delay) + bytes({GifColorTable::Transparent, 0});
    header += ',' + word(0) + word(0) + word(size.width()) + word(size.height()) + bytes({LocalTable});
    for (const auto& entry : entries)
        header.append(char(entry[redFirst ? 0 : 2]))
            .append(char(entry[1]))
            .append(char(entry[redFirst ? 2 : 0]));
    return header;
}

Pixels pixelsOf(const QImage& frame)
{
    Pixels pixels(size_t(frame.width()) * frame.height());
    for (int y = 0; y < frame.height(); ++y) {
        std::memcpy(static_cast<void*>(&pixels[size_t(y) * frame.width()]), frame.constScanLine(y),
                    frame.width() * sizeof(GifPixel));
    }
    return pixels;
}

bool isUnchanged(const GifPixel& pixel, const Pixels& previous, size_t place)
{
    return !previous.empty() && previous[place].hasColorOf(pixel);
}

// Each of the three mappings gives the pixels the colours and indexes of a table, and returns that table.

GifColorTable::Entries mapIndexed(Pixels& pixels, const Pixels& previous, const QImage& frame)
{
    GifColorTable::Entries entries{};
    for (size_t i = 0; i < pixels.size(); ++i) {
        const quint8 index = frame.constScanLine(int(i / frame.width()))[i % frame.width()] + 1;
        entries[index] = pixels[i].color;
        pixels[i].index = isUnchanged(pixels[i], previous, i) ? GifColorTable::Transparent : index;
    }
    return entries;
}

GifColorTable::Entries mapToNearest(Pixels& pixels, const Pixels& previous)
{
    Pixels changed;
    changed.reserve(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (!isUnchanged(pixels[i], previous, i))
            changed.push_back(pixels[i]);
    }
    const GifColorTable table(std::move(changed), false);

    // Runs of one colour are searched once.
    GifPixel searched;
    GifPixel found = table.nearest({0, 0, 0});
    for (size_t i = 0; i < pixels.size(); ++i) {
        GifPixel& pixel = pixels[i];
        if (isUnchanged(pixel, previous, i)) {
            pixel.index = GifColorTable::Transparent;
            continue;
        }
        if (!pixel.hasColorOf(searched)) {
            searched = pixel;
            found = table.nearest({pixel.color[0], pixel.color[1], pixel.color[2]});
        }
        pixel = found;
    }
    return table.entries();
}

GifColorTable::Entries mapDithered(Pixels& pixels, const Pixels& previous, size_t width)
{
    constexpr int One = 256; // errors are kept in fixed point
    const std::pair<size_t, int> sixteenths[] = {{1, 7}, {width - 1, 3}, {width, 5}, {width + 1, 1}};
    const GifColorTable table(pixels, true);

    std::vector<std::array<int, 3>> work;
    work.reserve(pixels.size());
    for (const GifPixel& pixel : pixels)
        work.push_back({pixel.color[0] * One, pixel.color[1] * One, pixel.color[2] * One});

    for (size_t i = 0; i < pixels.size(); ++i) {
        const std::array<int, 3> exact = work[i];
        std::array<int, 3> wanted{};
        for (int c = 0; c < 3; ++c)
            wanted[c] = (exact[c] + One / 2 - 1) / One;
        if (!previous.empty() && std::equal(wanted.begin(), wanted.end(), previous[i].color.begin())) {
            pixels[i] = {previous[i].color, GifColorTable::Transparent};
            continue;
        }

        pixels[i] = table.nearest(wanted);
        for (const auto& [offset, weight] : sixteenths) {
            for (int c = 0; c < 3 && i + offset < work.size(); ++c) {
                int& neighbour = work[i + offset][c];
                neighbour = std::max(0, neighbour + (exact[c] - pixels[i].color[c] * One) * weight / 16);
            }
        }
    }
    return table.entries();
}

bool giveUp(GifOutput& output)
{
    output = {};
    return false;
}

bool append(GifOutput& output, const QByteArray& data)
{
    return (output.file->write(data) == data.size() && output.file->flush()) || giveUp(output);
}

} // namespace

bool GifBegin(GifOutput& output, const QString& path, const QSize& size, int delay)
{
    output = {std::make_unique<QSaveFile>(path), size, {}, {}};
    if (size.isEmpty() || std::max(size.width(), size.height()) > MaxSide
        || !output.file->open(QIODevice::WriteOnly))
        return giveUp(output);
    return append(output, fileHeader(size, delay != 0));
}

bool GifWriteFrame(GifOutput& output, const QImage& frame, int delay, bool dither)
{
    if (!output.file || frame.size() != output.size)
        return giveUp(output);

    const bool redFirst = Q_BYTE_ORDER == Q_BIG_ENDIAN || frame.format() == QImage::Format_RGBA8888
                          || frame.format() == QImage::Format_RGBX8888;
    Pixels pixels =
        pixelsOf(frame.convertToFormat(redFirst ? QImage::Format_RGBA8888 : QImage::Format_ARGB32));

    GifColorTable::Entries entries;
    if (frame.format() == QImage::Format_Indexed8 && frame.colorCount() < GifColorTable::Size)
        entries = mapIndexed(pixels, output.previous, frame);
    else if (dither)
        entries = mapDithered(pixels, output.previous, frame.width());
    else
        entries = mapToNearest(pixels, output.previous);

    output.previous = std::move(pixels);
    return append(output,
                  frameHeader(output.size, delay, entries, redFirst) + output.lzw.compress(output.previous));
}

bool GifEnd(GifOutput& output)
{
    const bool written = output.file && append(output, ";") && output.file->commit();
    output = {};
    return written;
}

#include "platform/imagefile/GifWriter.h"
#include "support/Files.h"

#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GifWriter : public testing::Test
{
protected:
    bool write(const QList<QImage>& frames, int delay = 5, bool dither = false) const
    {
        GifOutput output;
        bool good = GifBegin(output, path, frames.first().size(), delay);
        for (const QImage& frame : frames)
            good = GifWriteFrame(output, frame, delay, dither) && good;
        return GifEnd(output) && good;
    }

    QTemporaryDir folder;
    QString path = folder.filePath("a.gif");
};

/// Few enough colours for each to have entries of its own, in an order that hardly compresses.
QImage noise(int width, int height, int seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int i = 0; i < width * height; ++i)
        image.setPixel(i % width, i / width, qRgb(random.bounded(3) * 120, random.bounded(3) * 100, 255));
    return image;
}

/// Walks the codes of the first frame as a strict reader does; true when they close with the end code.
bool endsProperly(const QByteArray& file)
{
    QByteArray data;
    for (int at = 13 + 6 + 8 + 10 + 768 + 1; file[at]; at += 1 + quint8(file[at]))
        data += file.mid(at + 1, quint8(file[at]));
    for (int bit = 0, size = 9, next = 257; bit + size <= data.size() * 8;) {
        int code = 0;
        for (int i = 0; i < size; ++i, ++bit)
            code |= (data[bit / 8] >> bit % 8 & 1) << i;
        if (code == 257)
            return true;
        next = code == 256 ? 257 : next + 1;
        size = code == 256 ? 9 : size + (next == 1 << size);
    }
    return false;
}

TEST_F(GifWriter, AnotherProgramReadsEveryFrameInEveryPixelFormat)
{
    // Large enough for the dictionary to fill and start again.
    const QList<QImage> frames{noise(200, 150, 1), noise(200, 150, 1), noise(200, 150, 2)};
    QByteArray expected;
    for (const QImage& frame : frames) {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB888);
        expected.append(reinterpret_cast<const char*>(rgb.constBits()), int(rgb.sizeInBytes()));
    }

    for (auto format : {QImage::Format_ARGB32, QImage::Format_RGBA8888, QImage::Format_Indexed8}) {
        QList<QImage> converted;
        for (const QImage& frame : frames)
            converted << frame.convertToFormat(format);
        ASSERT_TRUE(write(converted));

        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
        ASSERT_TRUE(ffmpeg.waitForFinished());
        EXPECT_EQ(ffmpeg.readAllStandardError(), "");
        EXPECT_TRUE(ffmpeg.readAllStandardOutput() == expected) << format;
    }
}

TEST_F(GifWriter, OnlyAnAnimationWithADelayRepeats)
{
    ASSERT_TRUE(write({noise(8, 8, 1), noise(8, 8, 2)}, 7));
    QImageReader reader(path);
    EXPECT_EQ(reader.loopCount(), -1);
    reader.read();
    EXPECT_EQ(reader.nextImageDelay(), 70);

    ASSERT_TRUE(write({noise(8, 8, 1)}, 0));
    EXPECT_FALSE(readFile(path).contains("NETSCAPE"));
}

TEST_F(GifWriter, ClosesProperlyWhereTheCodesGrowWider)
{
    for (int width = 400; width < 560; ++width) {
        ASSERT_TRUE(write({noise(width, 1, 3).convertToFormat(QImage::Format_Indexed8)}, 0));
        ASSERT_TRUE(endsProperly(readFile(path))) << width;
    }
}

TEST_F(GifWriter, ManyColoursStayCloseWithAndWithoutDithering)
{
    QImage ramp(128, 128, QImage::Format_RGB32);
    for (int i = 0; i < 128 * 128; ++i)
        ramp.setPixel(i % 128, i / 128, qRgb(i % 128 * 2, i / 128 * 2, 40));

    for (bool dither : {false, true}) {
        ASSERT_TRUE(write({ramp}, 0, dither));
        const QImage read(path);
        int error = 0;
        for (int i = 0; i < 128 * 128; ++i) {
            const QRgb pixel = read.pixel(i % 128, i / 128);
            error += std::abs(qRed(pixel) - i % 128 * 2) + std::abs(qGreen(pixel) - i / 128 * 2);
        }
        EXPECT_LT(error / (128 * 128), 14) << dither;
    }
}

TEST_F(GifWriter, AFailureIsReportedAndKeepsTheOldFile)
{
    writeFile(path, "old");
    {
        const FullDisk full(1500);
        EXPECT_FALSE(write({noise(64, 64, 1)}));
    }
    EXPECT_FALSE(write({noise(8, 8, 1), noise(9, 8, 1)}));
    EXPECT_EQ(readFile(path), "old");

    path = folder.filePath("missing/a.gif");
    EXPECT_FALSE(write({noise(8, 8, 1)}));
}

} // namespace

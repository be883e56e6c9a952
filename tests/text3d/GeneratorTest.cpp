#include "platform/imagefile/Scrambler.h"
#include "support/Files.h"
#include "text3d/Generator.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

enum Action { Ring = 0, FlipHorizontal = 1, FlipVertical = 2, FlipIncline = 3 };

struct Call
{
    QString path;
    int width = 320;
    int height = 64;
    QByteArray text = "Welcome to use";
    int frames = 8;
    int delay = 5;
    int action = Ring;
    QImage texture;
    int color = 0xFF0000;
    int scramble = 0;

    int run() const
    {
        return generate_impl(path.toLocal8Bit().constData(), width, height,
                             text.isNull() ? nullptr : text.constData(), "Liberation Sans", 400, 0, 1, frames,
                             delay, action, &texture, color, scramble);
    }
};

/// What ffprobe reads of a GIF: the number of frames and the delay of each in hundredths of a second.
struct Probe
{
    int frames = 0;
    QVector<int> delays;
};

Probe probe(const QString& path)
{
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "packet=duration",
                              "-of", "csv=p=0", path});
    EXPECT_TRUE(process.waitForFinished());
    Probe result;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        ++result.frames;
        result.delays << line.trimmed().toInt();
    }
    return result;
}

class Generator : public testing::Test
{
protected:
    QTemporaryDir folder;
    Call call = makeCall();

    Call makeCall() const
    {
        Call made;
        made.path = folder.filePath("out.gif");
        return made;
    }
};

TEST_F(Generator, ringAndFlipsGiveTheFramesAndDelaysThatFfmpegReads)
{
    const struct
    {
        int action;
        int frames;
        int delay;
        int written;
    } cases[] = {
        {Ring, 12, 5, 12},
        {FlipHorizontal, 6, 3, 7},
        {FlipVertical, 16, 2, 17},
        {FlipIncline, 4, 8, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        call.action = c.action;
        call.frames = c.frames;
        call.delay = c.delay;
        ASSERT_EQ(call.run(), c.written);
        const Probe read = probe(call.path);
        EXPECT_EQ(read.frames, c.written);
        QVector<int> delays(c.written, c.delay);
        if (c.action != Ring)
            delays.last() = 100; // a flip rests on its starting position
        EXPECT_EQ(read.delays, delays);
        EXPECT_EQ(QImageReader(call.path).size(), QSize(320, 64));
    }
}

TEST_F(Generator, aDelayOf0PlaysOnceAndLargeSizesAreCut)
{
    call.delay = 0;
    call.width = 2000;
    call.frames = 2;
    ASSERT_EQ(call.run(), 2);
    const QByteArray gif = readFile(call.path);
    EXPECT_FALSE(gif.contains("NETSCAPE2.0"));
    EXPECT_EQ(QImageReader(call.path).size(), QSize(1080, 64));

    call.delay = 5;
    ASSERT_EQ(call.run(), 2);
    EXPECT_TRUE(readFile(call.path).contains("NETSCAPE2.0"));
}

TEST_F(Generator, scramblingChangesHalfOfAShortFileAnd4096BytesOfALongOne)
{
    QVector<int> sizes;
    for (int frames : {1, 30}) {
        call.frames = frames;
        call.scramble = 0;
        ASSERT_EQ(call.run(), frames);
        const QByteArray plain = readFile(call.path);
        call.scramble = 1;
        ASSERT_EQ(call.run(), frames);
        const QByteArray scrambled = readFile(call.path);
        ASSERT_EQ(scrambled.size(), plain.size());
        const int head = plain.size() > 8192 ? 4096 : plain.size() / 2;
        QByteArray expected = plain;
        xorBuffer(expected, head);
        EXPECT_EQ(scrambled, expected) << plain.size();
        EXPECT_EQ(scrambled.mid(head), plain.mid(head));
        sizes << plain.size();
    }
    EXPECT_LT(sizes[0], 8192);
    EXPECT_GT(sizes[1], 8192);
}

TEST_F(Generator, aGifThatCannotBeOpenedForScramblingStaysPlainAndCounts)
{
    ASSERT_EQ(call.run(), 8);
    const QByteArray plain = readFile(call.path);
    // A new file made under this mask is read-only from its start: the GIF is written whole, but cannot be
    // opened again to be scrambled.
    ASSERT_TRUE(QFile::remove(call.path));
    const mode_t previousMask = umask(0222);
    call.scramble = 1;
    EXPECT_EQ(call.run(), 8);
    umask(previousMask);
    EXPECT_EQ(readFile(call.path), plain);
}

TEST_F(Generator, failuresAreReportedByTheirResults)
{
    Call nullText = call;
    nullText.text = QByteArray();
    EXPECT_EQ(nullText.run(), -2);
    EXPECT_EQ(readFile(folder.filePath("log.txt")),
              "dll start... \r\n============================= \r\n宽高或帧数参数不合法 \r\n");

    for (auto change : std::initializer_list<void (*)(Call&)>{
             [](Call& c) { c.width = 0; }, [](Call& c) { c.height = -1; }, [](Call& c) { c.frames = 0; }}) {
        Call bad = call;
        change(bad);
        EXPECT_EQ(bad.run(), -2);
    }

    Call unknownEffect = call;
    unknownEffect.action = 4;
    EXPECT_EQ(unknownEffect.run(), 0);
    EXPECT_FALSE(QFile::exists(call.path));

    Call deep = call;
    deep.path = folder.filePath("missing/further/out.gif");
    EXPECT_EQ(deep.run(), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("missing")));

    Call oneLevel = call;
    oneLevel.path = folder.filePath("new/out.gif");
    EXPECT_EQ(oneLevel.run(), 8);
    EXPECT_TRUE(QFile::exists(oneLevel.path));

    // Without "/" the whole path is the folder, and the GIF cannot take its place.
    Call noSlash = call;
    QDir::setCurrent(folder.path());
    noSlash.path = "sub\\out.gif";
    EXPECT_EQ(noSlash.run(), -3);
    EXPECT_TRUE(QFile::exists(folder.filePath("sub\\out.gif/log.txt")));
}

TEST_F(Generator, aGifThatCannotBeWrittenIsAFailure)
{
    {
        const FullDisk full(2000);
        call.frames = 30;
        EXPECT_EQ(call.run(), -3);
    }
    EXPECT_FALSE(QFile::exists(call.path));
}

TEST_F(Generator, generateReadsItsTextureFromAFile)
{
    QImage stripes(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            stripes.setPixel(x, y, x < 8 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
    const QString texture = folder.filePath("stripes.png");
    ASSERT_TRUE(stripes.save(texture));
    const QByteArray out = folder.filePath("textured.gif").toLocal8Bit();
    ASSERT_EQ(generate(out, 320, 64, "Welcome", "Liberation Sans", 900, 0, 0, 2, 5, FlipVertical,
                       texture.toLocal8Bit(), 0xFF0000, 0),
              3);
    const QImage first = QImage(QString::fromLocal8Bit(out)).convertToFormat(QImage::Format_RGB32);
    int green = 0, red = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb pixel = first.pixel(x, y);
            green += qGreen(pixel) > 120 && qRed(pixel) < 60;
            red += qRed(pixel) > 120 && qGreen(pixel) < 60;
        }
    }
    EXPECT_GT(green, 200) << "the texture is not on the letters";
    EXPECT_EQ(red, 0) << "the colour lit a textured text";
}

} // namespace

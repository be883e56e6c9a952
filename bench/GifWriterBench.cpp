// The GIF writer against ffmpeg, each making a palette for every frame.

#include "bench/support/Comparison.h"
#include "platform/imagefile/GifWriter.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr QSize Size(320, 64);
constexpr int FrameCount = 60;
constexpr int Delay = 5;

/// Shaded letters that move across black, as 3D text does; with no text, flat black.
QList<QImage> makeFrames(const QString& text)
{
    QLinearGradient shading(0, 0, 40, Size.height());
    shading.setSpread(QGradient::ReflectSpread);
    shading.setStops({{0, Qt::red}, {0.5, Qt::yellow}, {1, Qt::darkBlue}});
    QFont font("Liberation Sans", -1, QFont::Bold);
    font.setPixelSize(48);

    QList<QImage> frames;
    for (int i = 0; i < FrameCount; ++i) {
        QImage frame(Size, QImage::Format_RGBA8888);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        painter.setFont(font);
        painter.setPen(QPen(shading, 1));
        painter.drawText(-2 * i, 50, text);
        painter.end();
        frames << frame;
    }
    return frames;
}

Comparison::Measure ours(const QString& text)
{
    return [=](benchmark::State& state) {
        const QList<QImage> frames = makeFrames(text);
        const QTemporaryDir folder;
        for ([[maybe_unused]] auto round : state) {
            GifOutput gif;
            bool good = GifBegin(gif, folder.filePath("out.gif"), Size, Delay);
            for (const QImage& frame : frames)
                good = good && GifWriteFrame(gif, frame, Delay);
            if (!good || !GifEnd(gif))
                state.SkipWithError("the GIF was not written");
        }
    };
}

Comparison::Measure ffmpeg(const QString& text)
{
    return [=](benchmark::State& state) {
        const QList<QImage> frames = makeFrames(text);
        const QTemporaryDir folder;
        const QString options = QString("-v error -y -f rawvideo -pix_fmt rgba -s %1x%2 -i - -filter_complex "
                                        "split[a][b];[a]palettegen=stats_mode=single[p];"
                                        "[b][p]paletteuse=new=1:dither=none")
                                    .arg(Size.width())
                                    .arg(Size.height());
        for ([[maybe_unused]] auto round : state) {
            QProcess process;
            process.start("ffmpeg", options.split(' ') << folder.filePath("out.gif"));
            for (const QImage& frame : frames)
                process.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
            process.closeWriteChannel();
            if (!process.waitForFinished() || process.exitCode() != 0)
                state.SkipWithError("ffmpeg failed");
        }
    };
}

const Comparison Text("GIF writer, moving text", 1, ours("Welcome to use"), ffmpeg("Welcome to use"));
const Comparison Flat("GIF writer, flat black", 1, ours({}), ffmpeg({}));

} // namespace

// Video against ffmpeg making the same frames, and a long scrolling text against a tenth of it.

#include "bench/support/Comparison.h"
#include "pages/text/RichText.h"
#include "platform/video/VideoReader.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr QSize WindowSize(256, 64);
constexpr int ClipFrames = 250;

bool runFfmpeg(const QString& arguments)
{
    return QProcess::execute("ffmpeg", ("-v error -nostdin " + arguments).split(' ')) == 0;
}

QString clipPath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath("clip.mp4");
    static const bool made = runFfmpeg("-f lavfi -i testsrc2=1280x720:r=25:d=10 -preset veryfast " + path);
    return made ? path : QString();
}

void decodeVideo(benchmark::State& state)
{
    const QString path = clipPath();
    for ([[maybe_unused]] auto run : state) {
        VideoReader reader(path);
        int frames = 0;
        while (reader.next())
            frames += !reader.picture(WindowSize).isNull();
        if (frames != ClipFrames)
            return state.SkipWithError("frames are missing");
    }
}

void decodeWithFfmpeg(benchmark::State& state)
{
    const QString arguments = QString("-i %1 -vf scale=%2:%3:flags=area -pix_fmt bgra -f null -")
                                  .arg(clipPath())
                                  .arg(WindowSize.width())
                                  .arg(WindowSize.height());
    for ([[maybe_unused]] auto run : state) {
        if (!runFfmpeg(arguments))
            return state.SkipWithError("ffmpeg failed");
    }
}

Comparison::Measure scrollingText(int characters)
{
    return [characters](benchmark::State& state) {
        const QString phrase = "Open all day 欢迎使用 本店";
        const QString html = "<span style='font-family:Arial; font-size:12pt; color:red'>"
                             + phrase.repeated(characters / phrase.size()) + "</span>";
        TextOptions options;
        options.size = {128, 16};
        options.mode = ScrollMode::HorizontalStrip;
        for ([[maybe_unused]] auto run : state)
            benchmark::DoNotOptimize(renderRichText(html, options));
    };
}

const Comparison Video("video, 10 s of 720p", 1.3, decodeVideo, decodeWithFfmpeg);
const Comparison Text("scrolling text, ten times as long", 12, scrollingText(10'000), scrollingText(1'000));

} // namespace

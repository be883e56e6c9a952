#include "pages/text/TextLines.h"

#include "model/LibConfig.h"

#include <QColor>

namespace {

constexpr int MinSpacing = 10;
constexpr int MaxSpacing = 1000;

TextFrames layoutStrip(const TextLines& lines, const TextOptions& options)
{
    const bool horizontal = options.mode == ScrollMode::HorizontalStrip;
    int width = horizontal ? 1 : options.size.width();
    for (const TextLine& line : lines)
        width = horizontal ? std::max(width, line.size.width()) : width;

    TextPage all;
    int top = 0;
    for (const TextLine& line : lines) {
        all.emplace_back(&line, QPoint(alignedOffset(line.align, line.size.width(), width), top));
        top += line.pitch;
    }

    QImage strip = drawLines(all, width, options.background);
    if (horizontal)
        strip = alignVertically(strip, options.background, options.vertical, options.size.height());
    if (strip.isNull())
        libLog(LogError, "the text is too large to be drawn");
    return {
        splitIntoTiles(strip, options.size, horizontal ? Qt::Horizontal : Qt::Vertical, options.background),
        horizontal ? strip.width() % options.size.width() : strip.height() % options.size.height()};
}

void dropBlankEnds(TextFrames& text, const TextOptions& options)
{
    QVector<QImage>& frames = text.frames;
    if (frames.size() > 1 && isImageBlank(frames.first(), options.background))
        frames.removeFirst();
    if (frames.size() > 1 && isImageBlank(frames.last(), options.background)) {
        frames.removeLast();
        text.lastExtent =
            options.mode == ScrollMode::HorizontalStrip ? options.size.width() : options.size.height();
    }
}

} // namespace

int usableSpacing(int percent)
{
    return percent <= 0 ? NormalSpacing : qBound(MinSpacing, percent, MaxSpacing);
}

TextOptions TextOptions::upright() const
{
    TextOptions result = *this;
    result.rotation = Rotation::None;
    if (rotation == Rotation::Clockwise || rotation == Rotation::CounterClockwise) {
        result.size.transpose();
        if (mode == ScrollMode::HorizontalStrip)
            result.mode = ScrollMode::VerticalStrip;
        else if (mode == ScrollMode::VerticalStrip)
            result.mode = ScrollMode::HorizontalStrip;
    }
    return result;
}

std::optional<int> TextOptions::wrapWidth() const
{
    return mode == ScrollMode::HorizontalStrip ? std::nullopt : std::optional(size.width());
}

std::vector<TextPage> paginate(const TextLines& lines, const TextOptions& options)
{
    std::vector<TextPage> pages;
    int top = 0;
    for (const TextLine& line : lines) {
        if (pages.empty() || top + line.pitch > options.size.height()) {
            pages.emplace_back();
            top = 0;
        }
        const int left = alignedOffset(options.horizontal, line.size.width(), options.size.width());
        pages.back().emplace_back(&line, QPoint(left, top));
        top += line.pitch;
    }
    return pages;
}

QImage drawLines(const TextPage& page, int width, QRgb background)
{
    int height = 1;
    for (const auto& [line, corner] : page)
        height = std::max(height, corner.y() + std::max(line->size.height(), line->pitch));
    QImage canvas = filledImage({width, height}, background);
    if (!canvas.isNull()) {
        for (const auto& [line, corner] : page)
            line->draw(canvas, corner);
    }
    return canvas;
}

QVector<QImage> layoutTextPages(const TextLines& lines, const TextOptions& options)
{
    QVector<QImage> frames;
    for (const TextPage& page : paginate(lines, options)) {
        frames << alignVertically(drawLines(page, options.size.width(), options.background),
                                  options.background, options.vertical, options.size.height());
    }
    return frames;
}

TextFrames framesOfLines(const TextLines& lines, const TextOptions& options)
{
    if (lines.empty() || options.size.isEmpty())
        return {};

    const TextOptions upright = options.upright();
    TextFrames text = upright.mode == ScrollMode::Pages ? TextFrames{layoutTextPages(lines, upright)}
                                                        : layoutStrip(lines, upright);
    dropBlankEnds(text, upright);
    if (options.rotation != Rotation::None) {
        for (QImage& frame : text.frames)
            frame = rotateFrame(frame, options.rotation, options.size, QColor::fromRgba(options.background));
    }
    return text;
}

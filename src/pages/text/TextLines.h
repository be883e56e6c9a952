#pragma once

// What rich text and bitmap fonts have in common: both are broken into lines, and the lines become frames.

#include "model/PageEffects.h"
#include "model/Rotation.h"
#include "pages/FrameTools.h"

#include <functional>
#include <optional>
#include <vector>

/// Character and line spacing are percentages; this one changes nothing.
inline constexpr int NormalSpacing = 100;

/// \a percent, or the nearest spacing that can be laid out.
int usableSpacing(int percent);

struct TextOptions
{
    QSize size; ///< of a frame
    ScrollMode mode = ScrollMode::Pages;
    QRgb background = 0; ///< with the alpha that the frames are to have there
    Rotation rotation = Rotation::None;
    Align horizontal = Align::Start; ///< for pages; in a strip each paragraph has its own
    Align vertical = Align::Center;
    int charSpace = NormalSpacing;
    int lineSpace = NormalSpacing;
    bool antialias = false;

    /// The options as the text sees them before it is turned: a quarter turn swaps the axes.
    TextOptions upright() const;
    /// Where lines are broken; nothing in a horizontal strip.
    std::optional<int> wrapWidth() const;
};

struct TextLine
{
    QSize size;
    int pitch = 0;              ///< from its top to the top of the next line
    Align align = Align::Start; ///< of its paragraph
    /// Draws the line with its top left corner at the given point. The canvas may be of any size.
    std::function<void(QImage& canvas, QPoint)> draw;
    /// The columns at which its characters begin and end, from left to right; only for wrapped rich text.
    std::function<QVector<int>()> characterEdges;
};

using TextLines = std::vector<TextLine>;

/// The lines of one page, each with its top left corner.
using TextPage = std::vector<std::pair<const TextLine*, QPoint>>;

/// Fills pages with whole lines, aligned horizontally; a line that is too high gets a page of its own.
std::vector<TextPage> paginate(const TextLines& lines, const TextOptions& options);

/// An image as high as the lines of \a page, with those lines.
QImage drawLines(const TextPage& page, int width, QRgb background);

/// One frame a page.
QVector<QImage> layoutTextPages(const TextLines& lines, const TextOptions& options);

struct TextFrames
{
    QVector<QImage> frames;
    /// How far a strip reaches into its last frame; 0 for pages and for a strip that ends with a frame.
    int lastExtent = 0;
};

/// The frames for \a lines, which have been laid out for options.upright().
TextFrames framesOfLines(const TextLines& lines, const TextOptions& options);

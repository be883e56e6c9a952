#pragma once

// The internal pages that render a program's background and a page's streamer.

#include <QImage>
#include <QVector>

#include <memory>

class LedPage;
class LedProgram;
struct ProgramBackgroundParam;
struct StreamerParam;

// Defined with the object factory, which knows the page classes. The pages copy what they need.
std::unique_ptr<LedPage> createBackgroundPage(const ProgramBackgroundParam& background);
std::unique_ptr<LedPage> createStreamerPage(const StreamerParam& streamer);

struct RenderedLayer
{
    QVector<QImage> frames;
    int firstFrameDelay = 0;
};

/// Renders \a page in a window that covers the screen of \a program, and leaves the program as it was.
RenderedLayer renderLayer(LedProgram& program, std::unique_ptr<LedPage> page);

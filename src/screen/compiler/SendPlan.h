#pragma once

// Which of a prepared screen's objects go to the card.

#include <QStringList>

#include <vector>

class ILedScreen;
class LedPage;
class LedProgram;
class LedWindow;

struct WindowPlan
{
    LedWindow* window;
    std::vector<LedPage*> pages; ///< never empty
};

std::vector<LedProgram*> sendablePrograms(const ILedScreen& screen);

/// The sendable windows with the pages that a card can hold. A card pairs pages with their streamers by
/// position, so a streamer is dropped with its page, and a page whose streamer is missing becomes a plain
/// one.
std::vector<WindowPlan> planWindows(const LedProgram& program);

/// The paths of the videos that a folder tree holds.
QStringList sendableVideos(const ILedScreen& screen);

#pragma once

#include "mainwin/preview/Snapshot.h"

#include <memory>
#include <vector>

class ILedScreen;
class LedPage;

/// Renders a program's clock, date and count-down pages again as time goes by. It belongs to the
/// user-interface thread, and works on copies, so that the project's own pages stay as they were prepared.
class LivePages
{
public:
    /// \a program must be on a screen.
    explicit LivePages(const LedProgram& program);
    ~LivePages();

    /// The pages' pictures; none when they were already rendered in this second.
    std::vector<LiveFrame> renderIfDue();

private:
    struct Entry
    {
        int window;
        int page;
        LedPage* copy;
    };

    std::unique_ptr<ILedScreen> m_screen;
    std::vector<Entry> m_entries;
    qint64 m_renderedSecond = -1;
};

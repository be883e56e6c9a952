#include "card/reader/CardContent.h"

#include <QDir>

namespace cardreader {
namespace {

/// Calls \a save for each item with the path <prefix><number from 1>, until one fails.
template <typename Item, typename Save>
bool saveNumbered(const QVector<Item>& items, const QString& prefix, Save save)
{
    for (int i = 0; i < items.size(); ++i) {
        if (!save(items[i], prefix + QString::number(i + 1)))
            return false;
    }
    return true;
}

bool saveFrame(const Frame& frame, const QString& path)
{
    return frame.image.save(path + ".png");
}

bool savePage(const Page& page, const QString& folder)
{
    return QDir().mkpath(folder) && saveNumbered(page.frames, folder + "/frame", saveFrame);
}

bool saveWindow(const Window& window, const QString& folder)
{
    return saveNumbered(window.pages, folder + "/page", savePage);
}

bool saveProgram(const Program& program, const QString& folder)
{
    return saveNumbered(program.windows, folder + "/window", saveWindow);
}

} // namespace

bool saveFrames(const Content& content, const QString& folder)
{
    return saveNumbered(content.programs, QDir(folder).filePath("program"), saveProgram);
}

} // namespace cardreader

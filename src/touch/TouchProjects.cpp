#include "touch/TouchProjects.h"

#include "app/Log.h"
#include "model/LedProject.h"
#include "screen/LedScreen.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

LedScreen* firstScreen(LedProject& project)
{
    ILedObj* group = project.child(0);
    ILedObj* screen = group ? group->child(0) : nullptr;
    return screen ? screen->getScreen() : nullptr;
}

} // namespace

QString unreadableFileName(const QString& path)
{
    const QFileInfo file(path);
    const QString stem = file.path() + '/' + file.completeBaseName() + ".unreadable";
    const QString suffix = '.' + file.suffix();
    QString candidate = stem + suffix;
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = QString("%1-%2%3").arg(stem).arg(number).arg(suffix);
    return candidate;
}

bool loadProjectKeepingUnreadable(LedProject& project, const QString& path)
{
    if (!QFileInfo::exists(path) || project.loadFromFile(path))
        return true;

    const QString kept = unreadableFileName(path);
    if (!QFile::rename(path, kept)) {
        logFormatStr2(LogError,
                      "cannot move the unreadable project %s aside to %s; it will not be saved over", path,
                      kept);
        return false;
    }
    logFormatStr2(LogWarning, "the project %s cannot be read; it is kept as %s", path, kept);
    return true;
}

bool takeReadBackProject(LedProject& project, const QString& readPath, const QString& targetPath)
{
    LedProject loaded;
    if (!loaded.loadFromFile(readPath)) {
        logFormatStr(LogError, "the project read back from the card cannot be loaded: %s", readPath);
        return false;
    }

    // The card that was read is the one that the new screen talks to: its version, its device
    // information and an unlocking password stay known, and so do the tools that depend on them.
    const LedScreen* before = firstScreen(project);
    const std::optional<LinkState> link = before ? std::optional(before->linkState()) : std::nullopt;
    project.replaceBy(loaded);
    if (LedScreen* after = firstScreen(project); after && link)
        after->setLinkState(*link);
    project.setModified();
    // Should this fail, the project stays modified and the next save tries again.
    if (project.saveToFile(targetPath))
        QFile::remove(readPath);
    return true;
}

#include "touch/TouchProjects.h"

#include "app/Log.h"
#include "model/LedProject.h"

#include <QFile>
#include <QFileInfo>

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

    project.replaceBy(loaded);
    project.setModified();
    // Should this fail, the project stays modified and the next save tries again.
    if (project.saveToFile(targetPath))
        QFile::remove(readPath);
    return true;
}

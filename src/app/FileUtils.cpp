#include "app/FileUtils.h"

#include "app/Log.h"

#include <QDir>
#include <QDirIterator>

#include <filesystem>

FilePathParts splitFilePath(const QString& path)
{
    const QString slashed = QString(path).replace('\\', '/');
    const int slash = slashed.lastIndexOf('/');
    if (slash < 0)
        return {};

    const QString fileName = slashed.mid(slash + 1);
    const int dot = fileName.lastIndexOf('.');
    if (dot < 0)
        return {slashed.left(slash), fileName, fileName, {}};
    return {slashed.left(slash), fileName, fileName.left(dot), fileName.mid(dot + 1)};
}

QString unsupportedVideoSuffix(const QString& fileName)
{
    static const QStringList supported = QString(".mp4;.rmvb;.wmv;.3gp;.mkv;.avi;.flv;.mpg;.m4v").split(';');
    const QString suffix = fileName.mid(qMax(0, fileName.lastIndexOf('.')));
    return supported.contains(suffix, Qt::CaseInsensitive) ? QString() : suffix;
}

qint64 folderSize(const QString& path)
{
    qint64 total = 0;
    for (QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

QString sizeText(qint64 bytes)
{
    qint64 amount = bytes;
    for (const char unit : {'B', 'K', 'M'}) {
        if (amount <= 1024)
            return QString::number(amount) + unit;
        amount /= 1024;
    }
    return QString::number(amount) + 'G';
}

QStringList listFiles(const QString& folder, const QString& filters)
{
    const QStringList patterns = filters.isEmpty() ? QStringList() : filters.split(';');
    QStringList paths;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(patterns, QDir::AllEntries | QDir::NoDotAndDotDot))
        paths.append(entry.filePath());
    return paths;
}

bool replaceFile(const QString& source, const QString& target)
{
    if (!QFile::exists(source)) {
        logFormatStr(LogWarning, "replaceFile src is not exists: %s", source);
        return false;
    }

    // QFile::rename refuses a target that exists.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(),
                            error);
    if (error)
        logFormat(LogError, "rename failed: %s", error.message().c_str());
    return !error;
}

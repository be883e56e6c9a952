#include "app/AppPaths.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString dataRoot;

QString below(const char* folder)
{
    return dataRoot.isEmpty() ? QString() : dataRoot + folder;
}

QString helpDir(const QString& programFolder)
{
    const QDir programDir(programFolder);
    const QString installed = LUMETRA_INSTALLED_DATA_DIR "/help";
    const bool isInstalled = !programDir.exists("help") && programDir.exists(installed);
    return QDir::cleanPath(programDir.filePath(isInstalled ? installed : "help"));
}

/// Only a first start gets it: a user who has deleted it does not want it back.
void placeDemoProject()
{
    QFile demo(":/demo/demo.vexaprj");
    const bool placed =
        demo.open(QIODevice::ReadOnly) && writeFileAtomically(getDemoProjectPath(), demo.readAll());
    if (!placed)
        logFormatStr(LogWarning, "cannot place the demonstration project in %s", getProjDir());
}

} // namespace

void initDataDirs()
{
    dataRoot = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Lumetra KVE/";
    const bool isFirstStart = !QFileInfo::exists(getProjDir());

    // A failure shows where the folder is first written to; the log is not open yet.
    for (const QString& folder : {getProjDir(), getExcelDir(), getConfigDir(), getSmartDir(), getTempDir(),
                                  getAlbumCacheDir(), getVideoCacheDir(), getFontDir(), getUserFontDir()}) {
        if (!folder.isEmpty())
            QDir().mkpath(folder);
    }
    if (isFirstStart)
        placeDemoProject();
}

QString getDataDir()
{
    return dataRoot;
}

QString getProjDir()
{
    return below("proj/");
}

QString getDemoProjectPath()
{
    return below("proj/demo.vexaprj");
}

QString getExcelDir()
{
    return below("excel/");
}

QString getConfigDir()
{
    return below("config/");
}

QString getSmartDir()
{
    return below("smart/");
}

QString getTempDir()
{
    return below("temp/");
}

QString getAlbumCacheDir()
{
    return below("temp/media cache/album/");
}

QString getVideoCacheDir()
{
    return below("temp/media cache/video/");
}

QString getFontDir()
{
    return isMobile() ? below("fonts/") : QString();
}

QString getUserFontDir()
{
    return isMobile() ? below("user fonts/") : QString();
}

void clearTempDir()
{
    // An empty path would mean the working folder.
    if (dataRoot.isEmpty())
        return;

    const bool cleared = QDir(getTempDir()).removeRecursively();
    const bool madeAlbum = QDir().mkpath(getAlbumCacheDir());
    const bool madeVideo = QDir().mkpath(getVideoCacheDir());

    // The log file went with the folder.
    closeLogFile();
    logFormat(LogInfo, "clear tempPath = %d", cleared);
    logFormat(LogInfo, "make AlbumPath = %d", madeAlbum);
    logFormat(LogInfo, "make VideoPath = %d", madeVideo);
}

QString helpUrl(const QString& page)
{
    return helpUrl(page, QCoreApplication::applicationDirPath());
}

QString helpUrl(const QString& page, const QString& programFolder)
{
    const QString language = isLangChs() ? "zh-cn" : isLangCht() ? "zh-tw" : "en-us";
    return QUrl::fromLocalFile(QString("%1/%2/%3.html").arg(helpDir(programFolder), language, page))
        .toString();
}

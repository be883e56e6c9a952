#include "support/FuzzInput.h"

#include "model/LibConfig.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

QString scratchFolder;

} // namespace

void initFuzzProcess(int* argc, char*** argv)
{
    // Kept for the whole run: the readers need their application and folders until the fuzzer exits.
    static const Sandbox sandbox;
    static const QTemporaryDir scratch;
    scratchFolder = scratch.path() + '/';

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    static const auto application = std::make_unique<QGuiApplication>(*argc, *argv);

    for (const char* folder : {"images", "album", "excel", "fonts", "temp"})
        QDir().mkpath(scratchFolder + folder);
    setUserImageDir(scratchFolder + "images/");
    setLibAlbumDir(scratchFolder + "album/");
    setLibExcelDir(scratchFolder + "excel/");
    setFontFileDir(scratchFolder + "fonts/");
    setLibTempDir(scratchFolder + "temp/");
    setLibLogHook([](int, const QString&) {});
}

QString writeScratchFile(const QByteArray& content, const QString& name)
{
    const QString path = scratchFolder + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write the scratch file %s", qPrintable(path));
    return path;
}

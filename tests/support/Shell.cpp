#include "support/Shell.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/SettingsFile.h"
#include "startup/AppInit.h"
#include "support/Files.h"
#include "widgets/touch/TouchSettings.h"

#include <QDir>

namespace {

void removeDataDirs()
{
    initDataDirs();
    closeLogFile();
    EXPECT_TRUE(QDir(getDataDir()).removeRecursively());
}

} // namespace

Shell::Shell()
{
    removeDataDirs();
    restart();
}

Shell::~Shell()
{
    // The next test may run in this process, and without a shell of its own.
    removeDataDirs();
    initDataDirs();
    configure("App/lang", "en_US");
    loadTranslators(getLang());
    setLibLanguage(getLang());
    setTouchSettings(touchSize(), touchOkIconPath(), {}, false);
}

void Shell::restart()
{
    closeLogFile();
    appInit();
}

void Shell::configure(const QString& key, const QString& text)
{
    writeSetting(key, text);
    loadSettings();
}

QString Shell::logFileText()
{
    return readFile(getTempDir() + "app.log");
}

#include "startup/AppInit.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/SetupAccess.h"
#include "app/StyleSheet.h"
#include "app/Version.h"
#include "app/WndHelper.h"
#include "app/dialogs/FrmDebug.h"
#include "model/LibConfig.h"
#include "props/catalog/FontRegistry.h"
#include "widgets/touch/TouchSettings.h"

#include <QApplication>

namespace {

void initLibConfig()
{
    setLibTempDir(getTempDir());
    setUserImageDir(getDataDir() + "images/");
    setLibAlbumDir(getAlbumCacheDir());
    setLibExcelDir(getExcelDir());
    setFontFileDir(getFontDir());
    setLibLogHook(libLogSink);
}

} // namespace

void appInit()
{
    initDataDirs();
    initLibConfig();
    logFormat(LogInfo, "system start %s...", VersionText);
    logFormatStr(LogInfo, "app root path: %s", QApplication::applicationDirPath());
    logFormatStr(LogInfo, "data root path: %s", getDataDir());

    checkSetupPassword({});
    initDebugWindow();
    WndHelper::initWnd();
    QApplication::setWindowIcon(uiIcon("app"));

    loadSettings();
    loadTranslators(getLang());
    setLibLanguage(getLang());
    loadStyleSheet(getSkin());
    loadFonts();
    setTouchSettings(getLineHeight(), uiIconPath("ok"), {}, isMobile());
}

#include "app/AppSettings.h"

#include "app/Language.h"
#include "app/SettingsFile.h"
#include "link/wire/Protocol.h"

#include <QLocale>

#include <limits>

namespace {

struct AppSettings
{
    SettingsFile file;

    Setting<QString> lang{file, "App/lang"};
    Setting<int> lastZoomRate{file, "App/lastZoomRate", -1};
    Setting<int> timeout{file, "App/timeout", 1000};
    Setting<int> skin{file, "App/skin", 1};
    Setting<bool> remember{file, "App/remember", true};
    Setting<QString> fontName{file, "App/fontName"};
    Setting<QString> lastProjPath{file, "App/lastProjPath"};
    Setting<QString> lastOpenDir{file, "App/lastOpenDir"};
    Setting<qint64> lastWifiTip{file, "App/lastWifiTip", 0};
    Setting<bool> autoSyncTime{file, "App/autoSyncTime", false};
    Setting<bool> syncTimeBroadcast{file, "App/syncTimeBroadcast", false};
    Setting<qint64> lastSyncTime{file, "App/lastSyncTime", 0};
    Setting<int> syncInterval{file, "App/syncInterval", 0};
    Setting<int> startTo{file, "App/startTo", 1};
    Setting<int> smartSearch{file, "App/smartSearch", 1};
    Setting<int> timePageDefaultDelay{file, "Page/timePageDefaultDelay", 8};
    Setting<int> trimEndingSpace{file, "Page/trimEndingSpace", 1};
    Setting<int> limitVideoSize{file, "Page/limitVideoSize", 2048};
    Setting<QDate> lastCheck{file, "Update/lastCheck", QDate(1970, 1, 1)};
    Setting<int> checkSpan{file, "Update/checkSpan", CheckWeekly};
    Setting<int> textColorState{file, "TextColor/state", 127};
    std::array<Setting<int>, 7> textColors{{
        {file, "TextColor/1", 0xff0000},
        {file, "TextColor/2", 0x00ff00},
        {file, "TextColor/3", 0xffff00},
        {file, "TextColor/4", 0x0000ff},
        {file, "TextColor/5", 0xff00ff},
        {file, "TextColor/6", 0x00ffff},
        {file, "TextColor/7", 0xffffff},
    }};

    Setting<QString> panelSetupCode{file, "Access/panelSetup", "751"};
    Setting<QString> panelSetupExtendedCode{file, "Access/panelSetupExtended", "714"};
    Setting<QString> deviceLockCode{file, "Access/deviceLock", "891"};
    Setting<QString> scanSetupCode{file, "Access/scanSetup", "1602"};
    Setting<QString> webBaseUrl{file, "Web/baseUrl"};
    Setting<QString> defaultWifiPassword{file, "Card/defaultWifiPassword", "52074613"};
    Setting<QString> firmwareKey{file, "Card/firmwareKey", Protocol::DefaultFirmwareKeyHex};
} values;

} // namespace

void loadSettings()
{
    values.file.load();
    values.lang.write(getLang().isEmpty() ? languageCodeOf(QLocale::system()) : getLang());
}

void decideLanguage(const QString& code)
{
    values.lang.set(code.isEmpty() ? languageCodeOf(QLocale::system()) : code);
}

QString getLang()
{
    return values.lang.get();
}

bool isLangChs()
{
    return getLang() == "zh_chs";
}

bool isLangCht()
{
    return getLang() == "zh_cht";
}

QString getLangSuffix()
{
    return isLangChs() ? "chs" : isLangCht() ? "cht" : "en";
}

int getLastZoomRate(bool clamp)
{
    const int percent = values.lastZoomRate.get();
    return clamp ? clampZoomRate(percent) : percent;
}

void setLastZoomRate(int percent)
{
    values.lastZoomRate.set(percent);
}

int clampZoomRate(int percent)
{
    return qBound(50, percent, 1000);
}

int getTimeout()
{
    return qBound(500, values.timeout.get(), 5000);
}

void setTimeout(int milliseconds)
{
    values.timeout.set(milliseconds);
}

int getSkin()
{
    return values.skin.get();
}

void setSkin(int skin)
{
    values.skin.set(skin);
}

bool isRemember()
{
    return values.remember.get();
}

void setRemember(bool remember)
{
    values.remember.set(remember);
}

QString getFontName()
{
    return values.fontName.get();
}

void setFontName(const QString& family)
{
    values.fontName.set(family);
}

QString getLastProjPath()
{
    return values.lastProjPath.get();
}

void setLastProjPath(const QString& path)
{
    values.lastProjPath.set(path);
}

QString getLastOpenDir()
{
    return values.lastOpenDir.get();
}

void setLastOpenDir(const QString& folder)
{
    values.lastOpenDir.set(folder);
}

qint64 getLastWifiTip()
{
    return values.lastWifiTip.get();
}

void setLastWifiTip(qint64 milliseconds)
{
    values.lastWifiTip.write(milliseconds);
}

bool isAutoSyncTime()
{
    return values.autoSyncTime.get();
}

void setAutoSyncTime(bool on)
{
    values.autoSyncTime.set(on);
}

bool isSyncTimeBroadcast()
{
    return values.syncTimeBroadcast.get();
}

void setSyncTimeBroadcast(bool on)
{
    values.syncTimeBroadcast.set(on);
}

qint64 getLastSyncTime()
{
    return values.lastSyncTime.get();
}

void setLastSyncTime(qint64 seconds)
{
    values.lastSyncTime.write(seconds);
}

int getSyncInterval()
{
    return values.syncInterval.get();
}

void setSyncInterval(int days)
{
    values.syncInterval.set(days);
}

int getStartTo()
{
    return values.startTo.get();
}

void setStartTo(int page)
{
    values.startTo.set(page);
}

int getSmartSearch()
{
    return values.smartSearch.get();
}

void setSmartSearch(int policy)
{
    values.smartSearch.write(policy);
}

int getTimePageDefaultDelay()
{
    return values.timePageDefaultDelay.get();
}

void setTimePageDefaultDelay(int seconds)
{
    values.timePageDefaultDelay.write(seconds);
}

int getTrimEndingSpace()
{
    return values.trimEndingSpace.get();
}

void setTrimEndingSpace(int policy)
{
    values.trimEndingSpace.write(policy);
}

int getLimitVideoSize()
{
    return values.limitVideoSize.get();
}

void setLimitVideoSize(int megabytes)
{
    values.limitVideoSize.write(megabytes);
}

QDate getLastCheck()
{
    return values.lastCheck.get();
}

void setLastCheck(QDate day)
{
    values.lastCheck.write(day);
}

int getCheckSpan()
{
    return values.checkSpan.get();
}

void setCheckSpan(int span)
{
    values.checkSpan.write(span);
}

int getTextColorState()
{
    return values.textColorState.get();
}

void setTextColorState(int bits)
{
    values.textColorState.set(bits);
}

TextColors getTextColors()
{
    TextColors colors{};
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = static_cast<QRgb>(values.textColors[i].get());
    return colors;
}

void setTextColors(const TextColors& colors)
{
    for (size_t i = 0; i < colors.size(); ++i)
        values.textColors[i].set(static_cast<int>(colors[i] & RGB_MASK));
}

int getCheckPeriodDays()
{
    if (getCheckSpan() == CheckNever)
        return std::numeric_limits<int>::max();
    return getCheckSpan() == CheckMonthly ? 30 : 7;
}

QString getAccessCode(SetupAccess level)
{
    switch (level) {
    case SetupAccess::PanelSetup:
        return values.panelSetupCode.get();
    case SetupAccess::PanelSetupExtended:
        return values.panelSetupExtendedCode.get();
    case SetupAccess::DeviceLock:
        return values.deviceLockCode.get();
    case SetupAccess::ScanSetup:
        return values.scanSetupCode.get();
    case SetupAccess::None:
        break;
    }
    return {};
}

QString getWebBaseUrl()
{
    return values.webBaseUrl.get();
}

QString getDefaultWifiPassword()
{
    return values.defaultWifiPassword.get();
}

QByteArray getFirmwareKey()
{
    return QByteArray::fromHex(values.firmwareKey.get().toLatin1());
}

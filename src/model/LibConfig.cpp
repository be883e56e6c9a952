#include "model/LibConfig.h"

#include <cstdarg>
#include <utility>

namespace {

constexpr int UsualHoldTime = 4;
constexpr int MaxHoldTime = 120;

struct LibConfig
{
    QString language = "en-US";
    QString defaultFont = "SimSun";
    int defaultHoldTime = UsualHoldTime;
    QString userImageDir;
    QString albumDir;
    QString excelDir;
    QString fontFileDir;
    QString tempDir;
    LibLogHook logHook;
};

LibConfig& config()
{
    static LibConfig values;
    return values;
}

void setUnlessEmpty(QString& value, const QString& text)
{
    if (!text.isEmpty())
        value = text;
}

} // namespace

const QString& getLibLanguage()
{
    return config().language;
}

void setLibLanguage(const QString& language)
{
    setUnlessEmpty(config().language, language);
}

bool isLibLangZhChs()
{
    return config().language == "zh_chs";
}

bool isLibLangZhCht()
{
    return config().language == "zh_cht";
}

const QString& getLibDefaultFont()
{
    return config().defaultFont;
}

void setLibDefaultFont(const QString& family)
{
    setUnlessEmpty(config().defaultFont, family);
}

int getDefaultHoldTime()
{
    return config().defaultHoldTime;
}

void setDefaultHoldTime(int seconds)
{
    config().defaultHoldTime = seconds >= 0 && seconds <= MaxHoldTime ? seconds : UsualHoldTime;
}

const QString& getUserImageDir()
{
    return config().userImageDir;
}

void setUserImageDir(const QString& folder)
{
    setUnlessEmpty(config().userImageDir, folder);
}

const QString& getLibAlbumDir()
{
    return config().albumDir;
}

void setLibAlbumDir(const QString& folder)
{
    setUnlessEmpty(config().albumDir, folder);
}

const QString& getLibExcelDir()
{
    return config().excelDir;
}

void setLibExcelDir(const QString& folder)
{
    setUnlessEmpty(config().excelDir, folder);
}

const QString& getFontFileDir()
{
    return config().fontFileDir;
}

void setFontFileDir(const QString& folder)
{
    setUnlessEmpty(config().fontFileDir, folder);
}

const QString& getLibTempDir()
{
    return config().tempDir;
}

void setLibTempDir(const QString& folder)
{
    setUnlessEmpty(config().tempDir, folder);
}

LibLogHook setLibLogHook(LibLogHook hook)
{
    return std::exchange(config().logHook, std::move(hook));
}

void libLog(int level, const QString& message)
{
    if (config().logHook)
        config().logHook(level, "[lib]" + message);
}

void libLogFormat(int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QString message = QString::vasprintf(format, arguments);
    va_end(arguments);
    libLog(level, message);
}

#include "app/SettingsFile.h"

#include "app/AppPaths.h"
#include "app/Log.h"

namespace {

QString settingsPath()
{
    return getConfigDir() + "app.ini";
}

} // namespace

void writeSetting(const QString& key, const QString& text)
{
    // Without data folders the file would land in the working folder.
    if (getConfigDir().isEmpty())
        return;

    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(key, text);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        logFormatStr(LogWarning, "setting not saved: %s", key);
}

void SettingsFile::load() const
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    for (const Reader& read : m_readers)
        read(settings);
}

#pragma once

// The fonts that the touch build brings along beside the system's: those of its font list and those in the
// user's font folder. Pages store a family, users see a display name; the registry translates between them.
// On the desktop it stays empty. For the user-interface thread only.

#include "props/catalog/DisplayNames.h"

#include <QMap>
#include <QString>

#include <memory>

/// One font of the registry.
class ledfont
{
public:
    ledfont(const QString& fileName, const QString& family, const DisplayNames& names);

    QString getName(const QString& language) const { return m_names.value(language); }
    /// Without a folder.
    const QString& getFileName() const { return m_fileName; }
    /// "err" when the file was rejected; for one of the card's bitmap fonts, its file name.
    const QString& getFamily() const { return m_family; }
    void setFamily(const QString& family) { m_family = family; }
    /// Whether the file is present and usable.
    bool isDownloaded() const { return m_downloaded; }
    void setDownloaded(bool downloaded) { m_downloaded = downloaded; }

private:
    QString m_fileName;
    QString m_family;
    DisplayNames m_names;
    bool m_downloaded = false;
};

/// By file name. A record that somebody holds outlives the next loadFonts().
using FontMap = QMap<QString, std::shared_ptr<ledfont>>;

/// Rebuilds the registry and returns how many entries and files it has looked at.
int loadFonts();

const FontMap& getFontMap();
/// Only the fonts of the list, which can be downloaded.
const FontMap& getFontListMap();

/// Makes the file at \a path usable as \a font, whose family and downloaded flag then tell how that went.
bool registerFontFile(ledfont& font, const QString& path);

std::shared_ptr<ledfont> findFontByFile(const QString& fileName);
/// Gives \a name back when no font has it.
QString fontFamilyFromName(const QString& name, const QString& language);
/// Gives \a family back when no font has it.
QString fontNameFromFamily(const QString& family, const QString& language);

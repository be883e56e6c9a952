#include "props/catalog/FontRegistry.h"

#include "app/AppPaths.h"
#include "app/BuildSwitches.h"
#include "app/FileUtils.h"
#include "app/Log.h"
#include "model/Resources.h"
#include "model/Xml.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFontDatabase>

#include <algorithm>

namespace {

constexpr const char* RecordName = "ledfont";

struct Registry
{
    FontMap all;
    FontMap listed;
};

Registry& registry()
{
    static Registry fonts;
    return fonts;
}

template <typename Predicate>
const ledfont* findFont(Predicate matches)
{
    const FontMap& fonts = getFontMap();
    const auto found =
        std::find_if(fonts.begin(), fonts.end(), [&](const auto& font) { return matches(*font); });
    return found == fonts.end() ? nullptr : found->get();
}

/// QFile::copy would leave the copies read-only, like the resources they come from.
void extractBundledFonts(const QString& folder)
{
    const QStringList files = listFiles(":/mobile/font/", {});
    logFormat(LogInfo, "try extract %d font files.", files.size());
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        if (QFile::exists(folder + name))
            continue;

        QFile source(path);
        const WriteResult copied = source.open(QIODevice::ReadOnly)
                                       ? writeFileAtomically(folder + name, source.readAll())
                                       : WriteResult{WriteResult::OpenFailed, source.errorString()};
        if (!copied)
            logFormatStr2(LogError, "extract file %s error.%s", name, copied.errorText);
    }
}

void addListedFont(const QString& folder, const QDomElement& entry)
{
    // The name also decides where a download is saved.
    const QString fileName = entry.attribute("filename");
    if (!isPlainFileName(fileName)) {
        logFormatStr(LogError, "font list: '%s' is not a file name.", fileName);
        return;
    }

    DisplayNames names;
    names.load(RecordName, "font", entry);
    const auto font = std::make_shared<ledfont>(fileName, entry.attribute("name"), names);
    registry().all.insert(fileName, font);
    registry().listed.insert(fileName, font);

    if (QFile::exists(folder + fileName))
        registerFontFile(*font, folder + fileName);
    else
        logFormatStr(LogInfo, "parse a not downloaded font: %s", fileName);
}

int loadBundledFonts(const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        logFormatStr(LogError, "font dir not exists:%s", folder);
        return 0;
    }

    const QString listPath = folder + "list.xml";
    if (!QFile::exists(listPath))
        extractBundledFonts(folder);

    QDomDocument list;
    if (!xmlLoadFile(list, listPath, "ledfont"))
        return 0;

    const QVector<QDomElement> entries = xmlChildElements(list.documentElement());
    for (const QDomElement& entry : entries)
        addListedFont(folder, entry);
    logFormat(LogInfo, "%d fonts loaded.", entries.size());
    return entries.size();
}

int scanFontFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return 0;

    const QStringList fontSuffixes{"ttf", "ttc", "otf"};
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (!fontSuffixes.contains(file.suffix(), Qt::CaseInsensitive))
            continue;

        DisplayNames names;
        names.add(RecordName, DisplayNames::AnyLanguage, file.baseName());
        const auto font = std::make_shared<ledfont>(file.fileName(), file.baseName(), names);
        registerFontFile(*font, file.filePath());
        registry().all.insert(file.fileName(), font);
    }
    return files.size();
}

} // namespace

ledfont::ledfont(const QString& fileName, const QString& family, const DisplayNames& names)
    : m_fileName(fileName)
    , m_family(family)
    , m_names(names)
{
}

int loadFonts()
{
    if (!isMobile())
        return 0;

    registry() = {};
    const int listed = loadBundledFonts(getFontDir());
    return listed + scanFontFolder(getUserFontDir());
}

const FontMap& getFontMap()
{
    return registry().all;
}

const FontMap& getFontListMap()
{
    return registry().listed;
}

bool registerFontFile(ledfont& font, const QString& path)
{
    // The card's bitmap fonts are drawn by the pages themselves.
    if (font.getFileName().startsWith('[')) {
        font.setFamily(font.getFileName());
        font.setDownloaded(true);
        return true;
    }

    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        logFormatStr(LogError, "add font err: %s", path);
    font.setFamily(families.value(0, "err"));
    font.setDownloaded(!families.isEmpty());
    logFormat(LogInfo, "loaded font %s,%s,id=%d", qUtf8Printable(path), qUtf8Printable(font.getFamily()), id);
    return font.isDownloaded();
}

std::shared_ptr<ledfont> findFontByFile(const QString& fileName)
{
    return getFontMap().value(fileName);
}

QString fontFamilyFromName(const QString& name, const QString& language)
{
    const ledfont* font =
        findFont([&](const ledfont& candidate) { return candidate.getName(language) == name; });
    return font ? font->getFamily() : name;
}

QString fontNameFromFamily(const QString& family, const QString& language)
{
    const ledfont* font = findFont([&](const ledfont& candidate) { return candidate.getFamily() == family; });
    return font ? font->getName(language) : family;
}

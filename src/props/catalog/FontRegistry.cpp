#include "props/catalog/FontRegistry.h"

#include "app/AppPaths.h"
#include "app/BuildSwitches.h"
#include "app/FileUtils.h"
#include "app/Log.h"
#include "model/Resources.h"
#include "model/Xml.h"
#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace {

constexpr const char* RecordName = "ledfont";
/// The list that comes with the program; it names the card's bitmap fonts, which no downloaded list replaces.
constexpr const char* BuiltInList = ":/mobile/font/list.xml";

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

bool isBitmapFont(const QString& fileName)
{
    return fileName.startsWith('[');
}

std::shared_ptr<ledfont> makeListedFont(const QDomElement& entry)
{
    DisplayNames names;
    names.load(RecordName, "font", entry);
    return std::make_shared<ledfont>(entry.attribute("filename"), entry.attribute("name"), names);
}

void addListedFont(const QString& folder, const QDomElement& entry)
{
    // The name also decides where a download is saved.
    const QString fileName = entry.attribute("filename");
    if (!isPlainFileName(fileName)) {
        logFormatStr(LogError, "font list: '%s' is not a file name.", fileName);
        return;
    }

    const std::shared_ptr<ledfont> font = makeListedFont(entry);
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

/// The pages draw the bitmap fonts from the program's own copies, so these need no file in the folder.
void addBuiltInFonts()
{
    QDomDocument list;
    if (!xmlLoadFile(list, BuiltInList, "ledfont"))
        return;
    for (const QDomElement& entry : xmlChildElements(list.documentElement())) {
        const QString fileName = entry.attribute("filename");
        if (!isBitmapFont(fileName) || registry().all.contains(fileName))
            continue;
        const std::shared_ptr<ledfont> font = makeListedFont(entry);
        registerFontFile(*font, QString());
        registry().all.insert(fileName, font);
    }
}

struct AddedFont
{
    int id = -1;
    QStringList families;
};

/// The font database takes a file once more at every call, so a file is added once a run; a file that has
/// changed since counts as another.
AddedFont addFontFile(const QString& path)
{
    static QHash<QString, AddedFont> added;
    const QFileInfo file(path);
    const QString key = QString("%1|%2|%3")
                            .arg(file.absoluteFilePath())
                            .arg(file.size())
                            .arg(file.lastModified().toMSecsSinceEpoch());
    if (const auto found = added.constFind(key); found != added.constEnd())
        return *found;

    AddedFont font;
    font.id = QFontDatabase::addApplicationFont(path);
    font.families = QFontDatabase::applicationFontFamilies(font.id);
    // A file that was refused may be a good one by the next try.
    if (!font.families.isEmpty())
        added.insert(key, font);
    return font;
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
    addBuiltInFonts();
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
    if (isBitmapFont(font.getFileName())) {
        font.setFamily(font.getFileName());
        font.setDownloaded(true);
        return true;
    }

    const AddedFont added = addFontFile(path);
    if (added.families.isEmpty())
        logFormatStr(LogError, "add font err: %s", path);
    font.setFamily(added.families.value(0, "err"));
    font.setDownloaded(!added.families.isEmpty());
    logFormat(LogInfo, "loaded font %s,%s,id=%d", qUtf8Printable(path), qUtf8Printable(font.getFamily()),
              added.id);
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

#include "props/catalog/ResTool.h"

#include "app/Log.h"
#include "model/Xml.h"
#include "props/catalog/ResHelper.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr const char* RecordName = "ResItem";

auto hasFileName(const QString& fileName)
{
    return [fileName](const ResItem& item) { return item.fileName == fileName; };
}

auto isNewIn(const QString& language)
{
    return [language](const ResItem& item) { return !item.ready && !item.getName(language).isEmpty(); };
}

template <typename Predicate>
const ResItem* findItem(const QVector<ResItem>& items, Predicate matches)
{
    const auto found = std::find_if(items.begin(), items.end(), matches);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

QString ResItem::getName(const QString& language) const
{
    const QString name = names.value(language);
    return name.isEmpty() ? names.value("en-us") : name;
}

ResTool::ResTool(ResType type, ResFrom from)
    : m_type(type)
    , m_from(from)
    , m_folder(ResHelper::resFullPath(type, from))
{
}

int ResTool::load()
{
    if (m_loaded || m_folder.isEmpty())
        return 0;

    if (m_from == ResFrom::Generated3d)
        loadFolder();
    else if (!loadList())
        return 0;
    m_loaded = true;
    return countReady();
}

int ResTool::reload()
{
    m_items.clear();
    m_loaded = false;
    return load();
}

bool ResTool::loadList()
{
    QDomDocument list;
    if (!xmlLoadFile(list, m_folder + ResHelper::resListFile(m_type), "ledres"))
        return false;

    for (const QDomElement& entry : xmlChildElements(list.documentElement())) {
        // The name also decides where a download is saved, so an entry without a sound one is dropped.
        ResItem item;
        item.fileName = entry.attribute("filename");
        item.path = getResourceFilePath(item.fileName, m_type, m_from);
        if (item.path.isEmpty())
            continue;

        item.ready = QFile::exists(item.path);
        item.size = xmlReadIntAttribute(entry, "size");
        item.enc = xmlReadIntAttribute(entry, "enc");
        item.flag = xmlReadIntAttribute(entry, "flag");
        item.names.load(RecordName, "res", entry);
        m_items << item;
    }
    logFormat(LogInfo, "total: %d res, %d downloaded.", m_items.size(), countReady());
    return true;
}

void ResTool::loadFolder()
{
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({"*.gif"}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo& file : files) {
        ResItem item;
        item.fileName = file.fileName();
        item.path = file.absoluteFilePath();
        item.ready = true;
        item.enc = 1;
        item.names.add(RecordName, DisplayNames::AnyLanguage, file.baseName());
        m_items << item;
    }
}

const ResItem* ResTool::find(const QString& fileName) const
{
    return findItem(m_items, hasFileName(fileName));
}

void ResTool::prepend(const ResItem& item)
{
    m_items.prepend(item);
}

void ResTool::remove(const QString& fileName)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), hasFileName(fileName)), m_items.end());
}

void ResTool::setReady(const QString& fileName)
{
    for (ResItem& item : m_items)
        item.ready |= item.fileName == fileName;
}

int ResTool::countReady() const
{
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const ResItem& item) { return item.ready; }));
}

int ResTool::countNew(const QString& language) const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), isNewIn(language)));
}

const ResItem* ResTool::firstNew(const QString& language) const
{
    return findItem(m_items, isNewIn(language));
}

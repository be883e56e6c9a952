#include "platform/spreadsheet/XlsxPackage.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <cmath>

namespace {

// A tiny archive can unpack to any size.
constexpr quint64 MaxPartBytes = 64 << 20;
constexpr int MaxElements = 2'000'000;
constexpr size_t MaxDepth = 64;

const XlsxElement& noElement()
{
    static const XlsxElement none;
    return none;
}

XlsxElement parse(const QByteArray& xml)
{
    XlsxElement document;
    std::vector<XlsxElement*> open{&document};
    int count = 0;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (++count > MaxElements || open.size() > MaxDepth)
                return {};
            open.back()->children.push_back({reader.name().toString(), reader.attributes(), {}, {}});
            open.push_back(&open.back()->children.back());
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters()) {
            open.back()->text += reader.text();
        } else if (reader.isDTD()) {
            return {};
        }
    }
    if (reader.hasError() || document.children.empty())
        return {};
    return std::move(document.children.front());
}

} // namespace

const XlsxElement& XlsxElement::operator[](const char* childName) const
{
    for (const XlsxElement& child : children) {
        if (child.name == QLatin1String(childName))
            return child;
    }
    return noElement();
}

const XlsxElement& XlsxElement::childAt(int index) const
{
    return index >= 0 && size_t(index) < children.size() ? children[size_t(index)] : noElement();
}

QString XlsxElement::attribute(const char* key) const
{
    for (const QXmlStreamAttribute& candidate : attributes) {
        if (candidate.name() == QLatin1String(key))
            return candidate.value().toString();
    }
    return {};
}

int XlsxElement::integer(const char* key, int fallback) const
{
    bool ok = false;
    const int value = attribute(key).toInt(&ok);
    return ok ? value : fallback;
}

double XlsxElement::number(const char* key, double fallback) const
{
    bool ok = false;
    const double value = attribute(key).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

bool XlsxElement::flag(const char* key, bool fallback) const
{
    const QString value = attribute(key);
    return value.isEmpty() ? fallback : value == "1" || value == "true";
}

XlsxPackage::XlsxPackage(const QString& path)
    : m_zip(unzOpen64(QFile::encodeName(path).constData()), unzClose)
    , m_sound(m_zip != nullptr)
{
}

QByteArray XlsxPackage::unpack(const QString& part)
{
    constexpr int IgnoringCase = 2;
    unzFile zip = m_zip.get();
    unz_file_info64 info{};
    if (unzLocateFile(zip, part.toUtf8().constData(), IgnoringCase) != UNZ_OK
        || unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || info.uncompressed_size > MaxPartBytes || unzOpenCurrentFile(zip) != UNZ_OK)
        return {};

    QByteArray content(int(info.uncompressed_size), Qt::Uninitialized);
    const int size = unzReadCurrentFile(zip, content.data(), unsigned(content.size()));
    const bool checksumMatches = unzCloseCurrentFile(zip) == UNZ_OK;
    return checksumMatches && size == content.size() ? content : QByteArray();
}

XlsxElement XlsxPackage::read(const QString& part)
{
    XlsxElement root = m_sound ? parse(unpack(part)) : XlsxElement();
    m_sound = m_sound && root.exists();
    return root;
}

std::vector<XlsxPackage::Relation> XlsxPackage::relationsOf(const QString& part)
{
    const QString folder = part.left(part.lastIndexOf('/') + 1);
    const XlsxElement list = read(folder + "_rels/" + part.mid(folder.size()) + ".rels");

    std::vector<Relation> relations;
    for (const XlsxElement& entry : list.children) {
        const QString target = entry.attribute("Target");
        relations.push_back({entry.attribute("Id"), entry.attribute("Type").section('/', -1),
                             QDir::cleanPath(target.startsWith('/') ? target.mid(1) : folder + target)});
    }
    return relations;
}

XlsxElement XlsxPackage::readRelated(const std::vector<Relation>& relations, const char* kind)
{
    for (const Relation& relation : relations) {
        if (relation.kind == QLatin1String(kind))
            return read(relation.part);
    }
    return {};
}

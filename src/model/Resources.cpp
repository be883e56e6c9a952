#include "model/Resources.h"

#include "model/LibConfig.h"
#include "model/Xml.h"

#include <QFileInfo>

namespace {

struct SubFolder
{
    ResType type;
    const char* path;
};

constexpr SubFolder SubFolders[] = {
    {ResType::WindowBorder, "border/window/"}, {ResType::ProgramBorder, "border/program/"},
    {ResType::ProgramBackground, "bk/gif/"},   {ResType::AnimateBackground, "bk/gif/"},
    {ResType::TextBackground, "bk/txt/"},      {ResType::ImagePage, "imgpage/"},
    {ResType::Background3d, "3d/bk/"},
};

QString pathInFolder(const QString& folder, const QString& name)
{
    if (isPlainFileName(name))
        return folder + name;

    // An empty name only means that no picture has been chosen yet.
    if (!name.isEmpty())
        libLog(LogError, QString("getResourceFilePath: %1 is not a name inside %2").arg(name, folder));
    return {};
}

QString userPicturePath(const QString& name)
{
    const QFileInfo stored(name);
    if (stored.isAbsolute() && stored.isFile())
        return name;
    return pathInFolder(getLibAlbumDir(), name.section('/', -1));
}

} // namespace

ResourceRef ResourceRef::fromXml(const QDomElement& element, const QString& tagSuffix)
{
    return {xmlReadText(element, "name" + tagSuffix),
            static_cast<ResFrom>(xmlReadInt(element, "from" + tagSuffix)),
            xmlReadInt(element, "crypt" + tagSuffix)};
}

void ResourceRef::appendTo(QDomElement& element, const QString& tagSuffix) const
{
    xmlAppendIntElement(element, "from" + tagSuffix, static_cast<int>(from));
    xmlAppendIntElement(element, "crypt" + tagSuffix, crypt);
    xmlAppendTextElement(element, "name" + tagSuffix, name);
}

QString resourceSubFolder(ResType type)
{
    for (const SubFolder& folder : SubFolders) {
        if (folder.type == type)
            return folder.path;
    }
    return {};
}

QString resourceFolder(ResType type, ResFrom from)
{
    const QString subFolder = resourceSubFolder(type);
    if (subFolder.isEmpty())
        return {};

    switch (from) {
    case ResFrom::BuiltIn:
        return (type == ResType::Background3d ? ":/win32/" : ":/image/") + subFolder;
    case ResFrom::Downloaded:
        return getUserImageDir() + subFolder;
    case ResFrom::Generated3d:
        return getUserImageDir() + "3d/";
    default:
        return {};
    }
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar::Null);
}

QString getResourceFilePath(const QString& name, ResType type, ResFrom from)
{
    if (from == ResFrom::UserPicture)
        return userPicturePath(name);

    const QString folder = resourceFolder(type, from);
    if (folder.isEmpty()) {
        libLogFormat(LogError, "getResourceFilePath: error type %d, %d", static_cast<int>(type),
                     static_cast<int>(from));
        return {};
    }
    return pathInFolder(folder, name);
}

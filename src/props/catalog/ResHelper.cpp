#include "props/catalog/ResHelper.h"

#include "app/Log.h"
#include "app/WebService.h"

#include <QFileInfo>

#include <map>

namespace {

struct ListFile
{
    ResType type;
    const char* name;
};

constexpr ListFile ListFiles[] = {
    {ResType::WindowBorder, "wlist.dat"},       {ResType::ProgramBorder, "plist.dat"},
    {ResType::ProgramBackground, "progbk.dat"}, {ResType::AnimateBackground, "anibk.dat"},
    {ResType::TextBackground, "txtbk.dat"},     {ResType::ImagePage, "img.dat"},
    {ResType::Background3d, "list.dat"},
};

ResInfo listedPictureInfo(ResType type, ResFrom from, const QString& name, const QString& language)
{
    const ResItem* item = ResHelper::getResTool(type, from).find(name);
    if (!item) {
        logFormat(LogError, "ResHelper::resInfo, create resTool failed, type=%d,from=%d,name=%s",
                  static_cast<int>(type), static_cast<int>(from), qUtf8Printable(name));
        return {};
    }
    return {item->path, language.isEmpty() ? QString() : item->getName(language), name, item->enc};
}

} // namespace

QString ResHelper::resPath(ResType type)
{
    const QString subFolder = resourceSubFolder(type);
    if (subFolder.isEmpty())
        logText(LogError, "resPath警告：此处需要完善case语句 8");
    return subFolder;
}

QString ResHelper::resListFile(ResType type)
{
    for (const ListFile& file : ListFiles) {
        if (file.type == type)
            return file.name;
    }
    logText(LogError, "resListFile警告：此处需要完善case语句");
    return {};
}

QString ResHelper::resFullPath(ResType type, ResFrom from)
{
    if (resPath(type).isEmpty())
        return {};

    const QString folder = resourceFolder(type, from);
    if (folder.isEmpty())
        logText(LogError, "resFullPath警告：此处需要完善case语句");
    return folder;
}

QString ResHelper::netResUrl(ResType type)
{
    const QString subFolder = resPath(type);
    return subFolder.isEmpty() ? QString() : downloadAreaUrl("ledres/" + subFolder);
}

ResTool& ResHelper::getResTool(ResType type, ResFrom from)
{
    static std::map<std::pair<ResType, ResFrom>, ResTool> tools;
    const auto [entry, isNew] = tools.try_emplace({type, from}, type, from);
    if (isNew)
        entry->second.load();
    return entry->second;
}

ResInfo ResHelper::resInfo(ResType type, ResFrom from, const QString& name, const QString& language)
{
    switch (from) {
    case ResFrom::BuiltIn:
    case ResFrom::Downloaded:
    case ResFrom::Generated3d:
        return listedPictureInfo(type, from, name, language);
    case ResFrom::UserPicture:
        return {getResourceFilePath(name, type, from), QFileInfo(name).completeBaseName(), name, 0};
    }
    logFormat(LogError, "ResHelper::resInfo, unknown from=%d", static_cast<int>(from));
    return {};
}

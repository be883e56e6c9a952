#include "text3d/Text3dResources.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

constexpr char AnyLanguage[] = "*";

QList<FontBean> readFont(const QDomElement& font)
{
    QList<FontBean> beans;
    const QString name = font.attribute("name");
    for (QDomElement lang = font.firstChildElement("lang"); !lang.isNull();
         lang = lang.nextSiblingElement("lang"))
        beans << FontBean{name, lang.attribute("id")};
    return beans;
}

ActionBean readAction(const QDomElement& action)
{
    ActionBean bean;
    bean.value = action.attribute("value").toInt();
    for (QDomElement lang = action.firstChildElement("lang"); !lang.isNull();
         lang = lang.nextSiblingElement("lang"))
        bean.names.insert(lang.attribute("id"), lang.attribute("name"));
    return bean;
}

} // namespace

std::optional<Text3dResourceList> parseText3dResources(const QByteArray& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    if (root.tagName() != "led3d")
        return std::nullopt;

    Text3dResourceList list;
    for (QDomElement group = root.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
        if (group.tagName() == "fonts") {
            for (QDomElement font = group.firstChildElement("font"); !font.isNull();
                 font = font.nextSiblingElement("font"))
                list.fonts << readFont(font);
        } else if (group.tagName() == "actions") {
            for (QDomElement action = group.firstChildElement("action"); !action.isNull();
                 action = action.nextSiblingElement("action"))
                list.actions << readAction(action);
        }
    }
    return list;
}

QStringList fontNamesFor(const QList<FontBean>& fonts, const QString& language)
{
    QStringList names;
    for (const FontBean& font : fonts) {
        if (font.id == AnyLanguage || font.id == language)
            names << font.name;
    }
    return names;
}

QStringList actionNamesFor(const QList<ActionBean>& actions, const QString& language)
{
    QStringList names;
    for (const ActionBean& action : actions) {
        names << action.names.value(language, action.names.value(AnyLanguage, action.names.value("en_us")));
    }
    return names;
}

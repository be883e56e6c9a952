#include "props/catalog/DisplayNames.h"

#include "app/Log.h"
#include "model/Xml.h"

QString DisplayNames::value(const QString& language) const
{
    return m_names.value(language, m_names.value(AnyLanguage));
}

void DisplayNames::add(const char* owner, const QString& language, const QString& name)
{
    if (language.isEmpty() || name.isEmpty()) {
        logFormat(LogError, "%s::addname error, lang or name is null. %s, %s", owner,
                  qUtf8Printable(language), qUtf8Printable(name));
        return;
    }
    m_names.insert(language, name);
}

void DisplayNames::load(const char* owner, const char* listKind, const QDomElement& entry)
{
    constexpr const char* NameTag = "lang";
    for (const QDomElement& element : xmlChildElements(entry)) {
        if (element.tagName() != NameTag)
            logFormat(LogError, "%s xml node name err %s != %s", listKind, qUtf8Printable(element.tagName()),
                      NameTag);
        add(owner, element.attribute("id"), element.attribute("name"));
    }
}

#pragma once

#include <QMap>
#include <QString>

class QDomElement;

/// The names of a font or picture in the languages of the user interface, as the lists give them.
class DisplayNames
{
public:
    /// The language code of the name that serves every language without one of its own.
    static constexpr const char* AnyLanguage = "*";

    /// Empty when there is neither a name for \a language nor one for any language.
    QString value(const QString& language) const;

    /// Refuses an empty language or name, and logs that in the name of \a owner.
    void add(const char* owner, const QString& language, const QString& name);

    /// Adds the "lang" children of a list's \a entry. A child with another tag is taken too, but logged in
    /// the name of \a listKind.
    void load(const char* owner, const char* listKind, const QDomElement& entry);

private:
    QMap<QString, QString> m_names;
};

#pragma once

/// The fonts and effects that the web service offers for 3D text, and the reader of their description.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <optional>

/// A font offered in one language; "*" stands for every language.
struct FontBean
{
    QString name; ///< the face name
    QString id;   ///< a language code, or "*"
};

/// An effect with its names by language code.
struct ActionBean
{
    int value = 0;
    QMap<QString, QString> names;
};

Q_DECLARE_METATYPE(FontBean)
Q_DECLARE_METATYPE(ActionBean)

struct Text3dResourceList
{
    QList<FontBean> fonts;
    QList<ActionBean> actions;
};

/// Reads "res.xml"; none when it is not well-formed or its root is not "led3d".
std::optional<Text3dResourceList> parseText3dResources(const QByteArray& xml);

/// The names of the fonts for \a language, once for every matching entry.
QStringList fontNamesFor(const QList<FontBean>& fonts, const QString& language);

/// The name of each effect in \a language, else for "*", else for "en_us", else empty.
QStringList actionNamesFor(const QList<ActionBean>& actions, const QString& language);

#pragma once

// The languages of the user interface and their translators.

#include <QString>
#include <QVector>

class QLocale;

struct Language
{
    QString name; ///< in the language itself
    QString code;
};

/// What the language menus offer, in their order.
QVector<Language> languageList();

/// The entry of languageList() that a menu marks as current for the held code: the code itself when the
/// list offers it, else English, since a language without a catalogue runs in the source texts.
QString listedLanguageCode(const QString& code);

/// The language code for a user with this locale.
QString languageCodeOf(const QLocale& locale);

/// Replaces the translations of the program's texts and of Qt's own. A language without a catalogue runs
/// in English. Tells whether Qt's texts are translated.
bool loadTranslators(const QString& code);

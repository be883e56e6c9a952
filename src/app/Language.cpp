#include "app/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace {

QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

bool replaceTranslator(QPointer<QTranslator>& translator, const QString& path)
{
    // A translator takes itself out of the application when it is deleted.
    delete translator;
    translator = new QTranslator(QCoreApplication::instance());
    return translator->load(path) && QCoreApplication::installTranslator(translator);
}

} // namespace

QVector<Language> languageList()
{
    return {
        {"English", "en_US"},   {"简体中文", "zh_chs"}, {"繁体中文", "zh_cht"},
        {"Indonesia", "id-ID"}, {"Türk", "tr-TR"},
    };
}

QString listedLanguageCode(const QString& code)
{
    const QVector<Language> languages = languageList();
    const bool listed = std::any_of(languages.begin(), languages.end(),
                                    [&code](const Language& language) { return language.code == code; });
    return listed ? code : languages.front().code;
}

QString languageCodeOf(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.country() == QLocale::China ? "zh_chs" : "zh_cht";
    case QLocale::Korean:
        return "ko_KR";
    default:
        return locale.name();
    }
}

bool loadTranslators(const QString& code)
{
    replaceTranslator(programTranslator, QString(":/lang/%1.qm").arg(code));
    return replaceTranslator(qtTranslator, QString(":/lang/qt_%1.qm").arg(code));
}

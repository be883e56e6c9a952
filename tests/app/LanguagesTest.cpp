#include "app/Language.h"
#include "app/Str.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/Shell.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString qtText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

class LanguagesTest : public ShellTest
{
protected:
    ~LanguagesTest() override { loadTranslators("en_US"); }
};

// Each language of the menu brings both catalogues, so that no dialog mixes English buttons into it.
TEST_F(LanguagesTest, EachTranslatedLanguageHasItsOwnTextsAndQtsButtons)
{
    const struct
    {
        const char* code;
        const char* language; ///< str "Language"
        const char* cancel;   ///< Qt's "Cancel" button
    } languages[] = {
        {"zh_chs", "语言", "取消"},
        {"zh_cht", "語言", "取消"},
        {"id-ID", "Bahasa", "Batal"},
        {"tr-TR", "Dil", "İptal"},
    };
    ASSERT_EQ(languageList().size(), int(std::size(languages)) + 1) << "and English";
    for (const auto& row : languages) {
        SCOPED_TRACE(row.code);
        EXPECT_TRUE(loadTranslators(row.code));
        EXPECT_EQ(str::tr("Language"), QString::fromUtf8(row.language));
        EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), QString::fromUtf8(row.cancel));
    }
    EXPECT_FALSE(loadTranslators("en_US"));
    EXPECT_EQ(str::tr("Language"), "Language");
    EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), "Cancel");
}

// A locale without a catalogue runs in English, so the menus mark English for it rather than nothing.
TEST(LanguageMenu, MarksEnglishForALanguageItDoesNotOffer)
{
    for (const char* code : {"zh_chs", "zh_cht", "id-ID", "tr-TR", "en_US"})
        EXPECT_EQ(listedLanguageCode(code), code);
    for (const char* code : {"ko_KR", "de_DE", "C", ""})
        EXPECT_EQ(listedLanguageCode(code), "en_US") << code;
}

struct CheckResult
{
    bool passed;
    QString complaint;
};

/// Runs the catalogue check over one catalogue that holds \a messages.
CheckResult checkCatalogue(const QString& messages)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("xx.ts");
    writeFile(
        path,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"tr_TR\">\n"
        "<context>\n<name>str</name>\n"
            + messages.toUtf8() + "</context>\n</TS>\n");
    QProcess check;
    check.start("python3", {LUMETRA_SOURCE_DIR "/scripts/check-translations", path});
    EXPECT_TRUE(check.waitForFinished());
    return {check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
            QString::fromUtf8(check.readAllStandardError())};
}

QString message(const QString& source, const QString& translation, const QString& type = {})
{
    const QString typeAttribute = type.isEmpty() ? QString() : QString(" type=\"%1\"").arg(type);
    return QString("<message><source>%1</source><translation%2>%3</translation></message>\n")
        .arg(source, typeAttribute, translation);
}

// A bad translation builds and loads without a word; only the check stops it.
TEST(CatalogueCheck, FailsOnWhatWouldShowWrongAtRunTime)
{
    const struct
    {
        const char* why;
        QString messages;
        bool passes;
    } cases[] = {
        {"finished and faithful",
         message("Sending %1...", "%1 gönderiliyor...") + message("Round|Rect", "Yuvarlak|Dikdörtgen")
             + message("Processing: %1%...", "İşleniyor: %%1...") + message("OK", "Tamam", "vanished"),
         true},
        {"unfinished", message("Send", "Gönder", "unfinished"), false},
        {"unfinished and empty", message("Send", "", "unfinished"), false},
        {"empty", message("Send", ""), false},
        {"a placeholder lost", message("Card:%1 Width:%2", "Kart:%1"), false},
        {"a placeholder renumbered", message("Found %1 at %2", "%1 bulundu, %3"), false},
        {"an item short", message("None|Auto|Force", "Yok|Otomatik"), false},
        {"an item more", message("Local|Remote", "Yerel|Uzak|Hiçbiri"), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        const CheckResult result = checkCatalogue(row.messages);
        EXPECT_EQ(result.passed, row.passes) << result.complaint;
        if (!row.passes) {
            EXPECT_TRUE(result.complaint.contains("xx.ts: str:")) << "names the catalogue and the context";
        }
    }
}

} // namespace

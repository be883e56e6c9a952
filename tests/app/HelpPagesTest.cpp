#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "support/Printers.h"
#include "support/Shell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::StartsWith;

struct HelpLanguage
{
    const char* code;
    const char* folder;
};

const HelpLanguage HelpLanguages[] = {
    {"en_US", "en-us"}, {"zh_chs", "zh-cn"}, {"zh_cht", "zh-tw"}, {"id-ID", "en-us"}, {"tr-TR", "en-us"}};
const char* const PageNames[] = {"Help1", "Help2"};

QString localPath(const QString& url)
{
    return QUrl(url).toLocalFile();
}

class HelpPages : public ShellTest
{
};

TEST_F(HelpPages, EveryLanguageFindsBothPagesBesideTheBuiltProgram)
{
    for (const HelpLanguage& language : HelpLanguages) {
        decideLanguage(language.code);
        for (const char* page : PageNames) {
            const QString url = helpUrl(page, LUMETRA_BINARY_DIR);
            SCOPED_TRACE(url.toStdString());
            EXPECT_THAT(url.toStdString(), StartsWith("file:///"));
            EXPECT_THAT(url.toStdString(),
                        EndsWith(QString("/help/%1/%2.html").arg(language.folder, page).toStdString()));
            EXPECT_TRUE(QFile::exists(localPath(url)));
        }
    }
}

TEST_F(HelpPages, AnInstalledProgramFindsThemInTheSharedDataFolder)
{
    const QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")));
    const QString installed = prefix.filePath("share/lumetra/help/en-us");
    ASSERT_TRUE(QDir().mkpath(installed));
    QFile page(installed + "/Help1.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    decideLanguage("en_US");
    EXPECT_EQ(localPath(helpUrl("Help1", prefix.filePath("bin"))), installed + "/Help1.html");
}

// A page that links to a missing page, anchor, picture or style sheet is a dead end for the user.
TEST_F(HelpPages, LinkOnlyToWhatExists)
{
    const QDir help(QString(LUMETRA_BINARY_DIR) + "/help");
    const QRegularExpression reference(R"((?:href|src)="([^"#]*)(?:#([^"]*))?")");
    for (const char* folder : {"en-us", "zh-cn", "zh-tw"}) {
        for (const char* page : PageNames) {
            const QString path = help.filePath(QString("%1/%2.html").arg(folder, page));
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(text.contains("<title>"));
            for (auto match = reference.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch link = match.next();
                const QString target = link.captured(1).isEmpty()
                                           ? path
                                           : QDir(help.filePath(folder)).filePath(link.captured(1));
                SCOPED_TRACE(link.captured(0).toStdString());
                ASSERT_TRUE(QFile::exists(target));
                if (link.captured(2).isEmpty())
                    continue;
                QFile linked(target);
                ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
                EXPECT_TRUE(
                    QString::fromUtf8(linked.readAll()).contains(QString("id=\"%1\"").arg(link.captured(2))));
            }
        }
    }
}

} // namespace

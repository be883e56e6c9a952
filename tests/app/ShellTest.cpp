#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/FileUtils.h"
#include "app/Log.h"
#include "app/SetupAccess.h"
#include "app/StyleSheet.h"
#include "app/SystemUtils.h"
#include "support/Files.h"
#include "support/Printers.h"
#include "support/Shell.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTextCodec>

#include <gmock/gmock.h>

#include <thread>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string> logFileLines()
{
    std::vector<std::string> lines;
    for (const QString& line : Shell::logFileText().split('\n', Qt::SkipEmptyParts))
        lines.push_back(line.toStdString());
    return lines;
}

TEST(FirstStart, MakesTheFoldersTheSettingsAndALogThatOpensWithThreeLines)
{
    const Shell shell;
    const QString root =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Lumetra KVE/";
    EXPECT_EQ(getDataDir(), root);
    for (const char* folder :
         {"proj", "excel", "config", "smart", "temp", "temp/media cache/album", "temp/media cache/video"})
        EXPECT_TRUE(QDir(root + folder).exists()) << folder;
    EXPECT_TRUE(QFile::exists(root + "config/app.ini"));

    const std::vector<std::string> lines = logFileLines();
    ASSERT_GE(lines.size(), 3U);
    EXPECT_THAT(lines[0],
                testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2} 3 system start 2\\.4\\.1c\\.\\.\\."));
    EXPECT_THAT(lines[1],
                EndsWith((" 3 app root path: " + QApplication::applicationDirPath()).toStdString()));
    EXPECT_THAT(lines[2], EndsWith((" 3 data root path: " + root).toStdString()));
}

TEST(FirstStart, AnotherStartBeginsTheLogAfresh)
{
    Shell shell;
    logText(LogInfo, "from the first run");
    shell.restart();
    EXPECT_THAT(Shell::logFileText().toStdString(), testing::Not(HasSubstr("from the first run")));
    EXPECT_THAT(logFileLines().at(0), HasSubstr("system start"));
}

TEST(FirstStart, EachSkinStylesTheWholeProgram)
{
    const Shell shell;
    QSet<QString> sheets;
    for (int skin = 1; skin <= 4; ++skin) {
        SCOPED_TRACE(skin);
        loadStyleSheet(skin);
        const QString sheet = qApp->styleSheet();
        EXPECT_FALSE(sheet.contains('@')) << "a placeholder is left";
        EXPECT_TRUE(sheet.contains("#TouchCtrlHome")) << "the touch controls' sheet is missing";
        sheets.insert(sheet);
    }
    EXPECT_EQ(sheets.size(), 4);
}

TEST(Log, WritesPositiveLevelsAsTimeLevelAndText)
{
    const Shell shell;
    const size_t before = logFileLines().size();
    logText(0, "never");
    logText(-5, "never");
    logText(10, "ten");
    logFormatStr(LogWarning, "wide %s", "中文 ü");
    const std::vector<std::string> all = logFileLines();
    const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], EndsWith(" 10 ten"));
    EXPECT_THAT(lines[1], EndsWith(" 6 wide 中文 ü"));
    EXPECT_THAT(getLogLines().last().toStdString(), EndsWith(" 6 wide 中文 ü"));
}

TEST(Log, KeepsTheLatestLinesInMemoryAndAllInTheFile)
{
    const Shell shell;
    for (int i = 0; i < 2100; ++i)
        logFormat(LogInfo, "line %d", i);
    const QStringList kept = getLogLines();
    EXPECT_EQ(kept.size(), 2047);
    EXPECT_THAT(kept.last().toStdString(), EndsWith("line 2099"));
    EXPECT_THAT(Shell::logFileText().toStdString(), HasSubstr(" 3 line 0\n"));
}

TEST(Log, LinesOfTwoThreadsStayWhole)
{
    const Shell shell;
    const auto writeMany = [](char name) {
        for (int i = 0; i < 2000; ++i)
            logFormat(LogInfo, "%c %d of a line long enough to be torn", name, i);
    };
    std::thread first(writeMany, 'a');
    std::thread second(writeMany, 'b');
    first.join();
    second.join();

    int whole = 0;
    const QRegularExpression wholeLine("^\\d\\d:\\d\\d:\\d\\d 3 [ab] \\d+ of a line long enough to be torn$");
    for (const QString& line : Shell::logFileText().split('\n'))
        whole += line.contains(wholeLine);
    EXPECT_EQ(whole, 4000);
}

TEST(Log, ClearingTheTemporaryFolderStartsANewLogFile)
{
    const Shell shell;
    writeFile(getTempDir() + "old.bin", QByteArray(10, 'x'));
    clearTempDir();
    EXPECT_FALSE(QFile::exists(getTempDir() + "old.bin"));
    EXPECT_TRUE(QDir(getAlbumCacheDir()).exists());
    EXPECT_TRUE(QDir(getVideoCacheDir()).exists());

    logText(LogInfo, "after clearing");
    EXPECT_THAT(logFileLines(), ElementsAre(EndsWith("clear tempPath = 1"), EndsWith("make AlbumPath = 1"),
                                            EndsWith("make VideoPath = 1"), EndsWith(" 3 after clearing")));
}

TEST(Files, OnlyWholeVideoSuffixesAreSupported)
{
    for (const char* name :
         {"a.mp4", "b.RMVB", "c.wmv", "d.3gp", "e.mkv", "f.avi", "g.flv", "h.mpg", "i.m4v"})
        EXPECT_EQ(unsupportedVideoSuffix(name), "") << name;
    for (const char* name : {"a.m", "a.mp", "a.mp44", "a.mov", "a.", "mp4"})
        EXPECT_NE(unsupportedVideoSuffix(name), "") << name;
    EXPECT_EQ(unsupportedVideoSuffix("clip.mov"), ".mov");
}

TEST(Files, AReplacementIsWholeOrNone)
{
    const Shell shell;
    const QString folder = getTempDir();
    writeFile(folder + "new", "new");
    writeFile(folder + "target", "old");
    ASSERT_TRUE(replaceFile(folder + "new", folder + "target"));
    EXPECT_EQ(readFile(folder + "target"), "new");
    EXPECT_FALSE(QFile::exists(folder + "new"));

    // A rename cannot put a file over a folder that holds something.
    writeFile(folder + "taken/inside", "kept");
    writeFile(folder + "new", "new");
    EXPECT_FALSE(replaceFile(folder + "new", folder + "taken"));
    EXPECT_EQ(readFile(folder + "taken/inside"), "kept");
    EXPECT_EQ(readFile(folder + "new"), "new");

    EXPECT_FALSE(replaceFile(folder + "missing", folder + "target"));
    EXPECT_EQ(readFile(folder + "target"), "new");
}

TEST(Computer, TheCodePageIsThatOfTheLocalesEncoding)
{
    QTextCodec* const locale = QTextCodec::codecForLocale();
    const auto restore = qScopeGuard([locale] { QTextCodec::setCodecForLocale(locale); });
    EXPECT_EQ(systemCodecName(), "Windows-65001") << "the tests run in a UTF-8 locale";
    const struct
    {
        const char* encoding;
        const char* codePage;
    } cases[] = {{"GB2312", "Windows-936"},        {"Big5", "Windows-950"},
                 {"EUC-KR", "Windows-949"},        {"windows-1252", "Windows-1252"},
                 {"ISO-8859-15", "Windows-28605"}, {"UTF-16", "Windows-"}};
    for (const auto& c : cases) {
        QTextCodec* const codec = QTextCodec::codecForName(c.encoding);
        ASSERT_TRUE(codec) << c.encoding;
        QTextCodec::setCodecForLocale(codec);
        EXPECT_EQ(systemCodecName(), c.codePage) << c.encoding;
    }
}

TEST(SetupCodes, OpenTheirLevelAndCanBeChangedInTheSettings)
{
    const Shell shell;
    const std::pair<const char*, SetupAccess> defaults[] = {
        {"751", SetupAccess::PanelSetup}, {"714", SetupAccess::PanelSetupExtended},
        {"891", SetupAccess::DeviceLock}, {"1602", SetupAccess::ScanSetup},
        {"", SetupAccess::None},          {"7510", SetupAccess::None}};
    for (const auto& [code, level] : defaults)
        EXPECT_EQ(checkSetupPassword(code), level) << code;

    Shell::configure("Access/deviceLock", "4242");
    EXPECT_EQ(checkSetupPassword("891"), SetupAccess::None);
    EXPECT_EQ(checkSetupPassword("4242"), SetupAccess::DeviceLock);

    // An emptied code locks its level rather than opening it to an empty entry.
    Shell::configure("Access/scanSetup", "");
    EXPECT_EQ(checkSetupPassword(""), SetupAccess::None);
    checkSetupPassword({});
}

} // namespace

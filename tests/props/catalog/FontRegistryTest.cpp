#include "app/AppPaths.h"
#include "props/catalog/FontRegistry.h"
#include "support/BuildSwitches.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

QByteArray liberationSans()
{
    QDirIterator files("/usr/share/fonts", {"LiberationSans-Regular.ttf"}, QDir::Files,
                       QDirIterator::Subdirectories);
    return readFile(files.next());
}

} // namespace

TEST(FontRegistry, LoadsNothingOnTheDesktop)
{
    initDataDirs();
    EXPECT_EQ(loadFonts(), 0);
    EXPECT_EQ(fontNameFromFamily("Family", "en_US"), "Family");
    EXPECT_EQ(fontFamilyFromName("Name", "en_US"), "Name");
}

TEST(FontRegistry, TheBundledFontsAreExtractedAtTheFirstStart)
{
    const TouchBuild touch;
    initDataDirs();
    QFile::remove(getFontDir() + "list.xml");

    EXPECT_GT(loadFonts(), 0);
    EXPECT_TRUE(QFileInfo(getFontDir() + "list.xml").isWritable());
    const auto font = findFontByFile("[5x7");
    EXPECT_TRUE(font && font->isDownloaded());
}

TEST(FontRegistry, JoinsTheListAndTheUsersFolder)
{
    const TouchBuild touch;
    initDataDirs();
    writeFile(getFontDir() + "list.xml", R"(<ledfont>
        <font filename="sans.ttf"><lang id="*" name="Sans"/><other id="zh_chs" name="黑体"/></font>
        <font filename="later.ttf" name="Later"><lang id="zh_chs" name="以后"/><lang id="*" name=""/></font>
        <font filename="[5x7"/>
        <font filename="../outside.ttf"/>
    </ledfont>)");
    writeFile(getFontDir() + "sans.ttf", liberationSans());
    writeFile(getFontDir() + "[5x7", "bitmap");
    writeFile(getUserFontDir() + "later.ttf", "no font");
    writeFile(getUserFontDir() + "z.mine.TTF", liberationSans());
    writeFile(getUserFontDir() + "notes.ttf.txt", "");

    EXPECT_EQ(loadFonts(), 7);
    // The card's other bitmap fonts come with the program, whatever the list says.
    EXPECT_EQ(getFontMap().keys().join(' '), "[12x12 [16x16 [5x7 [8x8 later.ttf sans.ttf z.mine.TTF");
    EXPECT_EQ(getFontListMap().keys().join(' '), "[5x7 later.ttf sans.ttf");

    EXPECT_EQ(fontNameFromFamily("Liberation Sans", "zh_chs"), "黑体");
    EXPECT_EQ(fontNameFromFamily("Liberation Sans", "tr-TR"), "Sans");
    EXPECT_EQ(fontFamilyFromName("z", "en_US"), "Liberation Sans");
    EXPECT_EQ(findFontByFile("[5x7")->getFamily(), "[5x7");

    const auto rejected = findFontByFile("later.ttf");
    EXPECT_EQ(rejected->getFamily(), "err");
    EXPECT_FALSE(rejected->isDownloaded());
    const auto listed = getFontListMap()["later.ttf"];
    EXPECT_EQ(listed->getFamily(), "Later");
    EXPECT_EQ(listed->getName("en_US"), "");
    EXPECT_FALSE(listed->isDownloaded());
}

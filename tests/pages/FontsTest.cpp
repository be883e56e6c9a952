#include "model/CustomFont.h"
#include "model/LibConfig.h"
#include "pages/font/BitmapFont.h"
#include "pages/font/Fonts.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Fonts, DigitsOfTheCardFontsFillTheCardsCells)
{
    for (int fontNum = 0; fontNum < CustomFontNum; ++fontNum) {
        const QFontMetrics metrics(makeCardFont(fontNum, {}));
        const int pixelSize = std::array{8, 12, 16, 32, 48}[fontNum];
        EXPECT_EQ(metrics.horizontalAdvance("0123456789:"), 11 * pixelSize / 2) << fontNum;
        EXPECT_EQ(metrics.horizontalAdvance("天"), pixelSize) << fontNum;
    }
    EXPECT_EQ(QFontInfo(makeCardFont(0, {})).family(), "Lumetra Tiny");
}

TEST(Fonts, FamiliesAreSubstitutedAndSizesDoNotDependOnTheMonitor)
{
    EXPECT_EQ(QFontInfo(makeTextFont("宋体", 12)).family(), "AR PL UMing CN");
    EXPECT_EQ(QFontInfo(makeTextFont("Arial", 12)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(makeTextFont("DejaVu Sans", 12)).family(), "DejaVu Sans");
    EXPECT_EQ(makeTextFont("Arial", 11).pixelSize(), 14);
    EXPECT_EQ(makeTextFont("Arial", -5).pixelSize(), 1);
    EXPECT_EQ(drawingFont(QFont("Arial", 9)).pixelSize(), 12);

    const QFont custom = makeCardFont(CustomFontNum, {"Arial", 18, QFont::Bold, true});
    EXPECT_EQ(custom.pixelSize(), 24);
    EXPECT_TRUE(custom.bold() && custom.italic());
    EXPECT_EQ(custom.styleStrategy(), QFont::NoAntialias);
}

TEST(BitmapFont, EveryBuiltInFontIsListedAndHasDistinctGlyphsForAllOfAscii)
{
    const QStringList families = QDir(":/mobile/font").entryList().filter("[");
    ASSERT_TRUE(families.contains("[5x7"));
    for (const QString& family : families) {
        EXPECT_TRUE(readFile(":/mobile/font/list.xml").contains('"' + family.toUtf8() + '"')) << family;
        const auto font = BitmapFont::load(family);
        ASSERT_TRUE(font) << family;
        QList<QImage> seen;
        for (char code = ' '; code <= '~'; ++code) {
            const QImage glyph = font->glyphs().value(code).convertToFormat(QImage::Format_ARGB32);
            EXPECT_FALSE(glyph.isNull() || seen.contains(glyph)) << family << ' ' << code;
            seen << glyph;
        }
    }
}

TEST(BitmapFont, ReadsSoundFilesOfTheFontFolderOnly)
{
    QTemporaryDir folder;
    setFontFileDir(folder.path() + "/");
    writeFile(folder.filePath("[4x2"), "glyphs ab\n#. .#\n.# #.\n");
    writeFile(folder.filePath("[4x2short"), "glyphs ab\n#. .#");
    writeFile(folder.filePath("[4x2ragged"), "glyphs ab\n#. .#\n.# #.##\n");
    writeFile(folder.filePath("[4x2dir/x"), "glyphs a\n#.\n.#\n");

    EXPECT_EQ(BitmapFont::load("[4x2").value().glyphs().size(), 2);
    for (const char* family : {"[4x2short", "[4x2ragged", "[4x2dir/x", "[9x9", "Arial", ""})
        EXPECT_FALSE(BitmapFont::load(family)) << family;
}

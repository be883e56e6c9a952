#include "model/ByteList.h"
#include "model/Colors.h"
#include "model/Resources.h"
#include "model/Xml.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

TEST(ByteList, AppendsLittleEndianValuesCutToTheirWidth)
{
    ByteList list;
    list.appendU32(0x01020304);
    list.appendU16(0x70102);
    list.appendU8(511);
    list.appendFill(0x100, 2);
    list.appendFill(1, -1);
    EXPECT_EQ(list.bytes().toHex(), "040302010201ff0000");

    list.appendList(list);
    EXPECT_EQ(list.bytes().toHex(), "040302010201ff0000040302010201ff0000");
}

TEST(ByteList, RefusesToGrowWithoutBoundAndSaysSo)
{
    ByteList list;
    list.appendU8(1);
    list.appendFill(0, std::numeric_limits<int>::max());
    EXPECT_EQ(list.size(), 1);
    EXPECT_TRUE(list.hasOverflowed());

    list.clear();
    list.appendU8(2);
    EXPECT_EQ(list.bytes().toHex(), "02");
}

TEST(Colors, MasksFollowThePanelsChannelOrder)
{
    EXPECT_EQ(rgbFromMask(5), 0xFFFF00FF);
    EXPECT_EQ(colorMaskOf(0x00FFFF00), 3);
    EXPECT_EQ(colorMaskOf(0xFFFF8000), MaskCustom);
    EXPECT_EQ(colorMaskName(3) + colorMaskName(9), "RGCust");

    const std::tuple<const char*, QRgb, int> cases[] = {
        {"GRB", 0xFF0000, 2}, {"GRB", 0x00FF00, 1}, {"BRG", 0xFFFF00, 6}, {"GBR", 0xFF0000, 4},
        {"GR", 0x0000FF, 4},  {"RXB", 0xFFFFFF, 5}, {"RGB", 0xFF8000, 0}};
    for (const auto& [sequence, color, mask] : cases)
        EXPECT_EQ(colorMaskForSequence(sequence, color), mask) << sequence;
}

TEST(Colors, HexadecimalTextIsSixDigitsWithoutAlpha)
{
    EXPECT_EQ(colorToHex(0x800A0B0C), "0a0b0c");
    EXPECT_EQ(colorFromHex("0a0b0c"), 0xFF0A0B0C);
    for (const char* text : {"", "#ff0000", "80000000"})
        EXPECT_EQ(colorFromHex(text, 7), 7u) << text;
}

TEST(Xml, MalformedValuesGiveTheFallback)
{
    QDomDocument document;
    ASSERT_TRUE(xmlLoadData(
        document, "<r n='x'><a>42</a><a>1</a><b/><c>4.5</c><d>0x10</d><e>ff</e><f>-1</f><g>nan</g></r>",
        "r"));
    QDomElement root = document.documentElement();

    EXPECT_EQ(xmlReadInt(root, "a", 7), 42);
    for (const char* tag : {"b", "c", "d", "missing"})
        EXPECT_EQ(xmlReadInt(root, tag, 7), 7) << tag;
    EXPECT_EQ(xmlReadHex(root, "e"), 255u);
    EXPECT_EQ(xmlReadUInt(root, "f", 7), 7u);
    EXPECT_EQ(xmlReadDouble(root, "g", 7), 7);
    EXPECT_EQ(xmlReadText(root, "b", "fallback"), "");
    EXPECT_EQ(xmlReadIntAttribute(root, "n", 7), 7);
    EXPECT_EQ(xmlAppendDoubleElement(root, "h", 1234567.0).text(), "1.23457e+06");
}

TEST(Xml, AnyTextComesBackFromAFile)
{
    const std::pair<QString, QString> cases[] = {
        {"  ", "  "},
        {" a\r\n\tb ", " a\r\n\tb "},
        {"<p a=\"1\">&amp;]]></p>", "<p a=\"1\">&amp;]]></p>"},
        {"文\U0001F600", "文\U0001F600"},
        {QString("a\x01\x0B") + QChar(0xD800) + QChar(0xFFFF) + 'b', "ab"},
    };
    for (const auto& [written, read] : cases) {
        QDomDocument document = xmlCreateDocument("r");
        QDomElement root = document.documentElement();
        xmlAppendTextElement(root, "t", written);

        QDomDocument loaded;
        ASSERT_TRUE(xmlLoadData(loaded, document.toByteArray(4), "r"));
        EXPECT_EQ(loaded.documentElement().text(), read);
    }
}

TEST(Resources, NamesStayInsideTheirFolder)
{
    setUserImageDir("/data/images/");
    EXPECT_EQ(getResourceFilePath("a.gif", ResType::ProgramBorder, ResFrom::BuiltIn),
              ":/image/border/program/a.gif");
    EXPECT_EQ(getResourceFilePath("a.gif", ResType::TextBackground, ResFrom::Downloaded),
              "/data/images/bk/txt/a.gif");
    EXPECT_EQ(getResourceFilePath("a.gif", ResType::ImagePage, ResFrom::Generated3d),
              "/data/images/3d/a.gif");

    const LogCapture log;
    for (const char* name : {"../a.gif", "/etc/passwd", "..\\a.gif", "..", "a/../../b"})
        EXPECT_EQ(getResourceFilePath(name, ResType::ImagePage, ResFrom::Downloaded), "") << name;
    EXPECT_EQ(log.lines().size(), 5);
    EXPECT_EQ(getResourceFilePath("a.gif", ResType::ImagePage, ResFrom(4)), "");
    EXPECT_EQ(log.lines().last(), "9 [lib]getResourceFilePath: error type 6, 4");
}

TEST(Resources, AUsersPictureIsFoundWhereItLiesOrElseInTheAlbum)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("photo.png");
    setLibAlbumDir("/album/");
    EXPECT_EQ(getResourceFilePath(path, ResType::ImagePage, ResFrom::UserPicture), "/album/photo.png");
    writeFile(path, "picture");
    EXPECT_EQ(getResourceFilePath(path, ResType::ImagePage, ResFrom::UserPicture), path);
}

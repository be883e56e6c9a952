#include "screen/card/CardType.h"
#include "screen/card/ScanTypes.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(CardType, TakesAVersionReply)
{
    CardType card;
    card.setVersion(0x80, 0x3A, 0x21, 4, 12);
    EXPECT_EQ(card.getCode(), 0x800A);
    EXPECT_EQ(card.toString(), "QZ-W35(803A) 1.4.12");
    EXPECT_TRUE(card.isKind5() && card.isSmallPacketCard() && card.hasWifi());

    card.setVersion(0x11, 0, 0, 0, 0);
    EXPECT_EQ(card.getName(), "Unknown");
    EXPECT_FALSE(card.isKnown() || card.hasWifi() || card.hasUsb());
}

TEST(CardType, FamiliesEndWhereTheyShould)
{
    const struct
    {
        quint16 code;
        CardClass cardClass;
        bool smartSetXml;
        bool scrambled;
    } cases[] = {
        {0x94FF, CardClass::Standard, false, true}, {0x9500, CardClass::Rkxx, true, true},
        {0x96FF, CardClass::Rkxx, true, true},      {0x9700, CardClass::Rkxx, false, true},
        {0xA000, CardClass::Rjv, false, false},     {0xA001, CardClass::Rjv, false, true},
        {0xA0FF, CardClass::Rjv, false, false},     {0xA100, CardClass::Rz, true, true},
        {0xA5FF, CardClass::Rz, true, true},        {0xA600, CardClass::Standard, false, true},
    };
    for (const auto& [code, cardClass, smartSetXml, scrambled] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CardType(code).getCardClass(), cardClass);
        EXPECT_EQ(CardType(code).usesSmartSetXml(), smartSetXml);
        EXPECT_EQ(CardType(code).isCmdScrambled(), scrambled);
    }
}

TEST(CardType, TheModelTableServesTheDialogs)
{
    for (CardClass cardClass : {CardClass::Standard, CardClass::Rjv, CardClass::Rz, CardClass::Rkxx}) {
        const CardType card(cardClass);
        EXPECT_EQ(card.getCardClass(), cardClass);
        EXPECT_TRUE(card.isKnown() && card.hasClock() && !card.hasGprs());
    }
    for (const CardModel& model : cardModels()) {
        CardType card;
        card.setVersion(model.code >> 8, model.code & 0xFF, 1, 0, 0);
        EXPECT_EQ(card.getName(), model.name) << "no version reply can name this model";
        EXPECT_TRUE(!card.isFullColorCard() || card.isRzSeries() || card.supportsInnerNetSetup())
            << model.name;
    }
}

TEST(ScanTypes, RowsReadAsUsersKnowThem)
{
    const QStringList names = scanTypeNames();
    ASSERT_EQ(names.size(), 64);
    const QStringList rows = scanTypeRowTexts("ko_KR");
    for (const char* row : {
             "0.0  N-P10H2W53(SM16188)",
             "4.1  1/4 Every 8 pixels down fold 3 times(***P10,normal***)",
             "16.0 1/16 Not fold,(***common indoor screen***)",
             "8.1  1/8 Every 8 pixels down fold 1 time(common vehicular screen)",
             "4.0  1/4 Not fold,scan with 4 lines",
             "4.3  1/4 Every 8 pixels down fold 1 time.(P16, normal)",
             "4.5A 1/4 Every 16 pixels down fold 3 times.(no 138)",
             "4.9  1/4 Every 8 pixels soft fold. Every 16 pixels turgidly fold.(***Special 1***)",
             "1.1  Static Every 8 pixels down fold 7 times, scan with 8 lines",
         })
        EXPECT_TRUE(rows.contains(row)) << row;
    EXPECT_EQ(rows[3], QString(51, '-'));
    EXPECT_EQ(scanTypeRowTexts("zh_chs")[names.indexOf("4.0")], "4.0  1/4扫,不打折,一路数据带四行");

    EXPECT_EQ(scanParamsOf("4.1"), ScanParams());
    EXPECT_EQ(scanParamsOf("16.0"), (ScanParams{16, 32, 1, 0}));
    EXPECT_FALSE(scanParamsOf(names[3]));
}

#include "screen/codec/ConfigXml.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/WifiText.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ScreenSettings.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

const CardType Rny(CardClass::Rkxx);
constexpr int LongestReply = 2036;

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(ConfigXml, CarriesTheGroupsAskedFor)
{
    const std::pair<int, int> cases[] = {
        {PanelGroup | CardInfoGroup, PanelSettings | WiringSettings},
        {BrightnessGroup, BrightnessSettings},
        {SleepGroup, SleepSettings},
        {NetworkGroup | TimeSyncGroup, LanSettings | WanSettings},
    };
    for (const auto& [groups, kinds] : cases) {
        const ConfigXml xml = buildConfigXml(changedConfig(), groups);
        EXPECT_EQ(xml.writtenMask, groups & ~CardInfoGroup);
        CardConfig copy;
        const auto content = parseConfigXml(copy, Rny, xml.text);
        ASSERT_TRUE(content);
        EXPECT_EQ(content->groups, xml.writtenMask);
        expectCarried(copy, kinds);
    }
    EXPECT_TRUE(buildConfigXml({}, 0).text.isEmpty());
}

TEST(ConfigXml, CarriesTheLocalTime)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    CardConfig config;
    const auto content = parseConfigXml(config, Rny, buildConfigXml(config, TimeGroup).text);
    ASSERT_TRUE(content && content->time);
    EXPECT_TRUE(*content->time >= before && *content->time <= QDateTime::currentDateTime());
}

TEST(ConfigXml, ACardReportsAllSettingsInOneReply)
{
    for (int item : {PanelGroup, NetworkGroup}) {
        CardConfig card = changedConfig();
        card.wan.imei = QString("490154203237518");
        LedScreen screen;
        ASSERT_TRUE(screen.parseConfigXml(buildConfigXml(card, item, Sender::Card).text));
        expectCarried(screen, PanelSettings | WiringSettings | BrightnessSettings | SleepSettings
                                  | LanSettings | WanSettings);
        EXPECT_EQ(screen.getImei(), "490154203237518");

        card.wan.deviceName = card.wan.remoteAddr = QString(31, '&');
        EXPECT_LE(buildConfigXml(card, item, Sender::Card).text.size(), LongestReply);
    }
}

TEST(ConfigXml, RefusesAGarbledDocumentAsAWhole)
{
    const QByteArray good = buildConfigXml(changedConfig(), AllConfigGroups | TimeGroup).text;
    QByteArrayList bad{{}, good.left(good.size() / 2), QByteArray(good).replace("tavmix", "other")};
    const std::pair<const char*, const char*> faults[] = {
        {">10240<", ">10241<"},
        {">1024<", ">-1<"},
        {"<colortype>3", "<colortype>0"},
        {">4.5<", ">nan<"},
        {">10.1.2.3<", ">10.1.2<"},
        {":ff<", ":100<"},
        {"UNINET", "LONGER THAN FITS"},
        {",700,3<", ",700,256<"},
        {",700,3<", ",700<"},
        {"<time>", "<time>x"},
        {"<linecnt>1", "<linecnt>0"},
    };
    for (const auto& [sound, garbled] : faults)
        bad.append(QByteArray(good).replace(sound, garbled));

    LedScreen screen;
    for (int index = 0; index < bad.size(); ++index)
        EXPECT_FALSE(screen.parseConfigXml(bad[index])) << index;
    expectCarried(screen, 0);
}

TEST(WifiText, TakesTheSettingsOfItsModeToTheCardAndBack)
{
    WifiConfig wifi = changedConfig().wifi;
    wifi.apPassword = "sign1234";
    wifi.routerPassword = "50%&TP=1&x=\n+";

    CardConfig card;
    ASSERT_TRUE(parseWifiText(card.wifi, buildWifiText(wifi)));
    EXPECT_EQ(card.wifi.apSsid, "");
    EXPECT_EQ(buildWifiFileText(wifi), "?RST=1&");

    WifiConfig accessPoint = wifi;
    accessPoint.mode = WifiAccessPoint;
    EXPECT_EQ(buildWifiText(accessPoint), "?TP=1&SID=Shop sign&PWD=sign1234&");
    ASSERT_TRUE(parseWifiText(card.wifi, buildWifiFileText(accessPoint)));
    ASSERT_TRUE(parseWifiText(card.wifi, buildWifiText(wifi)));

    card.cardId = "A1B2";
    card.wifi.version = 210;
    card.wifi.state = 2;
    CardConfig read;
    ASSERT_TRUE(parseWifiReply(read, buildWifiReply(card).replace("TSR=0", "TSR=7")));
    expectCarried(read, WifiSettings);
    EXPECT_EQ(read.wifi.apPassword, wifi.apPassword);
    EXPECT_EQ(read.wifi.routerPassword, wifi.routerPassword);
    EXPECT_EQ(read.cardId, "A1B2");
    EXPECT_EQ(read.wifi.version, 210);
    EXPECT_EQ(read.wifi.statusText(), "Incorrect password");
    EXPECT_TRUE(read.wifi.tcpServer);

    ASSERT_TRUE(parseWifiText(card.wifi, "?RST=1&"));
    EXPECT_EQ(card.wifi.mode, WifiAccessPoint);
    EXPECT_TRUE(buildWifiText({}).isEmpty()) << "without a name there is nothing to set";
}

TEST(WifiText, RefusesGarbledTextsAndKeepsPasswordsOutOfTheLog)
{
    const LogCapture log;
    CardConfig config;
    for (const char* text : {"", "?", "?&", "?TP=2&RSID=a&RPWD=secret", "TP=2&RSID=a&", "?RSID=a&",
                             "?TP=x&RSID=a&", "?TP=2&RSID=a&DHCP=256&", "?TP=2&RSID=a&secret&"}) {
        EXPECT_FALSE(parseWifiReply(config, text)) << text;
        EXPECT_FALSE(parseWifiText(config.wifi, text)) << text;
    }
    expectCarried(config, 0);
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_EQ(maskWifiPasswords("?PWD=a=b&SID=PWD&RPWD=c%26d&"), "?PWD=***&SID=PWD&RPWD=***&");
}

TEST(FpgaJson, TakesParametersAndLayoutToTheCardAndBack)
{
    constexpr int Items = FpgaLayout | FpgaBasic | FpgaAdvanced;
    CardConfig card;
    card.recvCards.versions = {1, 2, 3, 4, 5, 0xFF020304};
    ASSERT_TRUE(parseFpgaJson(card, wrapFpgaParam(buildFpgaObject(changedConfig(), Items)), Sender::Program));

    LedScreen screen;
    ASSERT_TRUE(screen.praseCfgEntry_ARM_RKxx(
        wrapFpgaParam(buildFpgaObject(card, Items, Sender::Card), Sender::Card)));
    expectCarried(screen, FpgaSettings | LayoutSettings);
    EXPECT_EQ(screen.getRecvCardRects(), (QList<quint32>{1, 2, 3, 4, 5, 0xFF020304}));
}

TEST(FpgaJson, SpellsTheKeysAsTheCardDoes)
{
    LedScreen screen;
    screen.setCardType(CardType(RkCards.firstCode));
    ASSERT_TRUE(screen.praseCfgEntry_ARM_RKxx(R"({"FPGAParam": {"PhyScreenRect": {"W": 65000, "H": 2},
        "OneRVRange": [384, 192], "MinOE": 47, "ValidLuminance": 61.5, "ClockFreRange": {"Min": 4, "Max": 9},
        "RefreshMulRange": {"Min": 4, "Max": 8}, "RecvCardRowColCnt": {"RowCnt": 1, "ColCnt": 2},
        "RecvCardPos": [1, 0], "RecvCardRect": [[0, 64, 0, 96, 32, 7], [1, 0, 0, 64, 32, 8], [1, 0, 0, 9, 9]]}})"));
    EXPECT_EQ(QSize(screen.getFpgaOneRvMin(), screen.getFpgaOneRvMax()), QSize(384, 192));
    EXPECT_EQ(screen.getFpgaMinOe(), 47);
    EXPECT_EQ(screen.getFpgaValidLuminance(), 61.5);
    EXPECT_EQ(QPoint(screen.getFpgaClockFreMin(), screen.getFpgaClockFreMax()), QPoint(4, 9));
    EXPECT_EQ(QPoint(screen.getFpgaRefreshMulMin(), screen.getFpgaRefreshMulMax()), QPoint(4, 8));
    EXPECT_EQ(screen.getRecvCardRects().size(), 2) << "an entry without a version is passed over";

    EXPECT_EQ(compact(buildFpgaObject(screen.getConfig(), FpgaLayout)),
              R"({"RecvCardPos":[1,0],"RecvCardRect":[[0,64,0,96,32],[1,0,0,64,32]],)"
              R"("RecvCardRowColCnt":{"ColCnt":2,"RowCnt":1}})");
    QJsonObject rect;
    screen.writeScreenRectJson(rect);
    EXPECT_EQ(compact(rect), R"({"OnlySendMode":0,"PhyScreenRect":{"H":2,"W":65000,"X":0,"Y":0}})");
}

TEST(FpgaJson, RefusesAGarbledDocumentAsAWhole)
{
    LedScreen screen;
    for (const char* text : {"", "[]", R"({"Refresh": 60})", R"({"FPGAParam": {"Refresh": 60)"})
        EXPECT_FALSE(screen.praseCfgEntry_ARM_RKxx(text)) << text;
    for (const char* keys : {R"("Gamma": "2")", R"("Gamma": -1)", R"("Phase": 1.5)", R"("Phase": 1e300)",
                             R"("OneRVRange": [1])", R"("ColorCorrection": 3)", R"("ModuleWidth": 0)",
                             R"("PointLocus": [0])", R"("RecvCardRowColCnt": {"RowCnt": 2000000000})",
                             R"("RecvCardPos": [5], "RecvCardRect": [[0, 0, 0, 8, 8, 1]])",
                             R"("RecvCardRect": [[0, 0, 0, 70000, 8, 1]])"}) {
        EXPECT_FALSE(
            screen.praseCfgEntry_ARM_RKxx(R"({"FPGAParam": {"Refresh": 60, )" + QByteArray(keys) + "}}"))
            << keys;
    }
    expectCarried(screen, 0);
}

TEST(FpgaJson, PassesOverAKeyWithNulBytes)
{
    // A fuzzer's find, on which Qt's own parser leaks (tests/support/leaks.supp): the key is unknown, so it
    // is passed over like any other.
    static constexpr char NulInAKey[] =
        "{\"FPGAParam\": {\"ClockFreRange\": {\"Max\": 15}, \"Clock\0Fre\0qu:ency\": 4}}";
    LedScreen screen;
    EXPECT_TRUE(screen.praseCfgEntry_ARM_RKxx(QByteArray(NulInAKey, sizeof NulInAKey - 1)));
}

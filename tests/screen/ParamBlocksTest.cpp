#include "screen/codec/ByteSum.h"
#include "screen/codec/ParamBlocks.h"
#include "screen/codec/ParamFile.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ScreenSettings.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const CardType Standard;
const CardType Rz(CardClass::Rz);
constexpr int InRzBlock = PanelSettings | BrightnessSettings | SleepSettings | LanSettings;

struct Format
{
    const char* name;
    int kinds;
    std::function<QByteArray(const CardConfig&)> write;
    std::function<bool(CardConfig&, const QByteArray&)> read;
};

Format paramBlock(const char* name, const CardType& card, int kinds)
{
    return {name, kinds, [=](const CardConfig& config) { return writeParamBlock(config, card); },
            [=](CardConfig& config, const QByteArray& block) { return readParamBlock(config, card, block); }};
}

const Format Formats[] = {
    paramBlock("standard", Standard, InRzBlock | WiringSettings),
    paramBlock("RZ", Rz, InRzBlock),
    {"on/off", SleepSettings, writeSleepBlock, readSleepBlock},
    {"network", WanSettings, writeNetBlock, readNetBlock},
    {"extended", LanSettings | WanSettings, writeExtParamBlock, setExtParamBlock},
    {"file", InRzBlock, [](const CardConfig& config) { return writeParamFile(config, Rz); },
     [](CardConfig& config, const QByteArray& file) { return readParamFile(config, file).has_value(); }},
};

/// The block with other bytes at \a offset, and a check that fits them.
QByteArray patched(QByteArray block, int offset, const QByteArray& bytes)
{
    block.replace(offset, bytes.size(), bytes);
    qToLittleEndian<quint16>(invertedByteSum(block.chopped(2)), block.end() - 2);
    return block;
}

} // namespace

TEST(ParamBlocks, CarryTheirSettingsAndNoOthers)
{
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.name);
        CardConfig copy;
        EXPECT_TRUE(format.read(copy, format.write(changedConfig())));
        expectCarried(copy, format.kinds);
    }
}

TEST(ParamBlocks, RefuseWhatIsShortLongOrGarbled)
{
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.name);
        const QByteArray good = format.write(changedConfig());
        QByteArrayList bad{{}, good.chopped(1), good + '\0', QByteArray(good.size(), '\0')};
        for (int index = 0; index < good.size(); ++index) {
            bad.append(good);
            bad.last()[index] = char(good[index] ^ 0x10);
        }
        CardConfig config;
        for (const QByteArray& block : bad)
            EXPECT_FALSE(format.read(config, block)) << block.toHex().constData();
        expectCarried(config, 0);
    }
}

TEST(ParamBlocks, RefuseImpossibleValuesThatPassTheCheck)
{
    const LogCapture log;
    const QByteArray good = writeParamBlock(changedConfig(), Standard);
    CardConfig config;
    EXPECT_FALSE(readParamBlock(config, Standard, patched(good, 2, "\x01\x28")));
    EXPECT_TRUE(log.contains("ERROR: 屏宽高读取后过大 w=10241, h=1024"));
    EXPECT_FALSE(readParamBlock(config, Standard, patched(good, 6, "\x04"))) << "colour type";
    EXPECT_FALSE(readParamBlock(config, Standard, patched(good, 12, "\x06"))) << "channel order";
    EXPECT_FALSE(readParamBlock(config, Rz, good)) << "the other encoding";
    EXPECT_FALSE(readNetBlock(config, patched(writeNetBlock(config), 72, "ENDLESS!")));
    EXPECT_FALSE(readParamFile(config, writeParamFile(changedConfig(), CardType(0x1234))));
    expectCarried(config, 0);
}

TEST(ParamBlocks, ACardTakesOnlyTheGroupsOfAnUpdate)
{
    for (const auto& [code, size] : {std::pair{0x6400, 112}, {0xA001, 116}, {0xA100, 116}}) {
        const CardType card(code);
        const QByteArray payload = writeParamPayload(changedConfig(), card);
        EXPECT_EQ(payload, writeParamBlock(changedConfig(), card).rightJustified(size, '\0'));
        CardConfig config;
        EXPECT_TRUE(readParamPayload(config, card, payload, BrightnessGroup | NetworkGroup));
        expectCarried(config, BrightnessSettings | LanSettings);
    }
}

TEST(ParamBlocks, AScreenThatNeverReadTheCardLeavesItsMacAddress)
{
    CardConfig card = changedConfig();
    ASSERT_TRUE(readParamBlock(card, Standard, writeParamBlock({}, Standard)));
    ASSERT_TRUE(parseConfigXml(card, Standard, buildConfigXml({}, NetworkGroup).text));
    EXPECT_EQ(card.lan.mac.bytes, changedConfig().lan.mac.bytes);
}

// Cards in the field rely on these bytes, which docs/configuration.md describes.
TEST(ParamBlocks, KeepTheirLayout)
{
    const QByteArray panel = "50 01 0001 2000 01 06 00e10000 00 19 07 32 00 00";
    const QByteArray wiring = "01 04 08 04 01 00 00 00 00 00 0000 0000";
    const QByteArray lan = "c0a801fc ffffff00 c0a80101 000000000000 1747 00 00";
    const QByteArray brightness = "01 0f" + QByteArray("0080 0080 0f").repeated(6);
    const QByteArray sleep = "01 01" + QByteArray("0080 0080 00").repeated(4);
    EXPECT_EQ(writeParamBlock({}, Standard),
              QByteArray::fromHex(panel + wiring + lan + brightness + sleep + "0000 abec"));
}

TEST(ParamBlocks, TheExtendedBlockHasTheCardsReports)
{
    CardConfig card;
    card.wan.imei = QString("490154203237518");
    card.lan.dhcpIp = {ipv4(10, 0, 0, 77)};
    CardConfig read;
    ASSERT_TRUE(setExtParamBlock(read, writeExtParamBlock(card)));
    LedScreen screen;
    screen.setConfig(read);
    EXPECT_EQ(screen.getImei(), "490154203237518");
    EXPECT_EQ(screen.getDhcpIpText(), "10.0.0.77");
    EXPECT_EQ(screen.getApn(), "CMNET");
}

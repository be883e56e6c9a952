#include "link/ops/Sign.h"
#include "screen/codec/FpgaJson.h"
#include "support/LogCapture.h"
#include "support/ScreenSettings.h"

#include <gmock/gmock.h>

#include <optional>

using testing::ElementsAre;

using SettingsOfEveryFamily = testing::TestWithParam<quint16>;
INSTANTIATE_TEST_SUITE_P(Cards, SettingsOfEveryFamily, EveryFamily, cardName);

TEST_P(SettingsOfEveryFamily, ReachTheCardAndComeBack)
{
    Sign sign(GetParam());
    LedScreen& screen = sign.screen;
    screen.setSize({320, 64});
    screen.setBrightManual(4);
    screen.setSleepManual(false);
    screen.setGateway("10.1.2.3");
    for (const int group : {PanelGroup, BrightnessGroup, SleepGroup, NetworkGroup, TimeGroup})
        ASSERT_TRUE(screen.cmdUpdateParam(group)) << group << ' ' << screen.getErrorText();
    EXPECT_TRUE(sign.card.state().clock.isValid());

    LedScreen other;
    sign.card.point(other);
    ASSERT_TRUE(other.cmdReadVersion() && other.cmdReadPanelCfg(PanelGroup)
                && other.cmdReadPanelCfg(NetworkGroup));
    EXPECT_EQ(other.getSize(), QSize(320, 64));
    EXPECT_EQ(other.getBrightValue(), 4);
    EXPECT_FALSE(other.getConfig().sleep.panelOn);
    EXPECT_EQ(other.getGatewayText(), "10.1.2.3");

    ASSERT_TRUE(screen.cmdResetParam());
    EXPECT_EQ(sign.card.state().config.panel.size(), QSize(256, 32));
}

TEST(Settings, EachGroupTakesItsOwnCommandOnABinaryCard)
{
    Sign sign(TestCards::Rz);
    sign.screen.setRemoteAddr("relay.example");
    EXPECT_TRUE(sign.screen.cmdUpdateParam(SleepGroup) && sign.screen.cmdUpdateParam(TimeGroup)
                && sign.screen.cmdUpdateParam(PanelGroup | NetworkGroup) && sign.screen.cmdSetNetParam());

    std::vector<std::array<int, 3>> seen;
    for (const card::Command& command : sign.card.commands())
        seen.push_back({command.code, command.sub1, command.payload.size()});
    EXPECT_EQ(seen, (std::vector<std::array<int, 3>>{{36, 4, 24}, {37, 0, 8}, {32, 9, 116}, {40, 0, 112}}));
    EXPECT_EQ(sign.card.state().config.wan.remoteAddr.text(), "relay.example");
}

TEST(Settings, ReadFitsTheWindowsAndKeepsTheCardReachable)
{
    Sign sign(TestCards::Wifi);
    sign.card.edit([](card::CardState& state) {
        state.config.panel.width = 64;
        state.config.lan.localPort = 1234;
    });
    ASSERT_TRUE(sign.screen.cmdReadPanelCfg(PanelGroup));
    EXPECT_EQ(sign.page.getFrame(0).width(), 64);
    EXPECT_EQ(sign.screen.getLocalPort(), sign.card.port());
    EXPECT_EQ(sign.screen.getLocalIpText(), "127.0.0.1");
}

TEST(Settings, ReadRefusesOnlyAScreenTooLargeAndKeepsWhatTheCardHolds)
{
    const struct
    {
        QSize size;
        bool taken;
    } cases[] = {{{16, 4}, true}, {{10240, 1024}, true}, {{10241, 32}, false}, {{96, 2000}, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.size.width() << 'x' << test.size.height());
        Sign sign;
        sign.card.edit([&](card::CardState& state) {
            state.config.panel.width = test.size.width();
            state.config.panel.height = test.size.height();
            state.config.brightness.value = 1;
        });
        const LogCapture log;
        EXPECT_EQ(sign.screen.cmdReadPanelCfg(PanelGroup), test.taken);
        EXPECT_EQ(sign.screen.getSize(), test.size);
        EXPECT_EQ(sign.screen.getBrightValue(), 1);
        EXPECT_EQ(sign.window.getWidth(), test.taken ? test.size.width() : 96);
        if (!test.taken) {
            EXPECT_EQ(sign.screen.getErrorText(), "Bad data");
            EXPECT_TRUE(log.contains(QString("ERROR: 屏宽高读取后过大 w=%1, h=%2")
                                         .arg(test.size.width())
                                         .arg(test.size.height())));
        }
    }
}

TEST(Settings, DocumentsGoInNumberedPiecesOrNotAtAll)
{
    Sign sign(TestCards::Rk, IoTypeTcp);
    ASSERT_TRUE(sign.screen.cmdSetFpgaParam({{"Filler", QString(2400, 'x')}}, FpgaBasic));
    QByteArrayList heads;
    for (const card::Command& piece : sign.card.commands())
        heads += piece.payload.left(4).toHex();
    EXPECT_THAT(heads, ElementsAre("03010000", "03020000", "03030000"));

    sign.card.clearCommands();
    EXPECT_FALSE(sign.screen.cmdSetFpgaParam({{"Filler", QString(255 * 1024, 'x')}}, FpgaBasic));
    EXPECT_TRUE(sign.card.commands().isEmpty());
}

TEST(Settings, WifiPasswordsReachTheCardButNoLog)
{
    std::optional<TraceCapture> trace("lumetra.link");
    const LogCapture log;

    Sign sign(TestCards::Wifi);
    sign.screen.setWifiApSsid("Bakery");
    sign.screen.setWifiApPassword("crust4ever");
    EXPECT_TRUE(sign.screen.cmdSetWifi());
    sign.screen.setWifiApPassword({});
    EXPECT_TRUE(sign.screen.cmdReadWifi());
    EXPECT_EQ(sign.screen.getWifiApPassword(), "crust4ever");

    const QString traced = trace->text();
    trace.reset();
    EXPECT_TRUE(traced.contains("WIFI SET: ") && traced.contains("Bakery"));
    EXPECT_FALSE(traced.contains("crust4ever") || log.contains("crust4ever"));
}

TEST(Settings, LockGuardsTheParametersUntilItIsLifted)
{
    Sign sign;
    const auto change = [&](const QString& from, const QString& to) {
        return sign.screen.cmdXWrite(XDataLockPassword, from + QChar::Null + to + QChar::Null);
    };
    // The second attempt, after a lost reply, must not count as a wrong old password.
    sign.beImpatient();
    sign.card.fail(CMD_XWRITE, {Fault::DropReply}, 1);
    ASSERT_TRUE(change("", "secret"));
    EXPECT_FALSE(sign.screen.cmdUpdateParam(PanelGroup));
    EXPECT_EQ(sign.screen.getErrorCode(), ERROR_CMD_EXE_PARAM_LOCKED);
    EXPECT_FALSE(change("guess", ""));
    EXPECT_TRUE(change("secret", "") && sign.screen.cmdUpdateParam(PanelGroup));
}

TEST(HardwareSetup, ModulesAndWizardStepsTakeTheFormOfTheCard)
{
    ModuleConfig module;
    module.moduleWidth = 64;
    module.lineCount = 8;
    module.pointLocus.clear();
    for (int i = 64 * module.moduleHeight - 1; i >= 0; --i)
        module.pointLocus += ModuleConfig::locusOf(i % 64, i / 64);

    for (const quint16 model : {TestCards::Rz, TestCards::Rny, TestCards::Rk}) {
        Sign sign(model);
        sign.screen.addModuleConfig(module);
        ASSERT_TRUE(sign.screen.sendSmartScan(0)) << model << ' ' << sign.screen.getErrorText();
        EXPECT_EQ(sign.card.state().config.module.pointLocus, module.pointLocus);
        EXPECT_FALSE(sign.screen.sendSmartScan(1));

        ASSERT_TRUE(sign.screen.cmdSmartSet(1)
                    && sign.screen.cmdSmartSet(model == TestCards::Rk ? 32 : 13, {300}));
        EXPECT_THAT(sign.card.state().smartSteps.last().values, ElementsAre(300));
    }

    Sign sign(TestCards::Rz);
    sign.card.fail(CMD_WRITE_SMART, Fault::refuse(card::BadData));
    EXPECT_FALSE(sign.screen.cmdWriteSmart());
    EXPECT_EQ(sign.screen.getErrorText(), "Bad data");
    EXPECT_THAT(sign.finishes(CMD_FINISH_SMART), ElementsAre(0));
}

TEST(HardwareSetup, ReceivingCardsAreSetUpAndDetected)
{
    Sign sign(TestCards::Rk);
    LedScreen changed;
    changeAllSettings(changed);
    ASSERT_TRUE(sign.screen.cmdEnterHwSetup());
    for (const int item : {FpgaLayout, FpgaBasic, FpgaAdvanced}) {
        ASSERT_TRUE(sign.screen.cmdSetFpgaParam(buildFpgaObject(changed.getConfig(), item), item));
        ASSERT_TRUE(sign.screen.cmdReadFpgaParam(item));
    }
    EXPECT_EQ(sign.screen.getFpgaGamma(), changed.getFpgaGamma());
    EXPECT_EQ(sign.screen.getRecvCardPos(), changed.getRecvCardPos());

    const int timeout = sign.screen.getTimeout();
    EXPECT_TRUE(sign.screen.cmdSetupRecvCard() && sign.screen.cmdDetectRecvCard(true));
    EXPECT_EQ(sign.screen.getRecvCardRects().size(), changed.getRecvCardPos().size());
    EXPECT_EQ(sign.screen.getTimeout(), timeout);

    // The command that leaves the set-up succeeds, but its result is not the read's.
    sign.card.fail(CMD_READ_PARAM, Fault::refuse(19));
    EXPECT_FALSE(sign.screen.cmdReadPanelCfg(PanelGroup));
    EXPECT_EQ(sign.screen.getErrorText(), "Network busy");
    EXPECT_FALSE(sign.card.state().inHwSetup);
}

TEST(InnerTest, SendsTheTextAndWordsTheResult)
{
    Sign sign;
    QString result;
    EXPECT_TRUE(sign.screen.cmdInnerTest(QString(2000, 'x'), result));
    EXPECT_EQ(result, "E00:");
    EXPECT_EQ(sign.card.state().testText.size(), 1023);

    sign.card.fail(CMD_INNER_TEST, Fault::refuse(card::Unsupported));
    EXPECT_FALSE(sign.screen.cmdInnerTest("beep", result));
    EXPECT_EQ(result, "EFF:Unsupported command");
}

#include "link/Lan.h"
#include "link/ops/Sign.h"

#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;

using SearchEveryFamily = testing::TestWithParam<quint16>;
INSTANTIATE_TEST_SUITE_P(Cards, SearchEveryFamily, EveryFamily, cardName);

TEST_P(SearchEveryFamily, FindsTheCardAsConfiguredAndTakesItsPanel)
{
    RunningCard card(GetParam());
    card.edit([](card::CardState& state) { state.config.panel.width = 192; });
    LedScreen screen;
    card.point(screen);

    RecordingReceiver user;
    ASSERT_TRUE(screen.searchPanel(&user));
    EXPECT_EQ(screen.getCardCode(), GetParam());
    EXPECT_EQ(screen.getWidth(), 192);
    EXPECT_EQ(screen.getTimeout(), 1000);
    EXPECT_FALSE(card.state().inHwSetup);
    EXPECT_THAT(user.positions, ElementsAre(10, 90, 100));
    EXPECT_EQ(user.lastText(), "Found " + screen.getCardTypeName() + " 1.4.12 at 127.0.0.1");
    EXPECT_EQ(user.buttons, (Buttons{false, true, true}));
}

TEST(Search, FindsACardByBroadcastUnlessTwoAnswer)
{
    const Lan lan;
    if (!lan)
        GTEST_SKIP();
    RunningCard card(TestCards::Rz, Lan::CardIp);
    LedScreen screen;
    {
        const RunningCard other(TestCards::Older, Lan::OtherCardIp);
        EXPECT_FALSE(screen.searchPanel(nullptr));
        EXPECT_FALSE(other.commands(CMD_READ_VERSION).isEmpty());
    }

    // Both the first attempt and the second.
    card.fail(CMD_READ_VERSION, {Fault::Corrupt}, 2);
    EXPECT_FALSE(screen.cmdReadVersion(true));
    EXPECT_EQ(screen.getCardIp(), "192.168.1.252") << "the sender of a garbled reply is not the card";

    RecordingReceiver user;
    ASSERT_TRUE(screen.searchPanel(&user));
    EXPECT_EQ(user.lastText(), "Found QZ-RZ1 1.4.12 at 10.9.2.7");
    EXPECT_THAT(user.positions, ElementsAre(10, 50, 90, 100));

    LedScreen unsearched;
    card.point(unsearched);
    EXPECT_TRUE(unsearched.cmdReadVersion()) << "a new screen reaches the network";
}

TEST(Search, ABroadcastReachesTheCardWithoutADefaultRoute)
{
    const Lan lan(false);
    if (!lan)
        GTEST_SKIP();
    const RunningCard card(TestCards::Rz, Lan::CardIp);
    LedScreen screen;
    ASSERT_TRUE(screen.cmdReadVersion(true));
    EXPECT_EQ(screen.getCardCode(), TestCards::Rz);

    LedScreen unasked;
    EXPECT_TRUE(unasked.autoSyncTime(0, true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card.commands(CMD_SYNC_TIME).isEmpty(); }));
}

struct SerialSearch : testing::Test
{
    SerialSearch()
    {
        card.edit([](card::CardState& state) { state.config.panel.defBaud = 115200; });
        screen.setCardAddress("127.0.0.1", 1);
        screen.setIoType(IoTypeTcp);
    }

    void expectConnectionAsBefore(int baud) const
    {
        EXPECT_EQ(screen.getIoType(), IoTypeTcp);
        EXPECT_EQ(screen.getCommPort(), "COM1");
        EXPECT_EQ(screen.getCommBaudRate(), baud);
        EXPECT_EQ(screen.getTimeout(), 1000);
    }

    RunningCard card;
    const HostPorts::Override host{{}, {"/dev/no-such-port", card.serialPortName()}};
    LedScreen screen;
    RecordingReceiver user;
};

TEST_F(SerialSearch, TriesTheConfiguredRateLastAndKeepsWhatWorked)
{
    screen.setCommPort("COM1", 115200);
    ASSERT_TRUE(screen.searchPanel(&user));
    EXPECT_THAT(user.positions, ElementsAre(10, 56, 62, 68, 74, 80, 86, 90, 100));
    EXPECT_EQ(user.lastText(), "Found QZ-N30 1.4.12 at " + card.serialPortName() + " 115200");
    EXPECT_EQ(screen.getIoType(), IoTypeSerial);
}

TEST_F(SerialSearch, LeavesTheConnectionAloneWhenNothingAnswersOrTheUserCancels)
{
    EXPECT_FALSE(screen.searchPanel(&user));
    EXPECT_EQ(user.lastText(), "No Controller be found.");
    EXPECT_EQ(user.buttons, (Buttons{true, true, true}));
    expectConnectionAsBefore(57600);

    screen.setCommPort("COM1", 115200);
    user.cancelAt = 56;
    EXPECT_FALSE(screen.searchPanel(&user));
    EXPECT_EQ(user.lastText(), "User cancel");
    expectConnectionAsBefore(115200);
}

#include "card/CardFrame.h"
#include "link/Lan.h"
#include "link/ops/Sign.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <gmock/gmock.h>
#include <poll.h>

#include <atomic>
#include <future>
#include <thread>

using card::Command;
using testing::ElementsAre;

namespace {

// Loopback addresses stand for hosts of one network: a broadcast from one of them reaches them all.
constexpr quint32 ScreenIp = ipv4(127, 0, 0, 2);
constexpr quint32 CardIp = ipv4(127, 0, 0, 7);
constexpr quint32 StrangerIp = ipv4(127, 0, 0, 8);

/// How long the second of two answers to a broadcast comes after the first.
constexpr int AnswerGapMs = 100;

/// A host beside the card that answers a broadcast with a frame of the test's making, and nothing else.
class Stranger
{
public:
    /// Makes the answer to \a broadcast, knowing what was sent to the stranger alone before.
    using Answer = std::function<QByteArray(const Command& broadcast, const QVector<Command>& earlier)>;

    Stranger(Answer answer, int delayMs)
        : m_thread(&Stranger::run, this, std::move(answer), delayMs)
    {
        m_isBound = m_bound.get_future().get();
    }

    ~Stranger()
    {
        m_stop = true;
        m_thread.join();
    }

    Q_DISABLE_COPY_MOVE(Stranger)

    explicit operator bool() const { return m_isBound; }
    int broadcastsHeard() const { return m_broadcasts; }
    int requestsToItAlone() const { return m_requests; }

private:
    void run(const Answer& answer, int delayMs)
    {
        QUdpSocket own;
        QUdpSocket broadcasts;
        m_bound.set_value(own.bind(QHostAddress(StrangerIp), ConnectParam::DefaultPort)
                          && broadcasts.bind(QHostAddress::Broadcast, ConnectParam::DefaultPort,
                                             QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        QVector<Command> earlier;
        while (!m_stop) {
            pollfd watched[] = {{int(own.socketDescriptor()), POLLIN, 0},
                                {int(broadcasts.socketDescriptor()), POLLIN, 0}};
            poll(watched, 2, 20);
            while (own.hasPendingDatagrams()) {
                if (const auto request = card::parseCommand(own.receiveDatagram().data(), card::Channel::Udp))
                    earlier += *request;
                ++m_requests;
            }
            while (broadcasts.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = broadcasts.receiveDatagram();
                const auto request = card::parseCommand(datagram.data(), card::Channel::Udp);
                ++m_broadcasts;
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                if (request)
                    own.writeDatagram(answer(*request, earlier), datagram.senderAddress(),
                                      quint16(datagram.senderPort()));
            }
        }
    }

    std::promise<bool> m_bound;
    bool m_isBound = false;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_broadcasts = 0;
    std::atomic<int> m_requests = 0;
    std::thread m_thread;
};

QByteArray withLength(QByteArray frame, int length)
{
    frame.replace(0, 2, card::numberBytes(length, 2));
    return frame;
}

QByteArray strangersVersion(const Command& request)
{
    return card::frameReply(request, QByteArray("\x62\x00\x01\x04\x0c", 5));
}

QByteArray withPid(const Command& broadcast, int pid)
{
    Command request = broadcast;
    request.pid = quint8(pid);
    return strangersVersion(request);
}

/// What a host beside the card sends in answer to a broadcast, none of which answers it.
struct StrangersFrame
{
    const char* name;
    QByteArray (*make)(const Command& broadcast);
};

const StrangersFrame StrangersFrames[] = {
    {"WrongSum",
     [](const Command& broadcast) {
         QByteArray frame = strangersVersion(broadcast);
         frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 1);
         return frame;
     }},
    {"NoFrameIsSoShort", [](const Command& broadcast) { return withLength(strangersVersion(broadcast), 5); }},
    {"LongerThanItCame",
     [](const Command& broadcast) {
         const QByteArray frame = strangersVersion(broadcast);
         return withLength(frame, frame.size() + 12);
     }},
    // Nearly all the room that a reply may take, in one datagram that can never become whole.
    {"MostOfAFullBufferThatClaimsAll",
     [](const Command& broadcast) {
         return withLength(strangersVersion(broadcast).leftJustified(IoEntity::BufferSize - 8, '\0'),
                           IoEntity::BufferSize);
     }},
    // The search asked the configured address, on the socket before this one, just before it broadcast.
    {"SoundWithAnEarlierPid", [](const Command& broadcast) { return withPid(broadcast, broadcast.pid - 1); }},
    {"SoundWithThePidOfNoRequest",
     [](const Command& broadcast) { return withPid(broadcast, broadcast.pid + 100); }},
};

void PrintTo(const StrangersFrame& frame, std::ostream* out)
{
    *out << frame.name;
}

/// Whether the stranger answers before the card.
using StrangerFirst = bool;

/// The card and a stranger on one network, which both answer a broadcast, one of them a little after the
/// other.
struct CardAndStranger
{
    CardAndStranger(StrangerFirst strangerFirst, Stranger::Answer answer)
        : stranger(std::move(answer), strangerFirst ? 0 : AnswerGapMs)
    {
        if (strangerFirst)
            card.fail(CMD_READ_VERSION, {Fault::Delay, AnswerGapMs}, 1);
    }

    RunningCard card{TestCards::Older, CardIp};
    const Stranger stranger;
};

std::string orderName(bool strangerFirst)
{
    return strangerFirst ? "BeforeTheCard" : "AfterTheCard";
}

} // namespace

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
        GTEST_SKIP() << "the system lets the test make no network interface";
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
        GTEST_SKIP() << "the system lets the test make no network interface";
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

using ABroadcastSearch = testing::TestWithParam<std::tuple<StrangersFrame, StrangerFirst>>;
INSTANTIATE_TEST_SUITE_P(Replies, ABroadcastSearch,
                         testing::Combine(testing::ValuesIn(StrangersFrames), testing::Bool()),
                         [](const testing::TestParamInfo<ABroadcastSearch::ParamType>& info) {
                             return std::get<0>(info.param).name + orderName(std::get<1>(info.param));
                         });

TEST_P(ABroadcastSearch, FindsTheCardAsIfAStrangerWhoseFrameAnswersNothingHadSentNothing)
{
    if (!Sandbox::hasPrivateNetwork())
        GTEST_SKIP() << "no network of its own";
    const auto [frame, strangerFirst] = GetParam();
    const HostPorts::Override host({addressEntry(ipv4Text(ScreenIp))}, {});
    CardAndStranger hosts(
        strangerFirst,
        [make = frame.make](const Command& broadcast, const QVector<Command>&) { return make(broadcast); });
    ASSERT_TRUE(hosts.stranger);

    LedScreen screen;
    // Long enough for both answers to come within the search's wait.
    screen.setTimeout(2000);
    RecordingReceiver user;
    const LogCapture log;
    ASSERT_TRUE(screen.searchPanel(&user));
    EXPECT_EQ(hosts.stranger.broadcastsHeard(), 1);
    EXPECT_TRUE(log.contains("dropped")) << "the stranger's frame came while the search listened";

    EXPECT_EQ(screen.getCardIp(), "127.0.0.7");
    EXPECT_EQ(user.lastText(), "Found QZ-N30 1.4.12 at 127.0.0.7");
    EXPECT_FALSE(hosts.card.commands(CMD_READ_PARAM).isEmpty());
    EXPECT_EQ(hosts.stranger.requestsToItAlone(), 0) << "the search's later commands went to the card";
}

// The broadcast's fault is no card on that network: the search goes on and tells the user no more.
TEST(Search, FindsNoCardWhereAStrangersFrameOfNoRequestIsTheOnlyAnswer)
{
    if (!Sandbox::hasPrivateNetwork())
        GTEST_SKIP() << "no network of its own";
    const HostPorts::Override host({addressEntry(ipv4Text(ScreenIp))}, {});
    const Stranger stranger([](const Command& broadcast,
                               const QVector<Command>&) { return withPid(broadcast, broadcast.pid + 100); },
                            0);
    ASSERT_TRUE(stranger);

    LedScreen screen;
    RecordingReceiver user;
    const LogCapture log;
    EXPECT_FALSE(screen.searchPanel(&user));
    EXPECT_EQ(stranger.broadcastsHeard(), 1);
    EXPECT_TRUE(log.contains("ERROR_CMD_FMT_BAD_TAIL"));
    EXPECT_TRUE(log.contains("COMM search"));
    EXPECT_EQ(user.lastText(), "No Controller be found.");
    EXPECT_EQ(user.buttons, (Buttons{true, true, true}));
    EXPECT_EQ(screen.getCardIp(), "192.168.1.252");
}

using ABroadcastOnAnOpenTransport = testing::TestWithParam<StrangerFirst>;
INSTANTIATE_TEST_SUITE_P(Replies, ABroadcastOnAnOpenTransport, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return orderName(info.param); });

// Only an operation that holds the transport open sees a late reply during a broadcast: every other
// broadcast opens a new socket, which no answer to an earlier request can reach.
TEST_P(ABroadcastOnAnOpenTransport, TakesTheCardsAddressNotThatOfAStrangersLateReply)
{
    if (!Sandbox::hasPrivateNetwork())
        GTEST_SKIP() << "no network of its own";
    // The stranger answers what it was asked before only once the broadcast has come.
    CardAndStranger hosts(GetParam(), [](const Command&, const QVector<Command>& earlier) {
        return earlier.isEmpty() ? QByteArray() : card::frameReply(earlier.last(), {});
    });
    ASSERT_TRUE(hosts.stranger);

    LedScreen screen;
    ConnectParam& connection = screen.getConnectParam();
    connection.setLocalIp(ScreenIp);
    screen.setCardAddress(ipv4Text(StrangerIp), ConnectParam::DefaultPort);
    screen.setTimeout(500);
    ASSERT_TRUE(connection.open());
    EXPECT_FALSE(screen.cmdXRead({XDataFlags}));

    const LogCapture log;
    EXPECT_TRUE(screen.cmdReadVersion(true));
    EXPECT_TRUE(log.contains("it came late"));
    EXPECT_EQ(screen.getCardIp(), "127.0.0.7");
    EXPECT_FALSE(hosts.card.commands(CMD_XREAD).isEmpty()) << "the next command went to the card";
    EXPECT_EQ(hosts.stranger.requestsToItAlone(), 2) << "only the first command and its repetition";
}

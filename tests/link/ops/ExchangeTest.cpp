#include "link/Lan.h"
#include "link/ops/Sign.h"
#include "link/wire/WallClock.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <gmock/gmock.h>

#include <future>
#include <thread>

using testing::ElementsAre;

TEST(Exchange, PacketIdsSkipThoseThatTheCardReserves)
{
    LedScreen screen;
    for (int expected = 7; expected <= 255; ++expected)
        ASSERT_EQ(screen.nextPacketId(), expected);
    EXPECT_EQ(screen.nextPacketId(), 6);
}

TEST(Exchange, OnlyOlderCardsAreAskedForTheirVersionFirst)
{
    const auto traffic = [](quint16 model) {
        Sign sign(model);
        const int pid = sign.screen.nextPacketId();
        EXPECT_TRUE(sign.screen.cmd17());
        EXPECT_FALSE(sign.screen.getConnectParam().isOpen());
        std::vector<std::pair<int, int>> seen;
        for (const card::Command& command : sign.card.commands())
            seen.emplace_back(command.code, command.pid - pid);
        return seen;
    };
    using testing::Pair;
    EXPECT_THAT(traffic(TestCards::Older), ElementsAre(Pair(18, 12), Pair(97, 13), Pair(17, 1)));
    EXPECT_THAT(traffic(TestCards::Kind5), ElementsAre(Pair(17, 1)));
    EXPECT_THAT(traffic(TestCards::Rz), ElementsAre(Pair(17, 1)));
}

TEST(Exchange, TriesTwiceWithTheSameFrameAndThenSaysWhy)
{
    Sign sign;
    sign.beImpatient();
    sign.card.fail(CMD_34, {Fault::DropRequest}, 1);
    EXPECT_TRUE(sign.screen.cmd34());
    const QVector<card::Command> attempts = sign.card.commands();
    ASSERT_EQ(attempts.size(), 2);
    EXPECT_EQ(attempts[0].pid, attempts[1].pid);

    sign.card.fail(CMD_READ_VERSION, {Fault::DropRequest});
    EXPECT_FALSE(sign.screen.cmdReadVersion());
    EXPECT_EQ(sign.screen.getErrorText(), "Recieve timeout");
    EXPECT_FALSE(sign.screen.isReplyReceived());
    EXPECT_EQ(sign.card.commands(CMD_READ_VERSION).size(), 2);

    sign.card.fail(CMD_17, Fault::refuse(19));
    EXPECT_FALSE(sign.screen.cmd17());
    EXPECT_EQ(sign.screen.getErrorText(), "Network busy");
    EXPECT_TRUE(sign.screen.isReplyReceived());
}

TEST(Exchange, NoLocalFailureReadsAsSuccess)
{
    Sign sign;
    LedScreen& screen = sign.screen;
    const auto failure = [&](const std::function<bool()>& command) {
        sign.card.point(screen);
        EXPECT_TRUE(screen.cmd17());
        EXPECT_FALSE(command());
        return screen.getErrorCode();
    };
    const auto over = [&](IoType type) {
        screen.setIoType(type);
        screen.setCardAddress("127.0.0.1", 1);
        screen.setCommPort("/dev/no-such-port", 9600);
        return screen.cmd17();
    };
    EXPECT_EQ(failure([&] { return over(IoTypeTcp); }), ERROR_IO_SOCKET_INVALID);
    EXPECT_FALSE(screen.isReplyReceived());
    EXPECT_EQ(failure([&] { return over(IoTypeSerial); }), ERROR_IO_SERIAL_INVALID);
    EXPECT_EQ(failure([&] {
                  return screen.sendCommand({CMD_17, QByteArray(3000, 'x')});
              }),
              ERROR_IO_NET_SEND);
    // The transport is closed, and the sound reply to the last command is still in the buffer.
    EXPECT_EQ(failure([&] { return screen.exchange("frame"); }), ERROR_IO_SOCKET_INVALID);
    EXPECT_EQ(failure([&] { return screen.cmdSetWifi(); }), ERROR_CMD_EXE_PARAM);
    EXPECT_EQ(failure([&] { return screen.cmdSmartSetParam(14); }), ERROR_CMD_EXE_PARAM);
}

TEST(Exchange, VersionReadBringsTheModelAndTheExtraValues)
{
    for (const IoType type : {IoTypeUdp, IoTypeTcp, IoTypeSerial}) {
        RunningCard card(TestCards::Rz);
        card.edit([](card::CardState& state) { state.lockPassword = "secret"; });
        for (const auto read : {&LedScreen::cmdReadVersion, &LedScreen::cmdReadVersionEx}) {
            LedScreen screen;
            card.point(screen, type);
            ASSERT_TRUE((screen.*read)(false)) << type;
            EXPECT_EQ(screen.getCardType().toString(), "QZ-RZ1(A100) 1.4.12");
            EXPECT_TRUE(screen.isDeviceLocked());
            EXPECT_EQ(screen.getXData(XDataDeviceText), "Simulated card");
        }
    }

    Sign sign;
    sign.card.edit([](card::CardState& state) { state.hasXData = false; });
    EXPECT_TRUE(sign.screen.cmdReadVersion());
    EXPECT_TRUE(sign.screen.getXDataMap().isEmpty());

    sign.card.fail(CMD_READ_VERSION, Fault::replace("four"));
    EXPECT_FALSE(sign.screen.cmdReadVersion());
    EXPECT_EQ(sign.screen.getCardCode(), TestCards::Kind5);
}

TEST(Exchange, ACardThatFillsTheBufferWithNoReplyFailsAtOnce)
{
    // Its frames are sound, and answer no request; the last is cut short by the end of the room.
    std::promise<quint16> port;
    std::thread card([&port] {
        QUdpSocket socket;
        socket.bind(QHostAddress(QHostAddress::LocalHost));
        port.set_value(socket.localPort());
        ASSERT_TRUE(socket.waitForReadyRead());
        const QNetworkDatagram request = socket.receiveDatagram();
        card::Command noRequest = *card::parseCommand(request.data(), card::Channel::Udp);
        noRequest.pid = quint8(noRequest.pid + 100);
        QByteArray frames;
        while (frames.size() < IoEntity::BufferSize)
            frames += card::frameReply(noRequest, {});
        socket.writeDatagram(request.makeReply(frames.left(IoEntity::BufferSize)));
    });
    LedScreen screen;
    screen.setCardAddress("127.0.0.1", port.get_future().get());
    // Far longer than an answer on loopback can take, however busy the machine.
    constexpr int TimeoutMs = 60000;
    screen.setTimeout(TimeoutMs);
    QElapsedTimer watch;
    watch.start();
    EXPECT_FALSE(screen.cmdReadVersion());
    EXPECT_LT(watch.elapsed(), TimeoutMs / 2);
    EXPECT_EQ(screen.getErrorCode(), ERROR_CMD_FMT_BAD_TAIL);
    card.join();
}

TEST(Exchange, ACardThatAnswersBothTheFirstTryAndItsRepetitionInOneReadIsTakenAtItsFirstAnswer)
{
    // The card answers the finish so late that the program has sent it again, and both answers leave
    // together over TCP.
    std::promise<quint16> port;
    std::thread card([&port] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port.set_value(server.serverPort());
        ASSERT_TRUE(server.waitForNewConnection(30000));
        const std::unique_ptr<QTcpSocket> connection(server.nextPendingConnection());
        QByteArray requests;
        std::optional<int> length;
        while (!length || requests.size() < 2 * *length) {
            ASSERT_TRUE(connection->waitForReadyRead(30000));
            requests += connection->readAll();
            length = card::claimedLength(requests);
        }
        const QByteArray answer =
            card::frameReply(*card::parseCommand(requests.left(*length), card::Channel::Tcp), {});
        connection->write(answer + answer);
        ASSERT_TRUE(connection->waitForBytesWritten(30000));
        connection->waitForDisconnected(30000);
    });
    Sign sign(TestCards::Kind5, IoTypeTcp);
    sign.beImpatient();
    sign.screen.setCardAddress("127.0.0.1", port.get_future().get());
    const LogCapture log;
    EXPECT_TRUE(sign.screen.cmdFinishFlash(true, 0x1234, 16));
    EXPECT_EQ(sign.screen.getErrorCode(), ERROR_NONE);
    EXPECT_TRUE(log.contains("dropped 12 bytes of the reply"));
    card.join();
}

TEST(AutoSyncTime, SetsTheClockOfEitherFamilyToTheTimeOnTheWall)
{
    qputenv("TZ", "XXX-5:30");
    tzset();
    for (const quint16 model : {TestCards::Older, TestCards::Rny}) {
        Sign sign(model, IoTypeSerial);
        const qint64 earliest = QDateTime::currentSecsSinceEpoch() + 5 * 3600 + 30 * 60;
        EXPECT_TRUE(sign.screen.autoSyncTime(1, false));
        EXPECT_GE(sign.card.state().clock.toSecsSinceEpoch(), earliest);
        EXPECT_LE(sign.card.state().clock.toSecsSinceEpoch(), wallClockSeconds());
        EXPECT_EQ(sign.card.commands().size(), 1);
    }
    qunsetenv("TZ");
    tzset();
}

TEST(AutoSyncTime, TakesOnlyTheCardsOwnSoundReplyForAYes)
{
    Sign sign;
    sign.card.fail(CMD_SYNC_TIME, Fault::refuse(card::ParametersLocked));
    EXPECT_FALSE(sign.screen.autoSyncTime(1, false));
    EXPECT_EQ(sign.screen.getErrorCode(), ERROR_NONE);

    // The card answers with noise, and a stranger with a sound frame.
    std::promise<quint16> port;
    std::thread peers([&port] {
        QUdpSocket noisy;
        QUdpSocket stranger;
        noisy.bind(QHostAddress(QHostAddress::LocalHost));
        stranger.bind(QHostAddress("127.0.0.9"));
        port.set_value(noisy.localPort());
        ASSERT_TRUE(noisy.waitForReadyRead());
        const QNetworkDatagram request = noisy.receiveDatagram();
        noisy.writeDatagram(request.makeReply(QByteArray(12, '\0')));
        stranger.writeDatagram(card::frameReply(*card::parseCommand(request.data(), card::Channel::Udp), {}),
                               request.senderAddress(), quint16(request.senderPort()));
    });
    sign.screen.setCardAddress("127.0.0.1", port.get_future().get());
    EXPECT_FALSE(sign.screen.autoSyncTime(1, false));
    peers.join();
}

TEST(AutoSyncTime, BroadcastReachesEveryCardOrFails)
{
    if (!Sandbox::hasPrivateNetwork())
        GTEST_SKIP() << "no network of its own";
    LedScreen screen;
    EXPECT_FALSE(screen.autoSyncTime(1, true)) << "there is no network to broadcast on";

    const Lan lan;
    if (!lan)
        GTEST_SKIP() << "the system lets the test make no network interface";
    const RunningCard first(TestCards::Older, Lan::CardIp);
    const RunningCard second(TestCards::Rz, Lan::OtherCardIp);
    EXPECT_TRUE(screen.autoSyncTime(1, true));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return first.state().clock.isValid() && second.state().clock.isValid(); }));
    EXPECT_EQ(first.commands().first().panelId, 0);
}

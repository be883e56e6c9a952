#include "card/Ports.h"
#include "link/Lan.h"
#include "link/wire/ConnectParam.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace {

void aim(ConnectParam& connection, IoType type, quint16 port)
{
    connection.setIoType(type);
    connection.setCardAddress("127.0.0.1", port);
    connection.setTimeout(100);
}

} // namespace

TEST(ConnectParam, RefusesWhatIsNoSettingAndCopiesNoTransport)
{
    ConnectParam connection;
    connection.setIoType(7);
    EXPECT_EQ(connection.getIoType(), IoTypeUdp);
    connection.setTimeout(5);
    EXPECT_EQ(connection.getTimeout(), 10);

    connection.setCardAddress("192.168.001.010", 70000);
    for (const char* text : {"10.0.0.300", "10.1", "::1", ""})
        connection.setCardIp(text);
    EXPECT_EQ(connection.getDescription(), "192.168.1.10,4464, ID=1");

    ASSERT_TRUE(connection.open());
    connection.setIoType(IoTypeUdp);
    EXPECT_TRUE(connection.isOpen());

    ConnectParam copy = connection;
    EXPECT_EQ(copy.getDescription(), "Invalid");
    copy.setIoType(copy.getIoType());
    EXPECT_EQ(copy.getDescription(), connection.getDescription());
    EXPECT_FALSE(copy.isOpen());
}

TEST(ConnectParam, ListsOnlyUsableAddresses)
{
    const HostPorts::Override host({addressEntry("127.0.0.1"), addressEntry("fe80::1"),
                                    addressEntry("169.254.3.4"), addressEntry("10.0.0.2"),
                                    addressEntry("192.168.0.5")},
                                   {});
    EXPECT_EQ(ConnectParam::getLocalInterfaces(),
              (QList<QNetworkAddressEntry>{addressEntry("10.0.0.2"), addressEntry("192.168.0.5")}));
    EXPECT_EQ(ConnectParam::getLocalIpList(), (QList<quint32>{ipv4(169, 254, 3, 4), ipv4(192, 168, 0, 5)}));
    EXPECT_EQ(ConnectParam().getLocalIp(), ipv4(10, 0, 0, 2));
}

TEST(IoUdp, KeepsToItsBufferAndToItsCard)
{
    QUdpSocket card;
    QUdpSocket stranger;
    ASSERT_TRUE(card.bind(QHostAddress(QHostAddress::LocalHost)) && stranger.bind(QHostAddress("127.0.0.9")));
    ConnectParam connection;
    aim(connection, IoTypeUdp, card.localPort());
    EXPECT_EQ(connection.sendData("closed"), -1);
    EXPECT_EQ(connection.getIoError(), ERROR_IO_SOCKET_INVALID);

    // An interface that has gone must not keep the screen from its card.
    connection.setLocalIp(ipv4(10, 99, 0, 1));
    connection.open();
    EXPECT_EQ(connection.sendData(QByteArray(3000, 'x')), 2048);
    ASSERT_TRUE(card.waitForReadyRead());
    const QNetworkDatagram request = card.receiveDatagram();
    const auto answer = [&](QUdpSocket& from, const QByteArray& data) {
        from.writeDatagram(data, request.senderAddress(), quint16(request.senderPort()));
    };

    const LogCapture log;
    answer(stranger, "forged");
    answer(card, "real");
    EXPECT_EQ(connection.recvData(AnyLength), 4);
    EXPECT_EQ(connection.getRecvBuffer(), "real");
    EXPECT_EQ(connection.getCardIpText(), "127.0.0.1");
    EXPECT_TRUE(log.contains("the terminal address(127.0.0.9) is not what we expected."));

    answer(card, QByteArray(1500, 'a'));
    answer(card, QByteArray(1500, 'b'));
    EXPECT_EQ(connection.recvData(AnyLength), 2048);

    answer(card, "stale");
    connection.clearRecv();
    EXPECT_EQ(connection.recvData(5), 0);
    EXPECT_EQ(connection.getIoError(), ERROR_IO_RECV_TIMEOUT);
}

TEST(IoTcp, IsClosedAfterAFailedConnectAndNoticesAHangUp)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    server.close();

    ConnectParam connection;
    aim(connection, IoTypeTcp, port);
    EXPECT_FALSE(connection.open());
    EXPECT_FALSE(connection.isOpen());

    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port) && connection.open()
                && server.waitForNewConnection(5000));
    delete server.nextPendingConnection();
    EXPECT_EQ(connection.recvData(12), -1);
    EXPECT_EQ(connection.getIoError(), ERROR_IO_NET_RECV);
    EXPECT_EQ(connection.sendData("late"), -1);
    EXPECT_EQ(connection.getIoError(), ERROR_IO_NET_SEND);
}

TEST(IoTcp, StalledWriteFailsAndAnotherTryDoesNotRepeatItsStart)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    ConnectParam connection;
    aim(connection, IoTypeTcp, server.serverPort());
    ASSERT_TRUE(connection.open() && server.waitForNewConnection(5000));
    QTcpSocket& peer = *server.nextPendingConnection();

    // More than the system's buffers hold while the peer does not read.
    QByteArray data(16 << 20, Qt::Uninitialized);
    QRandomGenerator().fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    ASSERT_EQ(connection.sendData(data), -1);
    EXPECT_EQ(connection.getIoError(), ERROR_IO_NET_SEND);

    connection.setTimeout(10);
    do {
        while (peer.waitForReadyRead(10)) {
        }
    } while (connection.sendData(data) < 0);
    connection.close();
    while (peer.waitForReadyRead()) {
    }
    EXPECT_TRUE(peer.readAll() == data);
}

TEST(IoComm, CollectsAReplyThatArrivesInPieces)
{
    card::PseudoTerminal line;
    ASSERT_TRUE(line.open());
    ConnectParam connection;
    connection.setIoType(IoTypeSerial);
    connection.setSerial("/dev/no-such-port", 9600);
    EXPECT_FALSE(connection.open());
    EXPECT_EQ(connection.getIoError(), ERROR_IO_SERIAL_INVALID);

    connection.setPortName(line.name);
    connection.setTimeout(10000);
    ASSERT_TRUE(connection.open());
    EXPECT_TRUE(line.runsAt(9600));
    std::thread slowCard([&line] {
        for (const char* piece : {"one ", "two ", "more"}) {
            QThread::msleep(20);
            EXPECT_EQ(write(line.cardEnd.number(), piece, 4), 4);
        }
    });
    EXPECT_EQ(connection.recvData(12), 12);
    EXPECT_EQ(connection.getRecvBuffer(), "one two more");
    slowCard.join();
}

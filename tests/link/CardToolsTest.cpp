#include "card/Controller.h"
#include "link/ops/Sign.h"
#include "link/ops/Support.h"
#include "model/LedProject.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString tool(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../../" + name;
}

/// The simulated card as a program of its own, on a free port. It ends as a card does, when it is told to.
class CardProgram : public QProcess
{
public:
    ~CardProgram() override
    {
        terminate();
        waitForFinished();
    }

    /// The port it listens on, or 0 when it did not start.
    int start(const QStringList& arguments)
    {
        QProcess::start(tool("lumetra-card"), arguments + QStringList{"--port", "0"});
        if (!waitForReadyRead())
            return 0;
        return QRegularExpression(R"(127\.0\.0\.1:(\d+))").match(readLine()).captured(1).toInt();
    }
};

} // namespace

TEST(SimulatedCard, ChecksWhatACardWould)
{
    Sign sign;
    LedScreen& screen = sign.screen;
    const auto verdict = [&](const Request& request) {
        screen.sendCommand(request, AnyLength);
        return screen.getErrorCode();
    };
    const auto piece = [](int offset, const QByteArray& data) {
        return Request{CMD_WRITE_FLASH, u32Bytes(offset) + data};
    };

    EXPECT_EQ(verdict({CommandCode(111)}), ERROR_CMD_EXE_UNKNOWN_CMD);
    EXPECT_EQ(verdict({CMD_READ_WIFI}), ERROR_CMD_EXE_UNSUPPORTED);
    EXPECT_EQ(verdict({CMD_SYNC_TIME, "short"}), ERROR_CMD_EXE_PARAM);
    EXPECT_EQ(verdict({CMD_FW_UPDATE_START, "junk"}), ERROR_CMD_EXE_PARAM);
    EXPECT_EQ(verdict(piece(0, "abcd")), ERROR_CMD_EXE_CMD_FAILED) << "no flash write has started";
    // Outside a flash write, a finish that gives the data up is done, and one that would keep them fails.
    EXPECT_TRUE(screen.cmdFinishFlash(false, 0, 0));
    EXPECT_FALSE(screen.cmdFinishFlash(true, ~byteSum("abcd"), 4));
    EXPECT_EQ(screen.getErrorCode(), ERROR_CMD_EXE_CMD_FAILED);

    for (const bool rightSum : {false, true}) {
        ASSERT_TRUE(screen.cmdStartFlash(0, 4));
        EXPECT_EQ(verdict(piece(2, "cd")), ERROR_CMD_EXE_PARAM);
        EXPECT_EQ(verdict(piece(0, "abcde")), ERROR_CMD_EXE_PARAM);
        EXPECT_EQ(verdict(piece(0, "abcd")), ERROR_NONE);
        EXPECT_FALSE(screen.cmdFinishFlash(true, ~byteSum(rightSum ? "abcd" : "abce"), 4));
        EXPECT_EQ(screen.getErrorCode(), rightSum ? ERROR_CMD_EXE_BAD_DATA : ERROR_CMD_EXE_CHECKSUM);
    }

    const OpenTransport transport(screen);
    EXPECT_FALSE(screen.exchange(screen.buildFrame({CMD_INNER_TEST, "a", 0, 0, false}).replace(8, 1, "b")));
    EXPECT_EQ(screen.getErrorCode(), ERROR_CMD_EXE_CHECKSUM);
}

// A program started anew numbers its requests as the last one did, and so may send the very requests that
// the card has just taken; it asks the card something first, though.
TEST(SimulatedCard, TakesTheRequestsOfAProgramStartedAnewThoughTheyEqualThoseOfTheLast)
{
    card::Controller controller(CardType(TestCards::Kind5));
    const auto request = [](quint8 pid, quint8 code, const QByteArray& payload = {}) {
        card::Command command;
        command.code = code;
        command.pid = pid;
        command.payload = payload;
        return command;
    };
    const auto setNumber = [&](quint8 pid, int value) {
        const QByteArray record = card::numberBytes(XDataUserNumber, 2) + card::numberBytes(value, 2);
        return controller.execute(request(pid, CMD_XWRITE, record)).status;
    };

    // The second round's last request equals the last that the card took in the first, but others of the
    // new program have come between.
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        EXPECT_EQ(controller.execute(request(7, CMD_READ_VERSION)).status, card::Done);
        EXPECT_EQ(setNumber(8, 1), card::Done);
        EXPECT_EQ(controller.state().numbers[XDataUserNumber], 1);
        EXPECT_EQ(setNumber(9, 2), card::Done);
        EXPECT_EQ(controller.state().numbers[XDataUserNumber], 2);
    }
}

TEST(CardTools, CardWritesWhatItIsSentAndTakesPackedFirmware)
{
    CompiledScreen sign(CardClass::Standard);
    const QDir state(sign.disk.filePath("state"));
    CardProgram card;
    const int port = card.start({"--model", "QZ-RZ2", "--state", state.path()});
    ASSERT_NE(port, 0);

    LedScreen& screen = sign.screen;
    screen.setCardAddress("127.0.0.1", port);
    screen.setTimeout(20000);
    screen.setWifiApSsid("Bakery");
    screen.setWifiApPassword("crust4ever");
    const NoisePage& page = sign.addPage(sign.addWindow(sign.addProgram(), {0, 0, 32, 16}));
    sign.param.toDisk = false;
    EXPECT_TRUE(screen.cmdSetWifi() && sign.write());

    const QString packed = sign.disk.filePath("update.qzbin");
    writeFile(sign.disk.filePath("code.bin"), "new code");
    QProcess packer;
    packer.start(tool("lumetra-fwpack"),
                 {"--model", "A200", "--firmware-version", "3.1.4", sign.disk.filePath("code.bin"), packed});
    packer.write("sesame\n");
    packer.closeWriteChannel();
    ASSERT_TRUE(packer.waitForFinished() && packer.exitCode() == 0) << packer.readAllStandardError().data();
    RecordingReceiver user;
    EXPECT_TRUE(screen.updateFirmware(user, packed, "sesame"));

    card.terminate();
    ASSERT_TRUE(card.waitForFinished());
    EXPECT_EQ(card.exitCode(), 0);
    const QImage shown(state.filePath("frames/program1/window1/page1/frame1.png"));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), sign.atCardDepth(page.getFrame(0)));
    EXPECT_EQ(readFile(state.filePath("firmware.bin")), "new code");
    EXPECT_TRUE(readFile(state.filePath("status.txt")).contains("3.1.4"));
    const QByteArray wifi = readFile(state.filePath("wifi.txt"));
    EXPECT_TRUE(wifi.contains("Bakery") && !wifi.contains("crust4ever"));
}

TEST(CardTools, TheDemonstrationCardDrivesTheDemonstrationSign)
{
    // The walk of the README searches with the demonstration project for the card that the script starts, and
    // a card of another size would change the sign.
    const QString script = readFile(LUMETRA_SOURCE_DIR "/scripts/run");
    const QRegularExpressionMatch options = QRegularExpression(R"(\ndemo_card=\(([^)]*)\))").match(script);
    ASSERT_TRUE(options.hasMatch()) << "no options of the demonstration card";
    LedProject project;
    ASSERT_TRUE(project.loadFromFile(":/demo/demo.vexaprj"));
    auto* screen = dynamic_cast<LedScreen*>(project.child(0)->child(0));
    ASSERT_TRUE(screen);
    const QSize sign = screen->getSize();
    const quint16 model = screen->getCardCode();

    CardProgram card;
    const int port = card.start(options.captured(1).split(' '));
    ASSERT_NE(port, 0) << card.readAllStandardError().data();
    screen->setCardAddress("127.0.0.1", port);
    ASSERT_TRUE(screen->searchPanel(nullptr));
    EXPECT_EQ(screen->getSize(), sign);
    EXPECT_EQ(screen->getCardCode(), model);
}

TEST(CardTools, CardDrivesASignOfTheSizeItIsGiven)
{
    for (const auto& [size, starts] : {std::pair{"160x32", true}, {"9x4", false}, {"160x", false}}) {
        CardProgram card;
        const int port = card.start({"--model", "QZ-N30", "--size", size});
        ASSERT_EQ(port != 0, starts) << size;
        if (!starts) {
            card.waitForFinished();
            EXPECT_EQ(card.exitCode(), 1) << size;
            continue;
        }
        LedScreen screen;
        screen.setCardAddress("127.0.0.1", port);
        ASSERT_TRUE(screen.searchPanel(nullptr));
        EXPECT_EQ(screen.getSize(), QSize(160, 32));
    }
}

#include "link/ops/Sign.h"
#include "link/ops/Support.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString tool(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../../" + name;
}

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

TEST(CardTools, CardWritesWhatItIsSentAndTakesPackedFirmware)
{
    CompiledScreen sign(CardClass::Standard);
    const QDir state(sign.disk.filePath("state"));
    QProcess card;
    card.start(tool("lumetra-card"), {"--model", "QZ-RZ2", "--port", "0", "--state", state.path()});
    ASSERT_TRUE(card.waitForReadyRead());
    const QString port = QRegularExpression(R"(127\.0\.0\.1:(\d+))").match(card.readLine()).captured(1);

    LedScreen& screen = sign.screen;
    screen.setCardAddress("127.0.0.1", port.toInt());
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

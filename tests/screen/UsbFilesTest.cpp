#include "screen/codec/ByteSum.h"
#include "screen/codec/ParamBlocks.h"
#include "screen/compiler/DiskExport.h"
#include "support/CompiledScreen.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/RecordingReceiver.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QtEndian>

#include <gmock/gmock.h>

namespace {

struct Export : CompiledScreen
{
    explicit Export(CardClass cardClass)
        : CompiledScreen(cardClass)
    {
        addPage(addWindow(addProgram(), {}), 4);
        param.receiver = &receiver;
    }

    QByteArray file(const QString& name) const { return readFile(disk.filePath(name)); }
    QStringList names() const { return QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    template <typename Value>
    Value headField(int offset) const
    {
        return qFromLittleEndian<Value>(file("LED.QZU").leftJustified(1024).constData() + offset);
    }

    RecordingReceiver receiver;
};

TEST(UsbFiles, PlainExportAsksTheCardForNothing)
{
    Export usb(CardClass::Standard);
    ASSERT_TRUE(usb.write());

    EXPECT_THAT(usb.names(), testing::UnorderedElementsAre("LED.QZU", "96323.QZU", "Readme.txt"));
    EXPECT_EQ(usb.file("96323.QZU"), usb.file("LED.QZU"));
    EXPECT_EQ(usb.headField<quint8>(49), 0);
    EXPECT_LT(usb.headField<quint8>(50), 0x40);
    EXPECT_LT(usb.headField<quint8>(51), 0x40);
    EXPECT_EQ(usb.headField<int>(52), usb.file("LED.QZU").size() - 512);
    EXPECT_EQ(usb.headField<int>(52) % 4096, 0);
    EXPECT_EQ(usb.headField<int>(56), 96 * 32 * 3 / 8);
    EXPECT_EQ(usb.file("LED.QZU").mid(60, 8), QByteArray::fromHex("a559000060002000"));
    EXPECT_EQ(usb.headField<quint8>(70), 20);
}

TEST(UsbFiles, OptionsBringParametersModuleTimeAndWifi)
{
    qputenv("TZ", "XXX-8");
    Export usb(CardClass::Rz);
    usb.screen.setWifiMode(WifiAccessPoint);
    usb.screen.setWifiApSsid("shop%2");
    usb.screen.setWifiApPassword("open1234");
    usb.param.withPanelParams = usb.param.withOnOff = usb.param.withModule = usb.param.withWifi = true;
    usb.param.syncTime = true;
    usb.param.timeOffset = 600;
    ASSERT_EQ(usb.writeAndRead().programs.size(), 1);

    const QByteArray file = usb.file("LED.QZU");
    EXPECT_EQ(usb.headField<quint8>(49), 0x2D);
    EXPECT_GT(usb.headField<quint8>(50), 0x40);
    EXPECT_EQ(usb.headField<quint8>(51), 0xF5);
    EXPECT_NEAR(usb.headField<quint32>(128), QDateTime::currentSecsSinceEpoch() + 8 * 3600 + 600, 60);
    EXPECT_EQ(file.mid(144, 112), writeParamBlock(usb.screen.getConfig(), usb.screen.getCardType()));
    EXPECT_EQ(usb.headField<quint32>(516), invertedByteSum(file.mid(640, usb.headField<int>(512))));
    EXPECT_EQ(usb.file("Wi-Fi.txt"), "?TP=1&SID=shop%2&PWD=open1234&");
    qunsetenv("TZ");
}

TEST(UsbFiles, FolderTreeHasParametersOnlyWhenAsked)
{
    Export usb(CardClass::Rkxx);
    usb.param.importType = ImportType::PlaysProgram;
    ASSERT_TRUE(usb.write());
    EXPECT_THAT(usb.names(), testing::UnorderedElementsAre("LED.QZU", "TAVMIX", "Readme.txt"));
    EXPECT_EQ(usb.file("LED.QZU").size(), 512);
    EXPECT_EQ(usb.headField<quint8>(48), 2);
    EXPECT_EQ(usb.file("TAVMIX/param.xml"), "");

    usb.param.withBrightness = true;
    ASSERT_TRUE(usb.write());
    EXPECT_EQ(usb.headField<quint8>(51), 0xF5);
    EXPECT_TRUE(usb.file("TAVMIX/param.xml").contains("<lightercfg"));
    EXPECT_FALSE(usb.file("TAVMIX/param.xml").contains("<panelcfg"));
}

TEST(UsbFiles, OnlyTheFileThatACardReadsFirstFailsTheExport)
{
    const struct
    {
        CardClass cardClass;
        const char* blocked;
        const char* result;
        const char* logLine;
    } cases[] = {
        {CardClass::Standard, "LED.QZU", "Write data error:Open file error", "导U盘写qzu文件出错"},
        {CardClass::Standard, "96323.QZU", "Finish writing", "导U盘无法复制qzu文件！"},
        {CardClass::Standard, "Wi-Fi.txt", "Finish writing", "导U盘无法写入wifi文件！"},
        {CardClass::Standard, "Readme.txt", "Finish writing", "导U盘无法写入警告文件！"},
        {CardClass::Rkxx, "LED.QZU", "Write data error:Open file error", "RK导U盘无法写入qzu文件！"},
        {CardClass::Rkxx, "TAVMIX/param.xml", "Finish writing", "RK导U盘无法写入屏参文件！"},
        {CardClass::Rkxx, "Readme.txt", "Finish writing", "RK导U盘无法写入警告文件！"},
        {CardClass::Rkxx, "TAVMIX/playlist.xml", "Send data error:Open file error",
         "ERROR: in send data to IO"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.blocked);
        Export usb(test.cardClass);
        usb.screen.setWifiMode(WifiStation);
        usb.param.withWifi = usb.param.withPanelParams = true;
        QDir(usb.disk.path()).mkpath(test.blocked);

        const LogCapture log;
        EXPECT_EQ(usb.write(), QString(test.result) == "Finish writing");
        EXPECT_EQ(usb.receiver.lastText(), test.result);
        EXPECT_TRUE(log.contains(test.logLine));
        if (usb.screen.isRkxx()) {
            EXPECT_EQ(usb.receiver.positions.mid(usb.receiver.positions.size() - 2),
                      QVector<int>({125, 127}));
        }
    }
}

TEST(UsbFiles, FullDiskLeavesNothingThatACardWouldPlay)
{
    for (const CardClass cardClass : {CardClass::Standard, CardClass::Rkxx}) {
        Export usb(cardClass);
        const FullDisk full(3000);
        EXPECT_FALSE(usb.write());
        EXPECT_EQ(usb.screen.getErrorCode(), ERROR_FILE_WRITE);
        EXPECT_FALSE(usb.names().contains("LED.QZU"));
    }
}

TEST(UsbFiles, AmpersandCannotAddKeysToTheWifiLine)
{
    Export usb(CardClass::Standard);
    usb.screen.setWifiMode(WifiAccessPoint);
    usb.screen.setWifiApSsid("shop&RST=1");
    usb.param.withWifi = true;
    EXPECT_TRUE(usb.write());
    EXPECT_FALSE(usb.names().contains("Wi-Fi.txt"));
}

/// A disk that has too little room, by as much as the test says.
struct CrampedDisk final : DiskExport
{
    ExportRoom room;

    ExportRoom makeRoom(const ExportFiles&) override { return room; }
    bool complete() override { return true; }
    QString failureText() const override { return {}; }
    void discard() override { }
};

TEST(UsbFiles, AFullDiskNamesTwoSizesThatDifferWhereTheyDo)
{
    const struct
    {
        qint64 needed, offered;
    } cases[] = {
        {5'300'000, 5'296'000},
        {5'558'000, 5'557'999},
        {1'300'000'000, 1'299'999'999},
        {300'000, 100'000},
    };
    for (const auto& sizes : cases) {
        SCOPED_TRACE(sizes.needed);
        Export usb(CardClass::Standard);
        CrampedDisk disk;
        disk.room = {ExportRoom::TooLittle, sizes.needed, sizes.offered};
        usb.param.disk = &disk;
        ASSERT_FALSE(usb.write());

        const QRegularExpressionMatch shown =
            QRegularExpression(
                "^Write data error:The disk is full: the export needs (.+) and the disk has (.+) "
                "for it\\.$")
                .match(usb.receiver.lastText());
        ASSERT_TRUE(shown.hasMatch()) << usb.receiver.lastText();
        EXPECT_NE(shown.captured(1), shown.captured(2));
    }
}

} // namespace

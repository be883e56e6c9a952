// The files that carry a screen's programs: the data file of a send or a USB export, and what lies beside it
// on the disk. docs/card-data.md has the layouts.

#include "link/wire/Packed.h"
#include "link/wire/ProgressReceiver.h"
#include "link/wire/WallClock.h"
#include "model/LibConfig.h"
#include "platform/AtomicFile.h"
#include "screen/LedScreen.h"
#include "screen/codec/ParamBlocks.h"
#include "screen/codec/WifiText.h"
#include "screen/compiler/CardDataCompiler.h"
#include "screen/compiler/SendParam.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr int HeadSize = 512;
constexpr int ModuleSubHeadSize = 128;
constexpr int DiskBlockSize = 4096;
constexpr qint64 MaxCopiedSize = 0x31FFFFF;

constexpr quint16 HeadMark = 0x59A5;
constexpr quint8 HasParamsMark = 0xF5;
constexpr int CardClassBase = 19;

enum HeadOffset {
    ImportTypeAt = 48,
    OptionsAt = 49,
    SyncTimeAt = 50,
    HasParamsAt = 51,
    DataLengthAt = 52,
    MaxProgramSizeAt = 56,
    FirstMarkAt = 60,
    WidthAt = 64,
    HeightAt = 66,
    CardClassAt = 70,
    TemperKindAt = 71,
    SecondMarkAt = 80,
    TimeAt = 128,
    ParamBlockAt = 144,
};

// Progress positions, from the caller's base.
constexpr int HeadWritten = 5;
constexpr int CompileSpan = 45;

QByteArray randomBytes(int count, int lowest, int highest)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(lowest, highest + 1));
    return bytes;
}

/// What a flag of the head holds when it is not set.
quint8 randomNo()
{
    return quint8(QRandomGenerator::global()->bounded(0x40));
}

template <typename Value>
void put(QByteArray& head, HeadOffset offset, Value value)
{
    qToLittleEndian(value, head.data() + offset);
}

int configGroups(const SendParam& param, int panelGroups)
{
    return (param.withPanelParams ? panelGroups : 0) | (param.withBrightness ? BrightnessGroup : 0)
           | (param.withOnOff ? SleepGroup : 0) | (param.withModule ? ModuleGroup : 0);
}

/// The fields that the heads of all families have.
QByteArray commonHead(const LedScreen& screen, bool hasParams)
{
    QByteArray head = randomBytes(HeadSize, 0x80, 0xFF);
    put<quint8>(head, HasParamsAt, hasParams ? HasParamsMark : randomNo());
    put<quint32>(head, FirstMarkAt, HeadMark);
    put<quint16>(head, WidthAt, screen.getWidth());
    put<quint16>(head, HeightAt, screen.getHeight());
    return head;
}

QByteArray moduleData(const LedScreen& screen)
{
    ByteList block;
    const quint32 check = screen.buildSmartModuleData(block);
    ByteList data;
    data.appendU32(block.size());
    data.appendU32(check);
    data.appendFill(0, ModuleSubHeadSize - data.size());
    data.appendList(block);
    return data.bytes();
}

/// The head of a data file with a stream of \a dataLength bytes, and the module data that may follow it.
QByteArray sendFileHead(const LedScreen& screen, const SendParam& param, int dataLength)
{
    const int options = configGroups(param, PanelGroup | NetworkGroup);
    QByteArray head = commonHead(screen, options != 0);
    put<quint8>(head, OptionsAt, options);
    put<quint32>(head, DataLengthAt, dataLength);
    put<quint32>(head, MaxProgramSizeAt, screen.getSingleProgMaxSize());
    put<quint8>(head, CardClassAt, int(screen.getCardClass()) + CardClassBase);
    put<quint8>(head, TemperKindAt, screen.getTemperKind());
    put<quint16>(head, SecondMarkAt, HeadMark);
    if (param.syncTime)
        put<quint32>(head, TimeAt, wallClockSeconds() + param.timeOffset);
    else
        put(head, SyncTimeAt, randomNo());
    head.replace(ParamBlockAt, ParamBlockSize, writeParamBlock(screen.getConfig(), screen.getCardType()));
    return screen.isRzSeries() && param.withModule ? head + moduleData(screen) : head;
}

/// Puts a failure into the screen's error code and the log; \a logText may have a place for the reason.
bool check(LedScreen& screen, const WriteResult& result, const QString& logText)
{
    if (!result) {
        screen.setErrorCode(result.status == WriteResult::OpenFailed ? ERROR_FILE_OPEN : ERROR_FILE_WRITE);
        libLog(LogWarning, logText.contains("%1") ? logText.arg(result.errorText) : logText);
    }
    return bool(result);
}

/// For a file that a card can do without: the export goes on, and only the log tells.
void logUnless(const WriteResult& result, const QString& logText)
{
    if (!result)
        libLog(LogWarning, logText);
}

QByteArray readmeText()
{
    return "Warning: this folder saved data with Lumetra , Do not modify any data !\r\n" + QByteArray(61, '-')
           + "\r\n警告，该目录内保存了显示屏播放数据，请勿修改任何内容！";
}

WriteResult writeReadme(const QString& folder)
{
    return writeFileAtomically(folder + "Readme.txt", readmeText());
}

QString sizeNamedCopyName(const LedScreen& screen)
{
    return QStringLiteral("%1%2%3.QZU")
        .arg(QString::number(screen.getWidth()), QString::number(screen.getHeight()),
             QString::number(screen.getColorType()));
}

void writeSizeNamedCopy(const LedScreen& screen, const QString& folder, const QString& dataPath)
{
    const QString failure = QStringLiteral("导U盘无法复制qzu文件！");
    const QString path = folder + sizeNamedCopyName(screen);
    QFile::remove(path);

    QFile data(dataPath);
    if (!data.exists())
        return;
    if (data.size() > MaxCopiedSize || !data.open(QIODevice::ReadOnly)) {
        libLog(LogWarning, failure);
        return;
    }
    const auto copy = [&](QFileDevice& file) { return file.write(data.readAll()) == data.size(); };
    logUnless(writeFileAtomically(path, copy), failure);
}

void writeWifiFile(const LedScreen& screen, const QString& folder)
{
    // Empty for a name or password that would add keys to the line: better no file than one that does.
    const QByteArray text = buildWifiFileText(screen.getConfig().wifi);
    const WriteResult result = text.isEmpty() ? WriteResult{WriteResult::WriteFailed, {}}
                                              : writeFileAtomically(folder + "Wi-Fi.txt", text);
    logUnless(result, QStringLiteral("导U盘无法写入wifi文件！"));
}

} // namespace

qint64 LedScreen::writeSendFile(ProgressReceiver* receiver, int base, const QString& path,
                                const SendParam& param, const std::function<bool(qint64)>& beforeWriting)
{
    if (isRkxx()) {
        libLog(LogError, "ERROR: this function should't be called.#106");
        setErrorCode(ERROR_NO_DATA_TO_SEND);
        return 0;
    }
    if (!progressReport(receiver, base + HeadWritten))
        return 0;

    std::optional<HostMark> mark;
    if (param.hostMark)
        mark = {param.hostText, param.macText};
    const auto progress = [&](int percent) {
        return progressReport(receiver, base + HeadWritten + percent * CompileSpan / 100);
    };
    CardDataCompiler compiler(*this);
    const CardDataCompiler::Result result = compiler.compile(mark, progress);
    if (result == CardDataCompiler::Result::TooLarge) {
        libLog(LogError, "ERROR: the programs are too large for a card");
        setErrorCode(ERROR_FILE_WRITE);
    }
    if (result != CardDataCompiler::Result::Compiled)
        return 0;

    const QByteArray& data = compiler.data();
    const int length = param.toDisk ? alignToMultiple(data.size(), DiskBlockSize) : data.size();
    libLogFormat(LogInfo, "all program content len:%d", length);

    const QByteArray head = sendFileHead(*this, param, length);
    if (beforeWriting && !beforeWriting(head.size() + length))
        return 0;
    const auto write = [&](QFileDevice& file) {
        const auto writesWhole = [&](const QByteArray& bytes) { return file.write(bytes) == bytes.size(); };
        return writesWhole(head) && writesWhole(data)
               && writesWhole(randomBytes(length - data.size(), 0, 0xFF));
    };
    const bool written =
        check(*this, writeFileAtomically(path, write), QStringLiteral("导U盘写qzu文件出错:%1！"));
    return written ? head.size() : 0;
}

int LedScreen::writeUsbFiles(const QString& folder, bool withWifi, const QString& dataPath)
{
    writeSizeNamedCopy(*this, folder, dataPath);
    if (withWifi)
        writeWifiFile(*this, folder);
    logUnless(writeReadme(folder), QStringLiteral("导U盘无法写入警告文件！"));
    return 1;
}

ExportFiles LedScreen::usbFiles(qint64 dataFileSize, bool withWifi) const
{
    ExportFiles files;
    files.add("LED.QZU", dataFileSize);
    if (dataFileSize <= MaxCopiedSize)
        files.add(sizeNamedCopyName(*this), dataFileSize);
    if (withWifi)
        files.add("Wi-Fi.txt", buildWifiFileText(getConfig().wifi).size());
    files.add("Readme.txt", readmeText().size());
    return files;
}

ExportFiles LedScreen::rkxxUsbFiles(const SendParam& param) const
{
    ExportFiles files;
    if (const int groups = configGroups(param, PanelGroup | NetworkGroup | CardInfoGroup); groups != 0)
        files.add("param.xml", buildConfigXml(groups).text.size());
    files.add("LED.QZU", HeadSize);
    files.add("Readme.txt", readmeText().size());
    return files;
}

int LedScreen::writeRkxxUsbFiles(const SendParam& param)
{
    const int groups = configGroups(param, PanelGroup | NetworkGroup | CardInfoGroup);
    if (groups != 0) {
        logUnless(writeFileAtomically(param.folder + "TAVMIX/param.xml", buildConfigXml(groups).text),
                  QStringLiteral("RK导U盘无法写入屏参文件！"));
    }

    QByteArray head = commonHead(*this, groups != 0);
    put(head, ImportTypeAt, quint8(param.importType));
    // The card reads this file first, and takes a disk without it for one without programs.
    const bool headWritten =
        check(*this, writeFileAtomically(param.filePath(), head), QStringLiteral("RK导U盘无法写入qzu文件！"));
    logUnless(writeReadme(param.folder), QStringLiteral("RK导U盘无法写入警告文件！"));
    return headWritten ? head.size() : 0;
}

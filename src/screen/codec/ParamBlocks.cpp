#include "screen/codec/ParamBlocks.h"

#include "model/LibConfig.h"
#include "screen/codec/BlockFields.h"

namespace {

constexpr quint8 StandardMark = 'P';
constexpr quint8 RzMark = 'Z';
constexpr quint8 NetMark = 'N';
constexpr quint8 ExtMark = 'X';
constexpr quint8 NoScanType = 0xFF;
constexpr int PeriodSize = 5;
constexpr int PayloadPrefixSize = 4;

template <std::size_t Count>
void layOutPeriods(BlockFields& fields, int offset, std::array<DayPeriod, Count>& periods)
{
    for (DayPeriod& period : periods) {
        fields.u16(offset, period.start);
        fields.u16(offset + 2, period.end);
        fields.u8(offset + 4, period.value);
        offset += PeriodSize;
    }
}

void layOutBrightness(BlockFields& fields, int offset, BrightnessConfig& brightness)
{
    fields.u8(offset, brightness.mode);
    fields.u8(offset + 1, brightness.value);
    layOutPeriods(fields, offset + 2, brightness.periods);
}

void layOutSleep(BlockFields& fields, int offset, SleepConfig& sleep)
{
    fields.u8(offset, sleep.mode);
    fields.u8(offset + 1, sleep.panelOn);
    layOutPeriods(fields, offset + 2, sleep.periods);
}

void layOutLan(BlockFields& fields, int offset, LanConfig& lan)
{
    fields.address(offset, lan.localIp);
    fields.address(offset + 4, lan.subMask);
    fields.address(offset + 8, lan.gateway);
    fields.address(offset + 12, lan.mac);
    fields.port(offset + 18, lan.localPort);
    fields.flags(offset + 20, {&lan.autoIp, &lan.dhcpToPc, &lan.remote});
    fields.u8(offset + 21, lan.update);
}

void layOutWan(BlockFields& fields, WanConfig& wan)
{
    fields.u8(1, wan.heartInterval);
    fields.port(2, wan.remotePort);
    fields.address(4, wan.dns);
    fields.text(8, wan.deviceName);
    fields.text(40, wan.remoteAddr);
    fields.text(72, wan.apn);
    fields.u8(80, wan.lteEnabled);
}

void layOutWiring(BlockFields& fields, PanelConfig& panel)
{
    const QStringList scanTypes = scanTypeNames();
    quint8 row = scanTypes.contains(panel.scanType) ? scanTypes.indexOf(panel.scanType) : NoScanType;
    fields.u8(18, row);
    panel.scanType = scanTypes.value(row, panel.scanType);

    fields.u8(19, panel.scan.scan);
    fields.u8(20, panel.scan.bit);
    fields.u8(21, panel.scan.fold);
    fields.u8(22, panel.scan.foldMode);
    fields.u8(23, panel.dataPolar);
    fields.u8(24, panel.oePolar);
    fields.u8(25, panel.no138);
    fields.u8(26, panel.mirrorBit);
    fields.u8(27, panel.mirrorType);
    fields.u16(28, panel.userData1);
    fields.u16(30, panel.userData2);
}

/// The size is apart from the record, so that the log can tell one that no record would hold.
void layOutParamBlock(BlockFields& fields, CardConfig& config, QSize& size, const CardType& card)
{
    PanelConfig& panel = config.panel;
    fields.mark(0, card.isRzSeries() ? RzMark : StandardMark);
    fields.u8(1, panel.panelId);
    fields.u16(2, size.rwidth());
    fields.u16(4, size.rheight());
    fields.u8(6, panel.colorType);
    fields.u8(7, panel.grayScale);
    fields.u32(8, panel.defBaud);
    fields.u8(12, panel.rgbSequence);
    fields.tenths(13, panel.freq);
    fields.u8(14, panel.hideTime);
    fields.u8(15, panel.dutyCycle);
    fields.u8(16, panel.scanMode);
    fields.u8(17, panel.optimize);
    if (!card.isRzSeries()) // These learn the wiring from the module block.
        layOutWiring(fields, panel);
    layOutLan(fields, 32, config.lan);
    layOutBrightness(fields, 54, config.brightness);
    layOutSleep(fields, 86, config.sleep);
}

void layOutSleepBlock(BlockFields& fields, CardConfig& config)
{
    layOutSleep(fields, 0, config.sleep);
}

void layOutNetBlock(BlockFields& fields, CardConfig& config)
{
    fields.mark(0, NetMark);
    layOutWan(fields, config.wan);
}

void layOutExtParamBlock(BlockFields& fields, CardConfig& config)
{
    fields.mark(0, ExtMark);
    layOutWan(fields, config.wan);
    fields.text(96, config.wan.imei);
    layOutLan(fields, 112, config.lan);
    fields.address(134, config.lan.dhcpIp);
}

template <typename Layout>
QByteArray writeBlock(CardConfig config, int size, Layout layOut)
{
    BlockFields fields(size);
    layOut(fields, config);
    fields.closeWithCheck();
    return fields.block();
}

template <typename Layout>
bool readBlock(CardConfig& config, const QByteArray& block, int size, Layout layOut)
{
    if (block.size() != size) {
        libLogFormat(LogError, "ERROR: a configuration block has %d bytes instead of %d", block.size(), size);
        return false;
    }
    CardConfig read = config;
    BlockFields fields(block);
    layOut(fields, read);
    fields.closeWithCheck();
    if (!fields.isSound()) {
        libLogFormat(LogError, "ERROR: a configuration block of %d bytes is garbled", size);
        return false;
    }
    read.lan.keepMacOf(config.lan);
    config = read;
    return true;
}

int payloadPrefixSize(const CardType& card)
{
    return card.isRzSeries() || card.isRjvSeries() ? PayloadPrefixSize : 0;
}

} // namespace

QByteArray writeParamBlock(const CardConfig& config, const CardType& card)
{
    QSize size = config.panel.size();
    return writeBlock(config, ParamBlockSize, [&](BlockFields& fields, CardConfig& written) {
        layOutParamBlock(fields, written, size, card);
    });
}

bool readParamBlock(CardConfig& config, const CardType& card, const QByteArray& block, int groups)
{
    CardConfig read = config;
    const std::optional<QSize> size = readReportedParamBlock(read, card, block);
    if (!size)
        return false;

    if (groups & PanelGroup) {
        if (card.boundedScreenSize(*size) != *size) {
            libLog(LogError,
                   QString("ERROR: 屏宽高读取后过大 w=%1, h=%2").arg(size->width()).arg(size->height()));
            return false;
        }
        config.panel = read.panel;
    }
    if (groups & BrightnessGroup)
        config.brightness = read.brightness;
    if (groups & SleepGroup)
        config.sleep = read.sleep;
    if (groups & NetworkGroup)
        config.lan = read.lan;
    return true;
}

std::optional<QSize> readReportedParamBlock(CardConfig& config, const CardType& card, const QByteArray& block)
{
    QSize size;
    const auto layOut = [&](BlockFields& fields, CardConfig& target) {
        layOutParamBlock(fields, target, size, card);
    };
    if (!readBlock(config, block, ParamBlockSize, layOut))
        return std::nullopt;
    config.panel.width = size.width();
    config.panel.height = size.height();
    return size;
}

QByteArray writeParamPayload(const CardConfig& config, const CardType& card)
{
    return QByteArray(payloadPrefixSize(card), '\0') + writeParamBlock(config, card);
}

bool readParamPayload(CardConfig& config, const CardType& card, const QByteArray& payload, int groups)
{
    return readParamBlock(config, card, payload.mid(payloadPrefixSize(card)), groups);
}

QByteArray writeSleepBlock(const CardConfig& config)
{
    return writeBlock(config, SleepBlockSize, layOutSleepBlock);
}

bool readSleepBlock(CardConfig& config, const QByteArray& block)
{
    return readBlock(config, block, SleepBlockSize, layOutSleepBlock);
}

QByteArray writeNetBlock(const CardConfig& config)
{
    return writeBlock(config, NetBlockSize, layOutNetBlock);
}

bool readNetBlock(CardConfig& config, const QByteArray& block)
{
    return readBlock(config, block, NetBlockSize, layOutNetBlock);
}

QByteArray writeExtParamBlock(const CardConfig& config)
{
    return writeBlock(config, ExtParamBlockSize, layOutExtParamBlock);
}

bool setExtParamBlock(CardConfig& config, const QByteArray& block)
{
    return readBlock(config, block, ExtParamBlockSize, layOutExtParamBlock);
}
